#include "game/engine/world/WorldBase.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/AIGroupSpawner.h"
#include "game/ai/objectives/AIObjective.h"
#include "game/ai/patrols/AIPatrolPath.h"
#include "game/combat/damage/DestructableUnit.h"
#include "game/economy/cargo/Cargo.h"
#include "game/economy/missions/Mission.h"
#include "game/economy/missions/MissionData.h"
#include "game/economy/missions/MissionObjective.h"
#include "game/economy/missions/MissionObjectiveData.h"
#include "game/economy/passengers/PassengerGroup.h"
#include "game/economy/trade/CargoTrader.h"
#include "game/economy/trade/CargoTraderPriceValidator.h"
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
#include "game/engine/settings/UniverseBoundsSettings.h"
#include "game/engine/settings/WorldPlayerPermissions.h"
#include "game/engine/sound/SimpleMusicPlayer.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionDiscovery.h"
#include "game/factions/FactionTransactionType.h"
#include "game/factions/ai/FactionAIBase.h"
#include "game/factions/ai/FactionAISettings.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/factions/diplomacy/FactionNeutralitySyncer.h"
#include "game/factions/diplomacy/FactionValidTradeTargetsController.h"
#include "game/factions/setup/FactionSetup.h"
#include "game/factions/spawning/FactionSpawner.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/navigation/StationBuildDistanceValidator.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/sectors/SectorPositioner.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/unitclasses/UnitType.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/universe/units/UnitSpawnInfo.h"
#include "game/util/LogWrapper.h"
#include "game/worldgen/seeding/WorldSeeder.h"
#include "platform/core/Random.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Scenes.h"

#include <cmath>

namespace gatewake {

GATEWAKE_COMPONENT(WorldBase);

namespace {

/// The engine's scene, which every world scene loads beside itself.
constexpr std::string_view EngineSceneName = "engine_scene";
/// The save format that load data made by the world itself names.
// TODO(savegame): EngineIO::SaveVersion, once the save format has its own home
constexpr Version CurrentSaveVersion{1, 6, 0};
/// A save of the first scenario that holds this sector was made by the later one.
constexpr int OldScenarioId = 4000;
constexpr int CorrectedScenarioId = 4050;
constexpr std::string_view CorrectedScenarioSectorName = "Siris";

/// Without a scenario or game settings.
const DateTime FallbackStartDate{2235, 11, 16};

const StaticReset reset{[] { WorldBase::LoadData.reset(); }};

GameSettings* findGameSettings() {
    const GameController* controller = GameController::GetInstance().Get();
    return controller ? controller->gameSettings.Get() : nullptr;
}

HudQuickMsg* findQuickMsg() {
    const UIController* ui = UIController::GetInstance().Get();
    return ui ? ui->GetQuickMsg().Get() : nullptr;
}

void clearAndShowQuickMessages() {
    if (HudQuickMsg* quickMsg = findQuickMsg()) {
        quickMsg->ClearMessages();
        quickMsg->SetVisible(true);
    }
}

} // namespace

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
    fields("ShipDropCargoProbability", ShipDropCargoProbability);
    fields("ShipLootProbability", ShipLootProbability);
    fields("PlayerIgnoreScanRange", PlayerIgnoreScanRange);
    fields("StartAsPilotIfPossible", StartAsPilotIfPossible);
    fields("UsePilotNamesAsDesignations", UsePilotNamesAsDesignations);
    fields("UseScenarioMusic", UseScenarioMusic);

    fields.Operation("ForceWin", [this] { ForceWin(); });
    fields.Operation("ForceFail", [this] { ForceFail(); });
}

// ---- Creation and the frame ----

void WorldBase::Awake() {
    Log::Info("{0}: Loading game scene", GetGameObject().GetName());
    Scenes::Load(std::string(EngineSceneName), SceneMode::Additive);
    OnAwake();
}

