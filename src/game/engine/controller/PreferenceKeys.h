#pragma once

#include <string>
#include <string_view>

namespace gatewake {

/// The keys of the player's preferences, with the defaults used when a key is absent and the ranges that stored
/// values are clamped to. Booleans are stored as 0 and 1 and read as true above 0.
class PreferenceKeys {
public:
    // Options of the game controller.
    static constexpr std::string_view MasterVolume = "master_volume";
    static constexpr std::string_view MusicVolume = "music_volume";
    static constexpr std::string_view ButtonSounds = "button_sounds";
    static constexpr std::string_view SpaceFogEnabled = "space_fog_enabled";
    static constexpr std::string_view LightingFXEnabled = "lighting_fx_enabled";
    static constexpr std::string_view PreferCameraLock = "prefer_camera_lock";
    static constexpr std::string_view AutoTargetHostiles = "auto_target_hostiles";
    static constexpr std::string_view AutoCloseInGameMenu = "auto_close_ingame_menu";
    static constexpr std::string_view TiltControlEnabled = "tilt_control_enabled";
    static constexpr std::string_view TiltSensitivity = "tilt_sensitivity";
    static constexpr std::string_view TiltDefaultPosX = "tilt_default_pos_x";
    static constexpr std::string_view TouchTurnSensitivity = "touch_turn_sensitivity";
    static constexpr std::string_view InterfaceScale = "interface_scale";
    static constexpr std::string_view GraphicsQualityLevel = "graphics_quality_level";
    static constexpr std::string_view DefaultPilotName = "default_pilot_name";
    /// Written as 0 at every start; its absence marks a first run.
    static constexpr std::string_view FirstRun = "first_run";

    // Autosave settings.
    static constexpr std::string_view AutoSaveOnDocking = "auto_save_on_docking";
    static constexpr std::string_view AutoSaveOnWormholeExit = "auto_save_on_wormhole_exit";
    static constexpr std::string_view AutoSaveAfterDuration = "auto_save_after_duration";
    static constexpr std::string_view AutoSaveAfterDurationMinutes = "auto_save_after_duration_minutes";

    // The open-universe set-up's choices.
    static constexpr std::string_view SandboxNumSectors = "sandbox_num_sectors";
    static constexpr std::string_view SandboxDiscoverAllSectors = "sandbox_discover_all_sectors";

    /// The volume of interface sounds.
    static constexpr std::string_view Sound = "Sound";

    // Completion records, "{0}" being the scenario's id.
    /// The highest difficulty index at which the scenario was completed; -1 when never.
    static constexpr std::string_view ScenarioCompletionLevel = "scenario_{0}";
    static constexpr std::string_view ScenarioCompleteCount = "scenario_complete_count_{0}";

    // Defaults of the keys above that have a fixed one; the others default to the value in memory.
    static constexpr float DefaultMasterVolume = 1;
    static constexpr float DefaultMusicVolume = 0.5f;
    static constexpr bool DefaultButtonSounds = true;
    static constexpr bool DefaultSpaceFogEnabled = false;
    static constexpr bool DefaultLightingFXEnabled = true;
    static constexpr bool DefaultPreferCameraLock = false;
    static constexpr bool DefaultAutoTargetHostiles = true;
    static constexpr bool DefaultAutoCloseInGameMenu = true;
    static constexpr bool DefaultTiltControlEnabled = false;
    static constexpr float DefaultTiltSensitivity = 18;
    static constexpr float DefaultTouchTurnSensitivity = 100;
    static constexpr float DefaultInterfaceScale = 0;
    static constexpr int DefaultQualityLevel = 2;
    static constexpr float DefaultSound = 1;
    static constexpr int DefaultScenarioCompletionLevel = -1;
    static constexpr int DefaultScenarioCompleteCount = 0;

    // Ranges that stored values are clamped to; a value that is no finite number takes the default.
    static constexpr float MinVolume = 0;
    static constexpr float MaxVolume = 1;
    static constexpr float MinTiltSensitivity = 4;
    static constexpr float MaxTiltSensitivity = 24;
    static constexpr float MinTouchTurnSensitivity = 30;
    static constexpr float MaxTouchTurnSensitivity = 200;
    static constexpr float MinInterfaceScale = 0;
    static constexpr float MaxInterfaceScale = 1;
    /// The accelerometer's x at the player's resting hold, in g: gravity gives no more than 1 either way.
    static constexpr float MinTiltDefaultPosX = -1;
    static constexpr float MaxTiltDefaultPosX = 1;
    /// Fewer stored minutes take the template's value: a timed autosave every frame would wipe every slot.
    static constexpr int MinAutoSaveAfterDurationMinutes = 1;

    // Reading and writing the store with the rules above.
    static bool GetBool(std::string_view key, bool fallback);
    static void SetBool(std::string_view key, bool value);
    /// The fallback also stands for a stored value that is no finite number.
    static float GetFloat(std::string_view key, float fallback);
    /// As `GetFloat`, then clamped to `min`..`max`.
    static float GetFloat(std::string_view key, float fallback, float min, float max);
    /// One of the keys with "{0}", for the scenario with that id.
    static std::string ForScenario(std::string_view key, int scenarioId);
};

} // namespace gatewake
