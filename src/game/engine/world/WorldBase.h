#pragma once

#include "game/engine/world/ScenarioState.h"
#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/core/OrderedMap.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gatewake {

class DialogBase;
class DialogStage;
class EngineWQD;
class Faction;
class FactionSpawner;
class GamePlayer;
class GameSettings;
class HudQuickMsg;
class MessageTemplate;
class Mission;
class MissionObjective;
class ScenarioInfo;
class Sector;
class TriggerGroup;
class Unit;
class WorldPlayerPermissions;
class WorldSeeder;
struct ScenarioLoadData;

/// The world of a scenario's scene, base of every game mode's world. Once the engine, its HUD and the game controller
/// exist it starts the game exactly once, a new one or a saved one, and then runs the scenario: daily faction income
/// and mission checks while playing, the delay once the outcome is decided, the end screen's choices. It also indexes
/// the scenario's scripted content by id.
class WorldBase : public Component {
public:
    /// Factions holding more credits than this get no daily income.
    static constexpr std::int64_t MaxCreditsForDailyIncome = 4999999;
    /// Seconds of the game world's calendar in one of its days.
    static constexpr double GameWorldSecondsPerDay = 86400;
    /// Real seconds before a mission's result shows.
    static constexpr float MissionMessageDelay = 2;
    static constexpr int MissionCacheCapacity = 3;
    /// The end screen's reasons for a lost scenario.
    static constexpr std::string_view PlayerKilledReason = "Your ship was destroyed";
    static constexpr std::string_view MissionFailedReason = "The mission failed";

    /// Filled by the scenario loader before the world scene loads; emptied when the world has initialised. Reset
    /// between games.
    static inline std::shared_ptr<ScenarioLoadData> LoadData;

    /// Raised once, at the end of a new game's set-up; never for a loaded game.
    Event<WorldBase&> NewGame;
    /// Raised on every start, new or loaded, after `OnInit`.
    Event<WorldBase&> Initialised;

    void Describe(Fields& fields) override;

    // ---- Scene content ----

    /// Replaced by the load data's scenario when there is one.
    Ref<ScenarioInfo> scenarioInfo;
    /// Made active on a new game when no initial player is given.
    Ref<Sector> InitialScene;
    /// A ready-made local player, which becomes the engine's on a new game.
    Ref<GamePlayer> InitialPlayer;
    /// What a respawned player is made from.
    Ref<GamePlayer> PlayerPrefab;
    Ref<Faction> PlayerFaction;
    int RespawnCredits = 10000;
    /// Holds the sectors, factions, units and other objects of a new game; destroyed on a load.
    Ref<GameObject> NewGameRoot;
    /// Where factions made during play are placed.
    Ref<GameObject> FactionsRoot;
    Ref<WorldSeeder> Seeder;
    Ref<FactionSpawner> factionSpawner;
    /// Seconds of game time.
    float CheckObjectivesCompleteInterval = 2;
    /// Complete the scenario as won once no mission is left unfinished.
    bool CompleteWhenNoObjectivesLeft = false;
    /// Seconds of game time between deciding the scenario and completing it.
    float CompletionInterval = 5;
    /// Set when this game was loaded from a save and whenever it is saved: a respawn may reload the latest save.
    bool CanLoadLastSave = false;
    /// Manual saves made in this game.
    int SaveGameCount = 0;
    /// Of a world that sets none, and where there is no world.
    static constexpr float DefaultGateDistance = 3000;
    /// The base distance of the jump gates from a sector's centre.
    float GateDistance = DefaultGateDistance;

    // Switches for the rest of the game.
    bool AllowFactionStationBuild = true;
    bool AllowFactionShipsBuild = true;
    bool AllowFactionRetire = true;
    bool AITradePurchaseRequiresCredits = true;
    float AIRequisitionPointMultiplier = 1;
    bool GenerateUnitLoot = true;
    float ShipDropCargoProbability = 0.25f;
    float ShipLootProbability = 0.25f;
    bool PlayerIgnoreScanRange = false;
    bool StartAsPilotIfPossible = true;
    bool UsePilotNamesAsDesignations = true;
    bool UseScenarioMusic = true;

