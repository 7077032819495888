#pragma once

#include "game/economy/trade/TradeType.h"
#include "game/engine/core/JumpGateEntryData.h"
#include "game/engine/core/RestoreTractorBeamArgs.h"
#include "game/factions/FactionTransactionType.h"
#include "game/factions/FactionType.h"
#include "game/universe/unitclasses/StationPurpose.h"
#include "game/universe/unitclasses/UnitType.h"
#include "platform/core/Color.h"
#include "platform/core/Event.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Quat.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"
#include "platform/scene/KeptFinds.h"
#include "platform/scene/Routine.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gatewake {

class AIGroup;
class AIGroupSpawner;
class AIObjective;
class AIPatrolPath;
class AIUnitController;
class ActiveSectorData;
class AnimatedUnitExplosion;
class AudioClip;
class AudioSource;
class CameraSpectator;
class CreditsAnimation;
class CargoBayItem;
class CargoClass;
class CargoFactoryProfile;
class CargoTrader;
class CharacterNameSettings;
class CharacterNames;
class Collider;
class CompatibleComponentsCacher;
class ComponentBayType;
class ComponentClass;
class ComponentType;
class CurrentUnitChanger;
class CustomParticles;
class DebrisSimple;
class DebugSettings;
class DialogController;
class DialogEvent;
class DialogEventHandler;
class DialogProfile;
class DockAmbientSoundPlayer;
class DockUI;
class DynamicCommsWelcomeMessageCalculator;
class EngineAmbientSoundManager;
class EngineDialogEvents;
class EngineEconomySettings;
class EnginePooler;
class EngineResources;
class EngineStats;
class Faction;
class FactionBountyItem;
class FactionNames;
class FactionTypeInfo;
class GamePlayer;
class GameSettings;
class GroupRecentAttacksLog;
class HudScreen;
class IntroCinematic;
class JumpGate;
class MainCamera;
class MissileLockController;
class Mission;
class MissionData;
class MissionManager;
class MissionSpec;
class PassengerGroup;
class PathFinder;
class PerformanceSettings;
class Person;
class PlayerAutopilotCachedGroupController;
class PlayerConditionRenderer;
class PlayerFleetController;
class PlayerWaypointController;
class RecentAttacksLog;
class Sector;
class SectorNamer;
class ShieldHitRenderer;
class ShipNames;
class SpeechRequest;
class StaticReset;
class StationBuildDistanceValidator;
class StationDistanceCalculator;
class Texture;
class TradeRouteCalculator;
class TurretControllerSpawner;
class Unit;
class UnitClass;
class UnitComponentHolder;
class UnitHangarBay;
class UnitSpectator;
class WorldBase;
class WormholeAnimator;
struct DestroyedUnitArgs;
struct SceneLoad;

/// Where a wanted pilot was last seen, as the bounty index remembers it.
struct BountyPilotLastKnownPosition {
    Ref<Sector> sector;
    Vec3 Position;
};

/// The engine of a running world scene: the world's definitions, the registries of live objects by id, the frame
/// loop that advances the sectors the player is not in, the game-wide events, the pools, and the player's side of
/// the game (active sector, unit, cameras, gates, cinematics, trades, notices, bounties, autosaves).
class EngineWQD : public Component {
public:
    static constexpr double GateEntryCoolDownTime = 3.0;
    static constexpr int UnitShieldPoints = 6;
    static constexpr float DegreesPerShieldPoint = 60.0f;
    static constexpr int ColliderCacheSize = 500;
    /// Idle copies made of every pooled template at start-up.
    static constexpr int PoolInstancesAtStart = 3;
    /// Game seconds after a wormhole exit before the tractor beam grabs its target again.
    static constexpr double TractorRestoreDelay = 0.5;
    static constexpr float DefaultCustomMessageDuration = 10;
    /// Real seconds the current screen must have stood before a scripted dialog may open.
    static constexpr double MinRealTimeSinceScreenChangeForDialog = 2;
    /// Real seconds before the notice of a bounty on the player shows.
    static constexpr float BountyOnPlayerMessageDelay = 2;
    /// Save numbers in a file name are padded with zeros to this many digits.
    static constexpr int SaveNumberDigits = 3;
    /// Longest pilot name that goes into a file name, in bytes.
    static constexpr int MaxPilotNameInFileName = 64;
    /// Initial capacity of a unit index list, and of the ships-by-faction-type and offers-at-unit lists.
    static constexpr int UnitIndexCapacity = 100;
    static constexpr int ShipsByFactionTypeCapacity = 20;
    static constexpr int MissionSpecsAtUnitCapacity = 8;

    /// False until the world has finished initialising, and again once the engine is gone. Reset between games.
    static inline bool LoadedAndReady = false;
    /// Shared by every non-allocating overlap query; valid only until the next query. Reset between games.
    static inline std::array<Ref<Collider>, ColliderCacheSize> ColliderCache{};

    /// The engine of the running world scene, or none outside one.
    static Ref<EngineWQD> GetInstance() { return instance; }

    EngineWQD();

