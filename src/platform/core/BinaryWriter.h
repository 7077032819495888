#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace gatewake {

/// Writes the plain fields of a binary file into memory, least significant byte first, so that a whole file can be
/// built before any of it touches the disk. Strings are UTF-8, after their byte count as a 7-bit-encoded unsigned
/// integer, lowest group first.
class BinaryWriter {
public:
    void WriteBool(bool value);
    void WriteByte(std::uint8_t value);
    void WriteInt32(std::int32_t value);
    void WriteFloat32(float value);
    void WriteFloat64(double value);
    void WriteString(std::string_view text);
    void WriteBytes(const void* data, std::size_t size);
    /// Writes the 7-bit-encoded unsigned integer that leads a string.
    void Write7BitEncodedInt(std::uint32_t value);

    /// Overwrites four bytes already written, for a count or length that is known only once its records are.
    void PatchInt32(std::size_t position, std::int32_t value);

    std::size_t GetPosition() const { return bytes.size(); }
    const std::vector<std::uint8_t>& GetBytes() const { return bytes; }
    std::vector<std::uint8_t> TakeBytes() { return std::move(bytes); }
    void Clear() { bytes.clear(); }

private:
    std::vector<std::uint8_t> bytes;
};

} // namespace gatewake
