#pragma once

#include "platform/core/Color.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace gatewake {

/// Small conversions: plurals, yes and no, booleans as stored in the preferences, colours from 0-255 components and
/// keys of pairs.
class Helper {
public:
    /// The word itself for exactly one, else with "s".
    static std::string Pluralise(std::string_view str, int count);
    /// The same key for (x, y) and (y, x): the smaller id in the low 32 bits, the larger in the high.
    static std::uint64_t PairId(int x, int y);
    /// `value` truncated toward zero to a multiple of `rounding`.
    static float ToRoundedInteger(float value, float rounding);
    static int BoolToInt(bool value);
    static int BoolTo01(bool value);
    /// True for any value but 0.
    static bool IntToBool(int value);
    static Color ColorFromRgb(float r, float g, float b);
    static Color ColorFromRgba(float r, int g, float b, float a);
    static std::string BoolToYesNo(bool p);
};

} // namespace gatewake