    void Describe(Fields& fields) override;

    // ---- Sub-components and data that the world scene sets ----

    Ref<EnginePooler> Pooler;
    Ref<EngineResources> engineResources;
    Ref<CompatibleComponentsCacher> CompatibleComponentCacher;
    Ref<EngineStats> Stats;
    Ref<TurretControllerSpawner> turretControllerSpawner;
    Ref<CurrentUnitChanger> UnitChanger;
    Ref<PlayerFleetController> FleetController;
    Ref<PlayerAutopilotCachedGroupController> playerAutopilotCachedGroupController;
    Ref<PathFinder> pathFinder;
    Ref<StationDistanceCalculator> DistanceCalculator;
    Ref<StationBuildDistanceValidator> stationBuildDistanceValidator;
    Ref<PlayerWaypointController> WaypointController;
    Ref<EngineEconomySettings> EconomySettings;
    Ref<TradeRouteCalculator> tradeRouteCalculator;
    Ref<EngineDialogEvents> DialogEvents;
    Ref<DynamicCommsWelcomeMessageCalculator> dynamicCommsWelcomeMessageCalculator;
    Ref<RecentAttacksLog> recentAttacksLog;
    Ref<GroupRecentAttacksLog> groupRecentAttacksLog;
    Ref<CharacterNames> characterNames;
    Ref<CharacterNameSettings> characterNameSettings;
    Ref<ShipNames> shipNames;
    Ref<SectorNamer> UniverseSceneNamer;
    Ref<FactionNames> factionNames;
    Ref<EngineAmbientSoundManager> AmbientSoundManager;
    Ref<DockAmbientSoundPlayer> AmbientSoundPlayer;
    Ref<ShieldHitRenderer> shieldHitRenderer;
    Ref<UnitSpectator> unitSpectator;
    Ref<PlayerConditionRenderer> ShieldNHullRenderer;

    /// Its object also carries a `Person`.
    Ref<AIUnitController> TurretControllerPrefab;
    Ref<AIGroup> TurretGroupPrefab;
    Ref<AIGroup> GenericGroupPrefab;
    Ref<AIUnitController> GenericPilotPrefab;
    Ref<AIUnitController> AggressorPilotPrefab;
    Ref<AIGroup> WingmenGroupTemplate;
    Ref<AIUnitController> WingmenPilotTemplate;
    Ref<GameObject> CargoContainerPrefab;
    /// A full-screen fade that plays by itself and is gone afterwards; may be none.
    Ref<GameObject> IntroFaderPrefab;
    Ref<GameObject> MissionCompleteTransitionFaderPrefab;
    Ref<GameObject> SceneTransitionFaderPrefab;
    /// Carries a `WormholeAnimator` whose mover runs in real time, as time stands still during the jump.
    Ref<WormholeAnimator> WormholeAnimationPrefab;

    Ref<AudioSource> JumpGateEnterAudioSourcePrefab;
    Ref<AudioSource> JumpGateExitAudioSourcePrefab;
    Ref<AudioSource> EjectCargoAudioSourcePrefab;
    Ref<AudioSource> CargoCollectAudioSource;
    Ref<AudioSource> MessageReceivedAudioSource;
    Ref<AudioSource> DefaultCloakAudioSource;
    Ref<AudioSource> DefaultDecloakAudioSource;
    Ref<AudioSource> DefaultHullHitAudioSource;
    Ref<AudioSource> DefaultShieldDownAudioSource;
    Ref<AudioSource> DefaultShieldHitAudioSource;
    Ref<AudioSource> DefaultShieldUpAudioSource;
    Ref<AudioClip> EnterShipAudioClip;
    Ref<AudioClip> BuySellAudioClip;
    /// The credits counter that the interface shows, on the engine's own object.
    Ref<gatewake::CreditsAnimation> creditsAnimation;
    /// Music resource names (under "Audio/AudioSources/").
    std::vector<std::string> CombatAudioSourceNames;
    std::vector<std::string> JukeboxAudioSourceNames;
    std::vector<std::string> WinAudioSourceNames;
    std::vector<std::string> LoseAudioSourceNames;
    bool UnitAmbientSoundsEnabled = true;

    std::vector<Ref<UnitClass>> DebrisUnitClasses;
    Ref<CargoClass> ScrapMetalCargoClass;

    bool AllowPlayerDock = true;
    /// Seconds.
    float IntroAnimationDuration = 5.0f;
    std::string MenuSceneName = "menu_scene";
    Vec3 ShieldNHullOffset{0, 0, -1.2};

    // ---- Display colours ----

    Color DiscoveredSectorColor = Color::White;
    Color CustomPathColor = Color::White;
    Color MissionPathColor = Color::White;
    Color UndiscoveredSectorColor = Color::Grey;
    Color CreditsNeutralColor = Color::Grey;
    Color NeutralPriceLabelColor = Color::Grey;
    Color TextWarningColor{1, 0.9215686f, 0.01568628f, 1};
    Color CreditsUpColor = Color::Green;
    Color AlliedColor = Color::Green;
    Color CreditsDownColor = Color::Red;
    Color HostilityColor = Color::Red;
    Color OwnedColor = Color::Blue;
    Color NoShieldColor = Color::Black;
    /// Gradients: shield and hull from healthy to failing, price from good to bad, attitude from hostile to friendly.
    std::vector<Color> AttitudeColors;
    std::vector<Color> HullColors;
    std::vector<Color> PriceColors;
    std::vector<Color> ShieldColors;

