/*
 * Chooses how a pilot flies around its combat target and turns that choice into a navpoint and a
 * throttle. Tick picks a mode when there is none and otherwise checks whether the current one
 * should change or end; SetNavigationMode sets up the timers and random offsets that a mode runs
 * on. SetNavPointFromCombat and GetPreferredThrottle read the mode and these stored values without
 * changing them. Unit, target, distance and turrets are reached through the unit controller, so it
 * must be set before Init.
 */
#include "game/ai/pilots/AICombatNavigator.h"

#include "game/ai/pilots/AINavPoint.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/ai/pilots/AIUnitControllerProfile.h"
#include "game/ai/pilots/AIUnitControllerSettings.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/power/ShieldComponent.h"
#include "game/universe/components/turrets/TurretClass.h"
#include "game/universe/components/turrets/TurretComponent.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/util/maths/Geometry.h"
#include "platform/core/Random.h"
#include "platform/core/Scalar.h"
#include "platform/core/Time.h"
#include "platform/scene/ComponentKind.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace gatewake {

GATEWAKE_COMPONENT(AICombatNavigator);

namespace {

// Six facings of 60 degrees make the full circle, so this and the next constant must change
// together. Facing 0 is straight ahead, with 1 and 5 on either side of it.
constexpr int ShieldFacingCount = 6;
/// Degrees each shield facing covers.
constexpr float ShieldFacingDegrees = 60;
/// Weight of each neighbour of a facing when the strongest facing is sought.
constexpr float StrongestShieldNeighbourWeight = 0.125f;
/// Below these, shields are too even or too empty for turning to matter; above the last, too full.
constexpr float StrongestShieldMinSpread = 0.05f;
constexpr float StrongestShieldMinLevel = 0.05f;
constexpr float StrongestShieldMinPoints = 25;
constexpr float StrongestShieldMaxWeakest = 0.7f;
/// The attack run turns toward the strongest forward facing only when the weaker one is below this.
constexpr float AttackRunWeakShieldLevel = 0.5f;
constexpr float AttackRunMinShieldSpread = 0.05f;
/// Part of the attack-run offset by which the run is turned.
constexpr float AttackRunFudgeApplied = 0.75f;
/// Seconds between recomputations of the attack-run offset and of the strongest facing.
constexpr double RecalculationInterval = 1;
/// Attack distances as fractions of the longest gun, or of the class's attack distance without guns.
constexpr float MaxAttackDistanceOfRange = 0.8f;
constexpr float MinAttackDistanceOfRange = 0.65f;
constexpr float MinAttackDistanceFloor = 50;
constexpr float MaxAttackDistanceOfClass = 0.75f;
constexpr float MinAttackDistanceOfClass = 0.5f;
/// Forward component above which the target counts as ahead (within 60 degrees).
constexpr double HeadingTowardTargetDot = 0.5;
/// Pilots this skilled never break away.
constexpr float MaxBreakAwayEfficiency = 0.9f;
/// Chance weight of skipping the keep-distance manoeuvre.
constexpr float SkipMaintainDistanceWeight = 0.85f;
constexpr float CombatNavpointArrivalThreshold = 50;
constexpr double FarNavpointDistance = 1000;
// Throttles by mode.
constexpr float LowCapacitorThrottle = 0.15f;
constexpr float CloseDistanceThrottle = 1;
constexpr float AttackRunThrottle = 0.6f;
constexpr float AttackRunNearThrottle = 0.15f;
constexpr float AttackRunNearDistance = 150;
constexpr float AvoidTargetThrottle = 1;
constexpr float StrongestShieldThrottle = 0.25f;
constexpr float NoModeThrottle = 0.75f;

// The length is kept, so turning the way to a target 500 away gives a point that is also 500 away.
Vec3 turnedAboutY(const Vec3& direction, double degrees) {
    return Quat::AngleAxis(degrees, Vec3::Up) * direction;
}

// A turret that uses no ammunition is never short of it.
bool isShortOfAmmo(const TurretComponent& turret) {
    return turret.UsesAmmo() && !turret.HasRequiredAmmo();
}

} // namespace

// Set-up and access.