    // ---- State ----

    Ref<EngineWQD> GetEngine() const { return engine; }
    /// The scene's permissions, or the game settings' default ones.
    Ref<WorldPlayerPermissions> GetPermissions() const;
    ScenarioState GetObjectiveState() const { return objectiveState; }
    /// Calls `OnStateChanged` on a real change only.
    void SetObjectiveState(ScenarioState state);
    bool GetScenarioSuccess() const { return scenarioSuccess; }
    /// Why the scenario ended, as the end screen tells it; empty when the game has no more to say than the outcome.
    const std::string& GetScenarioOutcomeReason() const { return scenarioOutcomeReason; }
    /// The engine and the trigger groups do nothing until this holds. Never after a failed start.
    bool HasInitialised() const { return hasInitialised; }
    /// Nothing simulates or saves in a world whose start failed.
    bool HasFailedToStart() const { return startFailed; }
    /// What this world started from; a retry loads it again.
    std::shared_ptr<ScenarioLoadData> GetLastLoadedData() const { return lastLoadedData; }

    /// Whether the player may dock and the player unit may be destroyed.
    void SetPlayingScenario(bool playing);
    void ForceWin();
    void ForceFail();
    /// Stores the outcome and its reason and starts the completion delay, whatever the state.
    void OnScenarioCompleting(bool success, std::string reason = {});
    void NotifyLocalPlayerKilled();
    /// The end screen's continue (true) and quit (false).
    void NotifyPlayerRequireExit(bool continueScenario);
    void NotifyPlayerRequireRetry();
    Ref<GamePlayer> RespawnPlayer();

    // ---- Missions ----

    /// The engine's missions whose objects are active.
    int GetActiveMissionCount() const;
    bool HasIncompleteMissions() const;
    /// The mission check, every `CheckObjectivesCompleteInterval` while playing.
    void UpdateActiveMissions();
    virtual bool CanCompleteMission(Mission& mission);
    virtual void OnMissionObjectiveComplete(Mission& mission, MissionObjective& objective, bool success);
    /// Pays the reward on every success; only the message depends on the switches.
    virtual void OnMissionComplete(Mission& mission, bool success);
    /// The quick message for an objective's result; note the two spaces of a failure with a title.
    static std::string GetObjectiveResultMessage(bool success, const std::string& title);
    static std::string GetMissionResultMessage(bool success, const std::string& title);
    /// The end screen's reason when the scenario's primary mission of that title has failed.
    static std::string GetMissionFailedReason(const std::string& title);

    // ---- Scripted content by id ----

    Ref<MessageTemplate> GetMessageDataById(int id) const;
    Ref<DialogStage> GetDialogStageById(int id) const;
    Ref<DialogBase> GetDialogById(int id) const;
    const OrderedMap<int, Ref<TriggerGroup>>& GetTriggerGroupsById() const { return triggerGroupsById; }
    const OrderedMap<int, Ref<DialogBase>>& GetDialogsById() const { return dialogsById; }

    // ---- Calendar ----

    /// Whole days, truncated.
    int GetGameWorldElapsedDays() const;
    /// Rounded up: day 1 during the first day, 0 only at the very start.
    int GetGameWorldDay() const;
    DateTime GetGameWorldDateTime() const;
    DateTime GetGameWorldDateTime(double gameWorldElapsedSeconds) const;
    /// The scenario's start, or the game settings' default date without a scenario.
    DateTime GetGameWorldStartDate() const;
    void RefreshElapsedGameWorldDays();

    // ---- Factions and traders ----

