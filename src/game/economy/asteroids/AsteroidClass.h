#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace gatewake {

class AsteroidType;
class CargoClass;
class ExplosionClass;

/// The yield table of an asteroid: which ores a mining hit may knock loose, how likely and how many.
class AsteroidClass : public Component {
public:
    /// The kind of asteroid this table belongs to.
    Ref<AsteroidType> asteroidType;
    /// The weight of each entry of `CargoYieldTypes`, by index.
    std::vector<float> CargoSpawnProbabilityWeights;
    /// The classes the asteroid can yield.
    std::vector<Ref<CargoClass>> CargoYieldTypes;
    /// The base chance that a hit yields, before the hit's strength shapes it.
    float ProbabilityOfYield = 0.2f;
    /// Largest and smallest quantity of a pod, before the economy's multiplier.
    int MaxYieldQuantity = 1;
    int MinYieldQuantity = 1;
    /// Played where a pod is thrown out.
    Ref<ExplosionClass> YieldExplosionClass;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
