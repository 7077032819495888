/*
 * Registers the yield table that Asteroid draws from, with limits on the weights, the chance and
 * the quantities.
 */
#include "game/economy/asteroids/AsteroidClass.h"

#include "game/combat/damage/ExplosionClass.h"
#include "game/economy/asteroids/AsteroidType.h"
#include "game/economy/cargo/CargoClass.h"
#include "platform/scene/ComponentKind.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(AsteroidClass);

void AsteroidClass::Describe(Fields& fields) {
    fields("AsteroidType", asteroidType, Optional);
    // Paired with CargoYieldTypes by index; a weight beyond the end of that list can be drawn, and
    // then yields nothing.
    fields("CargoSpawnProbabilityWeights", CargoSpawnProbabilityWeights, NotNegative);
    fields("CargoYieldTypes", CargoYieldTypes);
    fields("ProbabilityOfYield", ProbabilityOfYield, Fraction);
    fields("MaxYieldQuantity", MaxYieldQuantity);
    fields("MinYieldQuantity", MinYieldQuantity);
    // Asteroid lifts a smaller maximum to the minimum: 3 and 2 would give 3 on each draw.
    fields.Ordered("MinYieldQuantity", "MaxYieldQuantity");
    fields("YieldExplosionClass", YieldExplosionClass, Optional);
}

} // namespace gatewake
