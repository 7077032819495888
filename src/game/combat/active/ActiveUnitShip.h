#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace gatewake {

class ActiveUnit;
class EngineWQD;
class Unit;
class UnitEngineComponent;

/// Steers a ship's in-sector form: turns it toward the desired turn, banks it and thrusts each physics step.
class ActiveUnitShip : public Component {
public:
    void Init();

    float GetDesiredTurn() const { return desiredTurn; }
    /// Clamped to -1..1.
    void SetDesiredTurn(float value);
    /// Degrees a second; a positive rate increases the yaw angle. Saved with the unit.
    float GetCurrentTurn() const { return currentTurn; }
    void SetCurrentTurn(float value) { currentTurn = value; }
    Ref<Unit> GetUnit() const { return unit; }
    void SetUnit(Unit* value);
    Ref<EngineWQD> GetEngine() const;

    void RemoveForces();
    void MoveTurnToDesired();
    void ApplyTurn();
    /// The bank angle, in degrees, that this step leans toward from the current roll.
    float ApplyUnitTurnRoll(float currentAngleZ) const;
    void UpdateEngineComponent(UnitEngineComponent& engineComponent);

private:
    void FixedUpdate() override;

    float currentTurn = 0;
    float desiredTurn = 0;
    Ref<Unit> unit;
    Ref<ActiveUnit> activeUnit;
};

} // namespace gatewake
