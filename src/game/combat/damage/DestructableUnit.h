#pragma once

#include "game/combat/damage/UnitDamageInfo.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

namespace gatewake {

class EngineEconomySettings;
class EngineWQD;
class Faction;
class Unit;
class UnitComponentHolder;
struct DamageType;

/// The hull of a unit that can be hurt, and the one entry through which damage enters the simulation: it scales the
/// hit, books it, lets the shields absorb, takes the rest off the hull and kills the unit at zero.
class DestructableUnit : public Component {
public:
    /// What a unit keeps instead of dying while destruction is not allowed.
    static constexpr float UndestroyableHealth = 0.001f;

    /// While false, hull loss stops at `UndestroyableHealth`; killing outright still destroys.
    bool AllowDestruction = true;
    /// Hits are booked and reported but change neither shields nor hull.
    bool IsInvulnerable = false;

    /// Sender, inflictor, inflictor's faction and the damage after the multipliers.
    Event<DestructableUnit&, Ref<Unit>, Ref<Faction>, float> Damaged;

    void Describe(Fields& fields) override;

    /// Called by `Unit::Init`.
    void Init();
    /// On the shield facing toward the source.
    UnitDamageInfo ApplyDamage(const Vec3& sourceWorldPosition, Faction* sourceFaction, Unit* sourceUnit,
                               const DamageType& damageType);
    /// A negative facing means none.
    UnitDamageInfo ApplyDamage(const Vec3& sourceWorldPosition, Faction* sourceFaction, Unit* sourceUnit,
                               const DamageType& damageType, int shieldIndex);
    /// Once only.
    void KillUnit(Unit* attacker, Faction* attackerFaction);
    void Kill();
    /// The local player's unit and faction take the kill.
    void KillUnitAsPlayer();
    void RestoreHealth();
    void Respawn();

    float GetCurrentHealth() const { return currentHealth; }
    /// Runs the zero-hull check with no attacker.
    void SetCurrentHealth(float value);
    float GetHealthNormalized() const;
    /// No zero-hull check.
    void SetHealthNormalized(float value);
    float GetNormalizedDamage() const;
    void SetNormalizedDamage(float value);
    float GetTotalHullDamage() const;
    bool IsHullDamaged() const;
    float GetTotalDamageReceived() const { return totalDamageReceived; }
    void SetTotalDamageReceived(float value) { totalDamageReceived = value; }
    bool IsDestroyed() const { return isDestroyed; }
    /// For the save readers.
    void SetIsDestroyed(bool value) { isDestroyed = value; }
    Ref<Unit> GetUnit() const { return unit; }
    /// False for the player's current unit.
    bool AllowInstantDestruction() const;
    /// At the running engine's economy, or at the default one where it has none.
    int GetHullRepairCost() const;
    int GetHullRepairCost(const EngineEconomySettings& settings) const;

private:
    void CreateShieldHitEffectIfNeeded(UnitDamageInfo& info, const Vec3& sourceWorldPosition);
    void ApplyHullDamageAndKillWhenDestroyed(float amount, Faction* sourceFaction, Unit* sourceUnit);
    void KillUnitWhenDestroyed(Faction* sourceFaction, Unit* sourceUnit);
    void HandleDamageFromSource(Faction* sourceFaction, Unit* sourceUnit, float damage);
    void PlayHullHitAudio();
    /// The difficulty's share for the player's and allied units, 1 for the others.
    float playerDamageMultiplier() const;
    /// The camera that follows this unit shakes with the damage taken.
    void shakeFollowCamera(const EngineWQD& engine, float damage) const;
    void applyToShieldsAndHull(UnitDamageInfo& info, const Vec3& sourceWorldPosition, Faction* sourceFaction,
                               Unit* sourceUnit, const DamageType& damageType, int shieldIndex, float damage);
    static bool isHitFacingDepleted(const UnitComponentHolder& holder, int shieldIndex);
    /// 0 without a class.
    float getMaxHealth() const;

    Ref<Unit> unit;
    float totalDamageReceived = 0;
    bool isDestroyed = false;
    /// -1 until the unit's class fills it.
    float currentHealth = -1;
};

} // namespace gatewake
