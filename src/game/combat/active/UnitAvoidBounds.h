#pragma once

#include "platform/core/Ref.h"
#include "platform/physics/PhysicsListener.h"
#include "platform/scene/Component.h"

#include <vector>

namespace gatewake {

class ActiveUnit;
class Unit;
class UnitController;

/// A trigger around a unit's in-sector form that asks the pilots of ships coming close to steer around the unit.
class UnitAvoidBounds : public Component, public PhysicsListener {
public:
    /// Seconds of game time between two rounds of requests.
    static constexpr float RequestInterval = 0.5f;

    /// World units; handed to the pilots as the least distance.
    float InnerRadius = 10;
    /// World units; pilots nearer than this are asked to avoid, and it is handed to them as the largest distance.
    float OuterRadius = 20;

    void Describe(Fields& fields) override;

    void FindActiveUnit();
    /// The pilot still flies a live, undocked unit in this unit's sector.
    bool IsControllerStillValid(const UnitController* controller) const;
    void RequestControllerLeaveOurArea(UnitController& controller);
    /// None without a unit of our own.
    Ref<Unit> GetCollidingUnit(Collider& other) const;
    /// In order of entry.
    const std::vector<Ref<Unit>>& GetUnitsInOurBounds() const { return unitsInOurBounds; }

private:
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    /// The unit of the in-sector form; none without one.
    Ref<Unit> ownUnit() const;

    Ref<ActiveUnit> activeUnit;
    /// Game time.
    double nextRequest = 0;
    /// In order of entry.
    std::vector<Ref<Unit>> unitsInOurBounds;
};

} // namespace gatewake
