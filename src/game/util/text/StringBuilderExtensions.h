#pragma once

#include <string>

namespace gatewake {

/// Appends integers to a text without making temporary strings.
class StringBuilderExtensions {
public:
    /// Decimal, with a leading "-" when negative, no padding and no group separators.
    static std::string& Concat(std::string& string_builder, int int_val);
    /// At least `padAmount` places, the leading ones `padChar`; `base` up to 16.
    static std::string& Concat(std::string& string_builder, int int_val, int padAmount, char padChar, int base);

private:
    static constexpr char ms_digits[] = "0123456789ABCDEF";
    static constexpr char ms_default_pad_char = '0';
    static constexpr int ms_default_decimal_places = 5;
};

} // namespace gatewake
