/*
 * Brings a world scene's engine to life: it makes the effect pools, starts loading the interface
 * screens, fills the catalogues of world definitions and holds the main camera back until the
 * world is ready. Awake publishes the engine, and Start runs the set-up only if a GameController
 * exists. Screens arrive through a routine of their own, while catalogues are filled in one go
 * within init. NotifyWorldLoadedAndReady then ends the start-up by raising the event, spawning
 * turret groups, setting the static ready flag and showing the camera. The settings getters and
 * the preference methods at the end read from the GameController, so they need it as well.
 */
#include "game/engine/core/EngineWQD.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/PlayerAutopilotCachedGroupController.h"
#include "game/ai/groups/PlayerFleetController.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/ai/pilots/TurretControllerSpawner.h"
#include "game/combat/active/ActiveSectorData.h"
#include "game/combat/damage/GroupRecentAttacksLog.h"
#include "game/combat/damage/RecentAttacksLog.h"
#include "game/combat/effects/MainCamera.h"
#include "game/combat/effects/ShieldHitRenderer.h"
#include "game/combat/effects/UnitSpectator.h"
#include "game/combat/projectiles/MissileLockController.h"
#include "game/economy/EngineEconomySettings.h"
#include "game/economy/EngineStats.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/economy/factories/CargoFactoryProfile.h"
#include "game/economy/missions/MissionData.h"
#include "game/economy/trade/TradeRouteCalculator.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/CurrentUnitChanger.h"
#include "game/engine/core/EngineResources.h"
#include "game/engine/core/WormholeAnimator.h"
#include "game/engine/interface/DialogController.h"
#include "game/engine/interface/DockUI.h"
#include "game/engine/interface/HudScreen.h"
#include "game/engine/interface/IntroCinematic.h"
#include "game/engine/interface/ScreenNavigator.h"
#include "game/engine/interface/UIController.h"
#include "game/engine/pools/EnginePooler.h"
#include "game/engine/settings/DebugSettings.h"
#include "game/engine/settings/GameSettings.h"
#include "game/engine/settings/PerformanceSettings.h"
#include "game/engine/sound/DockAmbientSoundPlayer.h"
#include "game/engine/sound/EngineAmbientSoundManager.h"
#include "game/engine/world/WorldBase.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionTypeInfo.h"
#include "game/factions/ai/FactionAIBase.h"
#include "game/factions/setup/FactionNames.h"
#include "game/scripting/dynamic/DynamicCommsWelcomeMessageCalculator.h"
#include "game/universe/components/bays/CompatibleComponentsCacher.h"
#include "game/universe/components/bays/ComponentBayType.h"
#include "game/universe/components/holder/ComponentClass.h"
#include "game/universe/components/holder/ComponentType.h"
#include "game/universe/navigation/PathFinder.h"
#include "game/universe/navigation/StationBuildDistanceValidator.h"
#include "game/universe/navigation/StationDistanceCalculator.h"
#include "game/universe/persons/CharacterNameSettings.h"
#include "game/universe/persons/CharacterNames.h"
#include "game/universe/persons/DialogProfile.h"
#include "game/universe/persons/EngineDialogEvents.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/CreditsAnimation.h"
#include "game/universe/player/PlayerConditionRenderer.h"
#include "game/universe/player/PlayerWaypointController.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/util/LogWrapper.h"
#include "game/util/scene/CustomParticles.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "game/worldgen/SectorNamer.h"
#include "game/worldgen/ShipNames.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Lifetime.h"

#include <string>

