#pragma once

#include "game/engine/controller/EngineLaunchSource.h"
#include "game/engine/controller/PreferenceKeys.h"
#include "platform/core/Color.h"
#include "platform/core/OrderedMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layer.h"

#include <string>
#include <vector>

namespace gatewake {

class AutoSaveSettings;
class Camera;
class CargoClasses;
class GameDifficultyLevel;
class GameSettings;
class LoadedActiveUnitPrefabCache;
class SandboxPlayerSettings;
class ScenarioInfo;
class ScenarioLoaderUI;
class ScreenScaler;
class Sector;
class SimpleMusicPlayer;
class SkirmishScenarioParams;
class StaticReset;
class UIController;
class UnitClass;
class UnitClasses;

/// The one object that lives for the whole run: the global configuration, the player's options, the difficulty, the
/// catalogues loaded at start-up, the main camera and the sky cameras that follow it, the music, the scenario loader
/// and the interface root, and how the current game was launched.
class GameController : public Component {
public:
    /// The physical display height, in inches, that gets the smallest interface.
    static constexpr float TargetScreenHeightInches = 2.347441f;

    /// None before the controller exists.
    static Ref<GameController> GetInstance() { return instance; }

    void Describe(Fields& fields) override;

    // ---- Configuration ----

    Ref<GameSettings> gameSettings;
    /// The running game's `gameSettings`; none without a game controller.
    static Ref<GameSettings> FindGameSettings() { return instance ? instance->gameSettings : nullptr; }
    /// The controller's own copies, made at start-up from the templates in `gameSettings`.
    Ref<AutoSaveSettings> GetAutoSaveSettings() const { return autoSaveSettings; }
    Ref<SandboxPlayerSettings> GetSandboxPlayerSettings() const { return sandboxPlayerSettings; }

    // ---- Options, kept in the preference store ----

    bool PlayButtonSounds = true;
    /// The stored preference defaults to off.
    bool SpaceFogEnabled = true;
    bool LightingFXEnabled = true;
    bool PreferCameraLock = false;
    bool AutoTargetHostiles = true;
    bool AutoCloseInGameMenu = true;
    bool TiltControlEnabled = false;
    float TiltSensitivity = 18;
    /// The accelerometer's rest position, from the tilt calibration.
    float TiltControlDefaultAccelerationX = 0;
    /// The exponent that tilt steering applies to the accelerometer's offset from its rest position.
    float TiltPower = 6;
    float TouchTurnRadius = 100;
    std::string DefaultPilotName = "Player";
    /// The interface scale, 0..1; clamped where it is used, not where it is stored.
    float CanvasHeight01 = 0;
    float DefaultMusicVolume = 0.5f;
    int DefaultQualityLevel = 2;

    // The preference keys of the options.
    std::string MasterVolumeKey{PreferenceKeys::MasterVolume};
    std::string MusicVolumeKey{PreferenceKeys::MusicVolume};
    std::string PlayButtonSoundsKey{PreferenceKeys::ButtonSounds};
    std::string SpaceFogEnabledKey{PreferenceKeys::SpaceFogEnabled};
    std::string LightingFXEnabledKey{PreferenceKeys::LightingFXEnabled};
    std::string PreferCameraLockKey{PreferenceKeys::PreferCameraLock};
    std::string AutoTargetHostilesKey{PreferenceKeys::AutoTargetHostiles};
    std::string AutoCloseInGameMenuKey{PreferenceKeys::AutoCloseInGameMenu};
    std::string TiltControlEnabledKey{PreferenceKeys::TiltControlEnabled};
    std::string TiltSensitivityKey{PreferenceKeys::TiltSensitivity};
    std::string TiltControlDefaultAccelerationXKey{PreferenceKeys::TiltDefaultPosX};
    std::string TouchTurnRadiusKey{PreferenceKeys::TouchTurnSensitivity};
    std::string CanvasHeight01Key{PreferenceKeys::InterfaceScale};
    std::string QualityLevelKey{PreferenceKeys::GraphicsQualityLevel};
    std::string DefaultPilotNameKey{PreferenceKeys::DefaultPilotName};

    /// Only on a mobile device.
    bool IsTiltControlEnabled() const;
    // The steering options' sliders work on them as 0..1 across the ranges of `PreferenceKeys`.
    float GetTiltSensitivityNorm() const;
    void SetTiltSensitivityNorm(float norm);
    static float GetTiltSensitivityNorm(float value);
    /// The norm is clamped to 0..1.
    static float GetTiltSensitivityFromNorm(float norm);
    float GetTouchTurnRadiusNorm() const;
    void SetTouchTurnRadiusNorm(float norm);
    static float GetTouchTurnRadiusNorm(float value);
    /// The norm is clamped to 0..1.
    static float GetTouchTurnRadiusFromNorm(float norm);

    void ApplyAllPlayerPrefs();
    /// Writes the options and the autosave settings, then flushes the store.
    void SavePlayerPrefs();
    /// Does not flush the store.
    void SaveSandboxPlayerSettings();
    void SaveAutoSaveSettings();
    void ApplyAutoSaveSettings();
    void ApplySandboxSettings();
    void ApplyQualityLevel();
    void SaveCanvasHeight();

    // ---- Interface scale ----

    float MinCanvasRefHeight = 600;
    float MaxCanvasRefHeight = 1200;
    /// The reference height of the interface canvas for the clamped `CanvasHeight01`, from the instance's bounds.
    static float GetInterfaceReferenceHeight();