    int WrapShieldIndex(int index) const;
    Color GetUnitShieldColor(const Unit& unit, int shieldIndex) const;
    Color GetUnitShieldColor(const UnitComponentHolder& holder, int shieldIndex) const;
    Color GetUnitHullColor(const Unit& unit) const;
    Color GetHullColor(float healthNormalized) const;
    Color GetPriceColor(TradeType tradeType, const CargoClass& cargoClass, float price) const;
    Color GetFactionHostilityColor(const Faction* faction1, const Faction* faction2) const;
    Color GetPilotHostilityColor(const Person* pilot, const Person* pilot2) const;
    /// 0 is the hostile end of `AttitudeColors`, 1 the friendly end.
    Color GetFactionHostilityColor(float attitude) const;
    Color GetAttitudeNeutralColor() const;

    // ---- Game-wide events (raised synchronously; the engine comes first) ----

    Event<EngineWQD&, Unit&> UnitInitialised;
    /// Sender, the player's faction, the attacking faction and unit, the damage.
    Event<EngineWQD&, Ref<Faction>, Ref<Faction>, Ref<Unit>, float> LocalPlayerFactionReceivedDamage;
    Event<EngineWQD&> MissionsChanged;
    /// Engine, the unit, the attacking unit, the attacker's faction.
    Event<EngineWQD&, Unit&, Ref<Unit>, Ref<Faction>> UnitKilled;
    Event<EngineWQD&, Unit&> UnitDestroyed;
    /// Engine, the unit, the attacking unit, the attacker's faction.
    Event<EngineWQD&, Unit&, Ref<Unit>, Ref<Faction>> UnitAttacked;
    Event<EngineWQD&, Unit&> UnitConstructed;
    /// Engine, the unit, the bay it left, the bay it entered.
    Event<EngineWQD&, Unit&, Ref<UnitHangarBay>, Ref<UnitHangarBay>> UnitHangarChanged;
    Event<EngineWQD&, Unit&> PlayerUnitDestroyed;
    /// Raised before `LoadedAndReady` is set.
    Event<EngineWQD&> WorldLoaded;
    /// Sender and the unit the player was in before.
    Event<EngineWQD&, Ref<Unit>> PlayerUnitChanged;
    /// Sender and the sector that was active before.
    Event<EngineWQD&, Ref<Sector>> SectorChanged;
    Event<EngineWQD&> CameraMoved;

    // ---- Start-up and world data ----

    /// The world calls this once, as the last step of its initialisation.
    void NotifyWorldLoadedAndReady();
    /// Set by the world when it initialises.
    Ref<WorldBase> world;
    /// The game controller's; it must exist.
    GameSettings& GetGameSettings() const;
    PerformanceSettings& GetPerformanceSettings() const;
    DebugSettings& GetDebugSettings() const;
    /// The comms dialog screen, bound when it has loaded.
    Ref<DialogController> dialogController;
    /// The registry of missile locks, made with the engine.
    std::shared_ptr<MissileLockController> missileLockController;
    Ref<EngineResources> GetEngineResources() const { return engineResources; }
    void ApplyAllPlayerPrefs();
    void ApplyHudPlayerPrefs();

    Ref<CargoClass> GetCargoClassById(int id) const;
    Ref<ComponentClass> GetComponentClassById(int id) const;
    Ref<UnitClass> GetUnitClassById(int id) const;
    Ref<DialogProfile> GetDialogProfileById(int id) const;
    Ref<MissionData> GetMissionDataById(int id) const;
    /// A faction template, not a live faction.
    Ref<Faction> GetFactionPrefabById(int id) const;
    /// In load order, duplicates included.
    const std::vector<Ref<CargoClass>>& GetCargoClasses() const { return cargoClasses; }
    std::vector<Ref<UnitClass>> GetUnitClasses() const;
    std::vector<Ref<MissionData>> GetMissionDatas() const;
    const std::vector<Ref<ComponentBayType>>& GetComponentBayTypes() const { return componentBayTypes; }
    const std::vector<Ref<FactionTypeInfo>>& GetFactionTypes() const { return factionTypes; }
    std::vector<Ref<ComponentClass>> ComponentClasses;
    std::vector<Ref<ComponentType>> ComponentsTypes;

