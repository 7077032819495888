#pragma once

#include "platform/core/Event.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

#include <optional>
#include <vector>

namespace gatewake {

class AIGroup;
class AsteroidClass;
class Cargo;
class CargoClass;
class Rigidbody;
class Unit;

/// An asteroid unit that mining hits make throw out pods of ore, at most one a tick, from its yield table.
class Asteroid : public Component {
public:
    static constexpr int AssignedGroupsCapacity = 3;

    /// Points from which pods may be thrown when no point of impact is given.
    std::vector<Ref<GameObject>> RandomYieldPositions;
    Ref<AsteroidClass> asteroidClass;

    /// After every yield: the asteroid, the pod and the unit whose hit made it (or none).
    Event<Asteroid&, Cargo&, Unit*> YieldedCargo;

    void Describe(Fields& fields) override;

    Ref<Unit> GetUnit() const { return unit; }
    /// The AI groups assigned to mine here.
    const std::vector<Ref<AIGroup>>& GetAssignedGroups() const { return assignedGroups; }

    void Init();
    /// Throws the pending yield, if any.
    void Tick();
    /// Whether a hit of that damage yields; never for damage of 0 or less.
    bool RegisterDamage(float damage) const;
    /// A later yielding hit before the next tick replaces the pending one.
    void RegisterDamageWithYield(float damage, const Vec3& absolutePointOfImpact, Unit* damageSource);
    /// None, with a warning, when nothing can be thrown.
    Ref<Cargo> YieldCargo(std::optional<Vec3> absolutePointOfImpact, Unit* damageSource, float spawnForceMultiplier);
    Ref<CargoClass> GetRandomCargoYieldType() const;
    int GetRandomYieldQuantity() const;
    void AssignGroup(AIGroup& group);
    void UnassignGroup(AIGroup& group);
    void CreateYieldExplosion(const Vec3& absolutePointOfImpact);
    /// A spin and a one-step force away from the asteroid.
    void ApplyCargoForces(const Vec3& absolutePointOfImpact, Rigidbody& rb, float spawnForceMultiplier);

private:
    std::vector<Ref<AIGroup>> assignedGroups;
    Ref<Unit> unit;
    bool yieldCargo = false;
    Ref<Unit> yieldCargoDamageSource;
    Vec3 yieldCargoPosition;
};

} // namespace gatewake
