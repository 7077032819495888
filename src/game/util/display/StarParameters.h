#pragma once

#include "platform/core/Color.h"

namespace gatewake {

/// How a painted star field looks: the size, brightness, tint and spacing of its stars. A bias above 1 crowds a
/// draw toward its minimum, one between 0 and 1 toward its maximum.
struct StarParameters {
    /// Pixels a side.
    int minSize = 1;
    int maxSize = 4;
    double sizeBias = 32;
    /// Multiplies the tint.
    float minAlpha = 0.05f;
    float maxAlpha = 0.8f;
    double alphaBias = 32;
    Color minColor = Color::Black;
    Color maxColor = Color::White;
    double colorBias = 0.5;
    /// Pixels kept free round every star.
    int minSpacing = 2;
    /// The chance that a free pixel starts a star.
    double placementProbability = 0.98;
};

} // namespace gatewake