    static Ref<GameObject> LoadActiveUnit(std::string_view className);
    static Ref<GameObject> LoadActiveUnitClass(std::string_view className);
    static Ref<UnitClass> LoadUnitClass(std::string_view className);
    static Ref<Faction> LoadFaction(std::string_view name);
    static Ref<Person> LoadPerson(std::string_view name);
    static Ref<AIGroup> LoadAIGroup(std::string_view name);
    static std::vector<Ref<Sector>> LoadScenes();
    static std::vector<Ref<UnitClass>> LoadUnitClasses();
    static std::vector<Ref<Faction>> LoadFactions();
    static std::vector<Ref<FactionTypeInfo>> LoadFactionTypes();
    static std::vector<Ref<CargoClass>> LoadCargoClasses();
    static std::vector<Ref<ComponentClass>> LoadComponentClasses();
    static std::vector<Ref<CargoFactoryProfile>> LoadCargoFactoryProfiles();

    // ---- Registries ----
    // Objects register themselves when their engine is set. A register ignores an id already held; a deregister
    // removes an entry only when it holds this very object, so that a refused duplicate cannot evict the first holder.

    void RegisterUnit(Unit& unit);
    void DeregisterUnit(Unit& unit);
    void RegisterSector(Sector& sector);
    void DeregisterSector(Sector& sector);
    void RegisterFaction(Faction& faction);
    void DeregisterFaction(Faction& faction);
    void RegisterAIGroup(AIGroup& group);
    void DeregisterAIGroup(AIGroup& group);
    void RegisterAIObjective(AIObjective& objective);
    void DeregisterAIObjective(AIObjective& objective);
    void RegisterPerson(Person& person);
    void DeregisterPerson(Person& person);
    void RegisterMission(Mission& mission);
    void DeregisterMission(Mission& mission);
    void RegisterMissionSpec(MissionSpec& spec);
    void DeregisterMissionSpec(MissionSpec& spec);
    void RegisterMissionSpecAtUnit(Unit& unit, MissionSpec& spec);
    void DeregisterMissionSpecFromUnit(Unit& unit, MissionSpec& spec);
    void RegisterPassengerGroup(PassengerGroup& group);
    void DeregisterPassengerGroup(PassengerGroup& group);
    void RegisterPath(AIPatrolPath& path);
    void DeregisterPath(AIPatrolPath& path);
    /// A ship is listed at most once.
    void AddUnitToShipsByFactionType(Unit& unit);
    void RemoveUnitFromShipsByFactionType(Unit& unit);

    Ref<Unit> GetUnitByid(int id) const;
    Ref<Sector> GetSectorById(int id) const;
    Ref<Faction> GetFactionByid(int id) const;
    Ref<AIGroup> GetAIGroupByid(int id) const;
    Ref<AIObjective> GetAIObjectiveById(int id) const;
    Ref<Person> GetPersonById(int id) const;
    Ref<Mission> GetMissionByid(int id) const;
    Ref<MissionSpec> GetMissionSpecByid(int id) const;
    Ref<PassengerGroup> GetPassengerGroupByid(int id) const;
    Ref<AIPatrolPath> GetPatrolPathByid(int id) const;

    /// In registration order.
    const std::vector<Ref<Unit>>& GetUnits() const { return units; }
    const std::vector<Ref<Sector>>& GetSectors() const { return sectors; }
    const std::vector<Ref<Unit>>& GetStations() const { return stations; }
    std::vector<Ref<Person>> GetPeople() const;
    std::vector<Ref<Mission>> GetMissions() const;
    std::vector<Ref<MissionSpec>> GetMissionSpecs() const;
    std::vector<Ref<PassengerGroup>> GetPassengerGroups() const;
    std::vector<Ref<AIPatrolPath>> GetPatrolPaths() const;
    /// Live factions, in registration order.
    std::vector<Ref<Faction>> Factions;
    std::vector<Ref<AIGroup>> AIGroups;
    /// Each trader adds itself when it initialises and removes itself when destroyed.
    std::vector<Ref<CargoTrader>> Traders;
    /// Each spawner adds itself when it initialises and removes itself when destroyed.
    std::vector<Ref<AIGroupSpawner>> GroupSpawners;

    /// The live list, or null.
    const std::vector<Ref<MissionSpec>>* GetMissionSpecsAtUnit(const Unit* unit) const;
    int GetCountOfUnitType(UnitType type) const;
    int GetNonPlayerShipCount() const;
    /// The live list, or null.
    const std::vector<Ref<Unit>>* GetUnitsByClass(const UnitClass* unitClass) const;
    /// Drops the entries of destroyed units first.
    int GetCountOfUnitClass(const UnitClass* unitClass);
    /// Matched by whole value: a class with two purposes is listed under their sum only. The live list, or null.
    const std::vector<Ref<Unit>>* GetUnitsbyStationPurpose(StationPurpose purpose) const;
    /// Matched by whole value. The live list, or null.
    const std::vector<Ref<Unit>>* GetShipsByFactionType(FactionType type) const;
    int GetShipCountByFactionType(FactionType type) const;
    int GetAIShipCap() const;
    int GetFactionTypeShipCap(const FactionTypeInfo& info) const;
    /// In every cargo bay and loose pod of the universe.
    int GetCargoCount(const CargoClass& cargoClass) const;

    // ---- Clocks and the frame loop ----