namespace gatewake {

GATEWAKE_COMPONENT(EngineWQD);

namespace {

/// Verbose level of the engine's start-up counts and of its end.
constexpr int StartUpLogLevel = 1;

// These are starting sizes, not limits. A 101st unit still fits, but the list then reallocates,
// and iterators or element references taken from it before are no longer valid.
constexpr int FactionTypesCapacity = 10;
constexpr int CargoClassesCapacity = 40;
constexpr int ComponentClassesCapacity = 40;
constexpr int UnitsCapacity = 100;
constexpr int StationsCapacity = 20;
constexpr int SectorsCapacity = 20;
constexpr int FactionsCapacity = 20;
constexpr int TradersCapacity = 100;
constexpr int GroupSpawnersCapacity = 20;

constexpr std::string_view ComponentBayTypesPath = "Prefabs/WorldData/ComponentBayTypes";
constexpr std::string_view DialogProfilesPath = "Prefabs/WorldData/DialogProfiles";
constexpr std::string_view ComponentTypesPath = "Prefabs/WorldData/ComponentTypes";

/// The pooled effect folders, in the order their pools are made.
constexpr std::array<std::string_view, 7> PooledFolders{
    "Prefabs/WorldData/Projectiles",
    "Prefabs/WorldData/Lasers",
    "Prefabs/WorldData/Particles",
    "Prefabs/WorldData/AudioSources",
    "Prefabs/WorldData/AnimatedUnitExplosions",
    "Prefabs/WorldData/Debris",
    "Prefabs/WorldData/TrailRenderers",
};

// The caller has already built the message when the logging check runs, so switching logging off
// saves the write but not the formatting.
void logStartUp(const std::string& message, const GameObject& context, int level) {
    if (LogWrapper::LogMsgs())
        LogWrapper::Log(message, &context, level);
}

/// A request settles when the screen has registered or the navigator has given up on it.
bool isSettled(const ScreenNavigationRequest& request) {
    // Both outcomes must count as settled, as loadScreens waits on this test and would stay
    // suspended on a failed request if only a result ended the wait.
    return request.ScreenResult || request.HasFailed;
}

/// Asks the interface to load a screen without showing it; the request fails at once without an interface.
template <class Screen>
std::shared_ptr<ScreenNavigationRequest> requestLoadOnly() {
    auto request = ScreenNavigationRequest::For<Screen>();
    request->LoadOnly = true;
    const Ref<UIController> ui = UIController::GetInstance();
    // A missing interface gives a null navigator, so one check below covers both cases.
    const Ref<ScreenNavigator> navigator = ui ? ui->GetScreenNavigator() : nullptr;
    if (!navigator) {
        // Marking the failure here makes isSettled true at once, so the waiting routine moves on
        // to its next screen.
        request->HasFailed = true;
        return request;
    }
    // LoadOnly has to be set before this call, because from here on the navigator works with the
    // request. The request is shared, so the routine can watch the same object for its result.
    navigator->LoadAndNavigateToScreen(request, true);
    return request;
}

} // namespace

// The collider entries are cleared along with the instance, so that no slot of the shared cache
// still refers to a collider from an earlier game.
const StaticReset EngineWQD::staticReset{[] {
    instance = nullptr;
    LoadedAndReady = false;
    ColliderCache.fill(nullptr);
}};

// The missile lock registry is created here rather than in init, so it exists even when Start
// refuses to run the set-up.
EngineWQD::EngineWQD() {
    factionTypes.reserve(FactionTypesCapacity);
    cargoClasses.reserve(CargoClassesCapacity);
    ComponentClasses.reserve(ComponentClassesCapacity);
    units.reserve(UnitsCapacity);
    stations.reserve(StationsCapacity);
    sectors.reserve(SectorsCapacity);
    Factions.reserve(FactionsCapacity);
    Traders.reserve(TradersCapacity);
    GroupSpawners.reserve(GroupSpawnersCapacity);
    missileLockController = std::make_shared<MissileLockController>();
}

// Each key is a text of its own and may differ from its member's name, as "EngineResources" does
// from engineResources. Renaming a member leaves its key as it was, whereas changing a key changes
// the name under which the value is looked up. Members that are bound while the game runs, such as
// world, hud and dialogController, are not listed.
void EngineWQD::Describe(Fields& fields) {
    fields("Pooler", Pooler);
    fields("EngineResources", engineResources);
    fields("CompatibleComponentCacher", CompatibleComponentCacher);
    fields("Stats", Stats);
    fields("TurretControllerSpawner", turretControllerSpawner, Optional);
    fields("UnitChanger", UnitChanger);
    fields("FleetController", FleetController, Optional);
    fields("PlayerAutopilotCachedGroupController", playerAutopilotCachedGroupController, Optional);
    fields("PathFinder", pathFinder);
    fields("DistanceCalculator", DistanceCalculator);
    fields("StationBuildDistanceValidator", stationBuildDistanceValidator);
    fields("WaypointController", WaypointController);
    fields("EconomySettings", EconomySettings);
    fields("TradeRouteCalculator", tradeRouteCalculator, Optional);
    fields("DialogEvents", DialogEvents, Optional);
    fields("DynamicCommsWelcomeMessageCalculator", dynamicCommsWelcomeMessageCalculator);
    fields("RecentAttacksLog", recentAttacksLog, Optional);
    fields("GroupRecentAttacksLog", groupRecentAttacksLog, Optional);
    fields("CharacterNames", characterNames, Optional);
    fields("CharacterNameSettings", characterNameSettings);
    fields("ShipNames", shipNames, Optional);
    fields("UniverseSceneNamer", UniverseSceneNamer, Optional);
    fields("FactionNames", factionNames, Optional);
    fields("AmbientSoundManager", AmbientSoundManager);
    fields("AmbientSoundPlayer", AmbientSoundPlayer);
    fields("ShieldHitRenderer", shieldHitRenderer);
    fields("UnitSpectator", unitSpectator, Optional);
    fields("ShieldNHullRenderer", ShieldNHullRenderer);

    fields("TurretControllerPrefab", TurretControllerPrefab, Optional);
    fields("TurretGroupPrefab", TurretGroupPrefab, Optional);
    fields("GenericGroupPrefab", GenericGroupPrefab, Optional);
    fields("GenericPilotPrefab", GenericPilotPrefab, Optional);
    fields("AggressorPilotPrefab", AggressorPilotPrefab, Optional);
    fields("WingmenGroupTemplate", WingmenGroupTemplate, Optional);
    fields("WingmenPilotTemplate", WingmenPilotTemplate, Optional);
    fields("CargoContainerPrefab", CargoContainerPrefab, Optional);
    fields("IntroFaderPrefab", IntroFaderPrefab, Optional);
    fields("MissionCompleteTransitionFaderPrefab", MissionCompleteTransitionFaderPrefab, Optional);
    fields("SceneTransitionFaderPrefab", SceneTransitionFaderPrefab, Optional);
    fields("WormholeAnimationPrefab", WormholeAnimationPrefab, Optional);

    fields("JumpGateEnterAudioSourcePrefab", JumpGateEnterAudioSourcePrefab);
    fields("JumpGateExitAudioSourcePrefab", JumpGateExitAudioSourcePrefab);
    fields("EjectCargoAudioSourcePrefab", EjectCargoAudioSourcePrefab);
    fields("CargoCollectAudioSource", CargoCollectAudioSource);
    fields("MessageReceivedAudioSource", MessageReceivedAudioSource);
    fields("DefaultCloakAudioSource", DefaultCloakAudioSource);
    fields("DefaultDecloakAudioSource", DefaultDecloakAudioSource);
    fields("DefaultHullHitAudioSource", DefaultHullHitAudioSource);
    fields("DefaultShieldDownAudioSource", DefaultShieldDownAudioSource);
    fields("DefaultShieldHitAudioSource", DefaultShieldHitAudioSource);
    fields("DefaultShieldUpAudioSource", DefaultShieldUpAudioSource);
    fields("EnterShipAudioClip", EnterShipAudioClip);
    fields("BuySellAudioClip", BuySellAudioClip);
    fields("CreditsAnimation", creditsAnimation, Optional);
    fields("CombatAudioSourceNames", CombatAudioSourceNames);
    fields("JukeboxAudioSourceNames", JukeboxAudioSourceNames);
    fields("WinAudioSourceNames", WinAudioSourceNames);
    fields("LoseAudioSourceNames", LoseAudioSourceNames);
    fields("UnitAmbientSoundsEnabled", UnitAmbientSoundsEnabled);

    fields("DebrisUnitClasses", DebrisUnitClasses);
    fields("ScrapMetalCargoClass", ScrapMetalCargoClass, Optional);

    // This one is a private member that a wormhole jump also uses, so the value given here is only
    // its starting value.
    fields("timeScaleOnWormholeEntry", timeScaleOnWormholeEntry);
    fields("AllowPlayerDock", AllowPlayerDock);
    fields("IntroAnimationDuration", IntroAnimationDuration);
    fields("MenuSceneName", MenuSceneName);
    fields("ShieldNHullOffset", ShieldNHullOffset);

    fields("DiscoveredSectorColor", DiscoveredSectorColor);
    fields("CustomPathColor", CustomPathColor);
    fields("MissionPathColor", MissionPathColor);
    fields("UndiscoveredSectorColor", UndiscoveredSectorColor);
    fields("CreditsNeutralColor", CreditsNeutralColor);
    fields("NeutralPriceLabelColor", NeutralPriceLabelColor);
    fields("TextWarningColor", TextWarningColor);
    fields("CreditsUpColor", CreditsUpColor);
    fields("AlliedColor", AlliedColor);
    fields("CreditsDownColor", CreditsDownColor);
    fields("HostilityColor", HostilityColor);
    fields("OwnedColor", OwnedColor);
    fields("NoShieldColor", NoShieldColor);
    fields("AttitudeColors", AttitudeColors);
    fields("HullColors", HullColors);
    fields("PriceColors", PriceColors);
    fields("ShieldColors", ShieldColors);
}

// Publishing the instance does not depend on the GameController check in Start, so GetInstance can
// return an engine whose init never ran.
void EngineWQD::Awake() {
    instance = this;
    // The dock screens come with the interface, which a world scene finds already loaded.
    dockUI = DockUI::GetInstance();
    Log::Info("Engine created: {0}", GetGameObject().GetPath());
}

void EngineWQD::Start() {
    // init and loadWorldData use the GameController without checking it again, so this test guards
    // them both. When it fails, no pool, screen request or catalogue is made.
    if (!GameController::GetInstance()) {
        Log::Error("Engine needs GameController ({0})", GetGameObject().GetPath());
        return;
    }
    init();
}

void EngineWQD::OnDestroy() {
    // The flag is static and outlives the engine object, so it has to be lowered by hand;
    // otherwise code that tests it would take a world that is gone for a running one.
    LoadedAndReady = false;
    // The calls name this world's sectors, groups and factions.
    FactionAIBase::ClearRecentDistressCalls();
    logStartUp("Engine destroyed: LoadedAndReady is false", GetGameObject(), StartUpLogLevel);
}

void EngineWQD::init() {
    initialisePools();
    // The rest of init does not wait for this routine, so hud and dialogController may still be
    // empty when init returns. Code that uses them has to check, as ApplyHudPlayerPrefs does.
    StartRoutine(loadScreens());
    loadWorldData();
    // Called after loadWorldData, when the lists of component types, bay types and component
    // classes are already filled.
    if (CompatibleComponentCacher)
        CompatibleComponentCacher->Cache();
    if (Stats)
        Stats->Init();
    const Ref<Camera> camera = GameController::GetInstance()->GetMainCamera();
    if (!camera)
        return;
    GameObject& cameraObject = camera->GetGameObject();
    // Inactive children are included, so effects that are switched off at this moment are
    // collected too.
    cameraParticleSystems = cameraObject.GetComponentsInChildren<CustomParticles>(Inactive::Include);
    // The camera stays off until NotifyWorldLoadedAndReady turns it on again, so the world is not
    // seen through it while it is still being set up.
    cameraObject.SetActive(false);
    mainCamera = cameraObject.GetComponent<MainCamera>();
}

// With PoolInstancesAtStart at 3, a folder holding 5 templates starts with 15 idle copies. Without
// a pooler no pools are made here.
void EngineWQD::initialisePools() {
    if (!Pooler)
        return;
    for (const std::string_view folder : PooledFolders)
        Pooler->CreatePool(folder, PoolInstancesAtStart);
}

Routine EngineWQD::loadScreens() {
    const auto cinematic = requestLoadOnly<IntroCinematic>();
    // The lambda captures the shared pointer by value, which keeps the request alive for as long
    // as the routine is suspended.
    co_await WaitUntil([cinematic] { return isSettled(*cinematic); });
    // A missing cinematic is passed over without a message, unlike the dialog and HUD screens
    // below, whose absence is logged as an error.
    if (const Ref<IntroCinematic> player = cinematic->ResultConcrete<IntroCinematic>()) {
        SetIntroCinematicPlayer(player);
        player->GetScreenObject().SetActive(false);
    }

    const auto dialogRequest = requestLoadOnly<DialogController>();
    co_await WaitUntil([dialogRequest] { return isSettled(*dialogRequest); });
    dialogController = dialogRequest->ResultConcrete<DialogController>();
    if (dialogController) {
        // The screen gets its engine before it is hidden, so it is already bound when something
        // shows it later.
        dialogController->SetEng(this);
        dialogController->GetScreenObject().SetActive(false);
    } else {
        Log::Error("Failed to find DialogController");
    }

    const auto hudRequest = requestLoadOnly<HudScreen>();
    co_await WaitUntil([hudRequest] { return isSettled(*hudRequest); });
    // SetHud is called even with an empty result, and the check that follows reads the hud member
    // rather than the request.
    SetHud(hudRequest->ResultConcrete<HudScreen>());
    if (hud) {
        hud->SetEng(this);
        hud->GetScreenObject().SetActive(false);
    } else {
        Log::Error("Failed to find HudScreen");
    }
}

void EngineWQD::loadWorldData() {
    Log::Info("Engine looking for world data...");

    factionTypes = LoadFactionTypes();

    // Cleared first, so a repeated load starts from an empty map. Templates with a negative id are
    // left out, and when two share an id the later one replaces the earlier without a message,
    // unlike the Add calls below.
    factionPrefabMap.Clear();
    for (const Ref<Faction>& faction : LoadFactions())
        if (faction->UniqueId >= 0)
            factionPrefabMap[faction->UniqueId] = faction;

    // The list keeps every loaded class in load order, while the map takes one per id. With ids 4,
    // 7 and 7 the list has three entries and the map two, and the second 7 is logged.
    cargoClasses = LoadCargoClasses();
    for (const Ref<CargoClass>& cargoClass : cargoClasses)
        if (!cargoClassMap.Add(cargoClass->UniqueId, cargoClass))
            Log::Error("found duplicated cargoclass id: {0}", cargoClass);

    missionDatas.Clear();
    for (const Ref<MissionData>& data : VarnObjectHelper::LoadAll<MissionData>("Prefabs/WorldData/MissionData"))
        if (!missionDatas.Add(data->UniqueId, data))
            Log::Error("found duplicated missionData id: {0}", data);

    unitClassMap.Clear();
    // The controller has already loaded the unit classes, so they are only indexed here. Empty
    // entries are skipped, and the count logged below is that of the map, so duplicates are not in
    // it.
    for (const Ref<UnitClass>& unitClass : GameController::GetInstance()->GetLoadedUnitClasses())
        if (unitClass && !unitClassMap.Add(unitClass->UniqueID, unitClass))
            Log::Error("found duplicated unitclass id: {0}", unitClass);
    Log::Info("found {0} unit classes", unitClassMap.Count());

    LoadAllDialogProfiles();

    componentBayTypes = VarnObjectHelper::LoadAll<ComponentBayType>(ComponentBayTypesPath);
    logStartUp(Format("{0}: Found {1} component bay types", *this, componentBayTypes.size()), GetGameObject(),
               StartUpLogLevel);
    ComponentsTypes = VarnObjectHelper::LoadAll<ComponentType>(ComponentTypesPath);
    logStartUp(Format("{0}: Found {1} component types", *this, ComponentsTypes.size()), GetGameObject(),
               StartUpLogLevel);

    // Two members differ only in the case of their first letter: ComponentClasses is the public
    // list in load order, componentClasses the private map by id. The count logged below is the
    // size of the list, duplicates included.
    ComponentClasses = LoadComponentClasses();
    for (const Ref<ComponentClass>& componentClass : ComponentClasses)
        if (!componentClasses.Add(componentClass->UniqueId, componentClass))
            Log::Error("found duplicated componentclass id: {0}", componentClass);
    Log::Info("Engine found {0} Component classes", ComponentClasses.size());

    // Runs last because it is handed the engine itself, whose catalogues are all filled by this
    // point.
    if (engineResources)
        engineResources->Load(*this);

    Log::Info("Engine finished looking for world data...");
}

void EngineWQD::LoadAllDialogProfiles() {
    dialogProfileMap.Clear();
    for (const Ref<DialogProfile>& profile : VarnObjectHelper::LoadAll<DialogProfile>(DialogProfilesPath)) {
        if (!profile)
            continue;
        // The map holds live copies rather than the loaded templates, so whatever a profile
        // changes in itself during play happens to the copy. The engine object is given as the
        // parent.
        const Ref<DialogProfile> live = Instantiate(profile, Ref<GameObject>(&GetGameObject()));
        live->GetTransform().SetLocalPosition(Vec3());
        // Init runs before the id is read for the map key, and this order should be kept in case
        // the id is settled there.
        live->Init();
        if (!dialogProfileMap.Add(live->GetUniqueId(), live))
            Log::Error("found duplicated dialog profile id: {0}", live->GetUniqueId());
    }
}

void EngineWQD::NotifyWorldLoadedAndReady() {
    Log::Info("Engine: NotifyWorldLoadedAndReady");
    // A scale of exactly 0 means the game is paused and is left alone; any other value, such as
    // 0.5 or 4, becomes 1.
    if (Time::GetScale() != 0)
        Time::SetScale(1);
    // The order matters: listeners and the turret spawner run while LoadedAndReady is still false,
    // so code that waits for the flag finds their work done.
    WorldLoaded.Raise(*this);
    if (turretControllerSpawner)
        turretControllerSpawner->SpawnTurretGroups(*this);
    LoadedAndReady = true;
    // Undoes the deactivation made in init, as the last step, when the turret groups have been
    // spawned.
    if (const Ref<GameController> controller = GameController::GetInstance())
        if (const Ref<Camera> camera = controller->GetMainCamera())
            camera->GetGameObject().SetActive(true);
}

// Nothing is checked on the way, so a call without a GameController or without its settings
// dereferences null. The two getters below build on this one and also need their own settings
// object to be set.
GameSettings& EngineWQD::GetGameSettings() const {
    return *GameController::GetInstance()->gameSettings;
}

PerformanceSettings& EngineWQD::GetPerformanceSettings() const {
    return *GetGameSettings().performanceSettings;
}

DebugSettings& EngineWQD::GetDebugSettings() const {
    return *GetGameSettings().debugSettings;
}

// Sector data can be absent, and a sector may have no fog object, so both are tested before the
// fog preference is applied. The HUD part is a method of its own so that it can be applied alone
// when a HUD is bound.
void EngineWQD::ApplyAllPlayerPrefs() {
    if (activeSectorData && activeSectorData->SpaceFog)
        activeSectorData->SpaceFog->SetActive(GameController::GetInstance()->SpaceFogEnabled);
    ApplyHudPlayerPrefs();
}

void EngineWQD::ApplyHudPlayerPrefs() {
    // Does nothing until loadScreens has delivered the HUD, so preferences applied earlier reach
    // the menu only through a later call.
    if (hud)
        hud->SetAutoCloseMenu(GameController::GetInstance()->AutoCloseInGameMenu);
}

} // namespace gatewake
