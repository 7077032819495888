#pragma once

#include "game/universe/components/drives/CloakState.h"
#include "game/universe/components/turrets/TurretComponent.h"

namespace gatewake {

class AudioSource;
class CloakComponentClass;
class EngineWQD;

/// Hides its unit. It is a turret whose shot starts cloaking and whose cancelling starts decloaking; while it is in
/// any state but decloaked, the unit's turrets are not ready.
class CloakComponent : public TurretComponent {
public:
    /// "CloakComponentClass" in content.
    Ref<CloakComponentClass> cloakComponentClass;

    void Describe(Fields& fields) override;

    CloakState GetState() const { return state; }
    /// Applies a new state to the unit; without a unit it is kept until the cloak is attached.
    void SetState(CloakState value);
    /// 0 fully visible, 1 fully cloaked.
    float GetCloakProgress() const { return cloakProgress; }
    /// Throws `std::invalid_argument` while decloaked or cloaked. Reaching an end completes the change of state.
    void SetCloakProgress(float value);
    /// Decloaked, and the capacitor holds a shot's energy.
    bool CanCloak() const;
    bool StartCloak();
    /// Only a cloaked cloak starts decloaking; one still cloaking finishes first.
    void StartDecloak();
    /// Fades the unit's in-sector form for the state and progress.
    void UpdateActiveUnit();

    /// Any state but decloaked.
    bool IsFiring() const override;
    using TurretComponent::IsReadyToFire;
    /// Never while cloaking or decloaking.
    bool IsReadyToFire(Unit* target, bool ignoreFiringArc) const override;
    /// While cloaked.
    bool CanCancelFire() const override;

protected:
    void onFired(Unit* target) override;
    void OnFiringCancelled() override;
    void tick(float elapsedTime) override;
    void onAttachedToUnit(UnitComponentHolder& holder) override;
    /// A cloak that leaves decloaks the unit first.
    void onDetachedFromUnit(UnitComponentHolder& holder) override;
    void onUnitActive() override;
    /// Switched off while cloaked, it decloaks: unpowered components are not ticked, so it then runs on the frame.
    void OnUserPoweredChanged() override;

private:
    void Update() override;
    bool isDecloakingUnpowered() const;
    /// Listens to the frame exactly while it decloaks unpowered.
    void watchUnpoweredDecloak();
    /// To the holder's unit, which must exist.
    void applyState(UnitComponentHolder& holder);
    void updateActiveUnit(Unit& unit);
    /// One of the engine's cloak sounds, pooled, at the cloak; nothing when it is not set.
    void playSound(Ref<AudioSource> EngineWQD::* sound);

    float cloakProgress = 0;
    CloakState state = CloakState::Decloaked;
};

} // namespace gatewake
