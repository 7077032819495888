/*
 * Finds targets for a pilot, chooses the best one and keeps the combat mode in step with it. A
 * physics sweep fills a cache owned by the pilot, later updates work through it in slices, and
 * hostile units are reported to the pilot's group. On a separate timer the pilot scores the
 * group's candidates, takes the best one and asks the group for leave to intercept it.
 * SetCombatTarget moves the damage subscription from the old target to the new one. Sweeps write
 * to one shared collider buffer, so its hits must be used or copied before the next sweep.
 */
#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/AIGroupSettings.h"
#include "game/ai/groups/AIGroupState.h"
#include "game/ai/objectives/AISpecificTarget.h"
#include "game/ai/pilots/AICombatNavigator.h"
#include "game/ai/pilots/AICombatProbabilityCalculator.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/ai/pilots/AIUnitControllerProfile.h"
#include "game/combat/damage/DestructableUnit.h"
#include "game/combat/damage/GroupRecentAttacksLog.h"
#include "game/combat/damage/RecentAttacksLog.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/HudScreen.h"
#include "game/engine/settings/DebugSettings.h"
#include "game/engine/settings/GameSettings.h"
#include "game/engine/settings/PerformanceSettings.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionDiscovery.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/factions/setup/FactionSettings.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/DialogEvent.h"
#include "game/universe/persons/EngineDialogEvents.h"
#include "game/universe/persons/Person.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/unitclasses/UnitType.h"
#include "game/universe/units/ColliderUnit.h"
#include "game/universe/units/Unit.h"
#include "game/util/LogWrapper.h"
#include "platform/core/Format.h"
#include "platform/core/Random.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/KeptFinds.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