void WorldBase::Update() {
    if (startFailed)
        return;
    if (!hasInitialised) {
        const Ref<EngineWQD> found = EngineWQD::GetInstance();
        if (found && found->GetHud() && GameController::GetInstance())
            init();
        return;
    }
    if (!engine)
        return;

    const double now = Time::Now();
    if (objectiveState == ScenarioState::Completing && now > completionTime)
        OnScenarioCompleted();
    if (objectiveState == ScenarioState::Playing) {
        const int days = GetGameWorldElapsedDays();
        if (days > elapsedGameDays) {
            elapsedGameDays = days;
            grantFactionIncome();
        }
        if (now > nextCheckObjectives) {
            UpdateActiveMissions();
            nextCheckObjectives = now + CheckObjectivesCompleteInterval;
        }
    }
    update();
}

// ---- Initialisation ----

void WorldBase::init() {
    Log::Info("Initialising World...");
    engine = EngineWQD::GetInstance();
    engine->world = this;
    engine->UnitKilled.Subscribe(*this, &WorldBase::onEngineUnitKilled);
    engine->UnitDestroyed.Subscribe(*this, &WorldBase::onEngineUnitDestroyed);

    // Anything that fails from here on is broken content or a broken save: the player is told, and nothing of the
    // half-made game simulates or saves.
    try {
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
        reportStartFailure(failure);
        return;
    }

    engine->NotifyWorldLoadedAndReady();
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
    // TODO(scripting): every TriggerGroup below the world, inactive ones included: one with UniqueId below 1 logs the
    // warning "TriggerGroup \"{0}\" id {1} has id of zero. Trigger will not be saved" and is not indexed, a repeated id
    // logs "Found duplicate trigger group id: {0}"; then TriggerGroup::Init on every group found, and the information
    // "World found {0} trigger groups" with the number indexed
}

void WorldBase::findDialogStages() {
    // TODO(scripting): every DialogStage below the world, inactive ones included, by UniqueId; a repeated id logs
    // "World contains dialog stage with duplicate id \"{0}\"" and is left alone; an indexed stage runs its
    // creation-time set-up and its object is deactivated
}

void WorldBase::findDialogs() {
    // TODO(scripting): every DialogBase below the world, inactive ones included, by UniqueId; each runs its
    // creation-time set-up and its object is deactivated
}

void WorldBase::takeLoadData() {
    if (LoadData && LoadData->scenarioInfo)
        scenarioInfo = LoadData->scenarioInfo;
    lastLoadedData = LoadData;
    if (!lastLoadedData) {
        lastLoadedData = CreateDefaultLoadData();
        lastLoadedData->SaveVersion = CurrentSaveVersion;
    }
}

bool WorldBase::startGame() {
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
    startFailed = true;
    Log::Error("{0}: Failed to start game: {1}", GetGameObject().GetName(), failure.what());
    std::string message = "Failed to start game";
#ifndef NDEBUG
    message += "\n";
    message += failure.what();
#endif
    const Ref<UIController> ui = UIController::GetInstance();
    if (!ui)
        return;
    ui->ShowMessageBox(
        message, MessageBoxButtons::Ok,
        [](MessageBoxResult) {
            if (const Ref<GameController> controller = GameController::GetInstance())
                controller->QuitToMainMenu();
        },
        MessageBoxIcon::Error, "");
}

// ---- New game ----

void WorldBase::OnNewGameStarting() {
    InitNewGameObjects();
    ApplyFactionSetupOnNewGame();
    Log::Info("Populating economy: Found {0} traders", static_cast<int>(engine->Traders.size()));
    SeedWorldOnNewGame();
    setInitialScene();
    for (const Ref<Faction>& faction : engine->Factions)
        if (faction)
            faction->PowerUpStations();
    nameUnnamedPersons();
    OnNewGame();
    // Only now does the game have its local player, and so a local faction, in every game mode.
    giveMissionsOwnerFaction();
    NewGame.Raise(*this);
    detachNewGameObjects();
#ifndef NDEBUG
    if (engine->stationBuildDistanceValidator)
        engine->stationBuildDistanceValidator->Validate();
#endif
}

