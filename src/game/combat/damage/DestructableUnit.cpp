/*
 * Turns a hit into lost shields, lost hull and, at zero health, the unit's death. `ApplyDamage`
 * scales and books the hit, `applyToShieldsAndHull` lets the shields absorb what they can, and the
 * rest goes through `ApplyHullDamageAndKillWhenDestroyed` to `KillUnitWhenDestroyed` and
 * `KillUnit`. The shared state is `currentHealth` and the `isDestroyed` latch, which makes later
 * hits and kills return early until `Respawn` or `SetIsDestroyed` clears it. `Init` has to find
 * the `Unit` first, because the kill and respawn paths use it without a check.
 */
#include "game/combat/damage/DestructableUnit.h"

#include "game/ai/groups/AIGroup.h"
#include "game/combat/active/ActiveUnit.h"
#include "game/combat/active/ActiveUnitClass.h"
#include "game/combat/damage/AnimatedUnitExplosion.h"
#include "game/combat/damage/DamageType.h"
#include "game/combat/damage/RecentAttacksLog.h"
#include "game/combat/effects/MainCamera.h"
#include "game/combat/effects/ShakeModule.h"
#include "game/combat/effects/ShieldHitRenderer.h"
#include "game/combat/effects/UnitSpectator.h"
#include "game/combat/projectiles/MissileLockController.h"
#include "game/economy/EngineEconomySettings.h"
#include "game/economy/asteroids/Asteroid.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameDifficultyLevel.h"
#include "game/engine/settings/GameSettings.h"
#include "game/engine/settings/PerformanceSettings.h"
#include "game/factions/Faction.h"
#include "game/factions/setup/FactionSettings.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/power/ShieldComponent.h"
#include "game/universe/persons/DialogEvent.h"
#include "game/universe/persons/EngineDialogEvents.h"
#include "game/universe/persons/Person.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/DestroyedUnitArgs.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/util/LogWrapper.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Format.h"
#include "platform/core/Scalar.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(DestructableUnit);

namespace {

constexpr int KillLogLevel = 1;
constexpr int DestroyLogLevel = 2;
constexpr int HullLogLevel = 3;

void logVerbose(const std::string& message, const Component& context, int level) {
    if (LogWrapper::LogMsgs())
        LogWrapper::Log(message, &context.GetGameObject(), level);
}

std::string nameOrNone(const Object* object) {
    return object ? object->ToString() : "[None]";
}

/// The pilot who destroyed a hostile ship or station in the player's sector remarks on it.
void raiseDestroyedTargetChatter(const Unit& victim, Unit* sourceUnit) {
    const UnitType type = victim.GetUnitType();
    if (!sourceUnit || sourceUnit == &victim || (type != UnitType::Ship && type != UnitType::Station))
        return;
    if (!sourceUnit->IsInActiveScene() || !sourceUnit->IsHostileTo(&victim))
        return;
    const Ref<UnitComponentHolder> holder = sourceUnit->GetComponents();
    const Ref<Person> pilot = holder ? holder->GetPilot() : nullptr;
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    if (!pilot || !engine || !engine->DialogEvents || !engine->DialogEvents->DestroyedTarget)
        return;
    pilot->RaiseDialogEvent(*engine->DialogEvents->DestroyedTarget);
}

/// Friendly fire from a ship whose group is fighting counts for less.
float bookedDamage(Faction& faction, const Faction& sourceFaction, const Unit* sourceUnit, float damage) {
    // The player's faction, a faction hostile to the source and a hit without a source unit book
    // the full amount. Otherwise, with a multiplier of 0.25, a hit of 40 from a pilot whose group
    // is in combat is booked as 10.
    if (faction.IsPlayerFaction() || faction.IsHostileTo(&sourceFaction) || !sourceUnit)
        return damage;
    const Ref<AIGroup> group = UnitExtensions::GetGroupFromCurrentPilot(*sourceUnit);
    if (!group || !group->GetInCombat())
        return damage;
    return damage * Faction::GetFactionSettings().InCombatFriendlyFireDamageMultiplier;
}

} // namespace