    void CacheAllFactionValidTraders();
    void CacheAllTraderBoughtCargoTypes();
    /// A maintenance hook.
    void ValidateTraderPrices();
    void NameFactions(const std::vector<Ref<Faction>>& factions);
    /// Names a faction that is not the player's and has no name.
    static void NameFactionIfNeeded(Faction& faction);
    /// Kills every destructible unit in the scene of every faction hostile to the player's; no caller in the game.
    void DestroyPlayerEnemies();

protected:
    // The virtual operations, in the order that the game modes rely on.
    virtual std::shared_ptr<ScenarioLoadData> CreateDefaultLoadData();
    virtual void OnInit();
    virtual void OnAwake();
    virtual void OnUnitDestroyed(Unit& unit);
    virtual void OnUnitKilled(Unit& unit, Faction* attackerFaction);
    virtual void SeedWorldOnNewGame();
    virtual void OnNewGame();
    /// True when the latest save has started loading, which also ends this world.
    virtual bool requestRespawn(Unit* playerUnit);
    virtual void OnLocalPlayerKilled();
    virtual void OnScenarioCompleted();
    /// The per-frame hook of derived worlds, once initialised.
    virtual void update();
    virtual void ApplyFactionSetupOnNewGame();
    virtual void OnLoadGame();
    virtual Ref<GamePlayer> respawnPlayer();
    virtual void OnStateChanged(ScenarioState oldState);
    virtual void ExitScenario();

    /// Sets up a new game from the objects under `NewGameRoot`.
    void OnNewGameStarting();
    void InitNewGameObjects();

private:
    static GameSettings* findGameSettings();
    static HudQuickMsg* findQuickMsg();
    static void clearAndShowQuickMessages();

    void Awake() override;
    void Update() override;

    void init();
    void findMessageTemplates();
    void findTriggerGroups();
    void findDialogStages();
    void findDialogs();
    void takeLoadData();
    /// True for a new game.
    bool startGame();
    void loadGame();
    /// Replaces an old scenario reference that a save of the earlier scenario may hold.
    void correctOldScenarioReference();
    /// Shows "Failed to start game"; dismissing it quits to the main menu.
    void reportStartFailure(const std::exception& failure);
    /// Everything of the scene and of the half-read game stops where it is, this frame included, until the main menu
    /// replaces it: a universe that was never whole would only report what it lacks.
    void switchOffHalfMadeGame();
    /// The steps common to a new and a loaded game.
    void finishStart(bool isNewGame);
    void initSectorObjects(Sector& sector);
    void initNewGameUnit(Unit& unit);
    void setInitialScene();
    void nameUnnamedPersons();
    void giveMissionsOwnerFaction();
    void detachNewGameObjects();
    void startAsPilotIfPossible();
    void addNeutralitySyncerToLocalFaction();
    void initFactions();
    void discoverUnitsInScanRange();
    void grantFactionIncome();
    /// "Mission Complete" or "Mission Failed", with the title, after the mission message delay.
    void showMissionResult(Mission& mission, bool success);

    void onEngineUnitKilled(EngineWQD& engine, Unit& unit, Ref<Unit> attackingUnit, Ref<Faction> attackerFaction);
    void onEngineUnitDestroyed(EngineWQD& engine, Unit& unit);

    /// A working list for the mission check. Reset between games.
    static inline std::vector<Ref<Mission>> missionCache;

    Ref<EngineWQD> engine;
    Ref<WorldPlayerPermissions> permissions;
    /// Game clock.
    double completionTime = 0;
    /// Game clock.
    double nextCheckObjectives = 0;
    ScenarioState objectiveState = ScenarioState::Intro;
    bool scenarioSuccess = false;
    std::string scenarioOutcomeReason;
    /// Whole game-world days already paid out as income.
    int elapsedGameDays = 0;
    bool hasInitialised = false;
    bool startFailed = false;
    std::shared_ptr<ScenarioLoadData> lastLoadedData;
    OrderedMap<int, Ref<MessageTemplate>> messageTemplatesById;
    OrderedMap<int, Ref<TriggerGroup>> triggerGroupsById;
    OrderedMap<int, Ref<DialogStage>> dialogStagesById;
    OrderedMap<int, Ref<DialogBase>> dialogsById;
};

} // namespace gatewake
