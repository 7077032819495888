/*
 * Brings up the long-lived controller at start-up and keeps its options in step with the
 * preference store. The instantiator in a scene creates the controller when there is none; Awake
 * then copies the settings templates, reads the preferences and loads the catalogues, in an order
 * that the steps depend on. Afterwards LateUpdate steers the sky cameras, the options pass through
 * public members between ApplyAllPlayerPrefs and SavePlayerPrefs, and QuitToMainMenu hands over to
 * the scenario loader. The static getters go through one shared instance, which is none until
 * Awake sets it.
 */
#include "game/engine/controller/GameController.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/HudQuickMsg.h"
#include "game/engine/interface/ScenarioLoaderUI.h"
#include "game/engine/interface/ScreenScaler.h"
#include "game/engine/interface/UIController.h"
#include "game/engine/pools/LoadedActiveUnitPrefabCache.h"
#include "game/engine/scenarios/SandboxPlayerSettings.h"
#include "game/engine/scenarios/SandboxSettings.h"
#include "game/engine/scenarios/ScenarioInfo.h"
#include "game/engine/scenarios/SkirmishScenarioParams.h"
#include "game/engine/settings/AutoSaveSettings.h"
#include "game/engine/settings/CargoClasses.h"
#include "game/engine/settings/DebugSettings.h"
#include "game/engine/settings/GameDifficultyLevel.h"
#include "game/engine/settings/GameSettings.h"
#include "game/engine/settings/PerformanceSettings.h"
#include "game/engine/settings/SaveGameSettings.h"
#include "game/engine/settings/UnitClasses.h"
#include "game/engine/settings/UniverseBoundsSettings.h"
#include "game/engine/sound/SimpleMusicPlayer.h"
#include "game/savegame/SaveGameUtilities.h"
#include "game/universe/persons/DialogEventSettings.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/util/LogWrapper.h"
#include "game/util/display/AndroidDisplayMetrics.h"
#include "platform/audio/AudioListener.h"
#include "platform/content/Resources.h"
#include "platform/core/Scalar.h"
#include "platform/core/StaticReset.h"
#include "platform/host/Host.h"
#include "platform/host/Preferences.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Scenes.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace gatewake {

GATEWAKE_COMPONENT(GameController);
GATEWAKE_COMPONENT(GameControllerInstantiator);

namespace {

constexpr std::string_view ScenarioInfosFolder = "Prefabs/WorldData/ScenarioInfos";

/// A settings object that the template leaves out stands at the defaults of its class.
template <class T>
void defaultIfMissing(Ref<T>& settings, std::string name) {
    // The reference parameter lets the new component land in the GameSettings object itself, so
    // later readers find it there too. A setting that is present stays as it is.
    if (!settings)
        settings = GameObject::CreateTemplate(std::move(name))->AddComponent<T>();
}

// Has to run before the templates are used: cloneSettings copies two of them, and
// ApplyAutoSaveSettings and ApplySandboxSettings rely on theirs being there.
void defaultMissingSettings(GameSettings& settings) {
    defaultIfMissing(settings.sandboxPlayerSettings, "SandboxPlayerSettings");
    defaultIfMissing(settings.autoSaveSettings, "AutoSaveSettings");
    defaultIfMissing(settings.saveGameSettings, "SaveGameSettings");
    defaultIfMissing(settings.universeBoundsSettings, "UniverseBoundsSettings");
    defaultIfMissing(settings.debugSettings, "DebugSettings");
    defaultIfMissing(settings.performanceSettings, "PerformanceSettings");
    defaultIfMissing(settings.sandboxSettings, "SandboxSettings");
    defaultIfMissing(settings.dialogEventSettings, "DialogEventSettings");
}

} // namespace