// Health, the destroyed flag and the damage total are not described here; other code sets them
// through their setters.
void DestructableUnit::Describe(Fields& fields) {
    fields("AllowDestruction", AllowDestruction);
    fields("IsInvulnerable", IsInvulnerable);
}

void DestructableUnit::Init() {
    unit = GetComponent<Unit>();
}

UnitDamageInfo DestructableUnit::ApplyDamage(const Vec3& sourceWorldPosition, Faction* sourceFaction, Unit* sourceUnit,
                                             const DamageType& damageType) {
    // Without a unit there is no facing to pick, so -1 is passed on.
    const int shieldIndex = unit ? unit->GetShieldIndex(sourceWorldPosition) : -1;
    return ApplyDamage(sourceWorldPosition, sourceFaction, sourceUnit, damageType, shieldIndex);
}

UnitDamageInfo DestructableUnit::ApplyDamage(const Vec3& sourceWorldPosition, Faction* sourceFaction, Unit* sourceUnit,
                                             const DamageType& damageType, int shieldIndex) {
    UnitDamageInfo info;
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    // A destroyed unit returns an untouched result: nothing is logged or added to the total, and
    // `Damaged` is not raised.
    if (isDestroyed || !engine)
        return info;

    float damage = damageType.Damage * engine->GetGameSettings().GlobalDamageMultiplier;
    // The attack log gets the damage before the difficulty share is applied. With a base of 50, a
    // global multiplier of 2 and a player multiplier of 0.5, it records 100 while the shields, the
    // hull and `Damaged` work with 50.
    if (unit && engine->recentAttacksLog)
        engine->recentAttacksLog->LogAttack(*unit, sourceUnit, damage);
    damage *= playerDamageMultiplier();
    // The mining damage is never scaled.
    if (Asteroid* asteroid = unit ? unit->GetAsteroid().Get() : nullptr)
        asteroid->RegisterDamageWithYield(damageType.MiningDamage, sourceWorldPosition, sourceUnit);
    // Counted before the invulnerability test, so an invulnerable unit's total grows too.
    totalDamageReceived += damage;

    // `isDestroyed` is read again because the log and asteroid calls above run after the first
    // test.
    if (!IsInvulnerable && damage > 0 && !isDestroyed)
        applyToShieldsAndHull(info, sourceWorldPosition, sourceFaction, sourceUnit, damageType, shieldIndex, damage);

    // Raised after shields and hull are settled, so listeners read the final health and see
    // `IsDestroyed` as true on the killing hit. It is raised for invulnerable units and for hits
    // of zero damage as well.
    Damaged.Raise(*this, sourceUnit, sourceFaction, damage);
    shakeFollowCamera(*engine, damage);
    return info;
}

void DestructableUnit::shakeFollowCamera(const EngineWQD& engine, float damage) const {
    const UnitSpectator* spectator = engine.unitSpectator.Get();
    if (!spectator || !unit || spectator->SpectateTarget != unit)
        return;
    const MainCamera* camera = engine.GetMainCamera().Get();
    ShakeModule* shake = camera ? camera->GetShakeModule().Get() : nullptr;
    if (!shake)
        return;
    const GameSettings& settings = engine.GetGameSettings();
    // The magnitude grows linearly with the damage: 40 damage at a multiplier of 0.01 gives 0.4.
    // The duration is the same for each hit.
    shake->StartShake(settings.DamageShakeDuration, damage * settings.DamageToShakeMagnitudeMultiplier);
}

float DestructableUnit::playerDamageMultiplier() const {
    // Without a controller or a difficulty level the factor is a neutral 1, so the damage passes
    // unchanged.
    if (!unit || !unit->IsPlayerOrAllied())
        return 1;
    const Ref<GameController> controller = GameController::GetInstance();
    if (!controller || !controller->DifficultyLevel)
        return 1;
    return controller->DifficultyLevel->PlayerDamageMultiplier;
}

