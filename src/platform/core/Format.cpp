/*
 * Turns numbers, dates and text into strings by pattern and style, and reads numbers back from
 * text. `FormatList` walks a pattern and has the argument of each placeholder write itself through
 * `FormatArgument::ToString`. A styled finite number becomes a `Decimal`, is tried as a standard
 * style and then as a picture; apart from hexadecimal, these end in `writeDecimal`, which rounds
 * and lays out the digits. No state is kept between calls. Malformed placeholders come out as
 * literal text, and unreadable numbers as an empty optional.
 */
#include "platform/core/Format.h"

#include "platform/core/Strings.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace gatewake {

namespace {

constexpr int DefaultDecimals = 2;
constexpr int MaxDecimals = 99;
constexpr int PercentShift = 2;
constexpr int GroupSize = 3;
constexpr std::string_view DefaultDatePattern = "yyyy-MM-dd HH:mm:ss";
constexpr std::string_view VectorStyle = "F2";

/// A number as its decimal digits: the value is 0.digits times ten to the power `point`. Kept in decimal so that
/// rounding works on the digits that the value reads as, not on its binary neighbour.
struct Decimal {
    bool isNegative = false;
    std::string digits;
    // May be negative or exceed the count of digits: 0.05 is "5" with -1, and 1500.0 is "15" with
    // 4.
    int point = 0;
};

Decimal toDecimal(std::int64_t number) {
    Decimal decimal;
    decimal.isNegative = number < 0;
    // The magnitude of the lowest int64 does not fit in one, so it is taken as unsigned.
    const std::uint64_t magnitude = decimal.isNegative ? 0 - static_cast<std::uint64_t>(number) : number;
    decimal.digits = std::to_string(magnitude);
    decimal.point = static_cast<int>(decimal.digits.size());
    return decimal;
}

/// The shortest digits that read back as the same value.
template <std::floating_point T>
Decimal toDecimal(T number) {
    Decimal decimal;
    decimal.isNegative = std::signbit(number);
    char text[64];
    // Scientific form has an exponent for every finite number: 2.675 becomes "2.675e+00", which
    // gives the digits "2675" and point 1. Infinity and NaN have none, so callers must keep them
    // out.
    const auto end = std::to_chars(text, text + sizeof text, std::abs(number), std::chars_format::scientific).ptr;
    const std::string_view written(text, end - text);
    const std::size_t exponentAt = written.find('e');
    for (char letter : written.substr(0, exponentAt))
        if (letter != '.')
            decimal.digits += letter;
    int exponent = 0;
    // `from_chars` accepts a minus but no plus sign, so a plus is stepped over.
    std::from_chars(written.data() + exponentAt + 1 + (written[exponentAt + 1] == '+'), end, exponent);
    decimal.point = exponent + 1;
    return decimal;
}

// Also true when rounding has left no digits at all.
bool isZero(const Decimal& decimal) {
    return decimal.digits.find_first_not_of('0') == std::string::npos;
}

/// Keeps `decimals` digits after the point; a half rounds away from zero.
void roundTo(Decimal& decimal, int decimals) {
    // The index of the first digit to drop. For 2.675 to 2 decimals it is 3, and the '5' there
    // turns "267" into "268".
    const int keep = decimal.point + decimals;
    if (keep >= static_cast<int>(decimal.digits.size()))
        return;
    // The value is below a tenth of the last kept place, so it cannot round up: 0.001 to 1 decimal
    // has point -2 and gives -1 here. At exactly 0 the first digit still decides.
    if (keep < 0) {
        decimal.digits = "0";
        decimal.point = 1;
        return;
    }
    const bool roundsUp = decimal.digits[keep] >= '5';
    decimal.digits.resize(keep);
    for (int i = keep - 1; roundsUp && i >= 0; --i) {
        if (decimal.digits[i] != '9') {
            ++decimal.digits[i];
            return;
        }
        decimal.digits[i] = '0';
    }
    // Reached when every kept digit was a 9, or none was kept: 9.99 to 1 decimal goes from "99" to
    // "00" to "100" with point 2, and 0.05 becomes "1" with point 0, which is 0.1.
    if (roundsUp) {
        decimal.digits.insert(decimal.digits.begin(), '1');
        ++decimal.point;
    }
}

// Places outside the stored digits read as zeros: on the left for fractions such as 0.05, on the
// right for numbers such as 1500.0 and for padded decimals.
char digitAt(const Decimal& decimal, int index) {
    return index >= 0 && index < static_cast<int>(decimal.digits.size()) ? decimal.digits[index] : '0';
}

std::string groupThousands(std::string whole) {
    // Works from the right, so that a new comma does not shift the places still to come: "1234567"
    // gets one at 4, then at 1. Stopping at 0 avoids a leading comma.
    for (int at = static_cast<int>(whole.size()) - GroupSize; at > 0; at -= GroupSize)
        whole.insert(whole.begin() + at, ',');
    return whole;
}

/// How a number is laid out once rounded.
struct Layout {
    // With 0, a value below one starts at the point, as in ".5".
    int minWholeDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool isGrouped = false;
};

std::string writeDecimal(Decimal decimal, const Layout& layout) {
    // Rounding comes first, as a carry may add a whole digit and the sign depends on the rounded
    // value.
    roundTo(decimal, layout.maxDecimals);
    std::string whole;
    for (int i = 0; i < decimal.point; ++i)
        whole += digitAt(decimal, i);
    // Strips even a lone zero; `minWholeDigits` puts back what the layout asks for.
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
    if (static_cast<int>(whole.size()) < layout.minWholeDigits)
        whole.insert(0, layout.minWholeDigits - whole.size(), '0');
    std::string fraction;
    for (int i = 0; i < layout.maxDecimals; ++i)
        fraction += digitAt(decimal, decimal.point + i);
    while (static_cast<int>(fraction.size()) > layout.minDecimals && fraction.back() == '0')
        fraction.pop_back();
    // A negative that rounds to zero loses its sign: -0.001 at 2 decimals gives "0.00".
    std::string text = decimal.isNegative && !isZero(decimal) ? "-" : "";
    text += layout.isGrouped ? groupThousands(whole) : whole;
    if (!fraction.empty())
        text += "." + fraction;
    return text;
}

/// A picture such as "#,#0.00", "0.#" or "000": a '0' is a digit that is always written, a '#' one that is written
/// when it counts, a ',' among the whole digits groups thousands, and a '%' gives a percentage. Text before the first
/// and after the last of these is written as it stands.
std::string writePicture(Decimal decimal, std::string_view picture) {
    const std::size_t first = picture.find_first_of("0#.,");
    // A picture with no place for a digit is plain text, and the number is not shown.
    if (first == std::string_view::npos)
        return std::string(picture);
    const std::size_t last = picture.find_last_of("0#.,");
    const std::string_view number = picture.substr(first, last - first + 1);
    const std::size_t pointAt = std::min(number.find('.'), number.size());
    const std::string_view whole = number.substr(0, pointAt);
    const std::string_view fraction = number.substr(std::min(pointAt + 1, number.size()));

    Layout layout;
    const std::size_t firstZero = whole.find('0');
    // Places count from the first '0' on, '#' included and ',' left out: "#,#0" asks for one
    // digit, "0##" for three.
    layout.minWholeDigits = 0;
    if (firstZero != std::string_view::npos)
        for (char letter : whole.substr(firstZero))
            layout.minWholeDigits += letter == '0' || letter == '#';
    layout.isGrouped = whole.find(',') != std::string_view::npos;
    for (std::size_t i = 0; i < fraction.size(); ++i) {
        if (fraction[i] != '0' && fraction[i] != '#')
            continue;
        // A '0' makes the places before it compulsory too: "0.#0" writes two decimals, "0.0#" one
        // or two.
        ++layout.maxDecimals;
        if (fraction[i] == '0')
            layout.minDecimals = layout.maxDecimals;
    }
    // Moving the point multiplies by 100 without binary error: 0.125 with "0.0%" gives "12.5%".
    if (picture.find('%') != std::string_view::npos)
        decimal.point += PercentShift;
    return std::string(picture.substr(0, first)) + writeDecimal(decimal, layout) +
           std::string(picture.substr(last + 1));
}

std::string writeHex(const Decimal& decimal, int digits, bool isSmall) {
    // Hexadecimal is for whole numbers; a fraction is rounded, and a negative is written as its 64-bit complement.
    Decimal rounded = decimal;
    roundTo(rounded, 0);
    std::uint64_t magnitude = 0;
    for (int i = 0; i < rounded.point; ++i)
        magnitude = magnitude * 10 + (digitAt(rounded, i) - '0');
    // Unsigned subtraction wraps, so -1 is written as sixteen F digits.
    const std::uint64_t bits = rounded.isNegative ? 0 - magnitude : magnitude;
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, bits, 16).ptr;
    std::string hex(text, end);
    if (!isSmall)
        hex = ToUpper(hex);
    if (static_cast<int>(hex.size()) < digits)
        hex.insert(0, digits - hex.size(), '0');
    return hex;
}