    /// Scaled game seconds since the scenario began; advanced once the world has initialised, and saved.
    double ScenarioElapsedTime = 0;
    /// Seconds of the game world's calendar.
    double GetGameWorldElapsedTime() const;
    /// Scaled seconds of uninterrupted piloting; 0 while the player is not piloting.
    float ElapsedTimeAsPilot = 0;
    /// For save readers: sets the scenario clock and the time of the last autosave.
    void ChangeScenarioElapsedTime(double scenarioElapsedTime);
    /// Objects to tick this frame so that each is ticked about once per preferred interval; 1 to `count`.
    int GetInactiveUpdateCount(int count, float preferredTimeBetweenUpdates) const;
    int GetInactiveUnitUpdateCount() const;
    int GetInactiveGroupUpdateCount() const;
    virtual bool IsGroupNeedingDestruction(AIGroup& group);
    /// Pending after a wormhole exit while towing; none otherwise.
    std::optional<RestoreTractorBeamArgs> RestoreTractorBeam;

    // ---- Pools ----
    // Each returns none when the template has no pool.

    Ref<AudioSource> PlayPooledAudioSource(AudioSource& prefab, const Vec3& position);
    /// The copy of a particle effect template, placed and started.
    Ref<GameObject> PlayPooledParticleSystem(GameObject& prefab, const Vec3& position, const Quat& rotation);
    /// The copy of a trail template.
    Ref<GameObject> GetPooledTrailRenderer(GameObject& prefab);
    Ref<AnimatedUnitExplosion> PlayPooledAnimatedUnitExplosion(AnimatedUnitExplosion& prefab, Unit& unit);
    Ref<DebrisSimple> PlayPooledDebris(DebrisSimple& prefab, const Vec3& position);
    template <std::derived_from<Component> T>
    Ref<T> GetPooledObject(T& prefab);

    // ---- Active sector ----

    Ref<Sector> GetActiveSector() const { return activeSector; }
    /// The single switch of the active sector. Discards a sector scene that is pending or stale.
    void SetActiveSector(Ref<Sector> sector);
    /// A freshly loaded sector scene calls this when it first runs; one whose load was overtaken by another change of
    /// sector is destroyed instead, and false tells it not to apply its sky and light.
    bool RegisterActiveSectorData(ActiveSectorData& data);
    Ref<ActiveSectorData> GetActiveSectorData() const { return activeSectorData; }
    void RefreshSceneUnitsActive(Sector& sector);
    void SetCameraParticleSystemsActive(bool active);
    void SetAllScenesActive(bool active);
    void DeactivateInactiveScenes();
    static Ref<ActiveSectorData> LoadActiveScene(std::string_view name);
    static Ref<ActiveSectorData> LoadAndCreateActiveScene(std::string_view resourceName);
    static void LoadSky(std::string_view materialName);
    static Ref<Texture> LoadSceneTexture(const Sector& sector);
    static Ref<AudioSource> LoadMusicAudioSource(std::string_view name);
    Ref<Sector> GetLocalPlayerScene() const;
    Vec3 GetLocalPlayerPosition() const;

    // ---- Player, piloting, cameras and screens ----

    Ref<GamePlayer> GetLocalPlayer() const { return localPlayer; }
    /// The running engine's local player; none without an engine.
    static Ref<GamePlayer> FindLocalPlayer() { return instance ? instance->localPlayer : nullptr; }
    void SetLocalPlayer(Ref<GamePlayer> player);
    Ref<Faction> GetLocalFaction() const;
    Ref<Unit> GetPlayerUnit() const;
    Ref<Unit> GetLocalUnit() const { return GetPlayerUnit(); }
    Ref<Unit> GetPlayerRootUnit() const;
    bool IsPlayerPilot() const;
    bool IsPlayerPilotAndHudCurrentPanel() const;
    bool PlayerUnitAutoPilotEnabled() const;
    bool IsPlayerUnitOwnedByPlayer() const;
    bool IsPlayerRootUnitOwnedByPlayer() const;
    bool IsPlayerUnitDocked() const;
    bool AllowUiMessagesNavigation() const;

    Ref<HudScreen> GetHud() const { return hud; }
    /// Applies the HUD preferences to a different, non-empty HUD.
    void SetHud(Ref<HudScreen> newHud);
    /// The interface's registered dock screens unless the engine was given its own.
    Ref<DockUI> GetDockUI() const;
    Ref<MainCamera> GetMainCamera() const { return mainCamera; }
    Ref<CameraSpectator> GetCameraSpectator() const;

    void NotifyLocalPlayerChangedCurrentUnit(Ref<Unit> oldUnit);
    void NotifyLocalPlayerChangedPilotting(UnitComponentHolder* ship, bool isPilotting);
    void NotifyLocalPlayerKilled();
    void ChangePlayerUnit(Unit& unit);
    void PilotCurrentUnit();
    void SetUIFromPlayerStatus();
    void ShowHud();
    void ShowDockUI();
    void SetActiveSceneToPlayerUnit();

