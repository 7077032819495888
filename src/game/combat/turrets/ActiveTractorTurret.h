#pragma once

#include "game/combat/turrets/ActiveLaserTurret.h"

namespace gatewake {

class Cargo;
class GameSettings;
class TractorTurretClass;
class TractorTurretComponent;

/// An in-sector tractor beam: holds a unit and pulls it along, or reels a cargo pod into the hold.
class ActiveTractorTurret : public ActiveLaserTurret {
public:
    /// The component; set by the component when it creates the turret.
    Ref<TractorTurretComponent> TractorTurret;
    Ref<TractorTurretClass> tractorTurretClass;

    /// Also requires that no other tractor holds the target.
    bool CanFireAt(Unit& target, bool ignoreFiringArc) override;
    /// Reeling in cargo costs no energy a second.
    void ApplyEnergyCostPerSecond(float elapsedTime) override;
    void OnFireStateChanged(TurretFireState oldFireState) override;
    void OnLaserHitTarget() override;
    void OnLaserStateChanged(ActiveLaserState oldState) override;

    /// A cargo pod is being reeled in.
    bool IsRetracting() const;
    bool IsPullingUnit() const { return isPullingUnit; }
    void NotifyJointBroken(float breakForce);
    /// Cargo pods, debris and ships that have no component holder or no pilot.
    static bool CanTractorUnitThroughGate(const Unit& unit);
    void SetTargetVector();
    void OnCargoTractored();

protected:
    void onInit() override;
    void update() override;
    void fire(Unit* target) override;
    void onTargetChanged(Unit* oldTarget, Unit* newTarget) override;

private:
    /// Pulls the held unit or reels the pod in, each physics step.
    void FixedUpdate() override;
    void reelInCargo(const GameSettings& settings);
    void pullUnit(const GameSettings& settings);

    /// The beam holds a unit that is not a cargo pod.
    bool isPullingUnit = false;
    /// From the turret to the pod being reeled in.
    Vec3 targetVector;
    Ref<Cargo> tractorCargo;
};

} // namespace gatewake
