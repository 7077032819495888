/*
 * Raises one uniform draw from the caller's generator to the power `bias`, then scales it onto the
 * range if there is one.
 */
#include "game/util/maths/VarnMaths.h"

#include "platform/core/Random.h"

#include <cmath>

namespace gatewake {

int VarnMaths::RandomNumberWithBias(Random& generator, int min, int max, double bias) {
    if (bias < 0)
        return 1;
    // For 1 to 5 with a bias of 2, a draw of 0.5 gives 1 + 4 × 0.25 = 2.
    return min + ToInt((max - min) * std::pow(generator.Double(), bias));
}

float VarnMaths::RandomNumberWithBias(Random& generator, float min, float max, double bias) {
    if (bias < 0)
        return 1;
    return static_cast<float>((max - min) * std::pow(generator.Double(), bias) + min);
}

double VarnMaths::RandomNumberWithBias(Random& generator, double bias) {
    if (bias < 0)
        return 1;
    return std::pow(generator.Double(), bias);
}

} // namespace gatewake
