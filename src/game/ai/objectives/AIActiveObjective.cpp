/*
 * Runs one objective for a group: a tick first checks that this objective is still the one the
 * group is running, then times it out, updates it, or ends it as invalid. Completion, invalidity,
 * time-out and destruction all end in FinalizeObjective, which releases the group's target,
 * returns or destroys the definition, leaves the group and destroys the component. The group link
 * doubles as the sign that the objective is still live, so it has to be set before Init and is
 * cleared last. Derived kinds supply the behaviour through the lower-case hooks, while the idle
 * flag and the time-out clock, both in scenario time, are kept here.
 */
#include "game/ai/objectives/AIActiveObjective.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/AIGroupExtensions.h"
#include "game/ai/groups/AIGroupSettings.h"
#include "game/ai/objectives/AIObjective.h"
#include "game/ai/objectives/AISpecificTarget.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionDiscovery.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/player/PlayerActiveMessage.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/ShipListHelper.h"
#include "game/universe/units/Unit.h"
#include "game/util/LogWrapper.h"
#include "platform/core/Enum.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"

#include <algorithm>
#include <memory>
#include <typeinfo>

namespace gatewake {

namespace {

/// The search limit of an objective that sets none of its own.
constexpr int UnlimitedJumps = 999;
constexpr int FinalizeLogLevel = 2;
constexpr int ExpectedTimeOutLogLevel = 2;

constexpr std::string_view CompletedMessageText = "I have completed the objective and await further instruction";

} // namespace

// ---- Hooks with a base behaviour ----

float AIActiveObjective::GetAdditionalCombatTargetPriority(const Unit& /*combatTarget*/) const {
    return 0;
}

void AIActiveObjective::AddSpecificTargets(std::vector<AISpecificTarget>& /*targets*/) {}

// The old time-out stays in place but has no effect while the flag is clear; becoming idle again
// starts a fresh one.
void AIActiveObjective::OnReturningFromCombatState() {
    isIdle = false;
}

bool AIActiveObjective::RequestInterception(AIUnitController& requestor, Unit& target, float distance,
                                            float requestorsTargetScore, bool priorityTarget) {
    if (!objectiveData || !objectiveData->AllowCombatInterception || !group)
        return false;
    return group->RequestInterceptionInternal(requestor, target, distance, requestorsTargetScore, priorityTarget);
}

// typeid on the dereferenced object gives the most derived class, so derived kinds get their own
// name without overriding this.
std::string AIActiveObjective::GetAutoName() const {
    return TypeName(typeid(*this));
}

// An objective that is already idle keeps its running clock, so ships that fail to dock one after
// another cannot keep postponing the time-out.
void AIActiveObjective::OnControllerUnableToDockAtNavpoint(AIUnitController& /*controller*/, Unit& /*unit*/) {
    if (isIdle)
        return;
    isIdle = true;
    ResetTimeoutTime();
}

// ---- Running ----

void AIActiveObjective::Init() {
    // The hook runs before the target is reset because it may choose what the reset aims at, as a
    // patrol chooses its nearest node. Clearing the flag last also undoes any idling the hooks
    // caused.
    onInit();
    if (group)
        ResetTargetPosition();
    isIdle = false;
}

void AIActiveObjective::Tick(float elapsedTime) {
    if (!isTickable())
        return;
    // The time-out is tested before validity and ends the tick, since timeOut finalises the
    // objective and leaves it without a group to update.
    if (HasTimedOut()) {
        timeOut();
        return;
    }
    if (IsValid())
        update(elapsedTime);
    else
        OnInvalid();
}

bool AIActiveObjective::isTickable() const {
    if (!group || !group->GetLeader())
        return false;
    const Faction* faction = group->GetFaction().Get();
    if (!faction || !faction->IsValidInGame())
        return false;
    // A group can hold only one active objective; a running form that has been replaced there must
    // no longer steer it.
    return group->GetActiveObjective() == this;
}

void AIActiveObjective::timeOut() {
    if (LogWrapper::LogMsgs()) {
        const std::string type = objectiveData ? EnumName(objectiveData->GetObjectiveType()) : std::string();
        const std::string description = objectiveData ? objectiveData->GetDescription() : std::string();
        const std::string message =
            Format("AIGroup: {0}. Timing out trying on {1}({2})", group.Get(), type, description);
        if (IsTimeOutExpected())
            LogWrapper::Log(message, groupObject(), ExpectedTimeOutLogLevel);
        else
            Log::Write(LogLevel::Warning, message);
    }
    // The faction is told first, while group and definition are still linked; OnInvalid then cuts
    // those links. The group needs no check here because isTickable has already passed in the same
    // tick.
    group->GetFaction()->OnGroupObjectiveTimeout(*group, *this);
    OnInvalid();
}

bool AIActiveObjective::HasTimedOut() const {
    if (!isIdle || !objectiveData || !objectiveData->AllowTimeout)
        return false;
    // Idle since 1000 with a TimeoutTime of 180 gives a limit of 1180: at exactly 1180 the
    // objective still runs, and the first tick after that ends it.
    return scenarioTime() > timeoutTime;
}

void AIActiveObjective::OnComplete() {
    if (LogWrapper::LogMsgs())
        LogWrapper::Log(Format("{0}: Objective has been completed - finalizing", *this), groupObject(),
                        FinalizeLogLevel);
    // The player hears of it only when the group has nothing left to do: no queued objective, and
    // a definition that will not go back into the queue. This must come before finalising, which
    // drops the group the message is built from.
    if (group && group->ObjectiveQueue.empty() && objectiveData &&
        objectiveData->GetCompletionMode() == ObjectiveCompleteMode::Destroy)
        SendPlayerCompletedMessage();
    FinalizeObjective();
}

void AIActiveObjective::OnInvalid() {
    if (LogWrapper::LogMsgs())
        LogWrapper::Log(Format("{0}: Objective is no longer valid - finalizing", *this), groupObject(),
                        FinalizeLogLevel);
    FinalizeObjective();
}

void AIActiveObjective::FinalizeObjective() {
    // Without a group there is nothing to give back. This also makes a second call harmless, such
    // as the one from OnDestroy after a normal ending.
    if (!group)
        return;
    // The local reference is still needed after SetGroup has emptied the member.
    const Ref<AIGroup> finishedGroup = group;
    AIObjectiveTarget& target = finishedGroup->GetTarget();
    // Only a target that this objective set is cleared; one that came from another source stays.
    if (target.IsActive && target.SourceObjective == this)
        finishedGroup->ClearTarget();
    // The hook runs while the group and the definition can still be reached.
    onFinalizeObjective();
    returnDefinition(*finishedGroup);
    SetGroup(nullptr);
    Destroy(Ref<Component>(this));
}

void AIActiveObjective::returnDefinition(AIGroup& finishedGroup) {
    if (!objectiveData)
        return;
    // A group that is being destroyed takes its queue with it, and a definition that is being destroyed cannot be
    // queued again: as when the last pilot leaves a wing that ends with its ship, the objective ends for good.
    const bool requeues = objectiveData->GetCompletionMode() != ObjectiveCompleteMode::Destroy;
    if (requeues && (finishedGroup.GetGameObject().IsEnding() || objectiveData->GetGameObject().IsEnding())) {
        // The running form sits on this same object, so it goes with its definition.
        Destroy(Ref<GameObject>(&objectiveData->GetGameObject()));
        return;
    }
    switch (objectiveData->GetCompletionMode()) {
    case ObjectiveCompleteMode::Requeue:
        finishedGroup.EnqueueObjective(*objectiveData);
        break;
    case ObjectiveCompleteMode::Destroy:
        Destroy(Ref<GameObject>(&objectiveData->GetGameObject()));
        break;
    case ObjectiveCompleteMode::Repeat:
        // Index 0 puts the definition ahead of everything queued, so the same objective comes up
        // next.
        finishedGroup.InsertObjectiveInQueue(*objectiveData, 0);
        break;
    }
}

void AIActiveObjective::SendPlayerCompletedMessage() {
    if (!group || !objectiveData)
        return;
    const Ref<Unit> leaderUnit = group->GetLeaderUnit();
    if (!leaderUnit || !AIGroupExtensions::IsPlayerFaction(*group))
        return;
    if (!group->Settings || !group->Settings->NotifyWhenOrderComplete)
        return;
    const Ref<GamePlayer> player = engine ? engine->GetLocalPlayer() : Ref<GamePlayer>();
    if (!player)
        return;
    auto message = std::make_shared<PlayerActiveMessage>();
    message->FromText = ShipListHelper::GetShipNameClassAndFleet(*leaderUnit);
    message->ToText = std::string(PlayerActiveMessage::PlayerEnvVar);
    message->SenderUnit = leaderUnit;
    message->MessageText = std::string(CompletedMessageText);
    message->SubjectText = Format("{0} completed", objectiveData->GetDescription());
    player->AddMessage(message, true);
}

// The old target is dropped before the hook runs, so a kind that finds nothing to aim at leaves
// its group without a target rather than with a stale one.
void AIActiveObjective::ResetTargetPosition() {
    if (group)
        group->ClearTarget();
    resetTargetPosition();
}

void AIActiveObjective::OnGroupReachedTarget() {
    onGroupReachedTarget();
}

// ---- Idle and time-out ----

void AIActiveObjective::ResetTimeoutTime() {
    timeoutTime = scenarioTime() + (objectiveData ? objectiveData->TimeoutTime : 0.0f);
}

void AIActiveObjective::OnIdle() {
    isIdle = true;
    ResetTimeoutTime();
}

// Setting the value it already has does not touch the clock, unlike OnIdle, which restarts it
// every time.
void AIActiveObjective::SetIsIdle(bool value) {
    if (isIdle == value)
        return;
    isIdle = value;
    if (value)
        ResetTimeoutTime();
}

double AIActiveObjective::GetTimeIdle() const {
    if (!isIdle)
        return 0;
    // The start of idling is not stored but worked back from the limit: with a limit of 1180 and
    // an allowance of 180 it was 1000, so at 1060 the result is 60. Changing TimeoutTime while
    // idle therefore shifts the result.
    const double allowance = objectiveData ? objectiveData->TimeoutTime : 0.0f;
    return scenarioTime() - (timeoutTime - allowance);
}

// ---- Jump limits ----

int AIActiveObjective::GetActualMaxJumpDist() const {
    int limit = UnlimitedJumps;
    // Zero is a real limit, meaning the home sector only; a negative value leaves the 999 in
    // place. The group's own restriction can only tighten the result: 5 here and 3 there gives 3.
    if (objectiveData && objectiveData->MaxJumpDistance >= 0)
        limit = std::min(UnlimitedJumps, objectiveData->MaxJumpDistance);
    const AIGroupSettings* settings = group ? group->Settings.Get() : nullptr;
    if (settings && settings->RestrictMaxJumps)
        limit = std::min(limit, settings->MaxJumpDistance);
    return limit;
}

bool AIActiveObjective::IsJumpDistanceValid(int jumpDistance) const {
    // A negative distance is an unreachable sector, which no limit lets through.
    return jumpDistance >= 0 && GetActualMaxJumpDist() >= jumpDistance;
}

bool AIActiveObjective::IsJumpDistanceToSceneValid(const Sector& sector) const {
    const Sector* home = group ? group->GetHomeSceneOrCurrent().Get() : nullptr;
    // With no sector to measure from, no sector counts as within the limit.
    if (!home)
        return false;
    return IsJumpDistanceValid(home->GetJumpDistanceTo(sector));
}

void AIActiveObjective::forEachDiscoveredSectorInReach(Faction& faction, const Sector& home, int maxJumps,
                                                       const std::function<void(const Sector&, int)>& visit) const {
    const Ref<FactionDiscovery> discovery = faction.GetDiscovery();
    if (!discovery || !engine)
        return;
    const OrderedSet<int>& excluded = faction.GetAutopilotExcludedSectors();
    for (const int id : discovery->DiscoveredSectorIds) {
        const Ref<Sector> sector = engine->GetSectorById(id);
        if (!sector || sector.Get() == &home || excluded.Contains(id))
            continue;
        const int jumps = home.GetJumpDistanceTo(*sector);
        // A sector that no route reaches (-1) is never within reach, however near it would score.
        if (jumps < 0 || jumps > maxJumps)
            continue;
        // The callback runs in the middle of the walk over the discovered ids, so it should not
        // change that collection.
        visit(*sector, jumps);
    }
}

// ---- Links ----

void AIActiveObjective::SetGroup(AIGroup* value) {
    if (group == value)
        return;
    const Ref<AIGroup> previous = group;
    group = value;
    // The engine is kept when the group is cleared, so scenario time can still be read after
    // leaving.
    if (value && value->GetEngine())
        engine = value->GetEngine();
    // The member already holds its new value here, so a call back into SetGroup with that value
    // returns at once. A previous group that has moved on to another objective is left alone.
    if (previous && previous->GetActiveObjective() == this)
        previous->SetActiveObjective(nullptr);
}

void AIActiveObjective::SetObjectiveData(AIObjective* value) {
    objectiveData = value;
}

void AIActiveObjective::AutoNameObject() {
    GetGameObject().SetName(GetAutoName());
}

void AIActiveObjective::OnDestroy() {
    FinalizeObjective();
    SetGroup(nullptr);
}

double AIActiveObjective::scenarioTime() const {
    return engine ? engine->ScenarioElapsedTime : 0.0;
}

const GameObject* AIActiveObjective::groupObject() const {
    return group ? &group->GetGameObject() : nullptr;
}

} // namespace gatewake
