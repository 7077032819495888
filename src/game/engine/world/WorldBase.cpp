/*
 * Takes a world scene from loading to the end of its scenario. Waking loads the engine's scene
 * beside it, and the frame update then waits for the engine, its HUD and the game controller
 * before it initialises once: it indexes scripted content, takes the load data and starts a new or
 * saved game. After that each frame drives daily income, mission checks and the delay before the
 * end, all steered by `objectiveState`. Derived worlds change the behaviour through the virtual
 * operations. A failed start is final for this world: the frame update does nothing more.
 */
#include "game/engine/world/WorldBase.h"

#include "game/combat/damage/DestructableUnit.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/HudQuickMsg.h"
#include "game/engine/interface/ScenarioLoaderUI.h"
#include "game/engine/interface/ScreenNavigator.h"
#include "game/engine/interface/UIController.h"
#include "game/engine/scenarios/ScenarioInfo.h"
#include "game/engine/scenarios/ScenarioLoadData.h"
#include "game/engine/settings/GameSettings.h"
#include "game/engine/settings/MessageTemplate.h"
#include "game/engine/settings/WorldPlayerPermissions.h"
#include "game/engine/sound/SimpleMusicPlayer.h"
#include "game/factions/Faction.h"
#include "game/factions/setup/FactionSetup.h"
#include "game/factions/spawning/FactionSpawner.h"
#include "game/savegame/EngineIO.h"
#include "game/savegame/SaveGameUtilities.h"
#include "game/scripting/dialogs/DialogBase.h"
#include "game/scripting/dialogs/DialogStage.h"
#include "game/scripting/triggers/TriggerGroup.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitType.h"
#include "game/universe/units/Unit.h"
#include "game/worldgen/seeding/WorldSeeder.h"
#include "platform/core/Random.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"
#include "platform/host/FileLayer.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Scenes.h"

#include <cmath>