    void InitialiseCamerasForHud();
    void TrySetCameraSpectatorEnabled(bool enabled);
    void TrySetUnitSpectatorEnabled(bool enabled);
    void SnapUnitSpectatorToTarget();
    void CameraStartSpectateUnit(Unit* unit, bool allowFlyby, bool allowViewport, bool allowOrbit);
    void CameraStartOrbitUnit(Unit* unit);
    void CameraOrbitPlayerUnit();
    void MoveCamera(const Vec3& position);
    void OnCameraMoved();

    /// The time scale is exactly 0.
    bool IsPaused() const;
    /// Pausing sets the time scale to 0; resuming sets it to 1, not to what it was.
    void SetPaused(bool paused);
    void Pause();
    void Resume();
    /// Called every frame while the player holds the time-compression control.
    void AddPlayerTimeCompression();
    bool PlayerTimeCompression() const { return playerTimeCompression; }
    /// Whether the running engine's player has time compression in force; with no engine, no one has.
    static bool IsPlayerTimeCompressionInForce();
    /// Sets back the time scale that a pause found, and the player's time compression with it when it was in force
    /// then: the stopped time has cleared the compression, and a raised scale without it would never ease back.
    void RestoreTimeScale(float scale, bool timeCompression);
    /// The same on the running engine; with none, only the scale.
    static void RestoreTimeScaleOnEngine(float scale, bool timeCompression);

    void SetHudVisibility();
    bool ShouldHudBeVisible() const;

    void NotifyPlayerInCombat();
    bool PlayerInCombat() const { return playerInCombat; }
    void SetPlayerInCombat(bool inCombat);
    void SetPlayerCombatTimeout();
    void PlayChangeShipAudio();

    // ---- Jump gates ----

    /// A world exists and is playing.
    bool AllowPlayerEnterGate() const;
    bool IsShowingJumpGateAnimation() const { return wormholeTransitionInfo.has_value(); }
    /// Game clock, seconds.
    double NextAllowedPlayerGateEntry = 0;
    void StartJumpgateSceneTransition(Unit& unit, JumpGate& gateRequestor, Sector& targetScene);
    void NotifyUnitEnteringGate(JumpGate& gate, Sector& targetScene, const Vec3& targetPosition,
                                const Quat& targetRotation);
    /// 0 for the same sector, -1 when no route joins them.
    int GetSceneJumpCount(const Sector& a, const Sector& b);

    // ---- Cinematics ----

    Ref<IntroCinematic> GetIntroCinematicPlayer() const { return introCinematicPlayer; }
    /// Moves the subscription to the cinematic's end from the old screen to the new one.
    void SetIntroCinematicPlayer(Ref<IntroCinematic> player);
    void StartCinematic();
    void StartCinematicOnPlayerUnit();
    void StartCinematicOnUnit();
    void StartCustomMessageCinematic(std::string message, float duration = DefaultCustomMessageDuration);
    void StartCustomMessageCinematicWithMsgs(const std::vector<std::string>& messages, float duration);
    void CreateIntroFader();
    void PlayWinAudio();
    void PlayLoseAudio();
    void OnIntroCinematicFinished();

    // ---- Trades and cargo transfers (values are seen from the player: negative when the player pays) ----

    void RegisterPlayerTrade(Unit& tradeStation, float tradeValue, FactionTransactionType transactionType,
                             const CargoClass* relatedCargoClass, const UnitClass* relatedUnitClass);
    void RegisterTaxedPlayerTrade(Unit& tradeStation, float tradeValue, FactionTransactionType transactionType,
                                  const CargoClass* relatedCargoClass, const UnitClass* relatedUnitClass);
    void AddCreditsToPlayerFactionWithMsg(int credits, FactionTransactionType transactionType, Faction* otherFaction,
                                          Unit* location, const CargoClass* relatedCargoClass);
    void RaiseExchangedCreditsMessage(int credits);
    /// Returns the quantity that the cargo bay really gained (negative when it lost), which is what is announced.
    int TransferToPlayerCargoWithMsg(Unit& targetUnit, CargoClass& cargoClass, int quantity, bool ignoreCapacity);
    int TransferToPlayerCargoWithMsg(CargoClass& cargoClass, int quantity, bool ignoreCapacity);
    int TransferToPlayerCargoWithMsg(const CargoBayItem& item, bool ignoreCapacity);
    int TransferToPlayerCargoWithMsg(Unit& targetUnit, const CargoBayItem& item, bool ignoreCapacity);
    void ShowPlayerCargoTfrMsg(const CargoClass& cargoClass, int quantity);
    void HandleCargoTractoredByUnit(Faction* cargoOwnerFaction, const CargoClass& cargoClass, Unit& collectingUnit,
                                    int desiredQuantity, int transferredUnits);
    void UnloadPassengers(Unit& playerUnit, Unit& dock);
    void OnShipScanned(Unit& scannedShip, Unit& scanningShip);

    // ---- Unit notifications ----

