/*
 * Stateless conversions between numbers, flags, words, colours and pair keys; each result depends
 * on the arguments alone.
 */
#include "game/util/text/Helper.h"

#include <algorithm>

namespace gatewake {

namespace {

constexpr float ChannelSteps = 255;
constexpr int HighHalfShift = 32;

} // namespace

std::string Helper::Pluralise(std::string_view str, int count) {
    std::string word(str);
    // Zero and negative counts take the "s" too.
    if (count != 1)
        word += 's';
    return word;
}

std::uint64_t Helper::PairId(int x, int y) {
    // Ordered as signed ints, then made unsigned so that a negative id cannot spread its sign bits
    // into the other half. Both (7, 3) and (3, 7) give 7 * 2^32 + 3.
    const auto low = static_cast<std::uint32_t>(std::min(x, y));
    const auto high = static_cast<std::uint32_t>(std::max(x, y));
    return static_cast<std::uint64_t>(high) << HighHalfShift | low;
}

float Helper::ToRoundedInteger(float value, float rounding) {
    // With rounding 5, 17 gives 3.4, then 3, then 15; -17 gives -15.
    return std::trunc(value / rounding) * rounding;
}

int Helper::BoolToInt(bool value) {
    return value ? 1 : 0;
}

int Helper::BoolTo01(bool value) {
    return BoolToInt(value);
}

bool Helper::IntToBool(int value) {
    return value != 0;
}

Color Helper::ColorFromRgb(float r, float g, float b) {
    return {r / ChannelSteps, g / ChannelSteps, b / ChannelSteps, 1};
}

Color Helper::ColorFromRgba(float r, int g, float b, float a) {
    return {r / ChannelSteps, static_cast<float>(g) / ChannelSteps, b / ChannelSteps, a / ChannelSteps};
}

std::string Helper::BoolToYesNo(bool p) {
    return p ? "Yes" : "No";
}

} // namespace gatewake
