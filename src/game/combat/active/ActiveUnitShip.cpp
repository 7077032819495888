/*
 * Turns, banks and thrusts a ship's unit once per physics step. SetDesiredTurn stores a steering
 * input; FixedUpdate eases currentTurn toward that share of the class's turn rate, turns the
 * unit's transform by it, and then lets a powered engine component apply its force. Init or
 * SetUnit has to supply the unit first, as a step without one does nothing.
 */
#include "game/combat/active/ActiveUnitShip.h"

#include "game/combat/active/ActiveUnit.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/universe/components/drives/UnitEngineComponent.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Scalar.h"
#include "platform/core/Time.h"

#include <cmath>

namespace gatewake {

GATEWAKE_COMPONENT(ActiveUnitShip);

namespace {

/// Degrees a second within which the turn rate counts as reached.
constexpr float TurnReachedTolerance = 0.001f;
/// Degrees a second below which the ship is not turned at all.
constexpr float MinAppliedTurn = 0.01f;

} // namespace

// The unit is read once here, so a later change of the ActiveUnit's unit arrives only through
// SetUnit or another Init.
void ActiveUnitShip::Init() {
    activeUnit = GetComponent<ActiveUnit>();
    unit = activeUnit ? activeUnit->GetUnit() : nullptr;
}

void ActiveUnitShip::SetDesiredTurn(float value) {
    desiredTurn = Clamp(value, -1.0f, 1.0f);
}

void ActiveUnitShip::SetUnit(Unit* value) {
    unit = value;
}

Ref<EngineWQD> ActiveUnitShip::GetEngine() const {
    return EngineWQD::GetInstance();
}

// Drops the turn rate at once instead of easing it down by TurnAcceleration.
void ActiveUnitShip::RemoveForces() {
    currentTurn = 0;
    SetDesiredTurn(0);
}

void ActiveUnitShip::FixedUpdate() {
    // The steps below use unit without a check of their own and rely on this one.
    if (!unit || !unit->GetSector() || unit->IsDestroyed() || unit->GetUnitType() != UnitType::Ship)
        return;
    MoveTurnToDesired();
    ApplyTurn();
    const Ref<UnitComponentHolder> holder = unit->GetComponents();
    if (holder && holder->EngineComponent)
        UpdateEngineComponent(*holder->EngineComponent);
}

void ActiveUnitShip::MoveTurnToDesired() {
    const Ref<UnitClass> unitClass = unit->GetUnitClass();
    if (!unitClass)
        return;
    const float target = desiredTurn * unitClass->GetTurnRate();
    if (std::abs(target - currentTurn) <= TurnReachedTolerance)
        return;
    // With a turn rate of 40, a desired turn of 0.5 and an acceleration of 50, a step of 0.02
    // seconds takes the rate from 0 to 1 degree a second, on its way to 20.
    const float step = unitClass->TurnAcceleration * Time::Delta();
    currentTurn = MoveTowards(currentTurn, target, step);
}

void ActiveUnitShip::ApplyTurn() {
    if (std::abs(currentTurn) <= MinAppliedTurn)
        return;
    Transform& transform = unit->GetTransform();
    const Vec3 angles = transform.GetLocalRotation().ToEuler();
    // Every ship leans, in view or not: the lean turns the hull with its colliders and turrets, so leaning only near
    // the camera would let where the camera looks change the fight.
    const Ref<EngineWQD> engine = GetEngine();
    const bool leans = engine && engine->GetGameSettings().UnitRollEnabled;
    const float roll = leans ? ApplyUnitTurnRoll(static_cast<float>(angles.z)) : 0;
    // Only the yaw adds up from step to step; pitch is set to 0 and roll is replaced.
    transform.SetLocalRotation(Quat::Euler(0, angles.y + currentTurn * Time::Delta(), roll));
}

float ActiveUnitShip::ApplyUnitTurnRoll(float currentAngleZ) const {
    // Read without a check, since ApplyTurn calls this only once it has found an engine.
    const GameSettings& settings = GetEngine()->GetGameSettings();
    // The lean opposes the sign of the turn. With a maximum turn value of 30 and a maximum roll
    // angle of 20, a rate of 15 gives a lean of -0.5 and a target of -10 degrees.
    float lean = -currentTurn / settings.ActiveUnitMaxRollTurnValue;
    if (std::abs(lean) > 1)
        lean = Sign(lean);
    const float target = lean * settings.ActiveUnitMaxRollAngle;
    // Wrapped into -180..180, so that a roll of 350 counts as -10 and eases back the short way
    // rather than through almost a full roll.
    const float current = Repeat(currentAngleZ + 180.0f, 360.0f) - 180.0f;
    return Lerp(current, target, Time::Delta() * settings.ActiveUnitRollLerp);
}

void ActiveUnitShip::UpdateEngineComponent(UnitEngineComponent& engineComponent) {
    if (!engineComponent.IsPoweredAndEnergySupplied())
        return;
    if (!unit->IsActiveInEngine() || !unit->GetRBody())
        return;
    engineComponent.ApplyForce();
}

} // namespace gatewake
