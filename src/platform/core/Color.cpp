/*
 * Converts colours between hexadecimal text and float channels. Parse checks the length and the
 * leading # before readHex sees any digits, and ToHex takes each channel through ChannelToByte.
 */
#include "platform/core/Color.h"

#include <charconv>

namespace gatewake {

namespace {

constexpr float ChannelSteps = 255;

std::optional<std::uint32_t> readHex(std::string_view digits) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // from_chars stops quietly at the first character that is no digit, so "12G456" would read as
    // 0x12 without the test of the end.
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

} // namespace

std::uint8_t Color::ChannelToByte(float channel) {
    // Clamping comes first, so a glowing channel of 1.5 gives 255 rather than a value too large
    // for a byte.
    return static_cast<std::uint8_t>(RoundToInt(Clamp01(channel) * ChannelSteps));
}

std::optional<Color> Color::Parse(std::string_view text) {
    constexpr std::size_t RgbLength = 7;
    constexpr std::size_t RgbaLength = 9;
    if (!text.starts_with('#') || (text.size() != RgbLength && text.size() != RgbaLength))
        return std::nullopt;
    // from_chars would take a sign; a colour has none.
    if (text.find_first_of("+-", 1) != std::string_view::npos)
        return std::nullopt;
    const std::optional<std::uint32_t> rgb = readHex(text.substr(1, 6));
    // "#FF800080" splits into FF8000 and 80, an alpha of 128 / 255, about 0.5; without the last
    // two digits the colour is opaque.
    const std::optional<std::uint32_t> alpha = text.size() == RgbaLength ? readHex(text.substr(7)) : 255;
    if (!rgb || !alpha)
        return std::nullopt;
    return FromRgb(*rgb, static_cast<float>(*alpha) / ChannelSteps);
}

std::string Color::ToHex() const {
    static constexpr std::string_view Digits = "0123456789ABCDEF";
    std::string hex;
    // Alpha is left out.
    for (float channel : {r, g, b}) {
        const int byte = ChannelToByte(channel);
        hex += Digits[byte >> 4];
        hex += Digits[byte & 15];
    }
    return hex;
}

} // namespace gatewake