void AICombatNavigator::Init() {
    // Stored as things stand now, ammunition included; GetAttackRunNeed reads the stored flag and
    // does not notice a turret that runs dry later.
    hasRearFacingTurrets = CalculateHasRearFacingTurrets();
    CompileAttackRunTurrets();
}

void AICombatNavigator::SetUnitController(AIUnitController* value) {
    unitController = Ref<AIUnitController>(value);
}

Ref<Unit> AICombatNavigator::GetCombatTarget() const {
    return unitController ? unitController->GetCombatTarget() : Ref<Unit>();
}

Ref<EngineWQD> AICombatNavigator::GetEngine() const {
    return unitController ? unitController->engine : Ref<EngineWQD>();
}

bool AICombatNavigator::CanChangeState() const {
    // Keeps a mode for a minimum time, so that distances hovering around a limit do not make the
    // pilot switch on every tick.
    return GetElapsedSinceLastStateChangeTime() > minTimeInState;
}

double AICombatNavigator::GetElapsedSinceLastStateChangeTime() const {
    return Time::Now() - lastStateChangeTime;
}

Ref<Unit> AICombatNavigator::GetUnit() const {
    return unitController ? unitController->GetPilottedUnit() : Ref<Unit>();
}

Ref<UnitComponentHolder> AICombatNavigator::GetUnitComponents() const {
    return unitController ? unitController->GetPilottedUnitComponents() : Ref<UnitComponentHolder>();
}

float AICombatNavigator::GetCombatEfficiency() const {
    const Ref<AIUnitControllerProfile> profile = unitController ? unitController->GetProfile() : nullptr;
    // Without a profile the efficiency is 0, so the pilot counts as unskilled: it may break away
    // and does not skip the keep-distance manoeuvre by chance.
    return profile ? profile->CombatEfficiency : 0;
}

float AICombatNavigator::GetTargetDistance() const {
    // Without a controller this is 0, and so are the attack distances, so IsTooFar is then false.
    return unitController ? unitController->GetLastCombatTargetDistance() : 0;
}

// Modes.

void AICombatNavigator::SetNavigationMode(AICombatNavigationMode value) {
    // Setting the current mode again leaves its timers, offsets and settling time as they are.
    if (value == navigationMode)
        return;
    navigationMode = value;
    const double now = Time::Now();
    Random& random = Random::Shared();
    switch (value) {
    case AICombatNavigationMode::MaintainPreferredDistance:
        // Chosen on entry, as the stored vector may be left from an earlier manoeuvre.
        AssignNewMaintainDistanceVector();
        maintainDistanceTimeout = now + random.Range(maintainDistanceMinDuration, maintainDistanceMaxDuration);
        break;
    case AICombatNavigationMode::CloseDistance:
        // A random direction with a length between 0 and the maximum, so that the pilot does not
        // steer exactly at the target. It stays the same for the whole approach and is also used
        // while there is no mode.
        closeDistanceFudgeOffset =
            Geometry::RandomXZUnitVector() * (random.Range(0.0f, 1.0f) * closeDistanceMaxFudgeDistance);
        break;
    case AICombatNavigationMode::AttackRun:
        CalculateAttackRunRotationFudge();
        attackRunTimeoutTime = now + maxAttackRunDuration;
        break;
    case AICombatNavigationMode::AvoidTarget:
        avoidTargetTimeoutTime = now + avoidTargetMaxDuration;
        // Turns the escape course by a random angle to either side, fixed until the mode is
        // entered again.
        avoidRotationYFudge = Quat::AngleAxis(random.Range(-maxAvoidRandomAngle, maxAvoidRandomAngle), Vec3::Up);
        break;
    case AICombatNavigationMode::StrongestShield:
        strongestShieldTimeoutTime = now + random.Range(strongestShieldMinDuration, strongestShieldMaxDuration);
        break;
    case AICombatNavigationMode::None:
        break;
    }
    // The settling time of CanChangeState counts from here.
    lastStateChangeTime = now;
}

// Leaves the pilot without a mode until the next Tick chooses one; SetNavPointFromCombat and
// GetPreferredThrottle have a fallback for that gap.
void AICombatNavigator::EndNavigationMode() {
    if (navigationMode == AICombatNavigationMode::None)
        return;
    navigationMode = AICombatNavigationMode::None;
    lastStateChangeTime = Time::Now();
}