    // ---- Difficulty ----

    /// Expected to hold `DefaultDifficultyLevel`.
    std::vector<Ref<GameDifficultyLevel>> DifficultyLevels;
    Ref<GameDifficultyLevel> DefaultDifficultyLevel;
    /// The current level; a scenario's override need not be one of `DifficultyLevels`.
    Ref<GameDifficultyLevel> DifficultyLevel;
    /// -1 when the current level is not in `DifficultyLevels`.
    int GetDifficultyLevelIndex() const;
    void SetDifficultyLevelIndex(int index);
    void RestoreToDefaultDifficultyLevel();

    // ---- Catalogues loaded at start-up ----

    const std::vector<Ref<UnitClass>>& GetLoadedUnitClasses() const { return loadedUnitClasses; }
    /// The universe's sector templates.
    const std::vector<Ref<Sector>>& GetAllSectors() const { return allSectors; }
    /// In load order.
    std::vector<Ref<ScenarioInfo>> GetLoadedScenarioInfos() const;
    Ref<ScenarioInfo> GetScenarioInfoById(int id) const;
    Ref<UnitClasses> unitClasses;
    Ref<CargoClasses> cargoClasses;
    Ref<LoadedActiveUnitPrefabCache> ActiveUnitPrefabCache;
    /// The model name a unit class falls back to when it validates itself.
    std::string DefaultUnitModelName = "A";
    /// A maintenance hook: asks every loaded unit class to validate itself.
    void ValidateLoadedShips();

    // ---- Cameras ----

    Ref<Camera> MainCameraPrefab;
    /// Made from `MainCameraPrefab` at start-up.
    Ref<Camera> GetMainCamera() const { return mainCamera; }
    /// The main camera of the running game; none without a game controller or before start-up.
    static Ref<Camera> FindMainCamera() { return instance ? instance->mainCamera : nullptr; }
    /// The sky cameras stay at the active sector's origin and turn with the main camera; either may be none.
    Ref<Camera> BackgroundCamera;
    Ref<Camera> PlanetCamera;

    // ---- Scenario flow ----

    Ref<ScenarioLoaderUI> ScenarioLoader;
    Ref<ScenarioInfo> MainMenuScenario;
    Ref<ScenarioInfo> SkirmishScenarioInfo;
    EngineLaunchSource LaunchOrigin = EngineLaunchSource::Unspecified;
    /// The scenario last started from the scenario screen, and whether it was won.
    Ref<ScenarioInfo> LastAttemptedScenario;
    bool LastAttemptedScenarionCompleted = false;
    bool IgnoreScenarioPrereqs = false;
    bool AllScenariosUnlocked = false;
    bool GameSaveEnabled = true;
    bool InGameTestScreenEnabled = false;
    /// The preset skirmish line-ups among the controller's children.
    std::vector<Ref<SkirmishScenarioParams>> GetInstantActionsShipSets() const;
    /// Leaves the running game, if any, and loads the main menu's scenario as a new game.
    void QuitToMainMenu();

    // ---- Interface ----

    /// The scene that holds the interface root.
    std::string UIControllerScene = "ui_controller";
    Ref<UIController> GetUIController() const { return uiController; }
    /// The interface root calls this when it starts.
    void RegisterUIController(UIController& controller);
    Ref<ScreenScaler> screenScaler;
    /// The alpha to which the message box fades the screens behind it.
    float FadedScreenAlpha = 0.5f;
    /// By completion difficulty level.
    std::vector<Color> CompletionColors;
    int MaxSkirmishTeams = 4;
    int MaxSkirmishTeamShips = 6;

    // ---- Physics layer masks ----

    LayerMask ShipsMask;
    LayerMask MissileLayer;
    LayerMask SelectableMask;
    LayerMask DamageableMask;
    LayerMask ShipsAndStationsMask;
    LayerMask AIScanMask;
    LayerMask StationsMask;
    LayerMask CargoLayer;
    LayerMask NonOVerlappingUnitsMask;
    LayerMask AsteroidClusterMask;
    LayerMask StationsAndWormholesMask;
    LayerMask MineMask;
    LayerMask AsteroidClusterPlacementCheckMask;

    // ---- Music ----

    /// A child of the controller.
    Ref<SimpleMusicPlayer> MusicPlayer;

    bool IsFirstRun() const { return isFirstRun; }

private:
    void Awake() override;
    void LateUpdate() override;

    // Start-up
    void cloneSettings();
    void decideFirstRun();
    /// On a first run only; 0 when the display's size is unknown.
    void applyDefaultCanvasHeight();
    void loadCatalogues();
    void loadScenarioInfos();
    void createMainCamera();

    void updateSkyCameras();

    /// Reset between games.
    static inline Ref<GameController> instance;
    static const StaticReset staticReset;

    Ref<AutoSaveSettings> autoSaveSettings;
    Ref<SandboxPlayerSettings> sandboxPlayerSettings;
    std::vector<Ref<UnitClass>> loadedUnitClasses;
    std::vector<Ref<Sector>> allSectors;
    OrderedMap<int, Ref<ScenarioInfo>> scenarioInfoMap;
    Ref<Camera> mainCamera;
    Ref<UIController> uiController;
    bool isFirstRun = false;
};

/// Creates the game controller when a scene starts and there is none yet, then removes its own object.
class GameControllerInstantiator : public Component {
public:
    Ref<GameObject> GameContollerPrefab;

    void Describe(Fields& fields) override;

private:
    void Awake() override;
};

} // namespace gatewake
