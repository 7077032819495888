/*
 * Carries a mission from registration with the engine to its single ending, and tells the world,
 * the player and the giver's faction about it. Init registers the mission and prepares its
 * objectives; after that, stage changes, objective results, an abort or a forced ending all lead
 * to Finish. The isFinished flag guards that path, so the outcome and its effect on attitudes are
 * settled once. The world is reached through the mission's own engine, while player lookups fall
 * back to the running engine instance. Dynamic missions also remove themselves when they finish.
 */
#include "game/economy/missions/Mission.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/economy/missions/MissionData.h"
#include "game/economy/missions/MissionObjective.h"
#include "game/economy/missions/MissionObjectiveData.h"
#include "game/economy/missions/MissionOption.h"
#include "game/economy/missions/MissionStage.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/HudQuickMsg.h"
#include "game/engine/interface/UIController.h"
#include "game/engine/settings/GameSettings.h"
#include "game/engine/world/WorldBase.h"
#include "game/factions/Faction.h"
#include "game/scripting/dialogs/DialogBase.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/player/PlayerWaypoint.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Lifetime.h"

namespace gatewake {

GATEWAKE_COMPONENT(Mission);

int Mission::IdCounter = FirstUniqueId;

namespace {

// The counter is static and outlives any one engine. Starting it over cannot hand out an id in
// use, because takeFreeId checks the engine's missions first.
const StaticReset staticReset{[] { Mission::ResetIdCounter(); }};

} // namespace

void Mission::ResetIdCounter() {
    IdCounter = FirstUniqueId;
}

void Mission::Describe(Fields& fields) {
    fields("CompletionOpinionChange", CompletionOpinionChange);
    fields("CurrentStage", CurrentStage, Optional);
    fields("DynamicMission", DynamicMission);
    fields("MissionGiverFaction", MissionGiverFaction, Optional);
    fields("FailureOpinionChange", FailureOpinionChange);
    fields("MissionData", missionData, Optional);
    fields("MissionRewardCredits", MissionRewardCredits);
    fields("Objectives", Objectives);
    fields("ShowInJournal", ShowInJournal);
    fields("UniqueId", uniqueId);
}

// Moves the mission between engines, with null meaning none. The old engine is told before the
// reference changes, and the new one only after the mission has its id, because registration needs
// a settled id.
void Mission::SetEngine(EngineWQD* value) {
    if (engine.Get() == value)
        return;
    if (const Ref<EngineWQD> old = engine)
        old->DeregisterMission(*this);
    engine = value;
    if (!value)
        return;
    // A negative id means none has been given yet. An id that is already set, such as one read
    // through Describe, is kept even if another mission holds it; the clash is only logged and
    // registration goes ahead.
    if (uniqueId < 0)
        takeFreeId(*value);
    else if (const Ref<Mission> holder = value->GetMissionByid(uniqueId); holder && holder.Get() != this)
        Log::Error("Mission has non-unique id: {0} ({1})", uniqueId, GetObjectName());
    value->RegisterMission(*this);
}

// The counter stays on the id it hands out. If ids 1 and 2 are taken and the counter is at 1, it
// stops at 3; the next search starts at 3 again and moves on once this mission is found there.
void Mission::takeFreeId(EngineWQD& registry) {
    while (registry.GetMissionByid(IdCounter))
        ++IdCounter;
    uniqueId = IdCounter;
}

Ref<EngineWQD> Mission::FindEngine() const {
    return engine ? engine : EngineWQD::GetInstance();
}

// There is no fallback to the running instance here, unlike in FindEngine. A mission without its
// own engine therefore has no world and cannot complete through ChangeStage or
// UpdateObjectiveState.
Ref<WorldBase> Mission::GetWorld() const {
    return engine ? engine->world : nullptr;
}

void Mission::SetOwnerFaction(Faction* value) {
    ownerFaction = value;
}

void Mission::OnFinishing(bool) {}

// Goes straight to Finish without asking the world's CanCompleteMission, as ForceAccomplished and
// ForceFailed do.
void Mission::ManualComplete() {
    Finish(true);
}

std::string Mission::CalculateTitle() const {
    return missionData ? missionData->Title : std::string();
}

void Mission::AddWaypointsToList(std::vector<PlayerWaypoint>& waypoints) const {
    AddWaypointsFromObjectives(waypoints);
}

void Mission::GetMissionOptions(std::vector<MissionOption>&) const {}

std::string Mission::GetMissionObjectiveText(const MissionObjective& objective) const {
    const Ref<MissionObjectiveData> data = objective.GetData();
    if (!data)
        return {};
    // The title stands in for a missing description, so the text is empty only if both are, or if
    // the objective has no data.
    return data->Description.empty() ? data->Title : data->Description;
}

void Mission::Init() {
    // Comes first because the start time below is read from the engine this sets. With no running
    // engine the mission stays unregistered and startTime keeps its value.
    SetEngine(EngineWQD::GetInstance().Get());
    for (const Ref<MissionObjective>& objective : Objectives)
        if (objective)
            objective->Init();
    if (engine)
        startTime = engine->ScenarioElapsedTime;
    // The hook runs last, so it finds the mission registered and its objectives initialised.
    OnInit();
}

void Mission::MakeActive() {
    GameObject& object = GetGameObject();
    if (object.IsActiveSelf()) {
        Log::Warning("Trying to activate a mission that is already active");
        return;
    }
    ShowInJournal = true;
    object.SetActive(true);
    // From here on only the announcement is at stake: the mission is active even if the settings
    // or its own data suppress the message.
    const GameSettings* settings = GameController::FindGameSettings().Get();
    if (!settings || !settings->ShowMissionMsgs || !missionData || !missionData->BroadcastMessages)
        return;
    const std::string title = CalculateTitle();
    postMissionMessage(title.empty() ? "Mission Started" : "Mission Started" + Format(" \"{0}\"", title));
}

// The message carries a request for the mission menu with this mission as its subject. Without a
// UI or a quick-message display the text is dropped.
void Mission::postMissionMessage(const std::string& text) {
    const UIController* ui = UIController::GetInstance().Get();
    const Ref<HudQuickMsg> quickMsg = ui ? ui->GetQuickMsg() : nullptr;
    if (quickMsg)
        quickMsg->AddMessage(text, 0, DocKMenuRequestData{DockMenuType::MissionUI, Ref<Object>(this)});
}

void Mission::PostNewObjectiveMessage(const MissionObjective& objective) {
    const GameSettings* settings = GameController::FindGameSettings().Get();
    if (!settings || !settings->ShowObjectiveMsgs || !missionData || !missionData->BroadcastMessages)
        return;
    // An objective without data or title is still announced, just without a quoted name.
    const Ref<MissionObjectiveData> data = objective.GetData();
    const std::string title = data ? data->Title : std::string();
    postMissionMessage(title.empty() ? "New Objective" : "New Objective" + Format(" \"{0}\"", title));
}

// Null leaves the mission without a stage. The new stage is recorded before either object is
// switched, so code run by the switching already sees it. Passing the current stage turns its
// object off and on again.
void Mission::ChangeStage(MissionStage* stage) {
    const Ref<MissionStage> old = CurrentStage;
    CurrentStage = stage;
    if (old)
        old->GetGameObject().SetActive(false);
    if (!stage)
        return;
    stage->GetGameObject().SetActive(true);
    // On a finished mission the stage objects still switch, but the outcome can no longer change.
    if (!stage->CompletesMission || isFinished)
        return;
    const Ref<WorldBase> world = GetWorld();
    // A completing stage decides success or failure itself, whatever the state of the objectives.
    // If the world refuses, the mission stays open in this stage.
    if (world && world->CanCompleteMission(*this))
        Finish(stage->MissionSuccess);
}

void Mission::UpdateObjectiveState() {
    if (isFinished)
        return;
    const Ref<WorldBase> world = GetWorld();
    if (!world || !world->CanCompleteMission(*this))
        return;
    // One incomplete objective keeps the mission open, optional or not. Empty slots do not count,
    // so a mission with no objectives succeeds as soon as the world allows it.
    for (const Ref<MissionObjective>& objective : Objectives)
        if (objective && !objective->IsComplete)
            return;
    Finish(true);
}

void Mission::ForceAccomplished() {
    Finish(true);
}

void Mission::ForceFailed() {
    Finish(false);
}

// Null when there is no giver or it is out of the game, so callers need one check before changing
// attitudes.
Faction* Mission::giverInGame() const {
    // A retired faction has left its engine; its attitudes are no longer kept.
    Faction* giver = MissionGiverFaction.Get();
    return giver && !giver->IsDoomed() && giver->IsValidInGame() ? giver : nullptr;
}

void Mission::Finish(bool accomplished) {
    // A finished mission has paid or failed for good; a second ending would pay twice or turn success to failure.
    if (isFinished)
        return;
    OnFinishing(accomplished);
    lastChangedStateTime = static_cast<float>(Time::Now());
    // Outcome and flag are both set before the object is switched off and the world is told, so
    // anything that reacts by ending the mission again returns at the guard above.
    completionSuccess = accomplished;
    isFinished = true;
    // The dialog search further down has to include inactive objects because this has just
    // switched off the mission's own.
    GetGameObject().SetActive(false);
    if (const Ref<WorldBase> world = GetWorld())
        world->OnMissionComplete(*this, accomplished);
    // The mission's own conversations have nothing more to say.
    for (const Ref<DialogBase>& dialog : GetComponentsInChildren<DialogBase>(Inactive::Include))
        dialog->AllowDialogToShow = false;

    const Ref<EngineWQD> anyEngine = engine ? engine : EngineWQD::GetInstance();
    // IsGuidanceActive looks up the engine in the same way and is true only if a local player
    // exists, so neither pointer needs another check here.
    if (IsGuidanceActive())
        anyEngine->GetLocalPlayer()->SetActiveMission(nullptr);
    Faction* giver = giverInGame();
    const Ref<Faction> player = anyEngine ? anyEngine->GetLocalFaction() : nullptr;
    // The player's own faction as giver is left out, since it holds no attitude towards itself to
    // change. Success also affects other factions' attitudes; failure stays between these two.
    if (giver && player && giver != player.Get()) {
        if (accomplished && CompletionOpinionChange != 0)
            giver->ChangeAttitudeWithAffectOthers(*player, CompletionOpinionChange);
        else if (!accomplished && FailureOpinionChange != 0)
            giver->ChangeAttitudeWithoutAffectOthers(*player, FailureOpinionChange);
    }
    // Has to be last: it clears the engine, which GetWorld above depends on.
    if (DynamicMission)
        CleanDestroy();
}

// Success is only reported here; whether the whole mission is done is decided in
// UpdateObjectiveState. A failed objective fails the mission unless its data marks it optional,
// and one without data counts as required.
void Mission::OnObjectiveComplete(MissionObjective& objective, bool success) {
    lastChangedStateTime = static_cast<float>(Time::Now());
    if (const Ref<WorldBase> world = GetWorld())
        world->OnMissionObjectiveComplete(*this, objective, success);
    if (success)
        return;
    const Ref<MissionObjectiveData> data = objective.GetData();
    if (!data || !data->IsOptional)
        Finish(false);
}

void Mission::AbortMission() {
    // The guard inside Finish is not enough, because the penalty below would still be applied to a
    // mission that had already ended.
    if (isFinished)
        return;
    Finish(false);
    OnAbortedMission();
    // The mission has left its engine by now; the object itself lasts to the end of the frame.
    Faction* giver = giverInGame();
    const Ref<EngineWQD> instance = EngineWQD::GetInstance();
    const Ref<Faction> player = instance ? instance->GetLocalFaction() : nullptr;
    if (!giver || !player || giver == player.Get() || CompletionOpinionChange == 0)
        return;
    const GameSettings* settings = GameController::FindGameSettings().Get();
    const float multiplier = settings ? settings->AbortMissionPenaltyMultiplier : 4;
    // This comes on top of the failure change made by Finish. With a completion change of 5, a
    // failure change of -2 and a multiplier of 4, the giver is asked for -2 and then for -20, and
    // the second also affects others.
    giver->ChangeAttitudeWithAffectOthers(*player, -(CompletionOpinionChange * multiplier));
}

// Returns true only if this call ended the mission, which tells Update to skip the rest of its
// step.
bool Mission::AbortIfInvalid() {
    if (isFinished || IsValid())
        return false;
    AbortMission();
    return true;
}

void Mission::Update() {
    if (isFinished || AbortIfInvalid())
        return;
    // The subclass step runs only while the mission is unfinished and valid.
    update();
}

void Mission::MakeActiveMission() {
    const Ref<EngineWQD> anyEngine = engine ? engine : EngineWQD::GetInstance();
    if (const Ref<GamePlayer> player = anyEngine ? anyEngine->GetLocalPlayer() : nullptr)
        player->SetActiveMission(this);
}

bool Mission::IsGuidanceActive() const {
    const Ref<EngineWQD> anyEngine = engine ? engine : EngineWQD::GetInstance();
    const Ref<GamePlayer> player = anyEngine ? anyEngine->GetLocalPlayer() : nullptr;
    return player && player->GetActiveMission().Get() == this;
}

void Mission::AddWaypointsFromObjectives(std::vector<PlayerWaypoint>& waypoints) const {
    for (const Ref<MissionObjective>& objective : Objectives)
        if (objective && !objective->IsComplete && objective->GetGameObject().IsActiveInHierarchy())
            AddWaypointsFromObjective(waypoints, *objective);
}

// Each target adds waypoints from the first thing it names: its unit, then its group, then a plain
// position. A target without a sector is skipped whatever else it names.
void Mission::AddWaypointsFromObjective(std::vector<PlayerWaypoint>& waypoints,
                                        const MissionObjective& objective) const {
    for (const SceneTarget& target : objective.GetRelatedSceneTargets()) {
        const Ref<Sector> sector = target.GetTargetSector();
        if (!sector)
            continue;
        // Comparing handles separates a target that never had a unit from one whose unit is gone;
        // testing the reference would treat both alike and fall through to the group or position.
        if (target.TargetUnit.GetHandle() != Ref<Unit>().GetHandle()) {
            // A unit that is gone yields nothing, even when the target also names a group.
            if (const Ref<Unit> unit = target.TargetUnit; unit && unit->IsValidAndNotDestroyed())
                waypoints.push_back(PlayerWaypoint::FromUnit(*unit));
            continue;
        }
        // A group gives one waypoint for each living unit its members pilot. If there are none,
        // the target adds nothing, because the position is not used as a substitute.
        if (const Ref<AIGroup> group = target.TargetGroup) {
            for (const Ref<AIUnitController>& controller : group->GetControllers()) {
                const Ref<Unit> unit = controller ? controller->GetPilottedUnit() : nullptr;
                if (unit && unit->IsValidAndNotDestroyed())
                    waypoints.push_back(PlayerWaypoint::FromUnit(*unit));
            }
            continue;
        }
        waypoints.push_back(PlayerWaypoint::FromScenePosition(*sector, target.GetTargetPosition()));
    }
}

void Mission::RegisterStateChange() {
    lastChangedStateTime = static_cast<float>(Time::Now());
}

// Searches every component on the mission's object, not just the mission, and runs all operations
// with that name. Returns false, with an error logged, only if none matched.
bool Mission::InvokeOption(const std::string& methodName) {
    bool answered = false;
    for (const Ref<Component>& component : GetGameObject().GetComponents<Component>()) {
        if (!component)
            continue;
        const Fields fields = Fields::Of(*component);
        for (const Fields::NamedOperation& operation : fields.GetOperations()) {
            if (operation.name != methodName)
                continue;
            operation.run();
            answered = true;
        }
    }
    if (!answered)
        Log::Error("Mission {0} has no operation named {1}", GetObjectName(), methodName);
    return answered;
}

// Leaves the engine at once instead of waiting for the object to be destroyed, so the engine stops
// listing a mission that is on its way out.
void Mission::CleanDestroy() {
    SetEngine(nullptr);
    Destroy(Ref<GameObject>(&GetGameObject()));
}

// Covers missions destroyed without CleanDestroy. After CleanDestroy the engine is already null
// and SetEngine returns at once.
void Mission::OnDestroy() {
    SetEngine(nullptr);
}

} // namespace gatewake
