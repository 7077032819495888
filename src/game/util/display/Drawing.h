#pragma once

#include "platform/core/Color.h"

#include <span>

namespace gatewake {

/// Maps a number between 0 and 1 onto a scale of colours spread evenly over that range.
class Drawing {
public:
    /// The first colour at or below 0 and for NaN, the last at or above 1. The scale must hold a colour.
    static Color MultiLevelColorLerp(std::span<const Color> colors, float val);
};

} // namespace gatewake
