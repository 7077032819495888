#pragma once

#include "platform/scene/Component.h"
#include "ui/framework/ScreenBase.h"

#include <string>
#include <vector>

namespace gatewake {

class Button;
class Label;
class RenameUnitScreen;
class Slider;
class Toggle;

/// Marks one category panel of the options screen; the screen opens on the first.
class OptionsCategoryPanel : public Component {};

/// A button that shows its category panel of the options screen and hides the others, with a mark while its panel is
/// the one shown.
class OptionsCategoryTab : public Component {
public:
    Ref<OptionsCategoryPanel> Panel;
    Ref<GameObject> SelectedMark;

    void Describe(Fields& fields) override;

    void Select();

private:
    void Awake() override;
    void LateUpdate() override;
};

/// Beside an autosave-interval toggle: the minutes between timed autosaves that the toggle chooses.
class TimedAutoSaveOption : public Component {
public:
    int Minutes = 5;

    void Describe(Fields& fields) override;
};

/// The options: sound, interface, controls, graphics, the default pilot name and the autosave rules. Each control
/// works on the game controller's settings at once; leaving the screen writes them all to the preference store and
/// applies them again. It works without a running game.
class OptionsUI : public ScreenBase {
public:
    static constexpr const char* SavingText = "Saving Options...";
    static constexpr const char* TiltCalibratedText = "Tilt control is calibrated for current angle";
    /// Real seconds after the last move of the interface-size slider before the new size is applied.
    static constexpr double ResizeDelaySeconds = 1;

    Ref<Slider> MasterVolumeSlider;
    Ref<Slider> MusicVolumeSlider;
    Ref<Slider> TiltSensitivitySlider;
    Ref<Slider> TouchTurnSensitivitySlider;
    Ref<Slider> InterfaceSizeSlider;
    Ref<Slider> GraphicsQualitySlider;

    Ref<Toggle> ButtonSoundsToggle;
    Ref<Toggle> AutoCloseInGameMenuToggle;
    Ref<Toggle> SpaceFogEnabledToggle;
    Ref<Toggle> LightingFXToggle;
    Ref<Toggle> TiltControlEnabledToggle;
    Ref<Toggle> PreferCameraLockToggle;
    Ref<Toggle> AutoTargetHostilesToggle;
    Ref<Toggle> AutoSaveOnDockingToggle;
    Ref<Toggle> AutoSaveOnWormholeExitToggle;
    Ref<Toggle> AutoSaveAfterDurationToggle;

    Ref<GameObject> TimeAutoSaveOptionRoot;
    Ref<Button> SaveButton;
    Ref<Button> CalibrateTiltButton;
    Ref<Button> DefaultPilotNameButton;
    Ref<Label> GraphicsQualityText;
    Ref<Label> DefaultPilotNameLabel;
    /// The tilt and touch steering controls, shown only where the game is played by touch; their settings are kept
    /// either way.
    std::vector<Ref<GameObject>> TouchOnlyControls;

    void Describe(Fields& fields) override;

    /// Applies a pending interface size, sets the chosen quality level and writes every setting to the store.
    void Save();
    void CalibrateTiltButton_Activated();
    void DefaultPilotNameButtonClick();
    void OnDefaultPilotNameConfirmed(RenameUnitScreen& handler, bool rename, const std::string& newName);

    void MasterVolumeSlider_ValueChanged(float value);
    void MusicVolumeSlider_ValueChanged(float value);
    void TiltSensitivitySlider_ValueChanged(float value);
    void TouchTurnSensitivitySlider_ValueChanged(float value);
    void InterfaceSizeSlider_ValueChanged(float value);
    void GraphicsQualitySlider_ValueChanged(float value);
    void ButtonSoundsToggleValueChanged(bool value);
    void AutoCloseInGameMenuToggleValueChanged(bool value);
    void SpaceFogEnabledToggleValueChanged(bool value);
    void LightingFXToggleValueChanged(bool value);
    void TiltControlEnabledToggleValueChanged(bool value);
    void PreferCameraLockToggleValueChanged(bool value);
    void AutoTargetHostilesToggleValueChanged(bool value);
    void AutoSaveOnDockingToggleValueChanged(bool value);
    void AutoSaveOnWormholeExitToggleValueChanged(bool value);
    void AutoSaveAfterDurationToggleValueChanged(bool value);
    void TimedAutoSaveOptionValueChanged(bool toggleValue, int minutes);

    /// In a running game, the next timed autosave comes a whole interval from now.
    void ResetEngineTimeOfLastAutoSave();
    void RefreshGraphicsQualityText();
    void RefreshDefaultPilotNameLabel();
    void RefreshAutoSaveDurationToggle();
    void ActivateFirstCategoryPanelOnly();
    void AddAutoSaveAfterDurationMinutesHandlers();

    /// Whether an interface-size change waits to be applied.
    bool IsResizePending() const { return resizeUi; }

protected:
    void awake() override;
    void refresh() override;
    void update() override;
    bool onNavigatingBack() override;

private:
    void bindSliders();
    void bindToggles();
    void refreshVolumes();
    void refreshToggles();
    void refreshSliders();
    void applyPendingInterfaceSize();

    bool resizeUi = false;
    /// On the real clock.
    double resizeUiTime = 0;
    /// The quality level chosen but not yet applied; kept across refreshes until `Save`.
    int pendingQualityLevel = -1;
};

} // namespace gatewake