namespace gatewake {

GATEWAKE_COMPONENT(WorldBase);

namespace {

/// The engine's scene, which every world scene loads beside itself.
constexpr std::string_view EngineSceneName = "engine_scene";
/// Without a scenario or game settings.
const DateTime FallbackStartDate{2235, 11, 16};

// `LoadData` is static and outlives the world it was meant for, so it has to be emptied
// explicitly.
const StaticReset reset{[] { WorldBase::LoadData.reset(); }};

} // namespace

GameSettings* WorldBase::findGameSettings() {
    const GameController* controller = GameController::GetInstance().Get();
    return controller ? controller->gameSettings.Get() : nullptr;
}

HudQuickMsg* WorldBase::findQuickMsg() {
    const UIController* ui = UIController::GetInstance().Get();
    return ui ? ui->GetQuickMsg().Get() : nullptr;
}

void WorldBase::clearAndShowQuickMessages() {
    if (HudQuickMsg* quickMsg = findQuickMsg()) {
        quickMsg->ClearMessages();
        quickMsg->SetVisible(true);
    }
}

void WorldBase::Describe(Fields& fields) {
    fields("ScenarioInfo", scenarioInfo, Optional);
    fields("InitialScene", InitialScene, Optional);
    fields("InitialPlayer", InitialPlayer, Optional);
    fields("PlayerPrefab", PlayerPrefab, Optional);
    fields("PlayerFaction", PlayerFaction, Optional);
    fields("RespawnCredits", RespawnCredits);
    fields("NewGameRoot", NewGameRoot, Optional);
    fields("FactionsRoot", FactionsRoot, Optional);
    fields("Seeder", Seeder, Optional);
    fields("FactionSpawner", factionSpawner, Optional);
    fields("Permissions", permissions, Optional);
    fields("CheckObjectivesCompleteInterval", CheckObjectivesCompleteInterval);
    fields("CompleteWhenNoObjectivesLeft", CompleteWhenNoObjectivesLeft);
    fields("CompletionInterval", CompletionInterval);
    fields("GateDistance", GateDistance);
    fields("AllowFactionStationBuild", AllowFactionStationBuild);
    fields("AllowFactionShipsBuild", AllowFactionShipsBuild);
    fields("AllowFactionRetire", AllowFactionRetire);
    fields("AITradePurchaseRequiresCredits", AITradePurchaseRequiresCredits);
    fields("AIRequisitionPointMultiplier", AIRequisitionPointMultiplier);
    fields("GenerateUnitLoot", GenerateUnitLoot);
    fields("ShipDropCargoProbability", ShipDropCargoProbability, Fraction);
    fields("ShipLootProbability", ShipLootProbability, Fraction);
    fields("PlayerIgnoreScanRange", PlayerIgnoreScanRange);
    fields("StartAsPilotIfPossible", StartAsPilotIfPossible);
    fields("UsePilotNamesAsDesignations", UsePilotNamesAsDesignations);
    fields("UseScenarioMusic", UseScenarioMusic);

    fields.Operation("ForceWin", [this] { ForceWin(); });
    fields.Operation("ForceFail", [this] { ForceFail(); });
}

// ---- Creation and the frame ----

void WorldBase::Awake() {
    // Nothing of the engine is used here, because its scene need not be ready yet; `Update` polls
    // for it.
    Log::Info("{0}: Loading game scene", GetGameObject().GetName());
    Scenes::Load(std::string(EngineSceneName), SceneMode::Additive);
    OnAwake();
}

void WorldBase::Update() {
    if (startFailed)
        return;
    // The frame that initialises the world ends here as well, so the calendar and the mission
    // checks first run one frame later.
    if (!hasInitialised) {
        const Ref<EngineWQD> found = EngineWQD::GetInstance();
        if (found && found->GetHud() && GameController::GetInstance())
            init();
        return;
    }
    if (!engine)
        return;

    const double now = Time::Now();
    // `OnScenarioCompleted` sets the state to `Complete` before anything else, so this fires once
    // for each completion.
    if (objectiveState == ScenarioState::Completing && now > completionTime)
        OnScenarioCompleted();
    if (objectiveState == ScenarioState::Playing) {
        const int days = GetGameWorldElapsedDays();
        // The stored day only moves forward, so a given day brings income once, however many
        // frames fall within it.
        if (days > elapsedGameDays) {
            elapsedGameDays = days;
            grantFactionIncome();
        }
        if (now > nextCheckObjectives) {
            UpdateActiveMissions();
            nextCheckObjectives = now + CheckObjectivesCompleteInterval;
        }
    }
    // Runs in every scenario state, including the intro and after the end, so an override that
    // depends on play must check the state itself.
    update();
}

// ---- Initialisation ----

void WorldBase::init() {
    Log::Info("Initialising World...");
    engine = EngineWQD::GetInstance();
    // The world is registered with the engine before any content is readied, so code that reaches
    // the world through the engine finds it during the steps below.
    engine->world = this;
    engine->UnitKilled.Subscribe(*this, &WorldBase::onEngineUnitKilled);
    engine->UnitDestroyed.Subscribe(*this, &WorldBase::onEngineUnitDestroyed);

    // Anything that fails from here on is broken content or a broken save: the player is told, and nothing of the
    // half-made game simulates or saves.
    try {
        // The order matters: content is indexed and dialogs are hidden before the scenes are
        // switched on, and the load data is settled before `startGame` reads the save path from
        // it.
        findMessageTemplates();
        findTriggerGroups();
        findDialogStages();
        findDialogs();
        engine->SetAllScenesActive(true);
        takeLoadData();
        if (!scenarioInfo)
            Log::Warning("World does not have a scenario info");
        const bool isNewGame = startGame();
        finishStart(isNewGame);
    } catch (const std::exception& failure) {
        // `hasInitialised` stays false on this path; it is `startFailed` that keeps the next frame
        // from initialising again.
        reportStartFailure(failure);
        return;
    }

    engine->NotifyWorldLoadedAndReady();
    // `lastLoadedData` still holds the data for a retry. Left in place, the static pointer would
    // make the next world start this same game.
    LoadData.reset();
    hasInitialised = true;
    Log::Info("Initialising World: Finished");
}

void WorldBase::findMessageTemplates() {
    for (const Ref<MessageTemplate>& found :
         GetGameObject().GetComponentsInChildren<MessageTemplate>(Inactive::Include))
        if (!messageTemplatesById.Add(found->UniqueId, found))
            Log::Error("{0}: Found duplicate message template id: {1}", found->GetGameObject().GetName(),
                       found->UniqueId);
}

void WorldBase::findTriggerGroups() {
    // Every group is readied, but only those with an id are indexed, since the save walks the index.
    for (const Ref<TriggerGroup>& group : GetGameObject().GetComponentsInChildren<TriggerGroup>(Inactive::Include)) {
        if (group->UniqueId < 1)
            Log::Warning("TriggerGroup \"{0}\" id {1} has id of zero. Trigger will not be saved",
                         group->GetGameObject().GetName(), group->UniqueId);
        else if (!triggerGroupsById.Add(group->UniqueId, group))
            Log::Error("Found duplicate trigger group id: {0}", group->UniqueId);
        group->Init();
    }
    Log::Info("World found {0} trigger groups", triggerGroupsById.Count());
}

void WorldBase::findDialogStages() {
    for (const Ref<DialogStage>& stage : GetGameObject().GetComponentsInChildren<DialogStage>(Inactive::Include)) {
        if (!dialogStagesById.Add(stage->UniqueId, stage)) {
            Log::Error("World contains dialog stage with duplicate id \"{0}\"", stage->UniqueId);
            continue;
        }
        stage->FindDialog();
        stage->GetGameObject().SetActive(false);
    }
}

void WorldBase::findDialogs() {
    // Dialogs show only while a conversation is on the comms screen.
    for (const Ref<DialogBase>& dialog : GetGameObject().GetComponentsInChildren<DialogBase>(Inactive::Include)) {
        // A dialog left out of the registry would be left out of every save.
        if (!dialogsById.Add(dialog->UniqueId, dialog))
            Log::Error("World contains dialog with duplicate id \"{0}\"", dialog->UniqueId);
        dialog->FindEngine();
        dialog->GetGameObject().SetActive(false);
    }
}

// Settles which scenario and which save this world runs. A scenario in the load data replaces the
// one set in the scene. `lastLoadedData` shares the object with `LoadData` rather than copying it,
// and afterwards it is set in either case, which `startGame` and `NotifyPlayerRequireRetry` rely
// on.
void WorldBase::takeLoadData() {
    if (LoadData && LoadData->scenarioInfo)
        scenarioInfo = LoadData->scenarioInfo;
    lastLoadedData = LoadData;
    if (!lastLoadedData) {
        lastLoadedData = CreateDefaultLoadData();
        lastLoadedData->SaveVersion = EngineIO::SaveVersion;
    }
}

bool WorldBase::startGame() {
    // An empty save path is what marks a new game; any other path is loaded.
    if (lastLoadedData->FullSaveGamePath.empty()) {
        Log::Info("World did not find any savegame data. Calling OnNewGAme");
        OnNewGameStarting();
        return true;
    }
    Log::Info("World loading savegame data from : \"{0}\"", lastLoadedData->FullSaveGamePath);
    loadGame();
    return false;
}

void WorldBase::reportStartFailure(const std::exception& failure) {
    // Set before the clean-up, so that the world already counts as failed while its objects are
    // being switched off.
    startFailed = true;
    Log::Error("{0}: Failed to start game: {1}", GetGameObject().GetName(), failure.what());
    switchOffHalfMadeGame();
    std::string message = "Failed to start game";
#ifndef NDEBUG
    // The cause is shown to the player only in debug builds; the log has it in all of them.
    message += "\n";
    message += failure.what();
#endif
    const Ref<UIController> ui = UIController::GetInstance();
    if (!ui)
        return;
    ui->ShowMessageBox(
        message, MessageBoxButtons::Ok,
        [](MessageBoxResult) {
            // The controller is looked up when the button is pressed, since it may be gone by
            // then.
            if (const Ref<GameController> controller = GameController::GetInstance())
                controller->QuitToMainMenu();
        },
        MessageBoxIcon::Error, "");
}

void WorldBase::switchOffHalfMadeGame() {
    // The world's own object and those above it stay on, so that whatever waits on the world sees that it failed.
    const auto switchOffAllBut = [](const std::vector<Ref<GameObject>>& objects, const GameObject* kept) {
        for (const Ref<GameObject>& object : objects)
            if (object && object.Get() != kept && !object->IsKeptAcrossLoads())
                object->SetActive(false);
    };
    switchOffAllBut(GetGameObject().GetChildren(), nullptr);
    const GameObject* kept = &GetGameObject();
    // Climbs to the root and switches off the siblings at each level. For a world under A, which
    // is under B, that is first A's other children, then B's other children, and finally the roots
    // other than B. Objects kept across loads stay on throughout.
    for (Ref<GameObject> parent = kept->GetParent(); parent; kept = parent.Get(), parent = parent->GetParent())
        switchOffAllBut(parent->GetChildren(), kept);
    switchOffAllBut(Scenes::GetRoots(), kept);
}

// ---- State ----

Ref<WorldPlayerPermissions> WorldBase::GetPermissions() const {
    // The world's own permissions win over the game's defaults. Both can be missing, so callers
    // have to expect null.
    if (permissions)
        return permissions;
    const GameSettings* settings = findGameSettings();
    return settings ? settings->DefaultWorldPermissions : nullptr;
}

void WorldBase::SetObjectiveState(ScenarioState state) {
    if (state == objectiveState)
        return;
    const ScenarioState oldState = objectiveState;
    // The new state is stored before the hook runs, so an override reads the new state from the
    // world and gets the old one as its argument. Setting the same state again does not call the
    // hook.
    objectiveState = state;
    OnStateChanged(oldState);
}

void WorldBase::SetPlayingScenario(bool playing) {
    // Docking and damage go together: outside play the player cannot dock and the player's unit
    // cannot be destroyed, which keeps a decided outcome from being upset during the delay.
    engine->AllowPlayerDock = playing;
    const Ref<Unit> playerUnit = engine->GetPlayerUnit();
    if (playerUnit && playerUnit->GetDestructable())
        playerUnit->GetDestructable()->AllowDestruction = playing;
}

void WorldBase::ForceWin() {
    OnScenarioCompleting(true);
}

void WorldBase::ForceFail() {
    OnScenarioCompleting(false);
}

void WorldBase::OnScenarioCompleting(bool success, std::string reason) {
    // The outcome is recorded before the state changes, so that `OnStateChanged` can already read
    // it. With a `CompletionInterval` of 5 and a call at time 100, the scenario ends in the first
    // frame after 105.
    scenarioSuccess = success;
    scenarioOutcomeReason = std::move(reason);
    SetObjectiveState(ScenarioState::Completing);
    SetPlayingScenario(false);
    completionTime = Time::Now() + CompletionInterval;
}

void WorldBase::NotifyLocalPlayerKilled() {
    OnLocalPlayerKilled();
}

void WorldBase::NotifyPlayerRequireExit(bool continueScenario) {
    Log::Info("World: Player requires exit scenario. Continue: {0}", continueScenario ? "True" : "False");
    clearAndShowQuickMessages();
    if (!continueScenario) {
        ExitScenario();
        return;
    }
    // Playing on takes back what the end of the scenario set: its music fades, the state returns
    // to `Playing` so that mission checks resume, and docking and damage are allowed again.
    if (const GameController* controller = GameController::GetInstance().Get(); controller && controller->MusicPlayer)
        controller->MusicPlayer->ClearAllTracksWithFadeOut();
    SetObjectiveState(ScenarioState::Playing);
    engine->SetUIFromPlayerStatus();
    SetPlayingScenario(true);
}

void WorldBase::NotifyPlayerRequireRetry() {
    clearAndShowQuickMessages();
    const Ref<ScenarioLoaderUI> loader = GameController::GetInstance()->ScenarioLoader;
    const std::string& savePath = lastLoadedData->FullSaveGamePath;
    // Another go starts from the save that this game was loaded from or last saved to. The player may have deleted
    // that file on the load screen since: the newest save that is left takes its place, and without one the game
    // goes back to the main menu rather than fail to start.
    if (savePath.empty() || FileLayer::Get().Exists(savePath)) {
        loader->LoadScenario(lastLoadedData);
        return;
    }
    Log::Warning("The saved game to try again from is gone: {0}", savePath);
    if (!SaveGameUtilities::TryLoadLastSavedGame(*loader))
        ExitScenario();
}

Ref<GamePlayer> WorldBase::RespawnPlayer() {
    Log::Info("World is respawning player...");
    return respawnPlayer();
}

// ---- Scripted content ----

Ref<MessageTemplate> WorldBase::GetMessageDataById(int id) const {
    return messageTemplatesById.GetOr(id);
}

Ref<DialogStage> WorldBase::GetDialogStageById(int id) const {
    return dialogStagesById.GetOr(id);
}

Ref<DialogBase> WorldBase::GetDialogById(int id) const {
    return dialogsById.GetOr(id);
}

// ---- Calendar ----

int WorldBase::GetGameWorldElapsedDays() const {
    // Counts whole days passed, while `GetGameWorldDay` rounds up to the day under way. After one
    // and a half days this gives 1 and the other gives 2; exactly at the start both give 0.
    return static_cast<int>(std::floor(engine->GetGameWorldElapsedTime() / GameWorldSecondsPerDay));
}

int WorldBase::GetGameWorldDay() const {
    return static_cast<int>(std::ceil(engine->GetGameWorldElapsedTime() / GameWorldSecondsPerDay));
}

DateTime WorldBase::GetGameWorldDateTime() const {
    return GetGameWorldDateTime(engine->GetGameWorldElapsedTime());
}

DateTime WorldBase::GetGameWorldDateTime(double gameWorldElapsedSeconds) const {
    return GetGameWorldStartDate().AddSeconds(gameWorldElapsedSeconds);
}

DateTime WorldBase::GetGameWorldStartDate() const {
    // The scenario's own date comes first, then the game settings' default, then the fixed
    // fallback, so the calendar works even in a world with neither.
    if (scenarioInfo)
        return scenarioInfo->GetScenarioStartDateTime();
    const GameSettings* settings = findGameSettings();
    return settings ? settings->DefaultScenarioStartDate : FallbackStartDate;
}

// Marks the present day as already seen, so that `Update` grants no income for it and waits for
// the next one.
void WorldBase::RefreshElapsedGameWorldDays() {
    elapsedGameDays = GetGameWorldElapsedDays();
}

// ---- Events from the engine ----

void WorldBase::onEngineUnitKilled(EngineWQD&, Unit& unit, Ref<Unit>, Ref<Faction> attackerFaction) {
    OnUnitKilled(unit, attackerFaction.Get());
}

void WorldBase::onEngineUnitDestroyed(EngineWQD&, Unit& unit) {
    OnUnitDestroyed(unit);
}

// ---- Virtual operations: the base behaviour ----

std::shared_ptr<ScenarioLoadData> WorldBase::CreateDefaultLoadData() {
    // No save path is filled in, and that is how `startGame` recognises a new game.
    auto data = std::make_shared<ScenarioLoadData>();
    data->scenarioInfo = scenarioInfo;
    return data;
}

void WorldBase::OnInit() {
    // Without a player unit there is nothing to show in the cinematic, so the state is left as it
    // is and no intro begins.
    if (!engine->GetPlayerUnit())
        return;
    SetObjectiveState(ScenarioState::Intro);
    engine->StartCinematicOnUnit();
}

void WorldBase::OnAwake() {}

// Cargo and loot are drawn separately, so a ship can leave both, either or neither. A station
// never drops cargo here but can leave loot, and a unit that is neither ship nor station can only
// drop cargo. A probability of 0 never succeeds, since the draw has to be below it. Outside a
// sector nothing is left behind.
void WorldBase::OnUnitDestroyed(Unit& unit) {
    if (!unit.GetSector())
        return;
    const UnitType type = unit.GetUnitType();
    const Ref<UnitComponentHolder> holder = unit.GetComponents();
    if (holder && type != UnitType::Station && Random::Shared().Value() < ShipDropCargoProbability)
        holder->DropCargoOnDestroyed();
    if ((type == UnitType::Ship || type == UnitType::Station) && Random::Shared().Value() < ShipLootProbability)
        unit.GenerateLoot();
}

void WorldBase::OnUnitKilled(Unit&, Faction*) {}

void WorldBase::SeedWorldOnNewGame() {
    if (Seeder && Seeder->GetSettings())
        Seeder->SeedWorld(*this);
}

void WorldBase::OnNewGame() {}

// True means that loading the newest save has been started. False means that nothing was started
// here and the caller has to deal with the player.
bool WorldBase::requestRespawn(Unit*) {
    Log::Info("Request respawn...");
    const Ref<GameController> controller = GameController::GetInstance();
    const Ref<ScenarioLoaderUI> loader = controller ? controller->ScenarioLoader : nullptr;
    // Reloading also ends this engine, once the call that asked for the respawn has returned.
    if (CanLoadLastSave && loader && SaveGameUtilities::TryLoadLastSavedGame(*loader))
        return true;
    Log::Info("Engine requested respawn but I'm quitting to main menu");
    return false;
}

void WorldBase::OnLocalPlayerKilled() {
    // A death after the outcome is decided changes nothing, so a win stays a win during the delay.
    // Otherwise the scenario is lost at once, without passing through `Completing`.
    if (objectiveState != ScenarioState::Intro && objectiveState != ScenarioState::Playing)
        return;
    scenarioSuccess = false;
    scenarioOutcomeReason = std::string(PlayerKilledReason);
    OnScenarioCompleted();
}

void WorldBase::OnScenarioCompleted() {
    SetObjectiveState(ScenarioState::Complete);
    if (HudQuickMsg* quickMsg = findQuickMsg()) {
        quickMsg->SetVisible(false);
        quickMsg->ClearMessages();
    }
    if (const Ref<Unit> playerUnit = engine->GetPlayerUnit()) {
        // Repeated here because a killed player arrives without `SetPlayingScenario(false)` having
        // been called.
        if (playerUnit->GetDestructable())
            playerUnit->GetDestructable()->AllowDestruction = false;
        if (playerUnit->GetComponents())
            playerUnit->GetComponents()->RemovePilotControl();
    }

    GameController* controller = GameController::GetInstance().Get();
    // The result is noted only when this scenario is the one the controller last saw attempted, so
    // another scenario's record is not overwritten.
    if (controller && scenarioInfo && controller->LastAttemptedScenario == scenarioInfo)
        controller->LastAttemptedScenarionCompleted = scenarioSuccess;
    if (scenarioSuccess) {
        engine->StartCustomMessageCinematic("");
        // Only a win marks the scenario as completed, and it does so for the difficulty level now
        // set.
        if (scenarioInfo && controller)
            scenarioInfo->SetCompleted(controller->GetDifficultyLevelIndex());
        engine->PlayWinAudio();
    } else {
        engine->PlayLoseAudio();
        engine->StartCustomMessageCinematic("");
    }

    if (const Ref<UIController> ui = UIController::GetInstance())
        if (const Ref<ScreenNavigator> navigator = ui->GetScreenNavigator())
            navigator->ShowEndGameScreen();
}

void WorldBase::update() {}

void WorldBase::ApplyFactionSetupOnNewGame() {
    // Goes through a copy, so a change to the engine's list while attitudes are applied cannot
    // break the loop. Factions without a setup component keep the attitudes they have.
    for (const Ref<Faction>& faction : std::vector<Ref<Faction>>(engine->Factions))
        if (faction)
            if (const Ref<FactionSetup> setup = faction->GetComponent<FactionSetup>())
                setup->ApplyAttitudes();
}

void WorldBase::OnLoadGame() {}

Ref<GamePlayer> WorldBase::respawnPlayer() {
    // Both references are checked before anything is instantiated, so a missing one leaves no
    // stray player object in the scene.
    if (!PlayerPrefab) {
        Log::Error("Cannot spawn player. No player prefab set");
        return nullptr;
    }
    if (!PlayerFaction) {
        Log::Error("Cannot spawn player. No faction prefab set");
        return nullptr;
    }
    const Ref<GameObject> made = Instantiate(&PlayerPrefab->GetGameObject());
    const Ref<GamePlayer> player = made->GetComponent<GamePlayer>();
    if (!player)
        return nullptr;
    // The player is bound before its person is asked for, and the person is initialised before it
    // joins the faction. The new player is not yet the engine's local player;
    // `World::RespawnPlayerIfNull` sees to that with the returned reference.
    player->Bind();
    if (const Ref<Person> person = player->GetPerson()) {
        person->Init();
        person->SetFaction(PlayerFaction.Get());
    }
    player->SetCredits(RespawnCredits);
    return player;
}

void WorldBase::OnStateChanged(ScenarioState) {}

void WorldBase::ExitScenario() {
    GameController::GetInstance()->QuitToMainMenu();
}

} // namespace gatewake
