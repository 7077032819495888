#pragma once

#include "platform/core/Color.h"

namespace gatewake {

/// The inputs of the procedural star-field picture. A biased draw is min + (max - min) × r^bias with r uniform in
/// [0, 1).
struct StarParameters {
    /// Exponent of the opacity draw.
    double alphaBias = 32;
    /// Exponent of each colour channel's draw; below 1 it favours `maxColor`.
    double colorBias = 0.5;
    float maxAlpha = 0.8f;
    Color maxColor = Color::White;
    /// Pixels.
    int maxSize = 4;
    float minAlpha = 0.05f;
    Color minColor = Color::Black;
    int minSize = 1;
    /// Pixels kept free around each star.
    int minSpacing = 2;
    /// A free pixel starts a star when a uniform draw exceeds 1 minus this.
    double placementProbability = 0.98;
    /// Exponent of the size draw; large values favour `minSize`.
    double sizeBias = 32;
};

} // namespace gatewake
