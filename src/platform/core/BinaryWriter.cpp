/*
 * Appends fields to a growing vector of bytes, splitting numbers by shifts so that the order is
 * the same on any host. Floating-point values go out as their bit patterns. The size of the vector
 * is the write position, so a caller can note it, write a placeholder and later give that position
 * to PatchInt32.
 */
#include "platform/core/BinaryWriter.h"

#include <bit>
#include <stdexcept>

namespace gatewake {

namespace {

/// The low seven bits of each byte carry the value; the top bit says that another byte follows.
constexpr std::uint32_t SevenBitMask = 0x7F;
constexpr std::uint8_t MoreBytesFollow = 0x80;

} // namespace

void BinaryWriter::WriteBool(bool value) {
    bytes.push_back(value ? 1 : 0);
}

void BinaryWriter::WriteByte(std::uint8_t value) {
    bytes.push_back(value);
}

void BinaryWriter::WriteInt32(std::int32_t value) {
    // Shifting the unsigned bits keeps two's complement: -2 is written as FE FF FF FF.
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<std::uint8_t>(bits >> shift));
}

void BinaryWriter::WriteFloat32(float value) {
    WriteInt32(std::bit_cast<std::int32_t>(value));
}

void BinaryWriter::WriteFloat64(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (int shift = 0; shift < 64; shift += 8)
        bytes.push_back(static_cast<std::uint8_t>(bits >> shift));
}

void BinaryWriter::WriteString(std::string_view text) {
    // The length prefix has 32 bits, so a longer text would have its length cut. The check comes
    // before anything is written.
    if (text.size() > UINT32_MAX)
        throw std::length_error("A string too long for the file");
    Write7BitEncodedInt(static_cast<std::uint32_t>(text.size()));
    WriteBytes(text.data(), text.size());
}

void BinaryWriter::WriteBytes(const void* data, std::size_t size) {
    const auto* first = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), first, first + size);
}

void BinaryWriter::Write7BitEncodedInt(std::uint32_t value) {
    // 300 leaves as AC 02: its low seven bits with the top bit set, then 300 >> 7 = 2. Zero skips
    // the loop and still takes one byte.
    while (value > SevenBitMask) {
        bytes.push_back(static_cast<std::uint8_t>((value & SevenBitMask) | MoreBytesFollow));
        value >>= 7;
    }
    bytes.push_back(static_cast<std::uint8_t>(value));
}

void BinaryWriter::PatchInt32(std::size_t position, std::int32_t value) {
    // The first test keeps the subtraction from wrapping. With 10 bytes written, 6 is the last
    // position accepted.
    if (position > bytes.size() || bytes.size() - position < 4)
        throw std::out_of_range("A patch beyond the bytes written");
    const auto bits = static_cast<std::uint32_t>(value);
    for (int index = 0; index < 4; ++index)
        bytes[position + index] = static_cast<std::uint8_t>(bits >> (8 * index));
}

} // namespace gatewake