    void OnUnitInitialised(Unit& unit);
    void NotifyUnitKilled(Unit& unit, Unit* attackingUnit, Faction* attackerFaction);
    void NotifyUnitDestroyed(Unit& unit);
    void NotifyPilotKilled(Person& pilot, Faction* attackerFaction);
    void NotifyUnitConstructed(Unit& unit);
    void NotifyUnitHangarBayChanged(Unit& unit, UnitHangarBay* oldBay, UnitHangarBay* newBay);
    void HandleUnitAttacked(Unit* unit, Faction* sourceFaction, Unit* sourceUnit);
    void NotifyLocalPlayerFactionReceivedDamage(Faction* sourceFaction, Unit* sourceUnit, float baseDamage);
    /// None when the chatter may not be shown now.
    Ref<SpeechRequest> RequestSpeech(Person& pilot, DialogEvent& dialogEvent, DialogEventHandler& eventHandler,
                                     float additionalDelay);
    void NotifyDialogEventMsgShown(const DialogEvent& dialogEvent);
    bool CanShowDialog() const;
    void OnPlayerUnitDocked(Unit& unit);
    void TryReplenishRootUnitMissions();
    Ref<MissionManager> GetMissionManager() const;
    void AbortInvalidMissions();
    void DestroyInvalidMissionSpecsAtUnit(Unit& unit);
    bool CanSendPlayNotificationForNewStation(const Unit& unit) const;
    bool ShouldSendPlayerNotificationForNewStation(const Unit& unit) const;
    void SendPlayerNotificationForNewStation(Unit& unit);

    // ---- Bounties ----

    void AddBountyOnPerson(Person& person, FactionBountyItem& item);
    void RemoveBounty(FactionBountyItem& item);
    void RemoveBountiesOnPerson(const Person& person);
    void RemoveBountiesOnPersonPlacedByFaction(const Person& person, const Faction& faction);
    bool HasPersonGotBounty(const Person& person) const;
    /// The live list, or null; walk a copy to remove while walking.
    const std::vector<Ref<FactionBountyItem>>* GetBountiesOnPerson(const Person& person) const;
    int GetBountyCountOnPilot(const Person& person) const;
    /// Credits, over the valid items only.
    int GetBountyValueOnPerson(const Person& person) const;
    void UpdateBountyLastKnownPosition(const Person& person);
    /// From the first item, in list order, that has both a sector and a position.
    std::optional<BountyPilotLastKnownPosition> GetBountyPilotLastKnownPosition(const Person& person) const;
    /// Grants the bounties on the pilot to the attacker's faction, then releases the rest.
    void ProcessBounties(Person& killedPilot, Faction* attackerFaction);
    void OnBountyPlacedOnPlayer(const Faction& faction, int bountyValue);

    // ---- Autosaves and file names ----

    /// Never once the local player has been killed, nor where the world forbids saving.
    void AutoSaveIfPossible();
    /// Scenario seconds.
    std::optional<double> TimeOfLastAutoSave;
    /// The base name of a manual save; the pilot's name is made safe for a file name.
    std::string GetSaveFileName(int globalSaveCount) const;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Start-up
    void init();
    void initialisePools();
    void loadWorldData();
    void LoadAllDialogProfiles();
    /// Loads the intro cinematic and the HUD without showing them, one after the other, each request waited on until
    /// it has a screen or has failed.
    Routine loadScreens();

    // Frame loop
    void easeTimeCompression();
    void updatePilotingTime();
    void cancelAutoPilotWhenNoOrder();
    void updatePlayerCombatTimeout();
    void restoreTractorBeam();
    void updateFactions();
    void updateInactiveUnits();
    void updateInactiveGroups();
    void updateInactiveGroupSpawners();
    void cleanupEmptyGroups();

    // Active sector
    /// Destroys the sector scene in use and any that is still on its way.
    void discardSectorScene();

    // Player
    void onLocalPlayerChanged(Ref<GamePlayer> oldPlayer);
    void onPlayerUnitKilled(Unit& unit, const DestroyedUnitArgs& args);
    void onPlayerUnitSectorChanged(Unit& unit, Sector* oldSector);
    void onWormholeAnimationFinished(WormholeAnimator& animator);
    /// Written only while verbose logging is on.
    void logVerbose(std::string_view message) const;
    /// The scene object of the main camera, or none.
    Ref<GameObject> getMainCameraObject() const;
    void hideHud();

    // Jump gates
    void exitWormhole();
    /// The player's tractor turret that holds a target it can pull through a gate, with that target.
    std::optional<RestoreTractorBeamArgs> findTractoredTargetForGate() const;

    // Cinematics
    void enqueueOpeningTexts();
    void playEndMusic(const std::vector<std::string>& trackNames);
    void onIntroCinematicFinished(IntroCinematic& cinematic);

    // Bounties
    /// The person is set and active in the game, and the source is set.
    static bool isBountyValid(const FactionBountyItem& item);

    std::string getSafePilotNameForFile() const;

    // Pools
    /// A copy of a pooled template, taken or made, and activated; none when the template has no pool.
    Ref<GameObject> takePooledCopy(const GameObject& prefab, bool activate);

    /// Reset between games.
    static inline Ref<EngineWQD> instance;
    static const StaticReset staticReset;