void WorldBase::InitNewGameObjects() {
    Log::Info("World: InitObjects");
    if (!NewGameRoot) {
        if (LogWrapper::LogMsgs())
            LogWrapper::Log("Cannot init objects. NewGameRoot not found", &GetGameObject(), 1);
        Log::Info("World: InitObjects complete");
        return;
    }

    const std::vector<Ref<Sector>> sectors = NewGameRoot->GetComponentsInChildren<Sector>(Inactive::Include);
    for (const Ref<Sector>& sector : sectors)
        sector->Init();
    SectorPositioner::PositionSectors(sectors, *engine->GetGameSettings().universeBoundsSettings);

    for (const Ref<Faction>& faction : NewGameRoot->GetComponentsInChildren<Faction>(Inactive::Include)) {
        faction->Init();
        faction->CreateOrInitFactionAI();
    }

    // An ownerless mission gets its owner later, once the local player exists (giveMissionsOwnerFaction).
    for (const Ref<Mission>& mission : GetGameObject().GetComponentsInChildren<Mission>(Inactive::Include))
        mission->Init();

    for (const Ref<Sector>& sector : sectors)
        initSectorObjects(*sector);

    for (const Ref<Faction>& faction : engine->Factions)
        if (faction)
            faction->RecordStartingStats();
    Log::Info("World: InitObjects complete");
}

void WorldBase::initSectorObjects(Sector& sector) {
    GameObject& sectorObject = sector.GetGameObject();
    for (const Ref<AIPatrolPath>& path : sectorObject.GetComponentsInChildren<AIPatrolPath>(Inactive::Include))
        path->Init();
    for (const Ref<AIGroupSpawner>& spawner : sectorObject.GetComponentsInChildren<AIGroupSpawner>(Inactive::Include))
        spawner->Init();
    for (const Ref<AIGroup>& group : sectorObject.GetComponentsInChildren<AIGroup>(Inactive::Include))
        group->Init();
    for (const Ref<AIObjective>& objective : sectorObject.GetComponentsInChildren<AIObjective>(Inactive::Include))
        objective->Init();
    for (const Ref<Unit>& unit : sector.GetGameObject().GetComponentsInChildren<Unit>(Inactive::Include))
        initNewGameUnit(*unit);
    for (const Ref<PassengerGroup>& group : sectorObject.GetComponentsInChildren<PassengerGroup>(Inactive::Include))
        group->Init();
    for (const Ref<Person>& person : sector.GetGameObject().GetComponentsInChildren<Person>(Inactive::Include))
        person->Init();
}

void WorldBase::initNewGameUnit(Unit& unit) {
    unit.Init();
    if (const Ref<UnitComponentHolder> holder = unit.GetComponents()) {
        holder->InstallDefaultComponents();
        holder->RefreshIsModded();
        holder->AddDefaultCargoLoadout();
        if (UnitExtensions::IsStation(unit) && UnitExtensions::StationShouldBeNumbered(unit))
            holder->UpdateStationUnitClassNumberFromCurrentSceneIfNotSet();
        if (holder->IsUnderConstruction)
            holder->SetHealthForConstructionProgress();
    }
    if (const Ref<UnitSpawnInfo> spawnInfo = unit.GetGameObject().GetComponent<UnitSpawnInfo>())
        spawnInfo->Apply();
    if (const Ref<Cargo> pod = unit.CargoComponent; pod && pod->GetCargoClass())
        pod->SetExpiryTime();
}

void WorldBase::setInitialScene() {
    if (InitialPlayer) {
        if (InitialScene)
            Log::Warning("World: Ignoring initial scene value because InitialPlayer is set: {0}", InitialScene);
        engine->SetLocalPlayer(InitialPlayer);
        const Ref<Person> person = InitialPlayer->GetPerson();
        const Ref<Sector> sector = person ? person->GetSector() : nullptr;
        if (!sector) {
            Log::Error("World has been supplied with player that has no scene");
            return;
        }
        engine->SetActiveSector(sector);
        return;
    }
    if (!InitialScene)
        return;
    Log::Info("World: Activating initial scene: {0}", InitialScene);
    engine->SetActiveSector(InitialScene);
}