void AICombatNavigator::Tick() {
    // A tick either chooses a mode or updates one, so a new mode is first tested on the tick after
    // it was chosen.
    if (navigationMode == AICombatNavigationMode::None) {
        SetNavigationMode(GetNewNavigationMode());
        return;
    }
    UpdateNavigationMode();
}

// The order of the tests is the order of priority: closing in, breaking away, an attack run, and
// then a choice between keeping distance and turning the strongest shield to the target. With a
// low capacitor the attack run is ruled out and the shield is tried without a random draw.
AICombatNavigationMode AICombatNavigator::GetNewNavigationMode() {
    if (IsTooFar())
        return AICombatNavigationMode::CloseDistance;
    if (ShouldAvoidTarget())
        return AICombatNavigationMode::AvoidTarget;
    const bool lowCapacitor = unitController && unitController->GetLowCapacitorCooldownActive();
    if (!lowCapacitor && !attackRunTurrets.empty()) {
        // The greater the need, the shorter the wait. With bounds of 20 and 5 seconds, a need of 1
        // waits 5 seconds after the last run and a need of 0 waits 20.
        const float wait = Lerp(maxTimeSinceCombatRunUpper, maxTimeSinceCombatRunLower, GetAttackRunNeed());
        if (Time::Now() > timeInLastCombatRun + wait && AreAttackRunTurretsReady())
            return AICombatNavigationMode::AttackRun;
    }
    // Skill makes the shield manoeuvre likelier: efficiency 0.6 skips keeping distance with a
    // chance of 0.51, efficiency 1 with 0.85, and efficiency 0 not at all.
    if (!lowCapacitor && !(Random::Shared().Range(0.0f, 1.0f) < SkipMaintainDistanceWeight * GetCombatEfficiency()))
        return AICombatNavigationMode::MaintainPreferredDistance;
    // Stored here because SetNavigationMode does not work the facing out; the time stamp puts off
    // the next calculation in UpdateStrongestShield.
    strongestShieldIndex = TryGetStrongestShieldIndex();
    lastStrongestShieldCalculation = Time::Now();
    return strongestShieldIndex ? AICombatNavigationMode::StrongestShield
                                : AICombatNavigationMode::MaintainPreferredDistance;
}

void AICombatNavigator::UpdateNavigationMode() {
    const bool settled = CanChangeState();
    // Turning a shield to the target is not interrupted by distance; UpdateStrongestShield decides
    // when it ends.
    if (settled && navigationMode != AICombatNavigationMode::StrongestShield) {
        if (IsTooFar())
            SetNavigationMode(AICombatNavigationMode::CloseDistance);
        else if (ShouldAvoidTarget())
            SetNavigationMode(AICombatNavigationMode::AvoidTarget);
    }
    // A change of mode above restarts the settling time.
    const bool stillSettled = CanChangeState();
    const double now = Time::Now();
    switch (navigationMode) {
    case AICombatNavigationMode::MaintainPreferredDistance:
        // Until the manoeuvre may end, a new offset is picked whenever the current one has run its
        // time.
        if (stillSettled && now > maintainDistanceTimeout)
            EndNavigationMode();
        else if (now > nextMaintainDistanceVectorTime)
            AssignNewMaintainDistanceVector();
        break;
    case AICombatNavigationMode::CloseDistance:
        // The approach starts beyond the maximum attack distance but ends below the minimum. With
        // a gun range of 1000 it starts above 800 and stops below 650, so the pilot does not flip
        // in and out at one limit.
        if (stillSettled && GetTargetDistance() < GetMinAttackDistance())
            EndNavigationMode();
        break;
    case AICombatNavigationMode::AttackRun:
        UpdateAttackRun(stillSettled);
        break;
    case AICombatNavigationMode::AvoidTarget:
        if (!stillSettled)
            break;
        // Renewed on each settled tick, so the cooldown runs from the end of the manoeuvre rather
        // than from its start.
        avoidCooldownTime = now + avoidCooldownDuration;
        if (now > avoidTargetTimeoutTime || GetTargetDistance() > avoidTargetTimeoutDistance)
            EndNavigationMode();
        break;
    case AICombatNavigationMode::StrongestShield:
        UpdateStrongestShield(stillSettled);
        break;
    case AICombatNavigationMode::None:
        break;
    }
}

