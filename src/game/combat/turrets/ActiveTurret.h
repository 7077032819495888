#pragma once

#include "game/combat/turrets/TurretFireState.h"
#include "platform/core/Event.h"
#include "platform/core/Quat.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

#include <string>

namespace gatewake {

class ActiveUnitComponents;
class AudioSource;
class EngineWQD;
class Faction;
class Sector;
class TurretClass;
class TurretComponent;
class Unit;
class UnitComponentHolder;

/// The in-sector side of a turret component while its unit's sector is active: runs prewarm, firing and burst
/// charge, pays the energy and leaves the round itself to its kind. Public operations call the lower-case hooks.
class ActiveTurret : public Component {
public:
    /// Seconds of game time between two automatic target searches.
    static constexpr float TargetSearchInterval = 1.0f;
    /// Seconds of game time between two measurements of the range to the current target.
    static constexpr float rangeCheckFreq = 1.0f;
    /// Seconds after `Init` before the first automatic target search.
    static constexpr float minTimeBeforeSelectTarget = 5.0f;

    bool AutoFindTarget = false;
    /// Aiming error of the current round.
    Quat LastFireInaccuracy;
    /// The component this turret presents; set by the component.
    Ref<TurretComponent> turretComponent;

    /// Raised after every change of the fire state, with the old state.
    Event<ActiveTurret&, TurretFireState> FireStateChanged;
    /// Raised each time a round is fired.
    Event<ActiveTurret&> Fired;

    void Describe(Fields& fields) override;
    /// "[ActiveTurret {0}]" with the object's name.
    std::string ToString() const override;

    virtual bool CanFireAt(Unit& target, bool ignoreFiringArc);
    virtual void OnNotEnoughEnergy();
    virtual void ApplyEnergyCostPerSecond(float elapsedTime);
    virtual void UpdateBurstCharge();
    virtual int GetFireBurstRounds();
    virtual void OnFireStateChanged(TurretFireState oldFireState);
    virtual Quat GenerateInaccuracy();

    void Init();
    /// Accepted only while not firing.
    bool Fire(Unit* target);
    bool Fire();
    void CancelFiring();
    /// Called by a kind when a round is over.
    void FinishFiring();
    bool IsReadyToFire(Unit* target, bool ignoreFiringArc);
    bool IsTargetValid(const Unit* target) const;
    bool IsPositionInFiringArc(const Vec3& position) const;
    /// Always none.
    Ref<Unit> GetBestTarget() const;
    void ResetRecharge();

    Ref<Unit> GetCurrentTarget() const { return currentTarget; }
    void SetCurrentTarget(Unit* value);
    bool GetAutoFire() const { return autoFire; }
    void SetAutoFire(bool value) { autoFire = value; }
    TurretFireState GetFireState() const { return fireState; }
    void SetFireState(TurretFireState value);
    bool IsFiring() const { return fireState != TurretFireState::NotFiring; }
    Ref<ActiveUnitComponents> GetActiveUnitComponents() const { return activeUnitComponents; }
    /// Leaves the old list and joins the new one, telling both units' controllers.
    void SetActiveUnitComponents(ActiveUnitComponents* value);

    Ref<Unit> GetUnit() const { return unit; }
    Ref<Faction> GetFaction() const;
    Ref<Sector> GetSector() const;
    Ref<EngineWQD> GetEngine() const { return engine; }
    Ref<UnitComponentHolder> GetUnitComponents() const;
    Ref<TurretClass> GetTurretClass() const;
    bool ParentUnitIsAlive() const;
    /// 0.9 of the class's firing range.
    float GetMaxTargettingRange() const;
    float GetChargedEnergyNormalized() const;
    double GetLastFireTime() const { return lastFireTime; }
    void SetLastFireTime(double value) { lastFireTime = value; }
    float GetLastFireEnergy() const { return lastFireEnergy; }
    float GetLastTargetRange() const { return lastTargetRange; }
    bool GetTargetInRange() const { return targetInRange; }
    Ref<AudioSource> GetLastFireAudioGameObject() const { return fireAudioSource; }
    Ref<Unit> GetLastFireTarget() const { return lastFireTarget; }

    /// The pooled firing sound, attached below the turret; none without a template.
    Ref<AudioSource> PlayFireSound();
    Ref<AudioSource> PlayFireLoopSound();
    /// Only a source still attached directly below this turret is stopped and handed back.
    void CleanupAudioSource(AudioSource* source);
    void CleanupFireLoopAudioSource();
    void CleanUpAudioSources();

protected:
    /// Ends the shot, leaves the list and hands the sounds back.
    void OnDestroy() override;

    virtual void onInit() {}
    /// Nothing calls it.
    virtual void onDestroy() {}
    /// Called at the end of each frame's work.
    virtual void update() {}
    /// The kind's round.
    virtual void fire(Unit* target);
    virtual void onTargetChanged(Unit* oldTarget, Unit* newTarget);

    int burstRoundsRemaining = 0;
    Ref<Unit> lastFireTarget;
    double lastFireTime = 0;

private:
    void Update() override;

    void enterPrewarm();
    void enterFiring();
    bool isShotTargetInUnitSector() const;
    void autoFireStep();
    void firingStep(float elapsedTime);
    bool hasAmmoForRound() const;
    Ref<AudioSource> playAttachedSound(const Ref<AudioSource>& prefab);

    Ref<ActiveUnitComponents> activeUnitComponents;
    bool autoFire = false;
    Ref<Unit> currentTarget;
    Ref<EngineWQD> engine;
    Ref<AudioSource> fireAudioSource;
    Ref<AudioSource> fireLoopAudioSource;
    double firePrewarmStartTime = 0;
    TurretFireState fireState = TurretFireState::NotFiring;
    /// The class's energy cost when `Fire` was accepted.
    float lastFireEnergy = 0;
    /// The largest float after a target change.
    float lastTargetRange = 3.4028235e38f;
    double nextRangeCheck = 0;
    double nextTargetSearch = 0;
    bool targetInRange = false;
    Ref<Unit> unit;
};

} // namespace gatewake