void GameController::Describe(Fields& fields) {
    fields("GameSettings", gameSettings);

    // Awake replaces the switches, TiltSensitivity, TouchTurnRadius and CanvasHeight01 with the
    // stored preference or the default in PreferenceKeys, so values configured here do not last
    // past start-up. TiltControlDefaultAccelerationX, DefaultPilotName, DefaultMusicVolume and
    // DefaultQualityLevel do matter, as fallbacks for absent keys, and TiltPower has no preference
    // at all.
    fields("PlayButtonSounds", PlayButtonSounds);
    fields("SpaceFogEnabled", SpaceFogEnabled);
    fields("LightingFXEnabled", LightingFXEnabled);
    fields("PreferCameraLock", PreferCameraLock);
    fields("AutoTargetHostiles", AutoTargetHostiles);
    fields("AutoCloseInGameMenu", AutoCloseInGameMenu);
    fields("TiltControlEnabled", TiltControlEnabled);
    fields("TiltSensitivity", TiltSensitivity);
    fields("TiltControlDefaultAccelerationX", TiltControlDefaultAccelerationX);
    fields("TiltPower", TiltPower);
    fields("TouchTurnRadius", TouchTurnRadius);
    fields("DefaultPilotName", DefaultPilotName);
    fields("CanvasHeight01", CanvasHeight01);
    fields("DefaultMusicVolume", DefaultMusicVolume);
    fields("DefaultQualityLevel", DefaultQualityLevel);

    fields("MinCanvasRefHeight", MinCanvasRefHeight);
    fields("MaxCanvasRefHeight", MaxCanvasRefHeight);
    // The order matters to GetInterfaceReferenceHeight, which interpolates from the first bound at
    // scale 0 to the second at scale 1.
    fields.Ordered("MinCanvasRefHeight", "MaxCanvasRefHeight");

    fields("DifficultyLevels", DifficultyLevels);
    fields("DefaultDifficultyLevel", DefaultDifficultyLevel);
    fields("DifficultyLevel", DifficultyLevel, Optional);

    fields("UnitClasses", unitClasses);
    fields("CargoClasses", cargoClasses);
    fields("ActiveUnitPrefabCache", ActiveUnitPrefabCache, Optional);
    fields("DefaultUnitModelName", DefaultUnitModelName);

    fields("MainCameraPrefab", MainCameraPrefab);
    fields("BackgroundCamera", BackgroundCamera, Optional);
    fields("PlanetCamera", PlanetCamera, Optional);

    fields("ScenarioLoader", ScenarioLoader, Optional);
    fields("MainMenuScenario", MainMenuScenario);
    fields("SkirmishScenarioInfo", SkirmishScenarioInfo);
    fields("IgnoreScenarioPrereqs", IgnoreScenarioPrereqs);
    fields("AllScenariosUnlocked", AllScenariosUnlocked);
    fields("GameSaveEnabled", GameSaveEnabled);
    fields("InGameTestScreenEnabled", InGameTestScreenEnabled);

    fields("UIControllerScene", UIControllerScene);
    fields("ScreenScaler", screenScaler, Optional);
    fields("FadedScreenAlpha", FadedScreenAlpha);
    fields("CompletionColors", CompletionColors);
    fields("MaxSkirmishTeams", MaxSkirmishTeams);
    fields("MaxSkirmishTeamShips", MaxSkirmishTeamShips);

    fields("ShipsMask", ShipsMask);
    fields("MissileLayer", MissileLayer);
    fields("SelectableMask", SelectableMask);
    fields("DamageableMask", DamageableMask);
    fields("ShipsAndStationsMask", ShipsAndStationsMask);
    fields("AIScanMask", AIScanMask);
    fields("StationsMask", StationsMask);
    fields("CargoLayer", CargoLayer);
    fields("NonOVerlappingUnitsMask", NonOVerlappingUnitsMask);
    fields("AsteroidClusterMask", AsteroidClusterMask);
    fields("StationsAndWormholesMask", StationsAndWormholesMask);
    fields("MineMask", MineMask);
    fields("AsteroidClusterPlacementCheckMask", AsteroidClusterPlacementCheckMask);

    fields("MusicPlayer", MusicPlayer);

    // The lambdas capture `this`, so they are valid only as long as this component lives.
    fields.Operation("QuitToMainMenu", [this] { QuitToMainMenu(); });
    fields.Operation("ValidateLoadedShips", [this] { ValidateLoadedShips(); });
}

