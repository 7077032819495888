/*
 * Keeps the group's list of hostile units, derives its combat state from it, and decides whether
 * pilots may leave to intercept. Pilots report sightings through NotifyHostileTargetFound, and
 * entries not renewed in time are dropped. UpdateCombatState holds the group in combat while the
 * list has entries and for a cooldown afterwards. Interception is a separate state:
 * RequestInterception grants it, through the active objective if there is one, and it needs
 * settings that allow both attack and interception.
 */
#include "game/ai/groups/AIGroup.h"

#include "game/ai/groups/AIGroupSettings.h"
#include "game/ai/objectives/AIActiveObjective.h"
#include "game/ai/objectives/AIObjective.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/combat/damage/GroupRecentAttacksLog.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/Person.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "platform/core/Format.h"
#include "platform/core/Scalar.h"
#include "platform/core/Time.h"

#include <algorithm>

namespace gatewake {

namespace {

// Even at full aggression, SetAggression leaves this threshold, so an ordinary target scoring less
// is not intercepted on its score.
constexpr float MinAttackTargetScoreThreshold = 0.01f;

} // namespace

// ---- Hostile targets ----

void AIGroup::NotifyHostileTargetFound(AIUnitController&, Unit& unit, float distance) {
    // An entry names the unit exactly when it holds the unit's handle: comparing handles reads the list alone, where
    // following each entry's reference would look up every target it holds. A unit that is gone has no handle, and no
    // entry names it.
    const Handle handle = unit.GetHandle();
    // The iterator is used again at the end of the method, so nothing in between may add or remove
    // entries.
    const auto found = std::ranges::find_if(hostileTargets, [&](const AIGroupHostileTarget& entry) {
        return handle.slot != 0 && entry.Target.GetHandle() == handle;
    });
    const Ref<UnitComponentHolder> holder = unit.GetComponents();
    const Ref<Person> pilot = holder ? holder->GetPilot() : nullptr;
    if (pilot && engine)
        engine->UpdateBountyLastKnownPosition(*pilot);
    // Each sighting renews the time, while the stored distance only falls: an entry at 500 seen
    // again at 800 keeps 500.
    const double staleTime = Time::Now() + gameSettings().AIGroupStaleTargetRemoveTime;
    if (found == hostileTargets.end()) {
        hostileTargets.push_back({Ref<Unit>(unit), distance, staleTime});
        return;
    }
    *found = {Ref<Unit>(unit), std::min(found->NearestDistanceWhenScanned, distance), staleTime};
}

// With a remove time of 10, a unit last seen at 100 is dropped once the clock is past 110; one
// that no longer exists goes at once.
void AIGroup::RemoveStaleHostileTargets() {
    const double now = Time::Now();
    std::erase_if(hostileTargets,
                  [&](const AIGroupHostileTarget& entry) { return !entry.Target || now > entry.StaleTime; });
}

// ---- Combat state ----

void AIGroup::UpdateCombatState() {
    // Withdrawing either permission ends a running interception, but not the in-combat flag, which
    // follows the hostile list.
    const bool attackAllowed = Settings && Settings->AllowAttack && Settings->AllowCombatInterception;
    if (curState == AIGroupState::CombatInterception && !attackAllowed)
        SetCurState(AIGroupState::Idle);
    if (!hostileTargets.empty()) {
        SetInCombat(true);
        hadHostileTargets = true;
        return;
    }
    const double now = Time::Now();
    // Set once, on the first update that finds the list empty. With a cooldown of 5 and that
    // update at 100, combat ends after 105, or later if a later time was already set.
    if (hadHostileTargets)
        combatCooldownTime = std::max(combatCooldownTime, now + gameSettings().AIGroupCombatCooldownTime);
    hadHostileTargets = false;
    if (inCombat && now > combatCooldownTime)
        SetInCombat(false);
}

void AIGroup::SetInCombat(bool value) {
    if (inCombat == value)
        return;
    inCombat = value;
    logVerbose(Format("{0}: Changed InCombat - {1}", *this, inCombat));
    // The loop runs over a copy, so a notification that adds or removes controllers cannot
    // invalidate it.
    const std::vector<Ref<AIUnitController>> members = controllers;
    for (const Ref<AIUnitController>& member : members)
        if (member)
            member->NotifyGroupCombatStateChanged();
}

// Does not clear the hostile list, so the next UpdateCombatState puts the group back in combat if
// entries remain.
void AIGroup::ComeOutOfCombat() {
    SetInCombat(false);
}

// ---- Interception ----

bool AIGroup::RequestInterception(AIUnitController& requestor, Unit& combatTarget, float requestorsDistToTarget,
                                  float targetScore, bool priorityTarget) {
    // A group that is regrouping, entering a gate or docking is not pulled away.
    if (curState != AIGroupState::Idle && curState != AIGroupState::MoveToTarget &&
        curState != AIGroupState::CombatInterception)
        return false;
    if (!Settings || !Settings->AllowAttack || !Settings->AllowCombatInterception)
        return false;
    const bool granted =
        activeObjective
            ? activeObjective->RequestInterception(requestor, combatTarget, requestorsDistToTarget, targetScore,
                                                   priorityTarget)
            : RequestInterceptionInternal(requestor, combatTarget, requestorsDistToTarget, targetScore, priorityTarget);
    if (!granted)
        return false;
    SetCurState(AIGroupState::CombatInterception);
    // Each grant restarts the timeout, so repeated requests keep the interception going.
    combatInterceptionTimeout = Time::Now() + combatInterceptionTimeoutTime;
    return true;
}

bool AIGroup::RequestInterceptionInternal(AIUnitController& requestor, Unit& combatTarget, float requestorsDistToTarget,
                                          float targetScore, bool priorityTarget) {
    // A priority target, or one another pilot is already attacking, needs neither score nor
    // distance.
    if (priorityTarget || IsUnitTargettedByOtherPilots(&requestor, combatTarget))
        return true;
    if (!Settings || targetScore < Settings->AttackTargetScoreThreshold)
        return false;
    // The two distances keep the group from switching back and forth. With 1000 and 2000, a target
    // at 1500 is refused to an idle group but granted to one already intercepting.
    if (requestorsDistToTarget < Settings->TargetInterceptionLowerDistance)
        return true;
    return curState == AIGroupState::CombatInterception &&
           requestorsDistToTarget < Settings->TargetInterceptionUpperDistance;
}

// Only offensive pilots count. A null exclusion leaves nobody out.
bool AIGroup::IsUnitTargettedByOtherPilots(const AIUnitController* exclusion, const Unit& combatTarget) const {
    return std::ranges::any_of(controllers, [&](const Ref<AIUnitController>& member) {
        return member && member != exclusion && member->GetCombatTarget() == &combatTarget &&
               member->GetCombatMode() == AIUnitController::AIControllerCombatMode::Offensive;
    });
}

bool AIGroup::HasPilotsIntercepting() const {
    return std::ranges::any_of(controllers, [](const Ref<AIUnitController>& member) {
        return member && member->GetCombatTarget() &&
               member->GetCombatMode() == AIUnitController::AIControllerCombatMode::Offensive;
    });
}

// Without an engine or an attack log the answer is false.
bool AIGroup::IsUnderAttack() const {
    return engine && engine->groupRecentAttacksLog &&
           engine->groupRecentAttacksLog->GroupRecentlyAttacked(*this, UnderAttackTime);
}

bool AIGroup::IsUnderAttackBy(const Unit& unit) const {
    return engine && engine->groupRecentAttacksLog &&
           engine->groupRecentAttacksLog->GroupRecentlyAttackedBy(*this, unit);
}

// ---- Aggression and cloak ----

// The threshold falls as the aggression rises: 1 is the lowest threshold, 0 the highest.
float AIGroup::GetAggression() const {
    if (!Settings)
        return 0;
    const float maxThreshold = gameSettings().AIMaxAttackPriorityThreshold;
    // Also keeps the division below from dividing by zero.
    if (maxThreshold <= 0)
        return 1;
    // With a maximum of 2, a threshold of 0.5 gives 1 - 0.25 = 0.75.
    return 1 - Clamp01(Settings->AttackTargetScoreThreshold / maxThreshold);
}

// The inverse of GetAggression: 0.75 with a maximum of 2 sets 0.25 * 2 = 0.5. Because of the
// floor, a value of 1 reads back as slightly less than 1.
void AIGroup::SetAggression(float value) {
    if (!Settings)
        return;
    Settings->AttackTargetScoreThreshold =
        std::max(MinAttackTargetScoreThreshold, (1 - value) * gameSettings().AIMaxAttackPriorityThreshold);
}

float AIGroup::GetAdditionalCombatTargetPriority(const Unit& combatTarget) const {
    return activeObjective ? activeObjective->GetAdditionalCombatTargetPriority(combatTarget) : 0;
}

void AIGroup::AddSpecificTargets(std::vector<AISpecificTarget>& targets) {
    if (activeObjective)
        activeObjective->AddSpecificTargets(targets);
}

// The active objective's choice overrides the group's own setting, which counts only without an
// objective or its data, or when the objective answers DontCare.
bool AIGroup::GetPrefersCloak() const {
    const bool ownPreference = Settings && Settings->PreferCloak;
    const Ref<AIObjective> definition = activeObjective ? activeObjective->GetObjectiveData() : nullptr;
    if (!activeObjective || !definition)
        return ownPreference;
    switch (definition->PreferCloak) {
    case ObjectivePreferCloak::None:
        return false;
    case ObjectivePreferCloak::Always:
        return true;
    case ObjectivePreferCloak::OnlyIfAllCanCloak:
        return canAllUnitsCloak;
    case ObjectivePreferCloak::DontCare:
        break;
    }
    return ownPreference;
}

// ---- Ratings ----

float AIGroup::GetSimpleCombatRating() const {
    float rating = 0;
    for (const Ref<AIUnitController>& member : controllers) {
        const Ref<UnitComponentHolder> holder = member ? member->GetPilottedUnitComponents() : nullptr;
        const Ref<Unit> ship = holder ? holder->GetUnit() : nullptr;
        if (ship && ship->GetUnitClass())
            rating += ship->GetUnitClass()->CombatRating;
    }
    return rating;
}

} // namespace gatewake