/// One of the standard styles, a letter and an optional count of digits; nothing when the style is a picture.
std::optional<std::string> writeStandard(const Decimal& decimal, std::string_view style) {
    // Clearing this bit makes an ASCII letter upper case, so "n2" equals "N2"; only X looks at the
    // case again.
    const char letter = style.empty() ? 'G' : static_cast<char>(style[0] & ~0x20);
    int count = -1;
    if (style.size() > 1) {
        const auto [end, error] = std::from_chars(style.data() + 1, style.data() + style.size(), count);
        // The count must run to the end of the style. "0.00" fails here and is then read as a
        // picture.
        if (error != std::errc() || end != style.data() + style.size() || count > MaxDecimals)
            return std::nullopt;
    }
    const int decimals = count < 0 ? DefaultDecimals : count;
    switch (letter) {
    case 'N':
        return writeDecimal(decimal, {1, decimals, decimals, true});
    case 'F':
        return writeDecimal(decimal, {1, decimals, decimals, false});
    case 'P': {
        Decimal percent = decimal;
        percent.point += PercentShift;
        return writeDecimal(percent, {1, decimals, decimals, true}) + "%";
    }
    case 'D':
        // Pads to the count, so 7 with "D3" gives "007"; a fraction is rounded to a whole number.
        return writeDecimal(decimal, {std::max(count, 1), 0, 0, false});
    case 'X':
        return writeHex(decimal, count, style[0] == 'x');
    default:
        return std::nullopt;
    }
}