// ---- Start-up ----

void GameController::Awake() {
    // The copies have to exist before ApplyAllPlayerPrefs below, which skips autosave and sandbox
    // settings that are none.
    cloneSettings();
    // Additive loading leaves the current scene in place. The interface root reports back through
    // RegisterUIController, and GetUIController gives none until that has happened.
    Scenes::Load(UIControllerScene, SceneMode::Additive);
    Scenes::KeepAcrossLoads(GetGameObject());
    // From here on the static getters answer for this object. GetInterfaceReferenceHeight would
    // otherwise use its built-in bounds while the preferences are applied further down.
    instance = this;
    decideFirstRun();
    AndroidDisplayMetrics::GetMetrics();
    // Comes before ApplyAllPlayerPrefs because the height passes through the store: it is written
    // under CanvasHeight01Key here and read back there. In the other order the screens would be
    // scaled before the height is known.
    if (isFirstRun)
        applyDefaultCanvasHeight();
    ApplyAllPlayerPrefs();
    loadCatalogues();
    loadScenarioInfos();
    createMainCamera();
}

// The player's choices go into the copies, so the templates in `gameSettings` keep their
// configured values. ApplyAutoSaveSettings hands its template over each time it runs.
void GameController::cloneSettings() {
    defaultMissingSettings(*gameSettings);
    autoSaveSettings = Instantiate(gameSettings->autoSaveSettings, &GetGameObject());
    autoSaveSettings->GetGameObject().SetName("AutoSaveSettings");
    sandboxPlayerSettings = Instantiate(gameSettings->sandboxPlayerSettings, &GetGameObject());
    sandboxPlayerSettings->GetGameObject().SetName("SandboxPlayerSettings");
}

// Saves are looked for only when the key is absent. The key is written after the test; writing it
// earlier would make HasKey true, and no run would count as the first.
void GameController::decideFirstRun() {
    // A player with saves but a fresh preference store is no newcomer.
    isFirstRun = !Preferences::HasKey(PreferenceKeys::FirstRun) && !SaveGameUtilities::CanFindHeaders();
    Preferences::SetInt(PreferenceKeys::FirstRun, 0);
}

void GameController::applyDefaultCanvasHeight() {
    if (LogWrapper::LogMsgs())
        LogWrapper::Log("isFirstRun: Applying default canvas height", &GetGameObject(), 1);
    // A desktop often does not know its physical size; its interface then starts at the smallest scale.
    const float physicalHeight = AndroidDisplayMetrics::GetPhysicalHeight();
    // Rejects NaN, infinity, zero and negative heights, so that the division below works on a real
    // size.
    const bool known = std::isfinite(physicalHeight) && physicalHeight > 0;
    // Grows from 0 at the target height to 1 at twice that height. A display 3.5 inches high gives
    // 3.5 / 2.347441 - 1, about 0.49, which with bounds of 600 and 1200 means a reference height
    // of about 895. One of 2 inches gives a negative number and so 0.
    CanvasHeight01 = known ? std::clamp(physicalHeight / TargetScreenHeightInches - 1, 0.0f, 1.0f) : 0.0f;
    Preferences::SetFloat(CanvasHeight01Key, CanvasHeight01);
}

// Fills the lists behind GetLoadedUnitClasses and GetAllSectors, which are empty until then.
void GameController::loadCatalogues() {
    loadedUnitClasses = EngineWQD::LoadUnitClasses();
    allSectors = EngineWQD::LoadScenes();
}

