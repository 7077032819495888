/*
 * Decides when an AI pilot fires guns, drops mines, launches decoys, shoots at missiles, cloaks
 * and loads its turrets. UpdateCombat leads: it drops a target that is no longer valid, then has
 * ControlWeaponsInCombat try guns, mines, decoys and point defence in that order while the unit is
 * fully decloaked. These four share one timer, componentUseCooldownTime, which a shot by one of
 * them pushes on and which holds back the others until it has passed. Guns alone also pause when
 * the capacitor runs low. UpdateWeaponReferences caches the turrets and ranges found on the unit
 * and runs again when a turret is added or removed. Cloaking and loading have entry points of
 * their own and leave the shared timer alone.
 */
#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/AIGroupSettings.h"
#include "game/ai/pilots/AICombatNavigator.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/ai/pilots/AIUnitControllerCombatSettings.h"
#include "game/ai/pilots/AIUnitControllerCountermeasureSettings.h"
#include "game/ai/pilots/AIUnitControllerProfile.h"
#include "game/ai/pilots/AIUnitControllerSettings.h"
#include "game/combat/damage/ExplosionClass.h"
#include "game/combat/projectiles/Missile.h"
#include "game/combat/projectiles/Projectile.h"
#include "game/combat/projectiles/ProjectileClass.h"
#include "game/combat/turrets/ActiveTurret.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/engine/settings/PerformanceSettings.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/drives/CloakComponent.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/power/CapacitorComponent.h"
#include "game/universe/components/turrets/ProjectileTurretClass.h"
#include "game/universe/components/turrets/ProjectileTurretComponent.h"
#include "game/universe/components/turrets/TurretClass.h"
#include "game/universe/components/turrets/TurretComponent.h"
#include "game/universe/persons/DialogEvent.h"
#include "game/universe/persons/EngineDialogEvents.h"
#include "game/universe/persons/Person.h"
#include "game/universe/units/Unit.h"
#include "game/util/collections/PriorityQueue.h"
#include "game/util/maths/Maths.h"
#include "platform/core/Random.h"
#include "platform/core/Scalar.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

#include <cmath>
#include <limits>