void WorldBase::nameUnnamedPersons() {
    for (const Ref<Person>& person : engine->GetPeople())
        if (person && !person->GetGameObject().GetComponent<GamePlayer>() && person->Name.empty())
            person->RandomizeGenderAndName();
}

void WorldBase::giveMissionsOwnerFaction() {
    if (!engine->GetLocalFaction())
        return;
    for (const Ref<Mission>& mission : GetGameObject().GetComponentsInChildren<Mission>(Inactive::Include))
        if (!mission->GetOwnerFaction())
            mission->SetOwnerFaction(engine->GetLocalFaction().Get());
}

void WorldBase::detachNewGameObjects() {
    if (!NewGameRoot) {
        Log::Error("World has no NewGame root object");
        return;
    }
    for (const Ref<GameObject>& child : NewGameRoot->GetChildren())
        child->SetParent(nullptr);
}

// ---- Loading a game ----

void WorldBase::loadGame() {
    DestroyImmediate(NewGameRoot);
    OnLoadGame();
#ifndef NDEBUG
    if (engine->stationBuildDistanceValidator)
        engine->stationBuildDistanceValidator->Validate();
#endif
    correctOldScenarioReference();
}

void WorldBase::correctOldScenarioReference() {
    if (!scenarioInfo || scenarioInfo->UniqueId != OldScenarioId)
        return;
    const bool holdsSector = std::ranges::any_of(engine->GetSectors(), [](const Ref<Sector>& sector) {
        return sector && sector->Name.find(CorrectedScenarioSectorName) != std::string::npos;
    });
    if (!holdsSector)
        return;
    const Ref<ScenarioInfo> corrected = GameController::GetInstance()->GetScenarioInfoById(CorrectedScenarioId);
    if (!corrected)
        return;
    scenarioInfo = corrected;
    // The save writer takes the scenario from the load data.
    lastLoadedData->scenarioInfo = corrected;
}

// ---- The steps common to a new and a loaded game ----

void WorldBase::addNeutralitySyncerToLocalFaction() {
    const Ref<Faction> localFaction = engine->GetLocalFaction();
    if (!localFaction || localFaction->GetComponent<FactionNeutralitySyncer>())
        return;
    localFaction->GetGameObject().AddComponent<FactionNeutralitySyncer>()->faction = localFaction;
}

void WorldBase::finishStart(bool isNewGame) {
    addNeutralitySyncerToLocalFaction();
    startAsPilotIfPossible();
    elapsedGameDays = GetGameWorldElapsedDays();
    CacheAllFactionValidTraders();
    CacheAllTraderBoughtCargoTypes();
    initFactions();
    OnInit();
    Initialised.Raise(*this);
    if (isNewGame)
        discoverUnitsInScanRange();
    if (const Ref<Sector> active = engine->GetActiveSector())
        active->UpdateAllUnitsVisibility();
}

void WorldBase::startAsPilotIfPossible() {
    if (!StartAsPilotIfPossible)
        return;
    const Ref<GamePlayer> player = engine->GetLocalPlayer();
    const Ref<Person> person = player ? player->GetPerson() : nullptr;
    if (!person || person->IsPilot())
        return;
    const Ref<Unit> unit = person->GetCurrentUnit();
    if (!unit || !unit->GetUnitClass() || !unit->GetUnitClass()->IsPilottable)
        return;
    const Ref<UnitComponentHolder> holder = unit->GetComponents();
    if (!holder)
        return;
    // Flown by someone else: the player's autopilot is on.
    if (holder->GetPilot() && holder->GetPilot() != person)
        return;
    holder->SetPilot(person.Get());
}