void AICombatNavigator::UpdateAttackRun(bool settled) {
    const double now = Time::Now();
    // Renewed on each tick of the run, so the wait in GetNewNavigationMode counts from the end of
    // the last run.
    timeInLastCombatRun = now;
    if (settled) {
        const bool timedOut = now > attackRunTimeoutTime;
        // The minimum duration holds back only this reason; a timeout or turrets that are not
        // ready end a settled run regardless.
        const bool reached =
            GetElapsedSinceLastStateChangeTime() > minAttackRunDuration && IsMinAttackRunDistanceReached();
        if (timedOut || reached || !AreAttackRunTurretsReady()) {
            EndNavigationMode();
            return;
        }
    }
    // Each recalculation draws a new random angle too, so the course shifts during the run.
    if (now > lastCalculatedAttackRunRotationFudge + RecalculationInterval)
        CalculateAttackRunRotationFudge();
}

void AICombatNavigator::UpdateStrongestShield(bool settled) {
    const double now = Time::Now();
    if (settled && now > strongestShieldTimeoutTime) {
        EndNavigationMode();
        return;
    }
    // Limits the search for the facing to about once a second.
    if (!(now - lastStrongestShieldCalculation > RecalculationInterval))
        return;
    strongestShieldIndex = TryGetStrongestShieldIndex();
    lastStrongestShieldCalculation = now;
    // Ends even before the mode has settled, since there is no facing left to turn to the target.
    if (!strongestShieldIndex)
        EndNavigationMode();
}

void AICombatNavigator::AssignNewMaintainDistanceVector() {
    // Halfway between the two distances: 650 and 800 give 725. The vector is an offset from the
    // target, so the navpoint moves along with it.
    const float distance = (GetMinAttackDistance() + GetMaxAttackDistance()) / 2;
    maintainDistanceVector = Geometry::RandomXZUnitVector() * distance;
    nextMaintainDistanceVectorTime =
        Time::Now() + Random::Shared().Range(combatVectorMinSetTime, combatVectorMaxSetTime);
}

void AICombatNavigator::ArrivedAtNavpoint() {
    // In the other modes arrival changes nothing here, because their navpoints are worked out from
    // the positions at each call of SetNavPointFromCombat.
    if (navigationMode == AICombatNavigationMode::MaintainPreferredDistance)
        AssignNewMaintainDistanceVector();
}

// Navpoint and throttle.

void AICombatNavigator::SetNavPointFromCombat(AINavPoint& navpoint) {
    navpoint.Arrive = false;
    navpoint.ThrottleDotThreshold = 0;
    navpoint.ArrivalThreshold = CombatNavpointArrivalThreshold;
    // The last known position, so that steering goes on from stored data rather than from the
    // target itself.
    const Vec3 target = unitController ? unitController->GetLastKnownCombatTargetPosition() : Vec3();
    const Ref<Unit> unit = GetUnit();
    const Vec3 position = unit ? unit->GetTransform().GetPosition() : Vec3();
    switch (navigationMode) {
    case AICombatNavigationMode::MaintainPreferredDistance:
        navpoint.Position = target + maintainDistanceVector;
        break;
    case AICombatNavigationMode::AttackRun:
        // An offset of 40 degrees turns the course by 30. The point lies as far away as the target
        // does.
        navpoint.Position =
            position + turnedAboutY(target - position, AttackRunFudgeApplied * attackRunRotationYFudgeDegrees);
        break;
    case AICombatNavigationMode::AvoidTarget:
        // Straight away from the target, turned by the random angle, and 1000 out, so the point
        // keeps ahead of the unit as it moves.
        navpoint.Position = position + avoidRotationYFudge * ((position - target).Normalized() * FarNavpointDistance);
        break;
    case AICombatNavigationMode::StrongestShield:
        // Turns the heading back by the angle of the chosen facing, so that this facing points at
        // the target. Facing 1 turns the course by -60 degrees; facing 5 by -300, the same as +60.
        // Without a facing the navpoint keeps its position.
        if (strongestShieldIndex)
            navpoint.Position = position + turnedAboutY((target - position).Normalized(),
                                                        -ShieldFacingDegrees * *strongestShieldIndex) *
                                               FarNavpointDistance;
        break;
    case AICombatNavigationMode::CloseDistance:
    case AICombatNavigationMode::None:
        navpoint.Position = target + closeDistanceFudgeOffset;
        break;
    }
}

