/*
 * Decodes little-endian fields from a span of bytes with one cursor that moves forward as they are
 * read. The reads of single bytes, numbers and string contents all end in take, which checks the
 * bytes left before it moves the cursor. Fail reports the cursor, so a method that finds a bad
 * value after reading it first moves back to where the field began.
 */
#include "platform/core/BinaryReader.h"

#include "platform/core/Format.h"
#include "platform/core/Strings.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace gatewake {

namespace {

/// A 32-bit value takes at most five groups of seven bits; the fifth may carry only the top four.
constexpr int Max7BitBytes = 5;
constexpr std::uint8_t LastGroupMaxBits = 0x0F;
constexpr std::uint8_t MoreBytesFollow = 0x80;

// Shifts make the result independent of the host's byte order: 01 02 00 00 reads as 1 + 2 * 256 =
// 513.
std::uint32_t readLittleEndian32(const std::uint8_t* data) {
    std::uint32_t value = 0;
    for (int index = 0; index < 4; ++index)
        value |= static_cast<std::uint32_t>(data[index]) << (8 * index);
    return value;
}

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

BinaryReader::BinaryReader(std::span<const std::uint8_t> bytes) : whole(bytes), bytes(bytes) {}

bool BinaryReader::ReadBool() {
    return ReadByte() != 0;
}

std::uint8_t BinaryReader::ReadByte() {
    return *take(1);
}

std::int32_t BinaryReader::ReadInt32() {
    return static_cast<std::int32_t>(readLittleEndian32(take(4)));
}

float BinaryReader::ReadFloat32() {
    return std::bit_cast<float>(readLittleEndian32(take(4)));
}

double BinaryReader::ReadFloat64() {
    const std::uint8_t* data = take(8);
    const std::uint64_t low = readLittleEndian32(data);
    const std::uint64_t high = readLittleEndian32(data + 4);
    return std::bit_cast<double>(high << 32 | low);
}

std::string BinaryReader::ReadString() {
    const std::size_t start = position;
    const std::uint32_t length = Read7BitEncodedInt();
    if (length > GetRemaining()) {
        position = start;
        Fail(Format("a string of {0} bytes with {1} left", length, GetRemaining()));
    }
    const auto* data = reinterpret_cast<const char*>(take(length));
    const std::string_view text(data, length);
    // ASCII is already valid UTF-8, so it skips the decoding and encoding that other text goes
    // through to have its malformed bytes replaced.
    if (isAscii(text))
        return std::string(text);
    return EncodeUtf8(DecodeUtf8(text));
}

// The lowest group comes first: AC 02 gives 0x2C + (2 << 7) = 44 + 256 = 300.
std::uint32_t BinaryReader::Read7BitEncodedInt() {
    const std::size_t start = position;
    std::uint32_t value = 0;
    for (int index = 0; index < Max7BitBytes; ++index) {
        const std::uint8_t group = ReadByte();
        // The fifth group lands at bit 28, where only four bits are left. The limit also refuses a
        // set top bit, which would ask for a sixth byte.
        if (index == Max7BitBytes - 1 && group > LastGroupMaxBits) {
            position = start;
            Fail("a malformed string length");
        }
        value |= static_cast<std::uint32_t>(group & ~MoreBytesFollow) << (7 * index);
        if ((group & MoreBytesFollow) == 0)
            return value;
    }
    // Not reached: a fifth byte that passes the limit has its top bit clear and returns inside the
    // loop.
    return value;
}

int BinaryReader::ReadCount(std::size_t minRecordBytes) {
    const std::size_t start = position;
    const std::int32_t count = ReadInt32();
    if (count <= 0)
        return 0;
    // At least 1, so that the division below never divides by zero.
    const std::size_t recordBytes = std::max<std::size_t>(minRecordBytes, 1);
    const std::size_t left = GetRemaining();
    // Dividing cannot overflow as count * recordBytes could. With 10 bytes left and records of 4,
    // 10 / 4 = 2, so a count of 3 fails.
    if (static_cast<std::size_t>(count) > left / recordBytes) {
        position = start;
        Fail(Format("a count of {0} records of at least {1} bytes with {2} left", count, recordBytes, left));
    }
    return count;
}

float BinaryReader::ReadFiniteFloat32() {
    const float value = ReadFloat32();
    if (!std::isfinite(value)) {
        position -= 4;
        Fail("a number that is not finite");
    }
    return value;
}

double BinaryReader::ReadFiniteFloat64() {
    const double value = ReadFloat64();
    if (!std::isfinite(value)) {
        position -= 8;
        Fail("a number that is not finite");
    }
    return value;
}

// A position equal to the length is allowed and means the end.
void BinaryReader::SetPosition(std::size_t newPosition) {
    if (newPosition > bytes.size())
        Fail(Format("a move to byte {0} of {1}", newPosition, bytes.size()));
    position = newPosition;
}

void BinaryReader::SetLength(std::size_t length) {
    // The limit is the whole span, so the length can grow again. Refusing a length before the
    // position keeps GetRemaining, an unsigned subtraction, from wrapping around.
    if (length > whole.size() || length < position)
        Fail(Format("a length of {0} bytes", length));
    bytes = whole.first(length);
}

void BinaryReader::Fail(const std::string& what) const {
    throw BinaryReadError(Format("Unreadable file: {0} at byte {1}", what, position));
}

// The pointer leads into the caller's bytes. The cursor stays put when the check fails.
const std::uint8_t* BinaryReader::take(std::size_t count) {
    if (count > GetRemaining())
        Fail(Format("{0} bytes wanted and {1} left", count, GetRemaining()));
    const std::uint8_t* data = bytes.data() + position;
    position += count;
    return data;
}

} // namespace gatewake