void WorldBase::initFactions() {
    const Ref<GamePlayer> player = engine->GetLocalPlayer();
    // Calls of an earlier world name its sectors, groups and factions.
    FactionAIBase::ClearRecentDistressCalls();
    for (const Ref<Faction>& faction : std::vector(engine->Factions)) {
        if (!faction)
            continue;
        if (faction->IsPlayerFaction() && !faction->GetLeaderPerson() && player)
            faction->SetLeaderPerson(player->GetPerson().Get());
        faction->CreateOrInitFactionAI();
        NameFactionIfNeeded(*faction);
        if (const Ref<FactionAIBase> ai = faction->GetFactionAI())
            ai->OnWorldInit();
    }
}

void WorldBase::discoverUnitsInScanRange() {
    const Ref<Unit> localUnit = engine->GetLocalUnit();
    if (!engine->GetHud() || !localUnit || !engine->GetLocalFaction() || !localUnit->GetSector())
        return;
    const Ref<UnitComponentHolder> scanner = localUnit->GetComponents();
    if (!scanner)
        return;
    const Vec3 origin = localUnit->GetTransform().GetPosition();
    for (const UnitType type : {UnitType::Ship, UnitType::Station}) {
        const std::vector<Ref<Unit>>* units = localUnit->GetSector()->GetUnitsByType(type);
        if (!units)
            continue;
        for (const Ref<Unit>& unit : *units) {
            if (!unit || unit->IsOwnedByPlayer() || !unit->IsDiscoverable())
                continue;
            if (Distance(unit->GetTransform().GetPosition(), origin) >= scanner->ScanRange)
                continue;
            if (const Ref<FactionDiscovery> discovery = engine->GetLocalFaction()->GetDiscovery())
                discovery->DiscoverUnit(unit.Get(), false);
        }
    }
}

// ---- State ----

Ref<WorldPlayerPermissions> WorldBase::GetPermissions() const {
    if (permissions)
        return permissions;
    const GameSettings* settings = findGameSettings();
    return settings ? settings->DefaultWorldPermissions : nullptr;
}

void WorldBase::SetObjectiveState(ScenarioState state) {
    if (state == objectiveState)
        return;
    const ScenarioState oldState = objectiveState;
    objectiveState = state;
    OnStateChanged(oldState);
}

