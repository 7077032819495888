#pragma once

#include "platform/core/Color.h"

#include <vector>

namespace gatewake {

struct StarParameters;

/// Paints star-field pictures.
class DrawingFuncs {
public:
    /// Square stars of random size, brightness and tint on transparent black, kept `minSpacing` apart. Row by row:
    /// pixel (x, y) is element x + y × width.
    static std::vector<Color> CreateSpaceTexture(int width, int height, const StarParameters& parameters);
};

} // namespace gatewake