void GameController::loadScenarioInfos() {
    for (const Ref<ScenarioInfo>& info : Resources::LoadAll<ScenarioInfo>(ScenarioInfosFolder)) {
        // A repeated id does not stop start-up: it is logged with the object's name and the loop
        // goes on with the next scenario.
        if (!scenarioInfoMap.Add(info->UniqueId, info))
            Log::Error("{0}: Found duplicated scenario id: {1}", info->GetGameObject().GetName(), info->UniqueId);
    }
}

void GameController::createMainCamera() {
    // Copies the prefab's whole object, not just its camera component, and takes the Camera from
    // the copy. The copy needs its own KeepAcrossLoads call, as the one in Awake is for the
    // controller's object.
    const Ref<GameObject> camera = Instantiate(&MainCameraPrefab->GetGameObject());
    Scenes::KeepAcrossLoads(*camera);
    mainCamera = camera->GetComponent<Camera>();
}

// ---- Every frame ----

void GameController::LateUpdate() {
    updateSkyCameras();
}

// Any missing piece ends the update early and leaves the sky cameras in their last pose. That is
// the case while the engine is not ready, and when no sector is active, as after QuitToMainMenu
// clears it.
void GameController::updateSkyCameras() {
    if (!EngineWQD::LoadedAndReady || !mainCamera)
        return;
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    if (!engine)
        return;
    const Ref<Sector> sector = engine->GetActiveSector();
    if (!sector)
        return;
    // The position comes from the sector and the rotation from the main camera, so the sky turns
    // with the view but does not shift as the main camera moves.
    const Vec3 origin = sector->GetTransform().GetPosition();
    const Quat view = mainCamera->GetTransform().GetRotation();
    if (BackgroundCamera) {
        BackgroundCamera->GetTransform().SetPosition(origin);
        // Quaternion products depend on their order, so the sector's rotation has to stay the
        // first factor. With an identity background rotation both sky cameras face the same way.
        BackgroundCamera->GetTransform().SetRotation(sector->GetBackgroundRotation() * view);
    }
    if (PlanetCamera) {
        PlanetCamera->GetTransform().SetPosition(origin);
        PlanetCamera->GetTransform().SetRotation(view);
    }
}

// ---- Options ----

bool GameController::IsTiltControlEnabled() const {
    // The option itself is left alone on other platforms, so SavePlayerPrefs still stores the
    // player's choice there.
    return Host::IsMobile() && TiltControlEnabled;
}

float GameController::GetTiltSensitivityNorm() const {
    return GetTiltSensitivityNorm(TiltSensitivity);
}

// Changes only the value in memory; SavePlayerPrefs stores it.
void GameController::SetTiltSensitivityNorm(float norm) {
    TiltSensitivity = GetTiltSensitivityFromNorm(norm);
}

float GameController::GetTiltSensitivityNorm(float value) {
    // The inverse of GetTiltSensitivityFromNorm: 18 in the range 4 to 24 gives 14 / 20 = 0.7. The
    // result is not clamped, so a value of 30 gives 1.3.
    return (value - PreferenceKeys::MinTiltSensitivity) /
           (PreferenceKeys::MaxTiltSensitivity - PreferenceKeys::MinTiltSensitivity);
}

float GameController::GetTiltSensitivityFromNorm(float norm) {
    // A norm of 0.7 gives 4 + 0.7 * 20 = 18.
    return Lerp(PreferenceKeys::MinTiltSensitivity, PreferenceKeys::MaxTiltSensitivity, norm);
}

float GameController::GetTouchTurnRadiusNorm() const {
    return GetTouchTurnRadiusNorm(TouchTurnRadius);
}

void GameController::SetTouchTurnRadiusNorm(float norm) {
    TouchTurnRadius = GetTouchTurnRadiusFromNorm(norm);
}