void DestructableUnit::applyToShieldsAndHull(UnitDamageInfo& info, const Vec3& sourceWorldPosition,
                                             Faction* sourceFaction, Unit* sourceUnit, const DamageType& damageType,
                                             int shieldIndex, float damage) {
    // Starts as the whole hit, so all of it reaches the hull when the shields are ignored,
    // disabled or absent.
    float remaining = damage;
    const Ref<UnitComponentHolder> holder = unit->GetComponents();
    if (holder && damageType.shieldDamageType != ShieldDamageType::Ignore && holder->GetShieldEnabled()) {
        holder->DamageShields(damage, shieldIndex, damageType.shieldDamageType, info, remaining);
        // Tested after the shields took the hit, so a hit that empties its facing draws no shield
        // effect. A negative facing, or a hit of which the shields absorbed nothing, draws none
        // either.
        if (shieldIndex >= 0 && info.ShieldDamage > 0 && !isHitFacingDepleted(*holder, shieldIndex) &&
            unit->IsActiveInEngine())
            CreateShieldHitEffectIfNeeded(info, sourceWorldPosition);
    }

    // Read before the hull is touched, since the hull damage may kill the unit and the closing
    // notification should still name the pilot who was aboard when the hit landed.
    const Ref<Person> ourPilot = holder ? holder->GetPilot() : nullptr;
    if (remaining > 0) {
        logVerbose(Format("{0}: Decreasing heatlh by {1}", *this, remaining), *this, HullLogLevel);
        ApplyHullDamageAndKillWhenDestroyed(remaining, sourceFaction, sourceUnit);
    }

    // These two calls run even when the shields absorbed everything and even when the unit has
    // just died. The faction is given `damage`, the full hit, not only the part that reached the
    // hull.
    EngineWQD::GetInstance()->HandleUnitAttacked(unit.Get(), sourceFaction, sourceUnit);
    HandleDamageFromSource(sourceFaction, sourceUnit, damage);
    if (unit->IsActiveInEngine() && !isDestroyed && remaining > 0)
        PlayHullHitAudio();
    // True only on the killing hit, because `ApplyDamage` turns away units that were already
    // destroyed.
    if (isDestroyed)
        raiseDestroyedTargetChatter(*unit, sourceUnit);
    if (holder)
        holder->NotifyUnitDamaged(info, sourceUnit, sourceFaction, ourPilot.Get());
}

// A unit without a shield component counts as depleted, so no hit effect is requested for it.
bool DestructableUnit::isHitFacingDepleted(const UnitComponentHolder& holder, int shieldIndex) {
    return !holder.shieldComponent || holder.shieldComponent->IsShieldDepleted(shieldIndex);
}

// `shieldHitInfo` keeps its initial value unless the setting is on, the unit's class has a hit
// prefab and a renderer exists. The engine is used unchecked because `ApplyDamage` has already
// returned when there is none.
void DestructableUnit::CreateShieldHitEffectIfNeeded(UnitDamageInfo& info, const Vec3& sourceWorldPosition) {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    if (!engine->GetPerformanceSettings().ShowShieldHitEffects)
        return;
    const Ref<ActiveUnit> activeUnit = unit->GetActiveUnit();
    if (!activeUnit || !activeUnit->activeUnitClass || !activeUnit->activeUnitClass->ShieldHitPrefab)
        return;
    if (!engine->shieldHitRenderer)
        return;
    info.shieldHitInfo = engine->shieldHitRenderer->RequestShieldHit(*unit, sourceWorldPosition);
}

// With 30 health, a hit of 50 leaves -20; the check resets that to 0 and kills, and the method
// returns before the component damage and particles. If destruction is not allowed, health becomes
// 0.001 instead and the components still take the full 50.
void DestructableUnit::ApplyHullDamageAndKillWhenDestroyed(float amount, Faction* sourceFaction, Unit* sourceUnit) {
    currentHealth -= amount;
    KillUnitWhenDestroyed(sourceFaction, sourceUnit);
    if (isDestroyed)
        return;
    if (const Ref<UnitComponentHolder> holder = unit->GetComponents())
        holder->ApplyHullDamageToComponents(amount);
    if (const Ref<ActiveUnit> activeUnit = unit->GetActiveUnit())
        activeUnit->CreateDamageParticles(amount);
}

