/*
 * Decides whether a mining hit yields ore, and which ore and how much of it.
 * RegisterDamageWithYield draws the chance and stores the hit; the next Tick throws the pod
 * through YieldCargo and clears the request, so hits between two ticks share one pending slot.
 * Without an asteroidClass no hit yields. The assigned AI groups are a separate list, trimmed of
 * nulls at each change.
 */
#include "game/economy/asteroids/Asteroid.h"

#include "game/ai/groups/AIGroup.h"
#include "game/economy/EngineEconomySettings.h"
#include "game/economy/asteroids/AsteroidClass.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/universe/units/Unit.h"
#include "game/util/collections/CollectionExtensions.h"
#include "platform/core/Random.h"
#include "platform/scene/ComponentKind.h"
#include "platform/scene/Fields.h"

#include <algorithm>
#include <cmath>

namespace gatewake {

GATEWAKE_COMPONENT(Asteroid);

void Asteroid::Describe(Fields& fields) {
    fields("RandomYieldPositions", RandomYieldPositions);
    fields("AsteroidClass", asteroidClass);
}

void Asteroid::Init() {
    // A unit already set is kept, so a repeated call only links it again and draws a new rotation.
    if (!unit)
        unit = GetComponent<Unit>();
    if (unit)
        unit->SetAsteroid(this);
    GetTransform().SetLocalRotation(Random::Shared().Rotation());
}

void Asteroid::Tick() {
    if (!yieldCargo)
        return;
    YieldCargo(yieldCargoPosition, yieldCargoDamageSource.Get(), 1);
    yieldCargo = false;
}

bool Asteroid::RegisterDamage(float damage) const {
    if (damage <= 0 || !asteroidClass)
        return false;
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    std::optional<EngineEconomySettings> fallback;
    const EngineEconomySettings& ec = EngineEconomySettings::OfEngine(engine.Get(), fallback);
    const float damageRef = engine ? engine->GetGameSettings().MiningProbabilityDamageRef : 10.0f;
    // A strong hit raises the draw to a higher power, which makes it more likely to fall under the yield chance.
    const float strength = damageRef > 0 ? std::clamp(damage / damageRef, 0.0f, 1.0f) : 1.0f;
    // The chance works out as ProbabilityOfYield raised to 1/power: for 0.2 that is 20% at power 1
    // and about 45% at power 2.
    const double power = ec.MiningMinPower + (ec.MiningMaxPower - ec.MiningMinPower) * strength;
    const double draw = Random::Shared().Double();
    return std::pow(draw, power) < asteroidClass->ProbabilityOfYield;
}

void Asteroid::RegisterDamageWithYield(float damage, const Vec3& absolutePointOfImpact, Unit* damageSource) {
    if (!RegisterDamage(damage))
        return;
    // Only the latest yielding hit of a tick throws a pod.
    yieldCargo = true;
    yieldCargoDamageSource = damageSource;
    yieldCargoPosition = absolutePointOfImpact;
}

Ref<CargoClass> Asteroid::GetRandomCargoYieldType() const {
    if (!asteroidClass || asteroidClass->CargoYieldTypes.empty())
        return nullptr;
    const std::vector<Ref<CargoClass>>& types = asteroidClass->CargoYieldTypes;
    // The index drawn from the weights is used on the types, so both lists must keep the same
    // order. Weights of 3 and 1 give the first class three pods in four.
    const int index = CollectionExtensions::GetRandomWeightedIndex(asteroidClass->CargoSpawnProbabilityWeights);
    // Missing weights, or weights for classes the table does not list, leave nothing to yield.
    if (index < 0 || index >= static_cast<int>(types.size()))
        return nullptr;
    return types[index];
}

int Asteroid::GetRandomYieldQuantity() const {
    const int minimum = asteroidClass ? asteroidClass->MinYieldQuantity : 1;
    const int maximum = asteroidClass ? std::max(minimum, asteroidClass->MaxYieldQuantity) : 1;
    std::optional<EngineEconomySettings> fallback;
    const EngineEconomySettings& ec = EngineEconomySettings::OfEngine(EngineWQD::GetInstance().Get(), fallback);
    // The upper end of Range is excluded, hence the + 1. With 2 to 4 and a multiplier of 1.5 the
    // results are 3, 5 or 6; rounding up keeps a small multiplier from turning a draw of 1 into an
    // empty pod.
    const int drawn = Random::Shared().Range(minimum, maximum + 1);
    return static_cast<int>(std::ceil(drawn * ec.AsteroidYieldQuantityMultiplier));
}

void Asteroid::AssignGroup(AIGroup& group) {
    // A group that is assigned twice is listed once.
    if (std::ranges::find(assignedGroups, Ref<AIGroup>(&group)) == assignedGroups.end())
        assignedGroups.push_back(&group);
    CollectionExtensions::TrimNulls(assignedGroups);
}

void Asteroid::UnassignGroup(AIGroup& group) {
    std::erase(assignedGroups, Ref<AIGroup>(&group));
    CollectionExtensions::TrimNulls(assignedGroups);
}

} // namespace gatewake
