#pragma once

namespace gatewake {

class Random;

/// Biased random numbers from a caller's seeded generator. A bias above 1 crowds the results toward min, one between
/// 0 and 1 toward max, and 1 spreads them evenly; a negative bias gives 1 without drawing.
class VarnMaths {
public:
    /// In [min, max).
    static int RandomNumberWithBias(Random& generator, int min, int max, double bias);
    static float RandomNumberWithBias(Random& generator, float min, float max, double bias);
    /// In [0, 1).
    static double RandomNumberWithBias(Random& generator, double bias);
};

} // namespace gatewake