std::string writeNumber(const Decimal& decimal, std::string_view style) {
    if (std::optional<std::string> text = writeStandard(decimal, style))
        return *text;
    return writePicture(decimal, style);
}

/// Without a style: whole numbers as they are, others in their shortest exact form without an exponent.
template <std::floating_point T>
std::string writePlain(T number) {
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number < 0 ? "-Infinity" : "Infinity";
    // Catches negative zero too, which `to_chars` would write as "-0".
    if (number == 0)
        return "0";
    // Without an exponent, a very large or very small double can take over 300 characters.
    char text[512];
    const auto end = std::to_chars(text, text + sizeof text, number, std::chars_format::fixed).ptr;
    return std::string(text, end);
}

template <std::floating_point T>
std::string formatFloating(T number, std::string_view style) {
    // Infinity and NaN ignore the style, because `toDecimal` cannot take them apart.
    if (style.empty() || !std::isfinite(number))
        return writePlain(number);
    return writeNumber(toDecimal(number), style);
}

/// The placeholder that starts at `text[start]`, which is '{': its argument and its style.
struct Placeholder {
    std::size_t index = 0;
    std::string_view style;
    std::size_t length = 0;
};

std::optional<Placeholder> readPlaceholder(std::string_view text, std::size_t start) {
    // The first '}' ends the placeholder, so a style cannot contain one.
    const std::size_t close = text.find('}', start);
    if (close == std::string_view::npos)
        return std::nullopt;
    const std::string_view inside = text.substr(start + 1, close - start - 1);
    const std::size_t colon = std::min(inside.find(':'), inside.size());
    Placeholder placeholder;
    const auto [end, error] = std::from_chars(inside.data(), inside.data() + colon, placeholder.index);
    // The index must fill the whole part before the colon. "{1:N0}" gives index 1, style "N0" and
    // length 6, while "{}", "{ 0}" and "{-1}" are refused.
    if (colon == 0 || error != std::errc() || end != inside.data() + colon)
        return std::nullopt;
    placeholder.style = inside.substr(std::min(colon + 1, inside.size()));
    placeholder.length = close - start + 1;
    return placeholder;
}