namespace gatewake {

// Scratch list shared by all pilots. GetBestCombatTarget clears and refills it on each search, so
// its contents mean nothing outside that call.
std::vector<AISpecificTarget> AIUnitController::specificTargets;

namespace {

/// World units around the pilot's unit in which other units count for its mine drops.
constexpr float NearestNonHostileRadius = 300;
constexpr float ProbabilityPenaltyBelow = 0.5f;

/// Each target's controller as a pilot, cast once for each controller: a scan asks it of every candidate.
KeptCasts<AIUnitController> targetPilots;

const StaticReset targetPilotsReset{[] { targetPilots.Clear(); }};

} // namespace

// Swapping with an empty vector gives the storage back as well, which clear() would not do.
const StaticReset AIUnitController::scanningStaticReset{[] { std::vector<AISpecificTarget>().swap(specificTargets); }};

// ---- Scanning ----

void AIUnitController::UpdateTargetScan(float elapsedTime) {
    // A running scan is worked off before the timer is looked at, so a new sweep does not replace
    // the cache while hits in it are still waiting.
    if (IsScanInProgress()) {
        ProcessScannedTargets(elapsedTime);
        return;
    }
    const double now = Time::Now();
    if (now <= nextTargetScanTime)
        return;
    const GameSettings& game = *GameController::FindGameSettings();
    if (game.debugSettings->AITargetScanEnabled)
        StartScanForTargets();
    const PerformanceSettings& performance = *game.performanceSettings;
    const Ref<Unit> unit = GetPilottedUnit();
    // Units active in the engine scan at a fixed interval. The others draw a random one, which
    // keeps their sweeps from all falling on the same update. The timer moves on even when
    // scanning is switched off or the scan could not start, so the next attempt waits a full
    // interval.
    if (unit && unit->IsActiveInEngine()) {
        nextTargetScanTime = now + performance.AIScanActiveFrequency;
        return;
    }
    nextTargetScanTime =
        now + Random::Shared().Range(performance.AIScanInactiveMinFrequency, performance.AIScanInactiveMaxFrequency);
}

// Only collects the hits; ProcessScannedTargets evaluates them over the following updates. Without
// a faction, unit or component holder nothing is swept and the scan state stays unchanged.
void AIUnitController::StartScanForTargets() {
    const Ref<Unit> unit = GetPilottedUnit();
    const Ref<UnitComponentHolder> holder = GetPilottedUnitComponents();
    if (!GetFaction() || !unit || !holder)
        return;
    const int found = Physics::OverlapSphere(unit->GetTransform().GetPosition(), holder->ScanRange,
                                             GameController::GetInstance()->AIScanMask,
                                             std::span(EngineWQD::ColliderCache), Triggers::Include);
    // Hits past the end of the shared buffer were not written.
    const int count = std::min(found, EngineWQD::ColliderCacheSize);
    // The cache only grows, and to twice the need: 40 hits with room for 30 give 80 slots, so
    // later scans of up to 80 hits need no new storage. Slots past the current count may hold
    // older hits, which is why lastScanCount and not the vector's size ends the scan.
    if (static_cast<int>(scanColliderCache.size()) < count)
        scanColliderCache.assign(static_cast<std::size_t>(count) * 2, nullptr);
    std::copy_n(EngineWQD::ColliderCache.begin(), count, scanColliderCache.begin());
    scanProgressIndex = 0;
    lastScanCount = count;
}

void AIUnitController::ProcessScannedTargets(float elapsedTime) {
    const int remaining = lastScanCount - scanProgressIndex;
    if (remaining < 1)
        return;
    const float rate = GameController::FindGameSettings()->performanceSettings->AIScanProcessedUnitsPerSecond;
    // Rounding up lets a scan advance even on very short updates: at 50 units a second, 0.01
    // seconds give 0.5, which becomes 1 hit. The remaining hits cap the budget, so a long update
    // cannot run past the end of the scan.
    const int budget = std::min(remaining, static_cast<int>(std::ceil(rate * elapsedTime)));
    const Ref<Faction> faction = GetFaction();
    const Ref<Sector> sector = GetSector();
    const Ref<Unit> unit = GetPilottedUnit();
    const Vec3 position = unit ? unit->GetTransform().GetPosition() : Vec3{};
    for (int i = 0; i < budget; ++i) {
        // The index moves on before the hit is checked, so destroyed colliders use up budget too
        // and cannot stall the scan.
        const int index = scanProgressIndex++;
        if (index >= static_cast<int>(scanColliderCache.size()))
            continue;
        // The hit may have been destroyed since the scan; its handle then reads as none.
        const Ref<Collider> collider = scanColliderCache[static_cast<std::size_t>(index)];
        if (collider && faction)
            ProcessScannedTarget(*collider, *faction, sector.Get(), position);
    }
}

// Handles one hit of the scan. There is no check for repeats, so a unit reached through several
// colliders is handled once for each of them.
void AIUnitController::ProcessScannedTarget(Collider& collider, Faction& faction, const Sector* sector,
                                            const Vec3& position) {
    const Ref<Unit> unit = UnitOfCollider(collider);
    if (!unit)
        return;
    // Discovery comes before the filters below, so units of the own faction and units that cannot
    // be targeted are discovered as well.
    if (unit->IsDiscoverable())
        if (const Ref<FactionDiscovery> discovery = faction.GetDiscovery())
            discovery->DiscoverUnit(unit.Get(), true);
    if (unit->GetFaction() == &faction || unit->GetSector() != sector || !unit->IsTargettable(&faction))
        return;
    // The attitude is created before hostility is tested, so meeting a faction for the first time
    // leaves an attitude towards it even if the unit turns out not to be hostile.
    if (const Ref<Faction> unitFaction = unit->GetFaction())
        faction.CreateAttitudeIfNone(*unitFaction);
    if (!faction.IsHostileTo(*unit) || !aiGroup)
        return;
    aiGroup->NotifyHostileTargetFound(*this, *unit, GetDistance2D(unit->GetTransform().GetPosition(), position));
}

// ---- Choosing the combat target ----

void AIUnitController::UpdateCombatTargetting() {
    // A group that forbids attacks clears the target on every update, whatever the search timer
    // says. The timer is left alone, so a search that is already due runs as soon as attacks are
    // allowed again.
    if (aiGroup && aiGroup->Settings && !aiGroup->Settings->AllowAttack) {
        SetCombatTarget(nullptr);
        return;
    }
    const Ref<Unit> unit = GetPilottedUnit();
    // The distance is refreshed on every update, while the search for a better target below waits
    // for its timer.
    if (combatTarget && unit)
        lastCombatTargetDistance =
            GetDistance2D(unit->GetTransform().GetPosition(), combatTarget->GetTransform().GetPosition());
    const double now = Time::Now();
    if (now <= nextCombatTargetSearch)
        return;
    const AICombatTargetChoice best = GetBestCombatTarget();
    // There are three outcomes: no candidate drops the current target, a score above the group's
    // threshold takes the candidate, and a score at or below it leaves the current target and mode
    // as they were.
    if (!best.Target) {
        SetCombatTarget(nullptr);
    } else if (!aiGroup || best.Score > aiGroup->Settings->AttackTargetScoreThreshold) {
        TakeCombatTarget(best);
    }
    // This costs a physics sweep, so it is done only with a target and only at the pace of the
    // search. Between searches the stored distance can be out of date.
    if (combatTarget)
        nearestNonHostileTargetDistance = GetNearestNonHostileDist();
    const GameSettings& game = *GameController::FindGameSettings();
    nextCombatTargetSearch = now + Random::Shared().Range(game.AISelectBestCombatTargetMinFrequency,
                                                          game.AISelectBestCombatTargetMaxFrequency);
}

// Also runs when the best candidate is already the current target, so the group is asked for
// permission again after each successful search.
void AIUnitController::TakeCombatTarget(const AICombatTargetChoice& best) {
    // Target and mode are saved before SetCombatTarget changes them, because the HUD notice and
    // the chatter below depend on what is new.
    const Ref<Unit> oldTarget = combatTarget;
    const AIControllerCombatMode oldMode = combatMode;
    SetCombatTarget(best.Target.Get());
    if (!combatTarget)
        return;
    const GameSettings& game = *GameController::FindGameSettings();
    if (const Ref<UnitComponentHolder> holder = GetPilottedUnitComponents()) {
        holder->PreferredTurretTarget = combatTarget;
        holder->PreferredTurretTargetScore = game.AITurretPreferredTargetScore;
    }
    AIControllerCombatMode mode = AIControllerCombatMode::Offensive;
    // A pilot without a group goes on the offensive by itself. In a group the request decides: a
    // refusal makes the pilot defensive, but it keeps the target.
    if (aiGroup) {
        const bool granted =
            aiGroup->RequestInterception(*this, *combatTarget, best.Distance, best.Score, best.IsPriority);
        mode = granted ? OnGrantedIntercept(oldTarget.Get(), oldMode) : AIControllerCombatMode::Defensive;
    }
    SetCombatMode(mode);
    // Must follow SetCombatMode, since the chatter reads the new mode to decide whether the pilot
    // announces an interception.
    RaiseTargetChatter(oldTarget.Get());
    if (combatMode == AIControllerCombatMode::Offensive && LogWrapper::LogMsgs())
        LogWrapper::Log(Format("{0}: Group has given me permission to intercept target - {1}", *this, combatTarget),
                        &GetGameObject(), 1);
}

// Speaks only when the target has changed, is a ship or a station, and the pilot's unit is in the
// active scene. An offensive pilot raises two events, Intercepting first and then GotTarget; a
// defensive one raises only GotTarget.
void AIUnitController::RaiseTargetChatter(const Unit* oldTarget) {
    const Ref<Unit> unit = GetPilottedUnit();
    const Ref<Person> person = GetPerson();
    if (!combatTarget || combatTarget == oldTarget || !person || !unit || !unit->IsInActiveScene())
        return;
    const UnitType type = combatTarget->GetUnitType();
    if (type != UnitType::Ship && type != UnitType::Station)
        return;
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<EngineDialogEvents> events = engine ? engine->DialogEvents : nullptr;
    if (!events)
        return;
    if (combatMode == AIControllerCombatMode::Offensive && events->Intercepting)
        person->RaiseDialogEvent(*events->Intercepting);
    if (events->GotTarget)
        person->RaiseDialogEvent(*events->GotTarget);
}

// Each path returns Offensive; what varies is whether the player is told. A grant counts as new if
// the pilot was not offensive before or had another target, so renewed grants for the same target
// do not repeat the notice.
AIUnitController::AIControllerCombatMode AIUnitController::OnGrantedIntercept(Unit* oldCombatTarget,
                                                                              AIControllerCombatMode oldCombatMode) {
    const bool newlyTargetted = oldCombatMode != AIControllerCombatMode::Offensive || combatTarget != oldCombatTarget;
    if (!newlyTargetted || !combatTarget || !combatTarget->IsPlayerCurrentUnit())
        return AIControllerCombatMode::Offensive;
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<HudScreen> hud = engine ? engine->GetHud() : nullptr;
    const Ref<Unit> unit = GetPilottedUnit();
    if (hud && hud->IsCurrentScreen() && unit)
        hud->NotifyPlayerTargettedByAI(*unit);
    return AIControllerCombatMode::Offensive;
}

// Returns a choice without a target if there is no group or no candidate passes the checks.
// Candidates must score strictly higher to replace the best so far, so on a tie the earlier one
// stays, and specific targets are looked at first.
AICombatTargetChoice AIUnitController::GetBestCombatTarget() const {
    AICombatTargetChoice best;
    // Starting at the lowest float instead of zero lets a candidate with a negative score still be
    // chosen.
    best.Score = std::numeric_limits<float>::lowest();
    if (!aiGroup)
        return best;
    // Distances are measured from the group's position and not from the pilot's unit. The same
    // distance serves the range check, the score and later the interception request.
    const Vec3 groupPosition = aiGroup->GetTransform().GetPosition();
    specificTargets.clear();
    aiGroup->AddSpecificTargets(specificTargets);
    for (const AISpecificTarget& specific : specificTargets) {
        const Ref<Unit> target = specific.unit;
        if (!target || !IsTargetValid(target.Get()))
            continue;
        const float distance = GetDistance2D(groupPosition, target->GetTransform().GetPosition());
        if (!IsUnitInTargettingRange(*target, distance))
            continue;
        // Specific targets are not tested for hostility and get their extra priority on top of the
        // normal score: 50 extra and a score of 30 make 80, which beats a listed hostile at 70.
        const float total = specific.AdditionalPriority + GetHostileTargetScore(*target, distance);
        if (total > best.Score)
            best = {target, distance, total, true};
    }
    const Ref<Unit> unit = GetPilottedUnit();
    for (const AIGroupHostileTarget& hostile : aiGroup->GetHostileTargets()) {
        const Ref<Unit> target = hostile.Target;
        // Hostility is asked again here, so a unit that is listed by the group but no longer
        // hostile to the pilot's unit is passed over.
        if (!target || !IsTargetValid(target.Get()) || !unit || !unit->IsHostileTo(target.Get()))
            continue;
        const float distance = GetDistance2D(groupPosition, target->GetTransform().GetPosition());
        if (!IsUnitInTargettingRange(*target, distance))
            continue;
        const float score = GetHostileTargetScore(*target, distance);
        if (score > best.Score)
            best = {target, distance, score, false};
    }
    if (best.Target && LogWrapper::LogMsgs())
        LogWrapper::Log(Format("{0}: Found best target: {1} Score: {2}", *this, best.Target, best.Score),
                        &GetGameObject(), 1);
    return best;
}

// Without a piloted unit no target is valid, because there is no sector to compare with.
// GetBestCombatTarget then finds nothing.
bool AIUnitController::IsTargetValid(const Unit* target) const {
    if (!target || !target->IsValidAndNotDestroyed())
        return false;
    const Ref<Unit> unit = GetPilottedUnit();
    if (!unit || target->GetSector() != unit->GetSector())
        return false;
    return target->IsTargettable(GetFaction().Get());
}

bool AIUnitController::IsUnitInTargettingRange(const Unit& target, float dist) const {
    // Only pilots with a static unit are limited by the reach of their turrets; for the others any
    // distance counts as in range.
    if (!hasStaticUnit)
        return true;
    const Ref<Unit> unit = GetPilottedUnit();
    const Ref<UnitClass> ownClass = unit ? unit->GetUnitClass() : nullptr;
    const Ref<UnitClass> targetClass = target.GetUnitClass();
    const float ownRadius = ownClass ? ownClass->GetShieldRingRadius() : 0.0f;
    const float targetRadius = targetClass ? targetClass->GetShieldRingRadius() : 0.0f;
    return dist < highestRangedTurret + ownRadius - targetRadius;
}

// Adds up independent bonuses, so their relative size in the settings decides what matters most.
// The result contains a random part and differs between calls for the same target, so scores
// should be compared within one search.
float AIUnitController::GetHostileTargetScore(const Unit& target, float dist) const {
    const GameSettings& game = *GameController::FindGameSettings();
    const double now = Time::Now();
    const Ref<Unit> unit = GetPilottedUnit();
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    // The bonus for the current target steadies the choice: a rival has to beat it by more than
    // this amount before the pilot switches.
    float score = combatTarget == &target ? game.AITargetSearchExistingScore : 0.0f;
    if (aiGroup) {
        score += GetLowProbabilityScore(target);
        score += aiGroup->GetAdditionalCombatTargetPriority(target);
        const Ref<GroupRecentAttacksLog> groupLog = engine ? engine->groupRecentAttacksLog : nullptr;
        const std::optional<double> attackTime =
            groupLog ? groupLog->GetRecentTimeOfAttack(*aiGroup, target) : std::optional<double>{};
        if (attackTime && now - *attackTime < game.AITargetSearchGroupRecentlyAttackedMaxTime)
            score += game.AITargetSearchGroupRecentlyAttackedScore;
    }
    const float reference = game.AITargetSearchRefDistance;
    // The bonus falls in a straight line to zero at the reference distance: with a score of 20 and
    // a reference of 1000, a target at 250 gets 15. Beyond the reference the value would turn
    // negative, so it is held at zero. The reference is a divisor and must not be zero.
    score += std::max(0.0f, game.AITargetSearchDistanceScore * (reference - dist) / reference);
    const Ref<UnitClass> targetClass = target.GetUnitClass();
    // These bonuses stack: an armed turret with a pilot gets all three, while an unarmed one gets
    // none of them.
    if (target.IsArmed()) {
        if (targetClass && targetClass->IsTurret())
            score += game.AITargetSearchTurretScore;
        score += game.AITargetSearchArmedScore;
        const Ref<UnitComponentHolder> targetHolder = target.GetComponents();
        if (targetHolder && targetHolder->GetPilot())
            score += game.AITargetSearchArmedPilottedScore;
    }
    const Ref<UnitClass> ownClass = unit ? unit->GetUnitClass() : nullptr;
    if (targetClass && ownClass && targetClass->HullType == ownClass->HullType)
        score += game.AITargetSearchClassScore;
    const Ref<RecentAttacksLog> attacksLog = engine ? engine->recentAttacksLog : nullptr;
    if (attacksLog && unit) {
        const float damage = attacksLog->GetRecentDamage(*unit, target);
        // Any logged damage earns the flat base score, however small it is. The scaled part comes
        // on top: 30 damage with a maximum of 120 adds a quarter of the scaled score.
        if (damage > 0)
            score += game.AITargetSearchRecentAttacksBaseScore;
        // The test for a positive maximum avoids dividing by zero when there is no attack value to
        // measure against.
        const float scaled = attacksLog->MaxAttackValue > 0 ? damage / attacksLog->MaxAttackValue : 0.0f;
        score += std::clamp(scaled, 0.0f, 1.0f) * game.AITargetSearchRecentAttacksScaledScore;
    }
    score += Random::Shared().Value() * game.AITargetSearchScoreRandomness;
    return score;
}

// Needs aiGroup, which is used without a test; GetHostileTargetScore calls this only for pilots in
// a group. The target is rated by its whole group if its pilot has one, otherwise by its unit
// class, and as zero if it has neither.
float AIUnitController::GetLowProbabilityScore(const Unit& target) const {
    float rating = 0;
    const Ref<UnitController> targetController = target.GetController();
    const Ref<AIUnitController> targetPilot = targetPilots.Of(targetController);
    if (const Ref<AIGroup> targetGroup = targetPilot ? targetPilot->GetAIGroup() : nullptr) {
        rating = targetGroup->GetSimpleCombatRating();
    } else if (const Ref<UnitClass> targetClass = target.GetUnitClass()) {
        rating = targetClass->CombatRating;
    }
    const float probability = AICombatProbabilityCalculator::GetSimpleGroupProbabilityAgainstRating(*aiGroup, rating);
    if (probability >= ProbabilityPenaltyBelow)
        return 0;
    // Doubling stretches the range below one half to a full share: a probability of 0.2 gives 0.3
    // * 2 = 0.6 of the setting, and a probability of 0 gives all of it.
    return (ProbabilityPenaltyBelow - probability) * 2 *
           GameController::FindGameSettings()->AITargetSearchLowProbabilityNegativeScore;
}

// ---- Target changes ----

void AIUnitController::SetCombatTarget(Unit* value) {
    // Setting the same target again does nothing, so the subscription is not doubled and the
    // navigator is not restarted in the middle of a fight.
    if (combatTarget == value)
        return;
    const Ref<Unit> oldTarget = combatTarget;
    combatTargetRigidBody = nullptr;
    // The old target has to be unsubscribed, or damage to it would go on changing opinions after
    // the pilot has turned to another one.
    if (oldTarget) {
        if (const Ref<DestructableUnit> destructable = oldTarget->GetDestructable())
            destructable->Damaged.Unsubscribe(*this, &AIUnitController::OnCombatTargetDamaged);
    }
    combatTarget = value;
    const Ref<Unit> unit = GetPilottedUnit();
    if (unit)
        SetRestrictedTurretsNextFireTime();
    // Clearing the target skips this block, so the last distance and the last known position keep
    // their values from the previous target.
    if (combatTarget) {
        if (const Ref<DestructableUnit> destructable = combatTarget->GetDestructable())
            destructable->Damaged.Subscribe(*this, &AIUnitController::OnCombatTargetDamaged);
        const Vec3 targetPosition = combatTarget->GetTransform().GetPosition();
        if (unit)
            lastCombatTargetDistance = GetDistance2D(unit->GetTransform().GetPosition(), targetPosition);
        combatTargetRigidBody = combatTarget->GetComponent<Rigidbody>();
        lastKnownCombatTargetPosition = targetPosition;
        // The navigator is initialised only after the target, its rigidbody and its position have
        // been stored, so none of them still belongs to the old target at that point.
        if (combatNavigator)
            combatNavigator->Init();
        DrawCombatCloakPreference();
    }
    if (LogWrapper::LogMsgs())
        LogWrapper::Log(Format("{0}: Changed combat target from {1} to {2}", *this,
                               LogWrapper::NameOrNull(oldTarget.Get()), LogWrapper::NameOrNull(combatTarget.Get())),
                        &GetGameObject(), 1);
}

void AIUnitController::SetCombatMode(AIControllerCombatMode value) {
    if (combatMode != value)
        combatMode = value;
}

// Improves the faction's opinion of another faction that damages this pilot's target. Damage from
// the own faction or from an unknown source does not count.
void AIUnitController::OnCombatTargetDamaged(DestructableUnit&, Ref<Unit>, Ref<Faction> inflictorFaction,
                                             float damage) {
    const Ref<Faction> faction = GetFaction();
    if (!faction || !inflictorFaction || inflictorFaction == faction)
        return;
    // A missing attitude is created and then fetched again. An existing one that is already at the
    // best opinion is left alone.
    Ref<FactionAttitude> attitude = faction->GetAttitude(*inflictorFaction);
    if (!attitude) {
        faction->CreateAttitudeIfNone(*inflictorFaction);
        attitude = faction->GetAttitude(*inflictorFaction);
        if (!attitude)
            return;
    } else if (attitude->GetOpinion() >= FactionAttitude::BestOpinion) {
        return;
    }
    const float effect = Faction::GetFactionSettings().AssistedDamageOpinionEffect;
    // The gain grows with the damage: an effect of 0.01 and 50 damage add 0.5.
    attitude->SetOpinion(attitude->GetOpinion() + effect * damage);
}

// ---- Losing and standing down ----

void AIUnitController::LoseCombatTarget() {
    // Kept because the cloak check below still needs the target after it has been cleared.
    const Ref<Unit> oldTarget = combatTarget;
    SetCombatTarget(nullptr);
    // Forget also a target whose object is gone, which the setter takes for none already.
    combatTarget = nullptr;
    const GameSettings& game = *GameController::FindGameSettings();
    float cooldown = game.AILostCombatCombatCoolDownTime;
    // The cloaked cooldown and its chatter apply only to a target that still exists, is not docked
    // and is cloaked. A destroyed or docked target leads to the ordinary cooldown.
    if (oldTarget && oldTarget->IsValidAndNotDestroyed() && !oldTarget->IsDocked() && oldTarget->IsCloaked()) {
        cooldown = game.AILostCloakedTargetCoolDownTime;
        RaiseLostTargetCloakedChatter();
    }
    // A pilot that has left its group only forgets the target.
    if (!aiGroup)
        return;
    // The later end wins, so losing a target cannot shorten a cooldown that is already running: at
    // time 100 a cooldown of 10 would end at 110, but an existing end of 130 stays.
    aiGroup->SetCombatCooldownTime(std::max(aiGroup->GetCombatCooldownTime(), Time::Now() + cooldown));
}

void AIUnitController::RaiseLostTargetCloakedChatter() {
    const Ref<Person> person = GetPerson();
    const Ref<Unit> unit = GetPilottedUnit();
    if (!person || !unit || !unit->IsInActiveScene())
        return;
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<EngineDialogEvents> events = engine ? engine->DialogEvents : nullptr;
    if (events && events->LostTargetCloaked)
        person->RaiseDialogEvent(*events->LostTargetCloaked);
}

// Takes back what the group no longer supports. The two checks are independent: outside the
// interception state an offensive pilot turns defensive but keeps its target, while a ban on
// attacks removes the target without touching the mode.
void AIUnitController::StandDownFromCombatWhenRequired() {
    if (!aiGroup)
        return;
    if (combatMode == AIControllerCombatMode::Offensive && aiGroup->GetCurState() != AIGroupState::CombatInterception)
        SetCombatMode(AIControllerCombatMode::Defensive);
    if (combatTarget && aiGroup->Settings && !aiGroup->Settings->AllowAttack)
        SetCombatTarget(nullptr);
}

// Acts only when the group is out of combat or the pilot has no group; a group entering combat
// changes nothing here.
void AIUnitController::NotifyGroupCombatStateChanged() {
    if (aiGroup && aiGroup->GetInCombat())
        return;
    combatCloakPreferred = false;
    SetCombatTarget(nullptr);
    if (combatMode == AIControllerCombatMode::Offensive)
        SetCombatMode(AIControllerCombatMode::Defensive);
}

// Returns the largest float if there is no unit or nothing suitable nearby, so "none" compares as
// very far away.
float AIUnitController::GetNearestNonHostileDist() const {
    float nearest = std::numeric_limits<float>::max();
    const Ref<Unit> unit = GetPilottedUnit();
    if (!unit)
        return nearest;
    const Vec3 position = unit->GetTransform().GetPosition();
    const int found =
        Physics::OverlapSphere(position, NearestNonHostileRadius, GameController::GetInstance()->ShipsAndStationsMask,
                               std::span(EngineWQD::ColliderCache), Triggers::Include);
    // The hits are read straight from the shared buffer without a copy, so nothing in the loop may
    // start another sweep.
    const int count = std::min(found, EngineWQD::ColliderCacheSize);
    const Ref<Faction> faction = unit->GetFaction();
    for (int i = 0; i < count; ++i) {
        const Ref<Collider> collider = EngineWQD::ColliderCache[static_cast<std::size_t>(i)];
        const Ref<Unit> other = collider ? UnitOfCollider(*collider) : nullptr;
        if (!other || other == unit)
            continue;
        // Without a faction of its own the unit has no hostiles to leave out, and all other units
        // found count.
        if (faction && faction->IsHostileTo(*other))
            continue;
        // The sweep finds colliders, but the distance goes to the unit's position. A large station
        // whose collider reaches into the sphere can therefore yield 450 despite the radius of
        // 300.
        nearest = std::min(nearest, static_cast<float>(Distance(position, other->GetTransform().GetPosition())));
    }
    return nearest;
}

// ---- Efficiency ----

void AIUnitController::SetCombatEfficiencyFromFactionRange(Faction& faction) {
    // Must come first, because the profile is written to directly below. Each call draws a new
    // efficiency from the faction's range and overwrites the previous one.
    FindOrCreateControllerProfile();
    controllerProfile->CombatEfficiency = Random::Shared().Range(faction.MinAIUnitControllerCombatEfficiency,
                                                                 faction.MaxAIUnitControllerCombatEfficiency);
}

} // namespace gatewake