float GameController::GetTouchTurnRadiusNorm(float value) {
    // A radius of 100 in the range 30 to 200 gives 70 / 170, about 0.41. Values outside the range
    // give results outside 0..1.
    return (value - PreferenceKeys::MinTouchTurnSensitivity) /
           (PreferenceKeys::MaxTouchTurnSensitivity - PreferenceKeys::MinTouchTurnSensitivity);
}

float GameController::GetTouchTurnRadiusFromNorm(float norm) {
    return Lerp(PreferenceKeys::MinTouchTurnSensitivity, PreferenceKeys::MaxTouchTurnSensitivity, norm);
}

// ---- Preferences ----

void GameController::ApplyAllPlayerPrefs() {
    // Overwrites the options in memory from the store, so a call after start-up discards changes
    // that were not saved.
    Log::Info("GameController: Applying player preferences...");
    // The fallback is this controller's configurable DefaultMusicVolume, not the constant of the
    // same name in PreferenceKeys.
    if (MusicPlayer)
        MusicPlayer->SetVolume(PreferenceKeys::GetFloat(MusicVolumeKey, DefaultMusicVolume, PreferenceKeys::MinVolume,
                                                        PreferenceKeys::MaxVolume));
    AudioListener::SetMasterVolume(PreferenceKeys::GetFloat(MasterVolumeKey, PreferenceKeys::DefaultMasterVolume,
                                                            PreferenceKeys::MinVolume, PreferenceKeys::MaxVolume));

    PlayButtonSounds = PreferenceKeys::GetBool(PlayButtonSoundsKey, PreferenceKeys::DefaultButtonSounds);
    SpaceFogEnabled = PreferenceKeys::GetBool(SpaceFogEnabledKey, PreferenceKeys::DefaultSpaceFogEnabled);
    LightingFXEnabled = PreferenceKeys::GetBool(LightingFXEnabledKey, PreferenceKeys::DefaultLightingFXEnabled);
    PreferCameraLock = PreferenceKeys::GetBool(PreferCameraLockKey, PreferenceKeys::DefaultPreferCameraLock);
    AutoTargetHostiles = PreferenceKeys::GetBool(AutoTargetHostilesKey, PreferenceKeys::DefaultAutoTargetHostiles);
    AutoCloseInGameMenu = PreferenceKeys::GetBool(AutoCloseInGameMenuKey, PreferenceKeys::DefaultAutoCloseInGameMenu);
    TiltControlEnabled = PreferenceKeys::GetBool(TiltControlEnabledKey, PreferenceKeys::DefaultTiltControlEnabled);
    TiltSensitivity = PreferenceKeys::GetFloat(TiltSensitivityKey, PreferenceKeys::DefaultTiltSensitivity,
                                               PreferenceKeys::MinTiltSensitivity, PreferenceKeys::MaxTiltSensitivity);
    // The current value is its own fallback, so without a stored calibration it stays as it is,
    // limited to -1..1.
    TiltControlDefaultAccelerationX =
        PreferenceKeys::GetFloat(TiltControlDefaultAccelerationXKey, TiltControlDefaultAccelerationX,
                                 PreferenceKeys::MinTiltDefaultPosX, PreferenceKeys::MaxTiltDefaultPosX);
    TouchTurnRadius =
        PreferenceKeys::GetFloat(TouchTurnRadiusKey, PreferenceKeys::DefaultTouchTurnSensitivity,
                                 PreferenceKeys::MinTouchTurnSensitivity, PreferenceKeys::MaxTouchTurnSensitivity);
    CanvasHeight01 = PreferenceKeys::GetFloat(CanvasHeight01Key, PreferenceKeys::DefaultInterfaceScale,
                                              PreferenceKeys::MinInterfaceScale, PreferenceKeys::MaxInterfaceScale);

    ApplyAutoSaveSettings();
    ApplySandboxSettings();
    ApplyQualityLevel();
    // Comes after CanvasHeight01 is read, so that GetInterfaceReferenceHeight already gives the
    // new height when the screens are scaled.
    if (screenScaler)
        screenScaler->ScaleScreens();
    DefaultPilotName = Preferences::GetString(DefaultPilotNameKey, DefaultPilotName);

    // A running engine gets its turn last, when the options above are up to date.
    if (const Ref<EngineWQD> engine = EngineWQD::GetInstance())
        engine->ApplyAllPlayerPrefs();
}