float AICombatNavigator::GetPreferredThrottle() const {
    // Comes before the modes, so a drained capacitor slows the unit even while it breaks away or
    // closes in.
    if (unitController && unitController->GetLowCapacitorCooldownActive())
        return LowCapacitorThrottle;
    switch (navigationMode) {
    case AICombatNavigationMode::MaintainPreferredDistance: {
        const Ref<EngineWQD> engine = GetEngine();
        if (!engine)
            return 0;
        const GameSettings& settings = engine->GetGameSettings();
        return GetCombatTarget() ? settings.AICombatThrottleWithTarget : settings.AICombatThrottleNoTarget;
    }
    case AICombatNavigationMode::CloseDistance:
        return CloseDistanceThrottle;
    case AICombatNavigationMode::AttackRun:
        // Slows down close to the target: at 200 the throttle is 0.6, at 100 it is 0.15.
        return GetTargetDistance() < AttackRunNearDistance ? AttackRunNearThrottle : AttackRunThrottle;
    case AICombatNavigationMode::AvoidTarget:
        return AvoidTargetThrottle;
    case AICombatNavigationMode::StrongestShield:
        return StrongestShieldThrottle;
    case AICombatNavigationMode::None:
        break;
    }
    return NoModeThrottle;
}

// Distances.

float AICombatNavigator::GetMaxAttackDistance() const {
    // Guns decide if there are any: a longest range of 1000 gives 800. Otherwise the unit class
    // decides, and without a class the distance is 0.
    if (unitController && unitController->GetLastConventionalTurretCount() >= 1)
        return MaxAttackDistanceOfRange * unitController->GetHighestRangedTurret();
    const Ref<Unit> unit = GetUnit();
    const Ref<UnitClass> unitClass = unit ? unit->GetUnitClass() : nullptr;
    return unitClass ? MaxAttackDistanceOfClass * unitClass->AIMaxAttackDist : 0;
}

float AICombatNavigator::GetMinAttackDistance() const {
    // A longest range of 1000 gives 650; a range of 60 gives 39, which is raised to 50. The floor
    // does not apply to the distance taken from the class.
    if (unitController && unitController->GetLastConventionalTurretCount() >= 1)
        return std::max(MinAttackDistanceFloor, MinAttackDistanceOfRange * unitController->GetHighestRangedTurret());
    const Ref<Unit> unit = GetUnit();
    const Ref<UnitClass> unitClass = unit ? unit->GetUnitClass() : nullptr;
    return unitClass ? MinAttackDistanceOfClass * unitClass->AIMaxAttackDist : 0;
}

bool AICombatNavigator::IsTooFar() const {
    return GetTargetDistance() > GetMaxAttackDistance();
}

bool AICombatNavigator::IsTooClose() const {
    const Ref<Unit> unit = GetUnit();
    const Ref<Unit> target = GetCombatTarget();
    const float ownRing = unit && unit->GetUnitClass() ? unit->GetUnitClass()->GetShieldRingRadius() : 0;
    const float targetRing = target && target->GetUnitClass() ? target->GetUnitClass()->GetShieldRingRadius() : 0;
    // Measures the gap between the two shield rings, not between the centres. At distance 300 with
    // radii of 80 and 120 the gap is 100. A missing unit or class counts as radius 0.
    return GetTargetDistance() - ownRing - targetRing < minDistanceFromTarget;
}

bool AICombatNavigator::IsHeadingTowardTarget() const {
    const Ref<Unit> unit = GetUnit();
    if (!unit || !unitController)
        return false;
    // In the unit's own space z points ahead, and after normalising it is the cosine of the angle
    // to the target. A point at x 400, z 300 gives 0.6 and counts as ahead; x 400, z 200 gives
    // about 0.45 and does not.
    const Vec3 local = unit->GetTransform().InverseTransformPoint(unitController->GetLastKnownCombatTargetPosition());
    return local.Normalized().z > HeadingTowardTargetDot;
}

bool AICombatNavigator::CanAvoidTarget() const {
    return GetCombatTarget() && Time::Now() > avoidCooldownTime;
}