void DestructableUnit::KillUnitWhenDestroyed(Faction* sourceFaction, Unit* sourceUnit) {
    if (currentHealth > 0)
        return;
    // Clamped before the `isDestroyed` test, so that health does not stay negative on a unit that
    // is already dead.
    currentHealth = 0;
    if (isDestroyed)
        return;
    // The small positive value keeps the next zero-hull check from firing until further damage
    // arrives.
    if (!AllowDestruction) {
        currentHealth = UndestroyableHealth;
        return;
    }
    logVerbose(Format("{0}: Destroying due to zero health...", *this), *this, DestroyLogLevel);
    KillUnit(sourceUnit, sourceFaction);
}

// Neither reads nor changes `currentHealth`, so a unit killed outright keeps the health it had.
void DestructableUnit::KillUnit(Unit* attacker, Faction* attackerFaction) {
    if (isDestroyed)
        return;
    logVerbose(Format("{0}: I'm about to be killed. Attacker: {1} AttackingFaction: {2}", *this, nameOrNone(attacker),
                      nameOrNone(attackerFaction)),
               *this, KillLogLevel);
    // Set before any notification, so a handler that damages or kills this unit again is turned
    // away at the guard instead of running the death twice.
    isDestroyed = true;
    if (const Ref<EngineWQD> engine = EngineWQD::GetInstance())
        engine->NotifyUnitKilled(*unit, attacker, attackerFaction);

    const Ref<Faction> victimFaction = unit->GetFaction();
    const Ref<UnitComponentHolder> holder = unit->GetComponents();
    unit->UpdateRigidBodyOnDeath();
    // The victim's faction records the loss before the attacker's faction records the kill. Each
    // is told only while it is valid in the game, and either may be absent, as when `Kill` passes
    // no attacker.
    if (victimFaction && victimFaction->IsValidInGame())
        victimFaction->HandleLostUnit(*unit, attacker, attackerFaction);
    if (attackerFaction && attackerFaction->IsValidInGame())
        attackerFaction->HandleKilledUnit(*unit, attacker, victimFaction.Get());
    if (holder)
        holder->HandleKilledUnit(attackerFaction);

    // Stays empty when the unit has no active counterpart or no explosion is supplied; listeners
    // of the killed event receive it in that state.
    Ref<AnimatedUnitExplosion> explosion;
    if (const Ref<ActiveUnit> activeUnit = unit->GetActiveUnit()) {
        activeUnit->OnUnitDestroyed();
        explosion = activeUnit->RequestAnimatedExplosion();
        if (explosion)
            activeUnit->DestructionAnimGameObject = explosion;
    }
    unit->AwardPlayerWithKilledUnitXp(attackerFaction);
    if (const Ref<EngineWQD> engine = unit->GetEngine(); engine && engine->missileLockController)
        engine->missileLockController->RemoveMissileLocks(*unit);
    // Comes last, so listeners find factions, components, experience and missile locks already
    // dealt with.
    unit->RaiseKilled(DestroyedUnitArgs{attacker, explosion});
}

void DestructableUnit::Kill() {
    if (isDestroyed)
        return;
    KillUnit(nullptr, nullptr);
}

void DestructableUnit::KillUnitAsPlayer() {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<Unit> localUnit = engine ? engine->GetLocalUnit() : nullptr;
    const Ref<Faction> localFaction = engine ? engine->GetLocalFaction() : nullptr;
    const float health = currentHealth;
    KillUnit(localUnit.Get(), localFaction.Get());
    if (unit && unit->IsValidAndNotDestroyed())
        HandleDamageFromSource(localFaction.Get(), nullptr, health);
}

// Needs a class with a positive maximum: without one the maximum is 0 and the zero-hull check
// treats the unit as dead.
void DestructableUnit::RestoreHealth() {
    currentHealth = getMaxHealth();
    KillUnitWhenDestroyed(nullptr, nullptr);
}