// Some values are read from where they act, not from a field here: the master volume from
// AudioListener, the music volume from the player and the quality from Renderer. Without a music
// player the stored music volume is left as it was. SaveSandboxPlayerSettings is separate and has
// to be called for the sandbox choices.
void GameController::SavePlayerPrefs() {
    Preferences::SetFloat(MasterVolumeKey, AudioListener::GetMasterVolume());
    if (MusicPlayer)
        Preferences::SetFloat(MusicVolumeKey, MusicPlayer->GetVolume());
    PreferenceKeys::SetBool(PlayButtonSoundsKey, PlayButtonSounds);
    PreferenceKeys::SetBool(SpaceFogEnabledKey, SpaceFogEnabled);
    PreferenceKeys::SetBool(LightingFXEnabledKey, LightingFXEnabled);
    PreferenceKeys::SetBool(PreferCameraLockKey, PreferCameraLock);
    PreferenceKeys::SetBool(AutoTargetHostilesKey, AutoTargetHostiles);
    PreferenceKeys::SetBool(TiltControlEnabledKey, TiltControlEnabled);
    Preferences::SetFloat(TiltSensitivityKey, TiltSensitivity);
    Preferences::SetFloat(TiltControlDefaultAccelerationXKey, TiltControlDefaultAccelerationX);
    Preferences::SetFloat(TouchTurnRadiusKey, TouchTurnRadius);
    PreferenceKeys::SetBool(AutoCloseInGameMenuKey, AutoCloseInGameMenu);
    Preferences::SetInt(QualityLevelKey, static_cast<int>(Renderer::GetQuality()));
    SaveAutoSaveSettings();
    Preferences::SetString(DefaultPilotNameKey, DefaultPilotName);
    SaveCanvasHeight();
    // Comes last so that the flush also covers what SaveAutoSaveSettings and SaveCanvasHeight have
    // written.
    Preferences::Flush();
}

void GameController::SaveSandboxPlayerSettings() {
    if (sandboxPlayerSettings)
        sandboxPlayerSettings->SavePlayerPrefs();
}

void GameController::SaveAutoSaveSettings() {
    if (autoSaveSettings)
        autoSaveSettings->SavePlayerPrefs();
}

// The template goes along as the source of fallback values, such as the minutes between autosaves
// when the stored number is below 1.
void GameController::ApplyAutoSaveSettings() {
    if (autoSaveSettings)
        autoSaveSettings->ApplyPlayerPrefs(*gameSettings->autoSaveSettings);
}

// Passes `sandboxSettings`, a different object from the `sandboxPlayerSettings` template that the
// copy was made from.
void GameController::ApplySandboxSettings() {
    if (sandboxPlayerSettings)
        sandboxPlayerSettings->ApplyPlayerPrefs(*gameSettings->sandboxSettings);
}

void GameController::ApplyQualityLevel() {
    const int level = Preferences::GetInt(QualityLevelKey, DefaultQualityLevel);
    if (level == static_cast<int>(Renderer::GetQuality()))
        return;
    const int highest = static_cast<int>(Renderer::GetQualityNames().size()) - 1;
    // Keeps a stored level within the renderer's list: with three quality names, 5 becomes 2 and
    // -1 becomes 0.
    Renderer::SetQuality(static_cast<Quality>(std::clamp(level, 0, highest)));
}

void GameController::SaveCanvasHeight() {
    Preferences::SetFloat(CanvasHeight01Key, CanvasHeight01);
}

