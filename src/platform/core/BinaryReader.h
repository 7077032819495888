#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace gatewake {

/// A binary file that does not read as the fields its reader expects: it ends early, a string's length is malformed
/// or runs past the end, or a value is outside what its field can hold. The message says what and where.
class BinaryReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads the plain fields that `BinaryWriter` writes from bytes held in memory. Nothing read is trusted: every read
/// past the end, every malformed string and every count that the bytes left cannot hold raises `BinaryReadError`
/// before anything is allocated for it.
class BinaryReader {
public:
    /// The bytes must outlive the reader.
    explicit BinaryReader(std::span<const std::uint8_t> bytes);

    /// Any non-zero byte is true.
    bool ReadBool();
    std::uint8_t ReadByte();
    std::int32_t ReadInt32();
    float ReadFloat32();
    double ReadFloat64();
    /// A string of at most the bytes left, decoded as UTF-8: malformed bytes read as U+FFFD.
    std::string ReadString();
    std::uint32_t Read7BitEncodedInt();

    /// Reads an int32 count of records that take at least `minRecordBytes` each. A negative count reads as 0; a count
    /// that the bytes left cannot hold is a read error.
    int ReadCount(std::size_t minRecordBytes);
    /// A finite float32; NaN and the infinities are read errors, so that no position or rotation takes one.
    float ReadFiniteFloat32();
    double ReadFiniteFloat64();

    std::size_t GetPosition() const { return position; }
    void SetPosition(std::size_t newPosition);
    std::size_t GetLength() const { return bytes.size(); }
    std::size_t GetRemaining() const { return bytes.size() - position; }
    bool IsAtEnd() const { return position == bytes.size(); }
    /// Only the first `length` bytes are read from now on, for a trailer that stands after the fields; a later call
    /// may give back bytes that an earlier one held back, up to the whole that the reader was made with.
    void SetLength(std::size_t length);

    /// Raises a read error that names the position.
    [[noreturn]] void Fail(const std::string& what) const;

private:
    const std::uint8_t* take(std::size_t count);

    std::span<const std::uint8_t> whole;
    /// The first bytes of `whole` that are read.
    std::span<const std::uint8_t> bytes;
    std::size_t position = 0;
};

} // namespace gatewake