void DestructableUnit::Respawn() {
    logVerbose(Format("{0}: Respawning", *this), *this, KillLogLevel);
    // Must be cleared before `RestoreHealth`, whose check returns early on a destroyed unit. The
    // object is activated last, once hull, components and parents are in place again.
    isDestroyed = false;
    RestoreHealth();
    if (const Ref<UnitComponentHolder> holder = unit->GetComponents()) {
        holder->SetComponentsEnabled(true);
        holder->RestoreComponentsHealth();
    }
    unit->FindParents();
    GetGameObject().SetActive(true);
}

// The value is not capped at the class maximum. Zero or less kills the unit at once, or leaves it
// at `UndestroyableHealth` when destruction is not allowed.
void DestructableUnit::SetCurrentHealth(float value) {
    currentHealth = value;
    KillUnitWhenDestroyed(nullptr, nullptr);
}

float DestructableUnit::GetHealthNormalized() const {
    const float maxHealth = getMaxHealth();
    // Avoids dividing by zero; a unit without a class therefore reads as undamaged.
    if (maxHealth <= 0)
        return 1;
    return currentHealth / maxHealth;
}

// The value is not clamped: 0.25 on a maximum of 400 sets 100, and 1.5 would set 600.
void DestructableUnit::SetHealthNormalized(float value) {
    currentHealth = getMaxHealth() * value;
}

float DestructableUnit::GetNormalizedDamage() const {
    return 1 - GetHealthNormalized();
}

// The complement of the health share: 0.25 damage on a maximum of 400 leaves 300 health.
void DestructableUnit::SetNormalizedDamage(float value) {
    SetHealthNormalized(1 - value);
}

float DestructableUnit::GetTotalHullDamage() const {
    return getMaxHealth() - currentHealth;
}

bool DestructableUnit::IsHullDamaged() const {
    return GetHealthNormalized() < 1;
}

bool DestructableUnit::AllowInstantDestruction() const {
    return !unit || !unit->IsPlayerCurrentUnit();
}

int DestructableUnit::GetHullRepairCost() const {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    if (engine && engine->EconomySettings)
        return GetHullRepairCost(*engine->EconomySettings);
    // As the unit's money value does, so that a damaged hull is never valued as a whole one.
    return GetHullRepairCost(EngineEconomySettings());
}

int DestructableUnit::GetHullRepairCost(const EngineEconomySettings& settings) const {
    const Ref<UnitClass> unitClass = unit ? unit->GetUnitClass() : nullptr;
    if (!unitClass)
        return 0;
    // Health above the maximum counts as no damage instead of a negative cost. With a maximum of
    // 500 and 380 health left, 120 points are priced; if they are worth 240, a repair multiplier
    // of 1.5 makes the cost 360.
    const float damage = std::max(0.0f, unitClass->GetMaxHealth() - currentHealth);
    const int value = UnitClass::CalculateHullValue(damage, settings);
    return RoundToInt(static_cast<float>(value) * unitClass->RepairCostMultiplier);
}

void DestructableUnit::HandleDamageFromSource(Faction* sourceFaction, Unit* sourceUnit, float damage) {
    const Ref<Faction> faction = unit->GetFaction();
    // Damage from the unit's own faction, or from no faction, is not booked at all.
    if (!faction || !sourceFaction || faction == sourceFaction)
        return;
    faction->HandleDamageFromSource(bookedDamage(*faction, *sourceFaction, sourceUnit, damage), *sourceFaction,
                                    sourceUnit);
    // `bookedDamage` does not reduce hits on the player's faction, so this notification carries
    // the same amount as the booking above.
    if (faction->IsPlayerFaction())
        EngineWQD::GetInstance()->NotifyLocalPlayerFactionReceivedDamage(sourceFaction, sourceUnit, damage);
}

void DestructableUnit::PlayHullHitAudio() {
    const Ref<AudioSource> audio = unit->GetHullHitAudio();
    if (!audio)
        return;
    // Played at the unit's position, not at the point of impact.
    EngineWQD::GetInstance()->PlayPooledAudioSource(*audio, unit->GetTransform().GetPosition());
}

float DestructableUnit::getMaxHealth() const {
    const Ref<UnitClass> unitClass = unit ? unit->GetUnitClass() : nullptr;
    return unitClass ? unitClass->GetMaxHealth() : 0;
}

} // namespace gatewake