float GameController::GetInterfaceReferenceHeight() {
    const GameController* controller = instance.Get();
    // Before a controller exists the result is 600, the lower of the bounds that the class starts
    // with.
    if (!controller)
        return Lerp(600.0f, 1200.0f, 0.0f);
    // A scale of 0.5 with bounds of 600 and 1200 gives 900.
    return Lerp(controller->MinCanvasRefHeight, controller->MaxCanvasRefHeight, controller->CanvasHeight01);
}

// ---- Difficulty ----

int GameController::GetDifficultyLevelIndex() const {
    const auto found = std::ranges::find(DifficultyLevels, DifficultyLevel);
    return found == DifficultyLevels.end() ? -1 : static_cast<int>(found - DifficultyLevels.begin());
}

void GameController::SetDifficultyLevelIndex(int index) {
    // An index outside the list makes `at` throw std::out_of_range and leaves the current level
    // unchanged. This includes the -1 that GetDifficultyLevelIndex returns for a level that is not
    // listed.
    DifficultyLevel = DifficultyLevels.at(index);
}

void GameController::RestoreToDefaultDifficultyLevel() {
    DifficultyLevel = DefaultDifficultyLevel;
}

// ---- Catalogues ----

std::vector<Ref<ScenarioInfo>> GameController::GetLoadedScenarioInfos() const {
    // Builds a new list on each call, so a caller can reorder or shorten it without touching the
    // map.
    std::vector<Ref<ScenarioInfo>> infos;
    for (const auto& [id, info] : scenarioInfoMap)
        infos.push_back(info);
    return infos;
}

Ref<ScenarioInfo> GameController::GetScenarioInfoById(int id) const {
    // Find gives a null pointer for an unknown id, and the caller then gets an empty reference.
    const Ref<ScenarioInfo>* found = scenarioInfoMap.Find(id);
    return found ? *found : nullptr;
}

void GameController::ValidateLoadedShips() {
    for (const Ref<UnitClass>& unitClass : loadedUnitClasses)
        unitClass->Validate();
}

std::vector<Ref<SkirmishScenarioParams>> GameController::GetInstantActionsShipSets() const {
    // Searches the children afresh on each call and includes inactive ones, so a line-up need not
    // be active to be offered.
    return GetGameObject().GetComponentsInChildren<SkirmishScenarioParams>(Inactive::Include);
}

// ---- Scenario flow and interface ----

void GameController::QuitToMainMenu() {
    Log::Info("Moving to main menu");
    // The engine and the interface may each be absent, so each is looked up and skipped if it is
    // none. Clearing the sector before the load also stops updateSkyCameras from following the
    // game being left.
    if (const Ref<EngineWQD> engine = EngineWQD::GetInstance()) {
        engine->SetCameraParticleSystemsActive(false);
        engine->SetActiveSector(nullptr);
    }
    if (const Ref<UIController> ui = UIController::GetInstance())
        if (const Ref<HudQuickMsg> quickMsg = ui->GetQuickMsg())
            quickMsg->ClearMessages();
    ScenarioLoader->LoadScenario(*MainMenuScenario);
}

void GameController::RegisterUIController(UIController& controller) {
    // A later call replaces the earlier interface root.
    uiController = controller;
}

// ---- Bootstrap ----

void GameControllerInstantiator::Describe(Fields& fields) {
    fields("GameContollerPrefab", GameContollerPrefab);
}

void GameControllerInstantiator::Awake() {
    // Several scenes can each hold an instantiator: the first creates the controller, and later
    // ones find it through GetInstance and create nothing.
    if (!GameController::GetInstance())
        Instantiate(GameContollerPrefab);
    // Runs in both cases, since the instantiator has no further work once a controller exists.
    Destroy(&GetGameObject());
}

// Clearing the static reference keeps a controller from an earlier game from being found, which
// would stop the instantiator from creating a new one.
const StaticReset GameController::staticReset{[] { instance = nullptr; }};

} // namespace gatewake