namespace gatewake {

// One queue serves all pilots, which spares a new one for each check. UpdatePointDefense empties
// it before filling it and again when done, so one pilot's turrets never reach the next pilot's
// choice.
PriorityQueue<Ref<TurretComponent>, float> AIUnitController::pointDefenseTurrets;
const StaticReset AIUnitController::pointDefenseTurretsReset{[] { pointDefenseTurrets.Clear(); }};

namespace {

/// Seconds of extra delay before a pilot speaks of the first missile locked on it.
constexpr float MissileLockChatterDelay = 2;
/// Rounds of ammunition a cheating pilot's hold is topped up to.
constexpr int CheatAmmoMinCount = 3;
/// Starting capacity of the list of conventional weapons.
constexpr std::size_t ConventionalTurretCapacity = 10;

// A pilot without a profile counts as efficiency 0, the least skilled end of the ranges blended
// below.
float efficiencyOf(const Ref<AIUnitControllerProfile>& profile) {
    return profile ? profile->CombatEfficiency : 0;
}

Ref<AIUnitControllerSettings> pilotSettingsOf(const Ref<EngineWQD>& engine) {
    return engine ? engine->GetGameSettings().AiUnitControllerSettings : Ref<AIUnitControllerSettings>();
}

// Empty when the engine, the pilot settings or the combat settings are absent;
// ControlWeaponsInCombat then skips decoys altogether.
Ref<AIUnitControllerCountermeasureSettings> countermeasureSettingsOf(const Ref<EngineWQD>& engine) {
    const Ref<AIUnitControllerSettings> settings = pilotSettingsOf(engine);
    if (!settings || !settings->CombatSettings)
        return {};
    return settings->CombatSettings->CountermeasureSettings;
}

Ref<ProjectileTurretComponent> asProjectileTurret(const Ref<TurretComponent>& turret) {
    return turret ? turret->AsProjectileTurret() : Ref<ProjectileTurretComponent>();
}

// Accepts an empty turret or one without a class and answers false, so callers can pass the result
// of asProjectileTurret unchecked.
bool isTurretOfType(const Ref<ProjectileTurretComponent>& turret, TurretType type) {
    return turret && turret->projectileTurretClass && turret->projectileTurretClass->ProjectileTurretType == type;
}

} // namespace

// Cooldowns and the low-capacitor pause.

void AIUnitController::SetLowCapacitorCooldownActive(bool value) {
    lowCapacitorCooldownActive = value;
    if (!value)
        return;
    lowCapacitorCooldownCharge = Random::Shared().Range(LowCapacitorMinRecharge, LowCapacitorMaxRecharge);
    lowCapacitorCooldownTime = Time::Now();
}

bool AIUnitController::HasComponentUseCooldownTimeExpired() const {
    return Time::Now() > componentUseCooldownTime;
}

void AIUnitController::UpdateNextComponentUseCooldownTimeForWeaponsFire() {
    const Ref<AIUnitControllerSettings> settings = pilotSettingsOf(engine);
    const float minTime = settings ? settings->MinWeaponFireCooldownTime : 0.1f;
    const float maxTime = settings ? settings->MaxWeaponFireCooldownTime : 0.5f;
    // The blend runs from the longest wait to the shortest as efficiency rises. With the fallback
    // values 0.1 and 0.5, an efficiency of 0 waits 0.5 seconds, 0.5 waits 0.3 and 1 waits 0.1.
    componentUseCooldownTime = Time::Now() + Lerp(maxTime, minTime, efficiencyOf(controllerProfile));
}

// Sets the same timer as a shot does, so a ship that has just undocked holds its weapons for a
// while. With the fallback values an efficiency of 0.5 gives 2 seconds.
void AIUnitController::UpdateNextComponentUseCooldownTimeForUndock() {
    const Ref<AIUnitControllerSettings> settings = pilotSettingsOf(engine);
    const float minTime = settings ? settings->MinUndockComponentUseCooldownTime : 1;
    const float maxTime = settings ? settings->MaxUndockComponentUseCooldownTime : 3;
    componentUseCooldownTime = Time::Now() + Lerp(maxTime, minTime, efficiencyOf(controllerProfile));
}

// Combat.

void AIUnitController::UpdateCombat() {
    // A target whose object is gone reads as none, yet it was held: it is lost like one destroyed.
    if (combatTarget || combatTarget.GetHandle() != Handle{}) {
        // Taken before the validity check, so that the last position is still recorded for a
        // target that is lost in this very update.
        if (combatTarget)
            lastKnownCombatTargetPosition = combatTarget->GetTransform().GetPosition();
        if (!IsTargetValid(combatTarget.Get()))
            LoseCombatTarget();
        const Ref<Unit> unit = GetPilottedUnit();
        // LoseCombatTarget may have run just above, so the weapon code checks combatTarget again
        // for itself. Decoys and point defence need no target and still get their turn in this
        // update.
        if (unit && unit->IsFullyDecloaked())
            ControlWeaponsInCombat();
    }
    // Runs with or without a target, and also while the cloak keeps the weapons silent.
    GetCombatNavigator().Tick();
}

void AIUnitController::ControlWeaponsInCombat() {
    if (!engine)
        return;
    const GameSettings& settings = engine->GetGameSettings();
    if (combatTarget) {
        if (settings.AIFiringUpdateEnabled)
            UpdateCombatFiring();
        // Mine solutions have an interval of their own because each one predicts positions for
        // every ready launcher. The next time is set even if UpdateMineTurrets gave up early, for
        // instance because a gun has just fired and the shared timer is running.
        if (Time::Now() > nextMineSolutionCalc) {
            UpdateMineTurrets();
            nextMineSolutionCalc = Time::Now() + engine->GetPerformanceSettings().AIActivePilotMineCalcInterval;
        }
    }
    const Ref<AIUnitControllerCountermeasureSettings> countermeasures = countermeasureSettingsOf(engine);
    if (countermeasures && countermeasures->UpdateEnabled)
        UpdateCountermeasureDeployment(*countermeasures);
    if (settings.AIPointDefenseUpdateEnabled)
        UpdatePointDefense();
}

// The pause ends on whichever comes first: the time limit or the drawn charge level.
// MinCapacitorCooldownTime therefore acts as the longest wait, and it is the only way out for a
// unit without a capacitor.
bool AIUnitController::HasLowCapacitorPauseEnded() const {
    if (Time::Now() > lowCapacitorCooldownTime + MinCapacitorCooldownTime)
        return true;
    const Ref<UnitComponentHolder> holder = GetPilottedUnitComponents();
    return holder && holder->Capacitor && holder->Capacitor->GetChargeNormalized() > lowCapacitorCooldownCharge;
}

void AIUnitController::UpdateCombatFiring() {
    if (lowCapacitorCooldownActive) {
        if (HasLowCapacitorPauseEnded())
            SetLowCapacitorCooldownActive(false);
        // Returns even when the pause has just ended; guns fire again from the next update.
        return;
    }
    const Ref<UnitComponentHolder> holder = GetPilottedUnitComponents();
    if (!holder)
        return;
    if (Time::Now() > componentUseCooldownTime)
        FireFirstReadyTurret(*holder);
    // Checked after the shot, so that the charge the shot used can start the pause at once. It is
    // also checked when nothing fired, since other systems may have drained the capacitor.
    if (holder->Capacitor && holder->Capacitor->GetChargeNormalized() < LowCapacitorThreshold)
        SetLowCapacitorCooldownActive(true);
}

// Fires at most one turret per call. The holder's order is the priority: a turret early in the
// list that is always ready goes before the later ones each time.
void AIUnitController::FireFirstReadyTurret(UnitComponentHolder& holder) {
    const Ref<Unit> unit = holder.GetUnit();
    const bool missileLocked = unit && unit->HasMissileLock();
    const double now = Time::Now();
    // A copy: firing may change the holder's list.
    const std::vector<Ref<TurretComponent>> turrets = holder.Turrets;
    for (const Ref<TurretComponent>& turret : turrets) {
        if (!turret || !turret->turretClass)
            continue;
        const TurretClass& turretClass = *turret->turretClass;
        // While a missile is locked on the unit, turrets that can shoot it down are held back for
        // UpdatePointDefense. Without a lock they join in as ordinary guns, provided they are also
        // marked as conventional weapons.
        if (turretClass.AIUseAsPointDefense && missileLocked)
            continue;
        // Restricted weapons wait for a time of their own on top of the shared timer, so a ready
        // one may be passed over in favour of a plainer gun.
        if (turretClass.RestrictAIUsage && !(now > turret->AiNextFireTime))
            continue;
        if (!turretClass.AIConventionalWeapon)
            continue;
        if (!turret->IsReadyToFire(combatTarget.Get(), false))
            continue;
        turret->Fire(combatTarget.Get());
        UpdateNextComponentUseCooldownTimeForWeaponsFire();
        // Only restricted turrets read AiNextFireTime, so the others need no new time.
        if (turretClass.RestrictAIUsage)
            SetTurretNextFireTime(*turret);
        return;
    }
}

void AIUnitController::SetTurretNextFireTime(TurretComponent& turret) {
    if (!turret.turretClass)
        return;
    const TurretClass& turretClass = *turret.turretClass;
    const float preference = controllerProfile ? controllerProfile->RestrictedWeaponPreference : 0;
    // Efficiency weighs 60 percent and the taste for restricted weapons 40. The power then bends
    // the result: with both at 0.5 the skill is 0.5, and a power of 2 makes t 0.25. Between a
    // longest wait of 40 seconds and a shortest of 20 that gives 35 seconds.
    const float skill = 0.6f * efficiencyOf(controllerProfile) + 0.4f * preference;
    const float t = std::pow(skill, turretClass.AiFireProbabilityPower);
    turret.AiNextFireTime = Time::Now() + Lerp(turretClass.AIMaxTimeBeforeFire, turretClass.AIMinTimeBeforeFire, t);
}

// Starts a new wait for every restricted turret at once, which keeps them all from being fired
// straight away. Turrets that are not restricted are left untouched.
void AIUnitController::SetRestrictedTurretsNextFireTime() {
    const Ref<UnitComponentHolder> holder = GetPilottedUnitComponents();
    if (!holder)
        return;
    for (const Ref<TurretComponent>& turret : holder->Turrets)
        if (turret && turret->turretClass && turret->turretClass->RestrictAIUsage)
            SetTurretNextFireTime(*turret);
}

// Mines.

void AIUnitController::UpdateMineTurrets() {
    if (!(Time::Now() > componentUseCooldownTime) || !combatTarget || !engine)
        return;
    const Ref<Unit> unit = GetPilottedUnit();
    if (!unit || !unit->IsActiveInEngine())
        return;
    const Ref<Rigidbody> unitBody = GetUnitRigidBody();
    if (!unitBody || !combatTargetRigidBody)
        return;
    const GameSettings& settings = engine->GetGameSettings();
    // A copy: firing may change the list through the turret notifications.
    const std::vector<Ref<ProjectileTurretComponent>> launchers = mineDropperTurrets;
    for (const Ref<ProjectileTurretComponent>& launcher : launchers) {
        if (!launcher || !launcher->IsReadyToFire())
            continue;
        const Ref<ProjectileClass> mineClass = launcher->CurProjectileClass;
        if (!mineClass || !mineClass->explosionClass)
            continue;
        const float blastRadius = mineClass->explosionClass->MaxDistance;
        // The nearest unit that is not hostile must be farther off than the blast reaches. This
        // looks at its distance from the pilot now, not at where the mine will come to rest.
        if (settings.AIActivePilotMineCheckFriendlies && !(blastRadius < nearestNonHostileTargetDistance))
            continue;
        if (!launcher->activeTurret)
            continue;
        // The mine is taken to fly its full range at constant speed before it rests. A range of
        // 500 at speed 100 gives 5 seconds, in which a ship moving at 40 covers 200; both ships
        // are moved ahead by this time.
        const float travelTime = mineClass->MaxMoveRange / mineClass->MoveSpeed;
        const Vec3 ownFuture = unit->GetTransform().GetPosition() + unitBody->GetVelocity() * travelTime;
        const Transform& launcherTransform = launcher->activeTurret->GetTransform();
        const Vec3 restPoint =
            launcherTransform.GetPosition() + launcherTransform.GetForward() * mineClass->MaxMoveRange;
        // The pilot's own ship must be outside the blast by the time the mine comes to rest, or
        // this launcher is passed over and the next one is tried.
        if (!(Maths::HorizontalDistance(ownFuture, restPoint) > blastRadius))
            continue;
        const Vec3 targetFuture =
            combatTarget->GetTransform().GetPosition() + combatTargetRigidBody->GetVelocity() * travelTime;
        // The multiplier sets how far inside the blast the target must be. With a radius of 100
        // and a multiplier of 0.5, the target's predicted place must lie less than 50 from the
        // resting point.
        if (Maths::HorizontalDistance(restPoint, targetFuture) <
            blastRadius * settings.AIActivePilotMinDropDistanceMultiplier) {
            launcher->Fire(combatTarget.Get());
            UpdateNextComponentUseCooldownTimeForWeaponsFire();
            return;
        }
    }
}

// Decoys and point defence.

void AIUnitController::UpdateCountermeasureDeployment(const AIUnitControllerCountermeasureSettings& settings) {
    const double now = Time::Now();
    if (!(now > componentUseCooldownTime) || !countermeasureTurret || !(now > countermeasureDeployNextCheckTime))
        return;
    // Set before the roll, so that a pilot who fails it waits a whole interval. Without this the
    // roll would be repeated at every update and would soon succeed whatever the probability.
    countermeasureDeployNextCheckTime = now + settings.UpdateInterval;
    const float efficiency = efficiencyOf(controllerProfile);
    Random& random = Random::Shared();
    // Here skill raises the value: with limits of 0.2 and 0.8, an efficiency of 0.5 gives a chance
    // of 0.5 at each check.
    const float probability = Lerp(settings.MinDeploymentProbability, settings.MaxDeploymentProbability, efficiency);
    if (!(probability > random.Range(0.0f, 1.0f)))
        return;
    const Ref<Unit> unit = GetPilottedUnit();
    if (!unit)
        return;
    // Starts at the largest float, so that a distance that was never filled in fails the range
    // test below.
    float distance = std::numeric_limits<float>::max();
    const Ref<Missile> missile = unit->GetNearestMissileLock(distance);
    if (!missile || !missile->GetProjectile())
        return;
    // Both limits slide with skill, from the Upper value at efficiency 0 to the Lower value at 1.
    // The missile must have flown longer than the first and be nearer than the second before a
    // decoy is spent on it.
    const float minAge = Lerp(settings.MaxMissileLifetimeUpper, settings.MinMissileLifetimeLower, efficiency);
    const float maxRange = Lerp(settings.MaxDeploymentRangeUpper, settings.MaxDeploymentRangeLower, efficiency);
    if (!(missile->GetProjectile()->GetLifeTime() > minAge) || !(distance < maxRange))
        return;
    // With DeploymentEnabled off, all the checks still run and use up their interval, but no decoy
    // leaves the launcher.
    if (!countermeasureTurret->IsReadyToFire() || !settings.DeploymentEnabled)
        return;
    countermeasureTurret->Fire();
    // Replaces the short interval set above with a random pause after a launch, counted from the
    // same moment.
    countermeasureDeployNextCheckTime =
        now + random.Range(settings.MinDeployCooldownTime, settings.MaxDeployCooldownTime);
    UpdateNextComponentUseCooldownTimeForWeaponsFire();
}

// Works like the decoy check, but the chance, the missile's age and the range come from the game
// settings and are the same for all pilots, whatever their skill.
void AIUnitController::UpdatePointDefense() {
    const double now = Time::Now();
    if (!(now > componentUseCooldownTime) || !(now > pointDefenseDeployNextCheck) || !engine)
        return;
    const GameSettings& settings = engine->GetGameSettings();
    // As with decoys, the next check is booked before the roll, so a failed roll costs the full
    // interval.
    pointDefenseDeployNextCheck = now + settings.AIPointDefenseUpdateInterval;
    Random& random = Random::Shared();
    if (!(random.Range(0.0f, 1.0f) < settings.AIPointDefenseDeploymentProbability))
        return;
    const Ref<UnitComponentHolder> holder = GetPilottedUnitComponents();
    const Ref<Unit> unit = GetPilottedUnit();
    if (!holder || !unit)
        return;
    float distance = std::numeric_limits<float>::max();
    const Ref<Missile> missile = unit->GetNearestMissileLock(distance);
    if (!missile || !missile->GetProjectile())
        return;
    if (!(missile->GetProjectile()->GetLifeTime() > settings.AIPointDefenseMinMissileLifetime))
        return;
    if (!(distance < settings.AIPointDefenseMaxDeploymentRange))
        return;
    // Turrets aim at units, so the missile can only be shot at through the unit of its projectile.
    const Ref<Unit> missileUnit = missile->GetProjectile()->GetUnit();
    if (!missileUnit)
        return;
    pointDefenseTurrets.Clear();
    for (const Ref<TurretComponent>& turret : holder->Turrets)
        if (turret && turret->turretClass && turret->turretClass->AIUseAsPointDefense)
            pointDefenseTurrets.Enqueue(turret, turret->turretClass->AIPointDefenseEffectiveness);
    // Turrets that are not ready are dropped from the queue and the next is tried, until one fires
    // or none is left.
    while (pointDefenseTurrets.GetCount() > 0) {
        const Ref<TurretComponent> turret = pointDefenseTurrets.Dequeue().Value;
        if (!turret || !turret->IsReadyToFire(missileUnit.Get(), false))
            continue;
        turret->Fire(missileUnit.Get());
        UpdateNextComponentUseCooldownTimeForWeaponsFire();
        pointDefenseDeployNextCheck = now + random.Range(pointDefenseDeployMinCooldown, pointDefenseDeployMaxCooldown);
        break;
    }
    // Drops the turrets left over after a shot; the shared queue would otherwise go on holding
    // references to this unit's components.
    pointDefenseTurrets.Clear();
}

void AIUnitController::notifyMissileLocked(Missile& missile, int missileLockCount) {
    UnitController::notifyMissileLocked(missile, missileLockCount);
    // Only the change to a single lock is announced. A second missile arriving while the first is
    // still locked brings a count of 2 and stays silent.
    if (missileLockCount != 1)
        return;
    const Ref<Person> person = GetPerson();
    if (!person || !engine || !engine->DialogEvents || !engine->DialogEvents->MissileLock)
        return;
    person->RaiseDialogEvent(*engine->DialogEvents->MissileLock, MissileLockChatterDelay);
}

// Cloak.

void AIUnitController::UpdateCloaking() {
    const Ref<UnitComponentHolder> holder = GetPilottedUnitComponents();
    const Ref<Unit> unit = GetPilottedUnit();
    if (!holder || !unit || !holder->cloakComponent || !engine)
        return;
    // When the time is up in combat, the wish to cloak flips. Turning it on also needs a group
    // with hostile targets; failing that it stays off, and a new wait is booked all the same.
    if (combatTarget && Time::Now() > nextChangeCloakTime) {
        if (combatCloakPreferred)
            combatCloakPreferred = false;
        else if (aiGroup && aiGroup->HasHostileTargets())
            combatCloakPreferred = true;
        ScheduleNextCloakChange();
    }
    CloakComponent& cloak = *holder->cloakComponent;
    if (GetPreferredCloak()) {
        // The cloak is started only from the fully decloaked state, so repeated calls do not
        // restart it while it is still changing over.
        if (unit->IsFullyDecloaked() && cloak.CanCloak())
            cloak.StartCloak();
        return;
    }
    if (unit->IsCloaked())
        cloak.StartDecloak();
}

// In an offensive fight at close range the pilot's own alternating wish decides; otherwise the
// group's preference does. With the fallback distance of 1300, a target at 900 leaves the choice
// to the pilot and one at 2000 to the group. A group that forbids cloaking in combat overrules the
// pilot only in the close case.
bool AIUnitController::GetPreferredCloak() const {
    if (!AllowUseCloak)
        return false;
    if (IsInCombat() && combatMode == AIControllerCombatMode::Offensive) {
        const Ref<AIGroupSettings> groupSettings = aiGroup ? aiGroup->Settings : Ref<AIGroupSettings>();
        const float interceptionDistance = groupSettings ? groupSettings->TargetInterceptionLowerDistance : 1300;
        if (!combatTarget || lastCombatTargetDistance < interceptionDistance) {
            if (groupSettings && !groupSettings->AllowCombatCloak)
                return false;
            return combatCloakPreferred;
        }
    }
    return aiGroup ? aiGroup->GetPrefersCloak() : false;
}

// Draws the first wish for a fight. The flag has to be settled before ScheduleNextCloakChange,
// which reads it to pick between the cloaked and the uncloaked wait.
void AIUnitController::DrawCombatCloakPreference() {
    combatCloakPreferred = false;
    const Ref<UnitComponentHolder> holder = GetPilottedUnitComponents();
    if (AllowUseCloak && holder && holder->cloakComponent && controllerProfile)
        combatCloakPreferred = Random::Shared().Range(0.0f, 1.0f) < controllerProfile->EnterCombatCloakedProbability;
    ScheduleNextCloakChange();
}

void AIUnitController::ScheduleNextCloakChange() {
    if (combatCloakPreferred)
        SetNextCombatDecloakTime();
    else
        SetNextCombatCloakTime();
}

void AIUnitController::SetNextCombatDecloakTime() {
    if (!engine)
        return;
    const GameSettings& settings = engine->GetGameSettings();
    nextChangeCloakTime =
        Time::Now() + Random::Shared().Range(settings.AICombatMinCloakedTime, settings.AICombatMaxCloakedTime);
}

void AIUnitController::SetNextCombatCloakTime() {
    if (!engine)
        return;
    const GameSettings& settings = engine->GetGameSettings();
    const float preference = controllerProfile ? controllerProfile->UseCloakPreference : 0.2f;
    // A stronger preference makes t smaller and the wait shorter. A draw of 0.5 with the fallback
    // of 0.2 gives about 0.87, so limits of 10 and 20 seconds lead to a wait of about 18.7; a
    // preference of 1 would give 15.
    const float t = std::pow(Random::Shared().Range(0.0f, 1.0f), preference);
    nextChangeCloakTime =
        Time::Now() + Lerp(settings.AICombatMinTimeBetweenCloaks, settings.AICombatMaxTimeBetweenCloaks, t);
}

// Turret loading and weapon references.

void AIUnitController::UpdateTurretAutoLoad() {
    const Ref<UnitComponentHolder> holder = GetPilottedUnitComponents();
    if (!holder || holder->Turrets.empty())
        return;
    ++nextTurretAutoLoadIndex;
    // Besides wrapping round at the end, this catches a list that has become shorter since the
    // last call. With three turrets, index 2 steps to 3 and returns to 0.
    if (nextTurretAutoLoadIndex >= static_cast<int>(holder->Turrets.size()))
        nextTurretAutoLoadIndex = 0;
    const Ref<ProjectileTurretComponent> turret = asProjectileTurret(holder->Turrets[nextTurretAutoLoadIndex]);
    if (turret)
        AutoLoadTurret(*turret);
}

void AIUnitController::AutoLoadTurret(ProjectileTurretComponent& turret) {
    // A turret with a projectile chosen is left alone if it needs no ammunition or has enough of
    // it.
    if (turret.CurProjectileClass && (!turret.UsesAmmo() || turret.HasRequiredAmmo()))
        return;
    const bool cheatAmmo = controllerProfile && controllerProfile->AICheatAmmo;
    if (!cheatAmmo) {
        turret.TrySelectRandomProjectileClass(false);
        return;
    }
    // For a cheating pilot the projectile is chosen first and its ammunition put in the hold
    // afterwards, because the choice decides which cargo is needed. Without a cargo bay nothing is
    // given.
    if (!turret.TrySelectRandomProjectileClass(true) || !turret.UsesAmmo())
        return;
    const Ref<UnitComponentHolder> holder = GetPilottedUnitComponents();
    const Ref<CargoBayComponent> cargoBay = holder ? holder->cargoBayComponent : Ref<CargoBayComponent>();
    if (cargoBay && turret.CurProjectileClass && turret.CurProjectileClass->AmmoClass)
        cargoBay->GiveMinCargo(*turret.CurProjectileClass->AmmoClass, CheatAmmoMinCount);
}

// Rebuilds everything from the holder's present list instead of patching single entries. Without a
// piloted unit the launchers end up empty and the count at 0.
void AIUnitController::UpdateWeaponReferences() {
    mineDropperTurrets.clear();
    countermeasureTurret = {};
    const Ref<UnitComponentHolder> holder =
        GetPilottedUnit() ? GetPilottedUnitComponents() : Ref<UnitComponentHolder>();
    std::vector<Ref<TurretClass>> conventional;
    conventional.reserve(ConventionalTurretCapacity);
    if (holder) {
        for (const Ref<TurretComponent>& turret : holder->Turrets) {
            const Ref<ProjectileTurretComponent> projectileTurret = asProjectileTurret(turret);
            if (isTurretOfType(projectileTurret, TurretType::Mine))
                mineDropperTurrets.push_back(projectileTurret);
            // The first countermeasure turret in the list is kept; further ones are not used for
            // decoys.
            if (!countermeasureTurret && isTurretOfType(projectileTurret, TurretType::Countermeasure))
                countermeasureTurret = projectileTurret;
            if (turret && turret->turretClass && turret->turretClass->AIConventionalWeapon)
                conventional.push_back(turret->turretClass);
        }
    }
    lastConventionalTurretCount = static_cast<int>(conventional.size());
    // The starting values are reversed so that the first weapon replaces both: ranges of 400 and
    // 900 end as 400 and 900. With no conventional weapon they stay reversed, lowest above
    // highest, so lastConventionalTurretCount should be checked before they are relied on.
    lowestRangedTurret = std::numeric_limits<float>::max();
    highestRangedTurret = std::numeric_limits<float>::lowest();
    for (const Ref<TurretClass>& turretClass : conventional) {
        lowestRangedTurret = std::min(lowestRangedTurret, turretClass->MaxFiringRange);
        highestRangedTurret = std::max(highestRangedTurret, turretClass->MaxFiringRange);
    }
}

void AIUnitController::notifyTurretAdded(ActiveTurret& turret) {
    UnitController::notifyTurretAdded(turret);
    UpdateWeaponReferences();
}

void AIUnitController::notifyTurretRemoved(ActiveTurret& turret) {
    UnitController::notifyTurretRemoved(turret);
    UpdateWeaponReferences();
}

} // namespace gatewake