void WorldBase::SetPlayingScenario(bool playing) {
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

void WorldBase::OnScenarioCompleting(bool success) {
    scenarioSuccess = success;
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
    if (const GameController* controller = GameController::GetInstance().Get(); controller && controller->MusicPlayer)
        controller->MusicPlayer->ClearAllTracksWithFadeOut();
    SetObjectiveState(ScenarioState::Playing);
    engine->SetUIFromPlayerStatus();
    SetPlayingScenario(true);
}

void WorldBase::NotifyPlayerRequireRetry() {
    clearAndShowQuickMessages();
    GameController::GetInstance()->ScenarioLoader->LoadScenario(lastLoadedData);
}

Ref<GamePlayer> WorldBase::RespawnPlayer() {
    Log::Info("World is respawning player...");
    return respawnPlayer();
}

// ---- Missions ----

int WorldBase::GetActiveMissionCount() const {
    int count = 0;
    for (const Ref<Mission>& mission : engine->GetMissions())
        if (const Mission* found = mission.Get(); found && found->GetGameObject().IsActiveInHierarchy())
            ++count;
    return count;
}

bool WorldBase::HasIncompleteMissions() const {
    return std::ranges::any_of(engine->GetMissions(),
                               [](const Ref<Mission>& mission) { return mission && !mission->IsFinished(); });
}

void WorldBase::UpdateActiveMissions() {
    missionCache.clear();
    for (const Ref<Mission>& mission : engine->GetMissions())
        if (mission)
            missionCache.push_back(mission);

    int unfinished = 0;
    for (const Ref<Mission>& mission : missionCache) {
        const Mission* found = mission.Get();
        if (!found || !found->GetGameObject().IsActiveInHierarchy())
            continue;
        mission->UpdateObjectiveState();
        if (!found->IsFinished())
            ++unfinished;
    }
    if (unfinished == 0 && objectiveState == ScenarioState::Playing && CompleteWhenNoObjectivesLeft)
        OnScenarioCompleting(true);
}

bool WorldBase::CanCompleteMission(Mission&) {
    const Ref<Unit> playerUnit = engine->GetPlayerUnit();
    return objectiveState == ScenarioState::Playing && playerUnit && !playerUnit->IsDestroyed();
}

std::string WorldBase::GetObjectiveResultMessage(bool success, const std::string& title) {
    if (title.empty())
        return success ? "Objective Complete" : "Objective Failed";
    return success ? Format("Objective Complete \"{0}\"", title) : Format("Objective Failed  \"{0}\"", title);
}

std::string WorldBase::GetMissionResultMessage(bool success, const std::string& title) {
    if (title.empty())
        return success ? "Mission Complete" : "Mission Failed";
    return Format(success ? "Mission Complete \"{0}\"" : "Mission Failed \"{0}\"", title);
}

void WorldBase::OnMissionObjectiveComplete(Mission& mission, MissionObjective& objective, bool success) {
    const GameSettings* settings = findGameSettings();
    if (!settings || !settings->ShowObjectiveMsgs)
        return;
    const MissionData* data = mission.missionData.Get();
    if (!data || !data->BroadcastMessages || !objective.ShowInJournal)
        return;
    const Ref<MissionObjectiveData> objectiveData = objective.GetData();
    if (HudQuickMsg* quickMsg = findQuickMsg())
        quickMsg->AddMessage(GetObjectiveResultMessage(success, objectiveData ? objectiveData->Title : std::string()));
}

void WorldBase::OnMissionComplete(Mission& mission, bool success) {
    const MissionData* data = mission.missionData.Get();
    const GameSettings* settings = findGameSettings();
    const bool showMessage = data && data->BroadcastMessages && settings && settings->ShowMissionMsgs;
    const bool isPrimary = data && data->IsPrimary;
    if (success) {
        if (showMessage)
            showMissionResult(mission, true);
        // The reward is earned whether or not the mission is announced.
        if (mission.MissionRewardCredits > 0)
            engine->AddCreditsToPlayerFactionWithMsg(mission.MissionRewardCredits, FactionTransactionType::Mission,
                                                     mission.MissionGiverFaction.Get(), nullptr, nullptr);
        if (isPrimary)
            OnScenarioCompleting(true);
        return;
    }
    if (isPrimary)
        OnScenarioCompleting(false);
    if (showMessage)
        showMissionResult(mission, false);
}

void WorldBase::showMissionResult(Mission& mission, bool success) {
    if (HudQuickMsg* quickMsg = findQuickMsg())
        quickMsg->AddMessage(GetMissionResultMessage(success, mission.CalculateTitle()), MissionMessageDelay);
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
    if (scenarioInfo)
        return scenarioInfo->GetScenarioStartDateTime();
    const GameSettings* settings = findGameSettings();
    return settings ? settings->DefaultScenarioStartDate : FallbackStartDate;
}

void WorldBase::RefreshElapsedGameWorldDays() {
    elapsedGameDays = GetGameWorldElapsedDays();
}

// ---- Factions and traders ----

void WorldBase::grantFactionIncome() {
    for (const Ref<Faction>& faction : std::vector(engine->Factions)) {
        const FactionAISettings* settings = faction ? faction->AISettings.Get() : nullptr;
        if (!settings || !faction->GetFactionAI())
            continue;
        const int income = settings->DailyIncome;
        if (income <= 0 || faction->GetCredits() > MaxCreditsForDailyIncome)
            continue;
        faction->ApplyTransaction(income, FactionTransactionType::Gift, nullptr, nullptr, nullptr, nullptr);
    }
}

void WorldBase::CacheAllFactionValidTraders() {
    if (!engine)
        return;
    for (const Ref<Faction>& faction : std::vector(engine->Factions))
        if (faction)
            FactionValidTradeTargetsController::Populate(*faction);
}

void WorldBase::CacheAllTraderBoughtCargoTypes() {
    if (!engine)
        return;
    // A copy: a trader's pricing never adds traders, but the walk must not depend on that.
    const std::vector<Ref<CargoTrader>> traders = engine->Traders;
    for (const Ref<CargoTrader>& trader : traders)
        if (trader)
            trader->CacheCargoTypesIfNeeded();
}

void WorldBase::ValidateTraderPrices() {
    if (!engine)
        return;
    const CargoTraderPriceValidator validator;
    const std::vector<Ref<CargoTrader>> traders = engine->Traders;
    for (const Ref<CargoTrader>& trader : traders)
        if (trader)
            validator.Validate(*trader);
}

void WorldBase::NameFactions(const std::vector<Ref<Faction>>& factions) {
    for (const Ref<Faction>& faction : factions)
        if (faction)
            NameFactionIfNeeded(*faction);
}

void WorldBase::NameFactionIfNeeded(Faction& faction) {
    if (faction.IsPlayerFaction() || !faction.Name.empty())
        return;
    FactionSpawner::AssignFactionName(faction);
}

void WorldBase::DestroyPlayerEnemies() {
    const Ref<GamePlayer> player = engine->GetLocalPlayer();
    const Ref<Faction> playerFaction = player ? player->GetFaction() : nullptr;
    if (!playerFaction)
        return;
    for (const Ref<Faction>& faction : std::vector(engine->Factions)) {
        if (!faction || !faction->IsHostileTo(playerFaction.Get()))
            continue;
        for (const Ref<Unit>& unit : std::vector(faction->GetUnits()))
            if (unit && unit->GetGameObject().IsActiveInHierarchy() && unit->GetDestructable())
                unit->GetDestructable()->Kill();
    }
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
    auto data = std::make_shared<ScenarioLoadData>();
    data->scenarioInfo = scenarioInfo;
    return data;
}

void WorldBase::OnInit() {
    if (!engine->GetPlayerUnit())
        return;
    SetObjectiveState(ScenarioState::Intro);
    engine->StartCinematicOnPlayerUnit();
}

void WorldBase::OnAwake() {}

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

bool WorldBase::requestRespawn(Unit*) {
    Log::Info("Request respawn...");
    // TODO(savegame): when CanLoadLastSave and SaveGameUtilities::TryLoadLastSavedGame() starts loading the latest
    // loadable save (which also ends this engine), return true
    Log::Info("Engine requested respawn but I'm quitting to main menu");
    return false;
}

void WorldBase::OnLocalPlayerKilled() {
    if (objectiveState != ScenarioState::Intro && objectiveState != ScenarioState::Playing)
        return;
    scenarioSuccess = false;
    OnScenarioCompleted();
}

void WorldBase::OnScenarioCompleted() {
    SetObjectiveState(ScenarioState::Complete);
    if (HudQuickMsg* quickMsg = findQuickMsg()) {
        quickMsg->SetVisible(false);
        quickMsg->ClearMessages();
    }
    if (const Ref<Unit> playerUnit = engine->GetPlayerUnit()) {
        if (playerUnit->GetDestructable())
            playerUnit->GetDestructable()->AllowDestruction = false;
        if (playerUnit->GetComponents())
            playerUnit->GetComponents()->RemovePilotControl();
    }

    GameController* controller = GameController::GetInstance().Get();
    if (controller && scenarioInfo && controller->LastAttemptedScenario == scenarioInfo)
        controller->LastAttemptedScenarionCompleted = scenarioSuccess;
    if (scenarioSuccess) {
        engine->StartCustomMessageCinematic("");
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
    for (const Ref<Faction>& faction : std::vector<Ref<Faction>>(engine->Factions))
        if (faction)
            if (const Ref<FactionSetup> setup = faction->GetComponent<FactionSetup>())
                setup->ApplyAttitudes();
}

void WorldBase::OnLoadGame() {}

Ref<GamePlayer> WorldBase::respawnPlayer() {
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