bool AICombatNavigator::ShouldAvoidTarget() const {
    // All four must hold: a pilot below the skill limit, a target with the cooldown over, a course
    // toward it and too small a gap.
    return GetCombatEfficiency() < MaxBreakAwayEfficiency && CanAvoidTarget() && IsHeadingTowardTarget() &&
           IsTooClose();
}

bool AICombatNavigator::IsMinAttackRunDistanceReached() const {
    const Ref<EngineWQD> engine = GetEngine();
    const Ref<AIUnitControllerSettings> settings =
        engine ? engine->GetGameSettings().AiUnitControllerSettings : Ref<AIUnitControllerSettings>();
    // 100 stands in when there is no engine or no settings object.
    const float minDistance = settings ? settings->MinAttackRunDistance : 100;
    return GetTargetDistance() < minDistance;
}

// Weapons for attack runs.

void AICombatNavigator::CompileAttackRunTurrets() {
    attackRunTurrets.clear();
    const Ref<UnitComponentHolder> holder = GetUnitComponents();
    if (!holder)
        return;
    // Keeps conventional weapons that can fire straight ahead. Ammunition and charge are left to
    // AreAttackRunTurretsReady, as they change during a fight.
    for (const Ref<TurretComponent>& turret : holder->Turrets)
        if (turret && turret->turretClass && turret->turretClass->AIConventionalWeapon &&
            turret->IsLocalDirectionInFiringArc(Vec3::Forward))
            attackRunTurrets.push_back(turret);
}

// One installed turret with ammunition and enough charge will do. An empty list gives false, so no
// run starts or goes on without weapons.
bool AICombatNavigator::AreAttackRunTurretsReady() const {
    const Ref<UnitComponentHolder> holder = GetUnitComponents();
    if (!holder)
        return false;
    const auto& installed = holder->Turrets;
    for (const Ref<TurretComponent>& turret : attackRunTurrets) {
        // A turret removed since the list was compiled no longer counts.
        if (!turret || std::find(installed.begin(), installed.end(), turret) == installed.end())
            continue;
        if (!isShortOfAmmo(*turret) && turret->HasMinimumEnergyCharge())
            return true;
    }
    return false;
}

bool AICombatNavigator::CalculateHasRearFacingTurrets() const {
    const Ref<UnitComponentHolder> holder = GetUnitComponents();
    if (!holder)
        return false;
    // Looks for a conventional weapon that can fire straight back. Unlike the attack-run list,
    // this leaves out turrets short of ammunition.
    for (const Ref<TurretComponent>& turret : holder->Turrets)
        if (turret && turret->turretClass && turret->turretClass->AIConventionalWeapon && !isShortOfAmmo(*turret) &&
            turret->IsLocalDirectionInFiringArc(-Vec3::Forward))
            return true;
    return false;
}

// Shields.

float AICombatNavigator::GetHighestForwardShieldLevel() const {
    const Ref<UnitComponentHolder> holder = GetUnitComponents();
    const Ref<EngineWQD> engine = GetEngine();
    // Without shields or an engine the result is the lowest float, not 0, so callers must not take
    // it for a level between 0 and 1.
    if (!holder || !holder->shieldComponent || !engine)
        return std::numeric_limits<float>::lowest();
    const ShieldComponent& shield = *holder->shieldComponent;
    float highest = std::numeric_limits<float>::lowest();
    // The offsets -1, 0 and 1 stand for the facing ahead and its two neighbours; wrapping turns -1
    // into the last facing.
    for (int offset = -1; offset <= 1; ++offset)
        highest = std::max(highest, shield.GetShieldPointNormalized(engine->WrapShieldIndex(offset)));
    return highest;
}

float AICombatNavigator::GetAttackRunNeed() const {
    // Without rear weapons the need is 1, which gives the shortest wait. With them it follows the
    // best forward shield, so a unit with worn front shields waits longer before it flies at the
    // target.
    return hasRearFacingTurrets ? GetHighestForwardShieldLevel() : 1;
}