    // World data catalogues
    std::vector<Ref<FactionTypeInfo>> factionTypes;
    OrderedMap<int, Ref<Faction>> factionPrefabMap;
    std::vector<Ref<CargoClass>> cargoClasses;
    OrderedMap<int, Ref<CargoClass>> cargoClassMap;
    OrderedMap<int, Ref<MissionData>> missionDatas;
    OrderedMap<int, Ref<UnitClass>> unitClassMap;
    /// Live copies, placed under the engine object.
    OrderedMap<int, Ref<DialogProfile>> dialogProfileMap;
    std::vector<Ref<ComponentBayType>> componentBayTypes;
    OrderedMap<int, Ref<ComponentClass>> componentClasses;

    // Registries
    OrderedMap<int, Ref<Unit>> unitIdMap;
    std::vector<Ref<Unit>> units;
    OrderedMap<int, std::vector<Ref<Unit>>> unitsByClass;
    OrderedMap<UnitType, std::vector<Ref<Unit>>> unitsByType;
    OrderedMap<StationPurpose, std::vector<Ref<Unit>>> unitsByStationPurpose;
    std::vector<Ref<Unit>> stations;
    OrderedMap<FactionType, std::vector<Ref<Unit>>> shipsByFactionType;
    OrderedMap<int, Ref<Sector>> sectorIdMap;
    std::vector<Ref<Sector>> sectors;
    OrderedMap<int, Ref<Faction>> factionIdMap;
    OrderedMap<int, Ref<AIGroup>> aiGroupIdMap;
    OrderedMap<int, Ref<AIObjective>> aiObjectiveIdMap;
    OrderedMap<int, Ref<Person>> personIdMap;
    OrderedMap<int, Ref<Mission>> missionMap;
    OrderedMap<int, Ref<MissionSpec>> missionSpecMap;
    OrderedMap<int, std::vector<Ref<MissionSpec>>> missionSpecsByUnit;
    OrderedMap<int, Ref<PassengerGroup>> passengerGroupMap;
    OrderedMap<int, Ref<AIPatrolPath>> pathMap;
    OrderedMap<int, std::vector<Ref<FactionBountyItem>>> bountiesByPlayer;
    /// Game clock of the last showing, by dialog event id.
    OrderedMap<int, double> lastDialogEventTimes;
    /// Jump counts by `Helper::PairId` of the two sector ids; never invalidated.
    OrderedMap<std::int64_t, int> sectorConnectionCache;
    std::vector<Ref<CustomParticles>> cameraParticleSystems;

    // Frame loop
    bool playerTimeCompression = false;
    bool playerAddedTimeCompression = false;
    bool playerInCombat = false;
    /// Game clock.
    double playerCombatTimeout = 0;
    int curFactionUpdateIndex = 0;
    /// Game clock.
    double nextFactionUpdate = 0;
    int curInactiveUnitIndex = 0;
    int curInactiveGroupIndex = 0;
    int curInactiveGroupSpawnerIndex = 0;
    int badGroupCheckIndex = 0;

    // Active sector
    Ref<Sector> activeSector;
    Ref<ActiveSectorData> activeSectorData;
    /// The additive load of the active sector's scene.
    std::shared_ptr<const SceneLoad> pendingSectorSceneLoad;
    /// Loads overtaken by another change of sector before they arrived; their scenes are destroyed on arrival.
    std::vector<std::shared_ptr<const SceneLoad>> staleSectorSceneLoads;

    // Player and screens
    Ref<GamePlayer> localPlayer;
    Ref<HudScreen> hud;
    Ref<DockUI> dockUI;
    Ref<MainCamera> mainCamera;
    Ref<AnimatedUnitExplosion> playerDestructionAnimation;
    /// Set once the local player has been killed: a lost game is never autosaved.
    bool localPlayerKilled = false;

    // Jump gates
    std::optional<JumpGateEntryData> wormholeTransitionInfo;
    Ref<WormholeAnimator> wormholeAnimator;
    float timeScaleOnWormholeEntry = 1.0f;
    /// Whether the player's time compression was in force as the ship entered the gate, so that it eases back
    /// after the jump as it would have without it.
    bool timeCompressionOnWormholeEntry = false;
    bool invulnerableOnWormholeEntry = false;

    // Cinematics
    Ref<IntroCinematic> introCinematicPlayer;
};

/// The part of kind `T` on a pooled copy, found once for each copy: a copy is taken again at every shot, hit and
/// explosion, and its components stay as its template made them.
template <std::derived_from<Component> T>
Ref<T> PooledPartOf(const GameObject& copy) {
    static KeptFinds<Ref<T>> parts;
    static const StaticReset reset{[] { parts.Clear(); }};
    return parts.Of(copy, [&] { return copy.template GetComponent<T>(); });
}

template <std::derived_from<Component> T>
Ref<T> EngineWQD::GetPooledObject(T& prefab) {
    const Ref<GameObject> copy = takePooledCopy(prefab.GetGameObject(), true);
    return copy ? PooledPartOf<T>(*copy) : nullptr;
}

} // namespace gatewake