template <class T>
std::optional<T> parseWhole(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes no plus sign, so one is dropped, except before a minus: "+-5" must stay
    // unreadable.
    if (text.starts_with('+') && text.size() > 1 && text[1] != '-')
        text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number out of the type's range, or anything left after it as in "12a", gives nothing.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

// The parts are already text when the inner `Format` joins them. The result is stored as text too,
// so a style given to the vector has no effect.
FormatArgument::FormatArgument(Vec2 vector)
    : value(Format("({0}, {1})", FormatValue(vector.x, VectorStyle), FormatValue(vector.y, VectorStyle))) {}

FormatArgument::FormatArgument(const Vec3& vector)
    : value(Format("({0}, {1}, {2})", FormatValue(vector.x, VectorStyle), FormatValue(vector.y, VectorStyle),
                   FormatValue(vector.z, VectorStyle))) {}

std::string FormatArgument::ToString(std::string_view style) const {
    struct Writer {
        std::string_view style;

        std::string operator()(const std::string& text) const { return text; }
        std::string operator()(std::int64_t number) const {
            return style.empty() ? std::to_string(number) : writeNumber(toDecimal(number), style);
        }
        std::string operator()(float number) const { return formatFloating(number, style); }
        std::string operator()(double number) const { return formatFloating(number, style); }
        std::string operator()(const DateTime& date) const {
            return date.ToString(style.empty() ? DefaultDatePattern : style);
        }
    };
    return std::visit(Writer{style}, value);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t at = 0; at < pattern.size();) {
        const char letter = pattern[at];
        const bool isDoubled = at + 1 < pattern.size() && pattern[at + 1] == letter;
        // Checked before placeholders, so "{{0}}" gives "{0}" and not the argument.
        if ((letter == '{' || letter == '}') && isDoubled) {
            text += letter;
            at += 2;
            continue;
        }
        const std::optional<Placeholder> placeholder =
            letter == '{' ? readPlaceholder(pattern, at) : std::optional<Placeholder>();
        if (!placeholder) {
            text += letter;
            ++at;
            continue;
        }
        if (placeholder->index >= arguments.size())
            text += pattern.substr(at, placeholder->length);
        else
            text += arguments[placeholder->index].ToString(placeholder->style);
        // Moves past the placeholder in the pattern only; the inserted text is not scanned, so
        // braces in it stay.
        at += placeholder->length;
    }
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    return parseWhole<int>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    const std::string_view trimmed = Trim(text);
    // Infinities and NaN are no numbers that a player or a content file means.
    if (trimmed.find_first_of("iInN") != std::string_view::npos)
        return std::nullopt;
    return parseWhole<double>(trimmed);
}

} // namespace gatewake