// Scores each facing together with its neighbours, so that a strong facing between strong ones
// beats an isolated one. The limits at the end use the plain levels and decide whether turning is
// worthwhile at all.
std::optional<int> AICombatNavigator::TryGetStrongestShieldIndex() const {
    const Ref<UnitComponentHolder> holder = GetUnitComponents();
    const Ref<EngineWQD> engine = GetEngine();
    if (!holder || !holder->shieldComponent || !engine)
        return std::nullopt;
    const ShieldComponent& shield = *holder->shieldComponent;
    float smallest = std::numeric_limits<float>::max();
    float largest = std::numeric_limits<float>::lowest();
    float largestPoints = std::numeric_limits<float>::lowest();
    float bestWeighted = std::numeric_limits<float>::lowest();
    int best = 0;
    for (int i = 0; i < ShieldFacingCount; ++i) {
        const float level = shield.GetShieldPointNormalized(i);
        // With a concentration of 1, a level of 0.8 between neighbours of 0.4 and 0.2 gives (0.05
        // + 0.8 + 0.025) / 3, about 0.29. The division scales the facings alike and does not
        // affect which one wins.
        const float weighted =
            (StrongestShieldNeighbourWeight * shield.GetShieldPointNormalized(engine->WrapShieldIndex(i - 1)) +
             strongestShieldConcentration * level +
             StrongestShieldNeighbourWeight * shield.GetShieldPointNormalized(engine->WrapShieldIndex(i + 1))) /
            3;
        smallest = std::min(smallest, level);
        largest = std::max(largest, level);
        largestPoints = std::max(largestPoints, std::abs(shield.GetShieldPoints(i)));
        // On a tie the lower index stays.
        if (weighted > bestWeighted) {
            bestWeighted = weighted;
            best = i;
        }
    }
    // With enough points, levels from 0.6 to 0.9 pass. Levels from 0.75 to 0.95 do not, because
    // even the weakest facing is still above 0.7.
    if (largest - smallest > StrongestShieldMinSpread && largest > StrongestShieldMinLevel &&
        largestPoints > StrongestShieldMinPoints && smallest < StrongestShieldMaxWeakest)
        return best;
    return std::nullopt;
}

float AICombatNavigator::GetAttackRunRotationYFudge() const {
    // The random part applies in each case; the shields can only add a turn of 60 degrees to it.
    const float base = Random::Shared().Range(-maxAttackRunRotationFudgeDegrees, maxAttackRunRotationFudgeDegrees);
    const Ref<Unit> unit = GetUnit();
    if (!unit)
        return base;
    float strongestLevel = 0;
    float weakestLevel = 0;
    const int strongest = UnitExtensions::GetStrongestOfForwardShields(*unit, strongestLevel);
    UnitExtensions::GetWeakestOfForwardShield(*unit, weakestLevel);
    // Keeps the random angle alone when the strongest facing is already ahead, when the weaker
    // level is 0.5 or more, or when the two differ by 0.05 or less.
    if (strongest == 0 || !(std::min(strongestLevel, weakestLevel) < AttackRunWeakShieldLevel) ||
        !(std::abs(strongestLevel - weakestLevel) > AttackRunMinShieldSpread))
        return base;
    // The signs match the strongest-shield navpoint: facing 5 turns the course by +60 degrees and
    // facing 1 by -60. A random angle of 10 with facing 5 gives 70, of which SetNavPointFromCombat
    // applies 52.5.
    if (strongest == 5)
        return base + ShieldFacingDegrees;
    if (strongest == 1)
        return base - ShieldFacingDegrees;
    return base;
}

void AICombatNavigator::CalculateAttackRunRotationFudge() {
    // Stamped here, so that the calculation on entering a run also starts the interval that
    // UpdateAttackRun waits for.
    lastCalculatedAttackRunRotationFudge = Time::Now();
    attackRunRotationYFudgeDegrees = GetAttackRunRotationYFudge();
}

// The pilot's side.

AICombatNavigator& AIUnitController::GetCombatNavigator() {
    // Created on first use and kept, so later calls return the same navigator with its mode and
    // timers.
    if (!combatNavigator) {
        combatNavigator = GetGameObject().AddComponent<AICombatNavigator>();
        // Must come before Init, which reaches the turrets through the controller and would
        // otherwise find none.
        combatNavigator->SetUnitController(this);
        // Compiled at once, so that the pilot's first fight has its attack-run weapons.
        combatNavigator->Init();
    }
    return *combatNavigator;
}

} // namespace gatewake
