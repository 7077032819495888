/*
 * Writes an integer's digits straight onto the end of the caller's string and returns that same
 * string, so calls can be chained. The short overload supplies the defaults for the full one.
 */
#include "game/util/text/StringBuilderExtensions.h"

#include <cstdint>

namespace gatewake {

namespace {

constexpr int DecimalBase = 10;

} // namespace

std::string& StringBuilderExtensions::Concat(std::string& string_builder, int int_val) {
    return Concat(string_builder, int_val, 0, ms_default_pad_char, DecimalBase);
}

std::string& StringBuilderExtensions::Concat(std::string& string_builder, int int_val, int padAmount, char padChar,
                                             int base) {
    // The magnitude of the lowest int does not fit in one, so it is taken as unsigned.
    std::uint32_t magnitude = static_cast<std::uint32_t>(int_val);
    if (int_val < 0) {
        string_builder += '-';
        magnitude = 0 - magnitude;
    }
    const auto unsignedBase = static_cast<std::uint32_t>(base);
    // Starts at one so that 0 still gets a digit.
    int digitCount = 1;
    for (std::uint32_t rest = magnitude / unsignedBase; rest > 0; rest /= unsignedBase)
        ++digitCount;
    const int width = padAmount > digitCount ? padAmount : digitCount;
    // Reserves every place as padding, then the digits overwrite it from the back, lowest first.
    // The "-" is not counted: -42 with padAmount 5 and '0' gives "-00042".
    string_builder.append(static_cast<std::size_t>(width), padChar);
    auto place = string_builder.end();
    for (int i = 0; i < digitCount; ++i) {
        *--place = ms_digits[magnitude % unsignedBase];
        magnitude /= unsignedBase;
    }
    return string_builder;
}

} // namespace gatewake
