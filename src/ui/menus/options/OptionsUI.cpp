/*
 * Connects the controls of the options screen to the live game settings. refresh copies the
 * settings into the controls, and the handlers write changes back, most of them at once. Two
 * settings wait: the interface size until the slider has rested for a while, and the graphics
 * quality until Save. Save settles both before it stores the preferences, and navigating back
 * saves as well. The category tabs are independent of this and only switch which panel is active.
 */
#include "ui/menus/options/OptionsUI.h"

#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/ScreenScaler.h"
#include "game/engine/interface/UIController.h"
#include "game/engine/settings/AutoSaveSettings.h"
#include "game/engine/settings/GameSettings.h"
#include "game/engine/sound/SimpleMusicPlayer.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Log.h"
#include "platform/core/Scalar.h"
#include "platform/core/Time.h"
#include "platform/host/Host.h"
#include "platform/host/Input.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/station/dock/DockWidgets.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(OptionsCategoryPanel);
GATEWAKE_COMPONENT(OptionsCategoryTab);
GATEWAKE_COMPONENT(TimedAutoSaveOption);
GATEWAKE_COMPONENT(OptionsUI);

namespace {

Ref<GameController> controller() {
    return GameController::GetInstance();
}

Ref<AutoSaveSettings> autoSaveSettings() {
    const Ref<GameController> game = controller();
    return game ? game->GetAutoSaveSettings() : nullptr;
}

// Controls may be absent from a scene, so this and setSlider accept an empty reference and do
// nothing.
void setToggle(const Ref<Toggle>& toggle, bool on) {
    if (toggle)
        toggle->SetOn(on);
}

void setSlider(const Ref<Slider>& slider, float value) {
    if (slider)
        slider->SetValue(value);
}

int qualityLevelCount() {
    return static_cast<int>(Renderer::GetQualityNames().size());
}

} // namespace

void OptionsCategoryTab::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Panel", Panel, Optional);
    fields("SelectedMark", SelectedMark, Optional);
}

void OptionsCategoryTab::Awake() {
    DockWidgets::BindClick(*this, GetComponent<Button>(), [this] { Select(); });
}

// Shows the tab's own panel and hides the others of the same screen. A tab without a panel changes
// nothing, since otherwise it would hide them all.
void OptionsCategoryTab::Select() {
    const Ref<OptionsUI> screen = GetComponentInParent<OptionsUI>();
    if (!screen || !Panel)
        return;
    // Inactive panels must be included: the panel to be shown is usually hidden at this moment and
    // would not be found.
    for (const Ref<OptionsCategoryPanel>& panel :
         screen->GetGameObject().GetComponentsInChildren<OptionsCategoryPanel>(Inactive::Include))
        panel->GetGameObject().SetActive(panel == Panel);
}

// The mark follows the panel's actual state on each frame, so it is also right when the panel was
// switched by another tab or by ActivateFirstCategoryPanelOnly.
void OptionsCategoryTab::LateUpdate() {
    if (SelectedMark && Panel)
        SelectedMark->SetActive(Panel->GetGameObject().IsActiveInHierarchy());
}

void TimedAutoSaveOption::Describe(Fields& fields) {
    Component::Describe(fields);
    // From one minute to a whole day, 1440 minutes.
    fields("Minutes", Minutes, Between(1, 24 * 60));
}

void OptionsUI::Describe(Fields& fields) {
    ScreenBase::Describe(fields);
    fields("MasterVolumeSlider", MasterVolumeSlider);
    fields("MusicVolumeSlider", MusicVolumeSlider);
    fields("TiltSensitivitySlider", TiltSensitivitySlider);
    fields("TouchTurnSensitivitySlider", TouchTurnSensitivitySlider, Optional);
    fields("InterfaceSizeSlider", InterfaceSizeSlider, Optional);
    fields("GraphicsQualitySlider", GraphicsQualitySlider);
    fields("ButtonSoundsToggle", ButtonSoundsToggle);
    fields("AutoCloseInGameMenuToggle", AutoCloseInGameMenuToggle);
    fields("SpaceFogEnabledToggle", SpaceFogEnabledToggle);
    fields("LightingFXToggle", LightingFXToggle);
    fields("TiltControlEnabledToggle", TiltControlEnabledToggle);
    fields("PreferCameraLockToggle", PreferCameraLockToggle);
    fields("AutoTargetHostilesToggle", AutoTargetHostilesToggle);
    fields("AutoSaveOnDockingToggle", AutoSaveOnDockingToggle);
    fields("AutoSaveOnWormholeExitToggle", AutoSaveOnWormholeExitToggle);
    fields("AutoSaveAfterDurationToggle", AutoSaveAfterDurationToggle);
    fields("TimeAutoSaveOptionRoot", TimeAutoSaveOptionRoot);
    fields("SaveButton", SaveButton, Optional);
    fields("CalibrateTiltButton", CalibrateTiltButton);
    fields("DefaultPilotNameButton", DefaultPilotNameButton);
    fields("GraphicsQualityText", GraphicsQualityText);
    fields("DefaultPilotNameLabel", DefaultPilotNameLabel);
    fields("TouchOnlyControls", TouchOnlyControls);
}

// ---- Creation ----

void OptionsUI::awake() {
    ScreenBase::awake();
    DockWidgets::BindClick(*this, SaveButton, [this] { Save(); });
    bindSliders();
    bindToggles();
    AddAutoSaveAfterDurationMinutesHandlers();
    DockWidgets::BindClick(*this, CalibrateTiltButton, [this] { CalibrateTiltButton_Activated(); });
    DockWidgets::BindClick(*this, DefaultPilotNameButton, [this] { DefaultPilotNameButtonClick(); });
    // The slider's positions are indexes into the quality names: four levels give a range of 0 to
    // 3. With no levels at all the maximum stays at 0 rather than -1.
    if (GraphicsQualitySlider) {
        GraphicsQualitySlider->Min = 0;
        GraphicsQualitySlider->Max = static_cast<float>(std::max(0, qualityLevelCount() - 1));
        GraphicsQualitySlider->WholeNumbers = true;
    }
    // These controls are switched on or off once, here, by the kind of device.
    for (const Ref<GameObject>& control : TouchOnlyControls)
        if (control)
            control->SetActive(Host::IsMobile());
    // Comes after the handlers are attached, though those searches include inactive objects and so
    // don't depend on which panel is showing.
    ActivateFirstCategoryPanelOnly();
}

void OptionsUI::bindSliders() {
    // A missing control is skipped, which lets a scene leave out the optional ones.
    const auto bind = [this](const Ref<Slider>& slider, void (OptionsUI::*handler)(float)) {
        if (slider)
            slider->ValueChanged.Subscribe(*this, handler);
    };
    bind(MasterVolumeSlider, &OptionsUI::MasterVolumeSlider_ValueChanged);
    bind(MusicVolumeSlider, &OptionsUI::MusicVolumeSlider_ValueChanged);
    bind(TiltSensitivitySlider, &OptionsUI::TiltSensitivitySlider_ValueChanged);
    bind(TouchTurnSensitivitySlider, &OptionsUI::TouchTurnSensitivitySlider_ValueChanged);
    bind(InterfaceSizeSlider, &OptionsUI::InterfaceSizeSlider_ValueChanged);
    bind(GraphicsQualitySlider, &OptionsUI::GraphicsQualitySlider_ValueChanged);
}

void OptionsUI::bindToggles() {
    const auto bind = [this](const Ref<Toggle>& toggle, void (OptionsUI::*handler)(bool)) {
        if (toggle)
            toggle->ValueChanged.Subscribe(*this, handler);
    };
    bind(ButtonSoundsToggle, &OptionsUI::ButtonSoundsToggleValueChanged);
    bind(AutoCloseInGameMenuToggle, &OptionsUI::AutoCloseInGameMenuToggleValueChanged);
    bind(SpaceFogEnabledToggle, &OptionsUI::SpaceFogEnabledToggleValueChanged);
    bind(LightingFXToggle, &OptionsUI::LightingFXToggleValueChanged);
    bind(TiltControlEnabledToggle, &OptionsUI::TiltControlEnabledToggleValueChanged);
    bind(PreferCameraLockToggle, &OptionsUI::PreferCameraLockToggleValueChanged);
    bind(AutoTargetHostilesToggle, &OptionsUI::AutoTargetHostilesToggleValueChanged);
    bind(AutoSaveOnDockingToggle, &OptionsUI::AutoSaveOnDockingToggleValueChanged);
    bind(AutoSaveOnWormholeExitToggle, &OptionsUI::AutoSaveOnWormholeExitToggleValueChanged);
    bind(AutoSaveAfterDurationToggle, &OptionsUI::AutoSaveAfterDurationToggleValueChanged);
}

// Gives each interval choice under the root a handler that carries the choice's own minutes.
// Inactive ones are included, because the root is hidden while timed saving is off.
void OptionsUI::AddAutoSaveAfterDurationMinutesHandlers() {
    if (!TimeAutoSaveOptionRoot)
        return;
    for (const Ref<TimedAutoSaveOption>& option :
         TimeAutoSaveOptionRoot->GetComponentsInChildren<TimedAutoSaveOption>(Inactive::Include)) {
        const Ref<Toggle> toggle = option->GetComponent<Toggle>();
        if (!toggle)
            continue;
        // The minutes are read when the toggle changes, not when the handler is attached, and the
        // option is checked first because it may be gone by then.
        toggle->ValueChanged.Subscribe(*this, [this, option](bool on) {
            if (option)
                TimedAutoSaveOptionValueChanged(on, option->Minutes);
        });
    }
}

// Leaves the first panel found active and turns off the rest, so that a single category shows when
// the screen is created.
void OptionsUI::ActivateFirstCategoryPanelOnly() {
    const std::vector<Ref<OptionsCategoryPanel>> panels =
        GetGameObject().GetComponentsInChildren<OptionsCategoryPanel>(Inactive::Include);
    for (std::size_t i = 0; i < panels.size(); ++i)
        panels[i]->GetGameObject().SetActive(i == 0);
}

// ---- Refresh ----

void OptionsUI::refresh() {
    ScreenBase::refresh();
    // The helpers refreshVolumes, refreshToggles and refreshSliders use the controller without
    // checking it, so they must not be reached without one.
    if (!controller())
        return;
    refreshVolumes();
    refreshToggles();
    RefreshAutoSaveDurationToggle();
    refreshSliders();
    // Reads the level from the slider, so it has to come after refreshSliders.
    RefreshGraphicsQualityText();
    RefreshDefaultPilotNameLabel();
}

void OptionsUI::refreshVolumes() {
    // The live volumes, not the stored ones: a refresh on return from the rename screen keeps what was moved.
    setSlider(MasterVolumeSlider, AudioListener::GetMasterVolume());
    if (const Ref<SimpleMusicPlayer> music = controller()->MusicPlayer)
        setSlider(MusicVolumeSlider, music->GetVolume());
}

void OptionsUI::refreshToggles() {
    const GameController& game = *controller();
    setToggle(ButtonSoundsToggle, game.PlayButtonSounds);
    setToggle(AutoCloseInGameMenuToggle, game.AutoCloseInGameMenu);
    setToggle(SpaceFogEnabledToggle, game.SpaceFogEnabled);
    setToggle(LightingFXToggle, game.LightingFXEnabled);
    setToggle(TiltControlEnabledToggle, game.TiltControlEnabled);
    setToggle(PreferCameraLockToggle, game.PreferCameraLock);
    setToggle(AutoTargetHostilesToggle, game.AutoTargetHostiles);
    // The automatic saving choices live in their own settings object, which can be missing even
    // when there is a controller; their toggles then stay as they are.
    if (const Ref<AutoSaveSettings> autoSave = autoSaveSettings()) {
        setToggle(AutoSaveOnDockingToggle, autoSave->AutoSaveOnDocking);
        setToggle(AutoSaveOnWormholeExitToggle, autoSave->AutoSaveOnWormholeExit);
        setToggle(AutoSaveAfterDurationToggle, autoSave->AutoSaveAfterDuration);
    }
}

// Shows the interval choices only while timed saving is on, and turns on the one whose minutes
// equal the stored interval. With 10 stored, the choice of 10 is on and those of 5 and 20 are off;
// a stored value that matches no choice leaves them all off.
void OptionsUI::RefreshAutoSaveDurationToggle() {
    const Ref<AutoSaveSettings> autoSave = autoSaveSettings();
    if (!autoSave || !TimeAutoSaveOptionRoot)
        return;
    TimeAutoSaveOptionRoot->SetActive(autoSave->AutoSaveAfterDuration);
    // Whether or not their category is the one shown: a choice left out is one whose own object is off.
    for (const Ref<TimedAutoSaveOption>& option :
         TimeAutoSaveOptionRoot->GetComponentsInChildren<TimedAutoSaveOption>(Inactive::Include))
        if (option->GetGameObject().IsActiveSelf())
            setToggle(option->GetComponent<Toggle>(), option->Minutes == autoSave->AutoSaveAfterDurationMinutes);
}

void OptionsUI::refreshSliders() {
    const GameController& game = *controller();
    // A level chosen but not yet saved stays chosen.
    const int quality = pendingQualityLevel >= 0 ? pendingQualityLevel : static_cast<int>(Renderer::GetQuality());
    setSlider(GraphicsQualitySlider, static_cast<float>(quality));
    // The slider shows sensitivity while the game keeps a radius, and the two run opposite ways: a
    // radius of 0.2 puts the slider at 0.8. The handler makes the same turn when writing back.
    setSlider(TouchTurnSensitivitySlider, 1 - game.GetTouchTurnRadiusNorm());
    setSlider(TiltSensitivitySlider, game.GetTiltSensitivityNorm());
    // While a resize is pending, CanvasHeight01 still holds the old size, and copying it here
    // would undo the player's drag.
    if (InterfaceSizeSlider && !resizeUi)
        InterfaceSizeSlider->SetValue(1 - game.CanvasHeight01);
}

void OptionsUI::RefreshGraphicsQualityText() {
    if (!GraphicsQualityText || !GraphicsQualitySlider)
        return;
    // Slider values are floats, so the value is rounded to the nearest level. An index outside the
    // names leaves the text as it was.
    const int index = RoundToInt(GraphicsQualitySlider->GetValue());
    if (index >= 0 && index < qualityLevelCount())
        GraphicsQualityText->Text = std::string(Renderer::GetQualityNames()[static_cast<std::size_t>(index)]);
}

void OptionsUI::RefreshDefaultPilotNameLabel() {
    if (DefaultPilotNameLabel && controller())
        DefaultPilotNameLabel->Text = controller()->DefaultPilotName;
}

// ---- Interface size ----

void OptionsUI::update() {
    ScreenBase::update();
    // Each move of the slider pushes resizeUiTime further back, so this is reached only after
    // ResetDelaySeconds-style rest has passed without a move.
    if (resizeUi && Time::RealNow() > resizeUiTime)
        applyPendingInterfaceSize();
}

void OptionsUI::applyPendingInterfaceSize() {
    // Cleared before the checks, so that a missing controller or slider drops the request instead
    // of trying again on every frame.
    resizeUi = false;
    const Ref<GameController> game = controller();
    if (!game || !InterfaceSizeSlider)
        return;
    // Turned round like the touch setting: a slider at 0.75 stores a canvas height of 0.25, and
    // refreshSliders shows it as 0.75 again.
    game->CanvasHeight01 = 1 - InterfaceSizeSlider->GetValue();
    if (game->screenScaler)
        game->screenScaler->ScaleScreens();
}

// ---- Handlers ----

void OptionsUI::MasterVolumeSlider_ValueChanged(float value) {
    AudioListener::SetMasterVolume(value);
}

void OptionsUI::MusicVolumeSlider_ValueChanged(float value) {
    if (const Ref<GameController> game = controller(); game && game->MusicPlayer)
        game->MusicPlayer->SetVolume(value);
}

// The tilt value goes through as it is, unlike the touch sensitivity below, which is turned round.
void OptionsUI::TiltSensitivitySlider_ValueChanged(float value) {
    if (const Ref<GameController> game = controller())
        game->SetTiltSensitivityNorm(value);
}

void OptionsUI::TouchTurnSensitivitySlider_ValueChanged(float value) {
    // A slider at 0.8 stores a radius of 0.2, the reverse of what refreshSliders does.
    if (const Ref<GameController> game = controller())
        game->SetTouchTurnRadiusNorm(1 - value);
}

void OptionsUI::InterfaceSizeSlider_ValueChanged(float /*value*/) {
    // A drag rescales every screen once, a while after it stops, rather than at every step of it.
    resizeUi = true;
    resizeUiTime = Time::RealNow() + ResizeDelaySeconds;
}

// Only remembers the level and shows its name; the renderer keeps its current quality until Save.
// The remembered level lets a refresh in between keep the choice.
void OptionsUI::GraphicsQualitySlider_ValueChanged(float value) {
    pendingQualityLevel = RoundToInt(value);
    RefreshGraphicsQualityText();
}

// Like the toggle handlers after it, this changes the live setting at once, while storing it is
// left to Save.
void OptionsUI::ButtonSoundsToggleValueChanged(bool value) {
    if (const Ref<GameController> game = controller())
        game->PlayButtonSounds = value;
}

void OptionsUI::AutoCloseInGameMenuToggleValueChanged(bool value) {
    if (const Ref<GameController> game = controller())
        game->AutoCloseInGameMenu = value;
}

void OptionsUI::SpaceFogEnabledToggleValueChanged(bool value) {
    if (const Ref<GameController> game = controller())
        game->SpaceFogEnabled = value;
}

void OptionsUI::LightingFXToggleValueChanged(bool value) {
    if (const Ref<GameController> game = controller())
        game->LightingFXEnabled = value;
}

void OptionsUI::TiltControlEnabledToggleValueChanged(bool value) {
    if (const Ref<GameController> game = controller())
        game->TiltControlEnabled = value;
}

void OptionsUI::PreferCameraLockToggleValueChanged(bool value) {
    if (const Ref<GameController> game = controller())
        game->PreferCameraLock = value;
}

void OptionsUI::AutoTargetHostilesToggleValueChanged(bool value) {
    if (const Ref<GameController> game = controller())
        game->AutoTargetHostiles = value;
}

// Writes to the automatic saving settings rather than to the controller, and does nothing when
// either is missing.
void OptionsUI::AutoSaveOnDockingToggleValueChanged(bool value) {
    if (const Ref<AutoSaveSettings> autoSave = autoSaveSettings())
        autoSave->AutoSaveOnDocking = value;
}

void OptionsUI::AutoSaveOnWormholeExitToggleValueChanged(bool value) {
    if (const Ref<AutoSaveSettings> autoSave = autoSaveSettings())
        autoSave->AutoSaveOnWormholeExit = value;
}

void OptionsUI::AutoSaveAfterDurationToggleValueChanged(bool value) {
    // The interval choices show or hide at the next refresh.
    if (value)
        ResetEngineTimeOfLastAutoSave();
    if (const Ref<AutoSaveSettings> autoSave = autoSaveSettings())
        autoSave->AutoSaveAfterDuration = value;
}

// Going from 10 to 20 minutes can report two changes, 10 going off and 20 going on. Both restart
// the count, but only the one going on stores its minutes, so the order in which they arrive
// doesn't matter.
void OptionsUI::TimedAutoSaveOptionValueChanged(bool toggleValue, int minutes) {
    ResetEngineTimeOfLastAutoSave();
    if (!toggleValue)
        return;
    if (const Ref<AutoSaveSettings> autoSave = autoSaveSettings())
        autoSave->AutoSaveAfterDurationMinutes = minutes;
}

// Sets the last save to the scenario's present time, so a full interval has to pass from now. At
// an elapsed time of 500 the count starts at 500. No save is made here.
void OptionsUI::ResetEngineTimeOfLastAutoSave() {
    if (const Ref<EngineWQD> engine = EngineWQD::GetInstance())
        engine->TimeOfLastAutoSave = engine->ScenarioElapsedTime;
}

// Takes the device's sideways acceleration at this moment as the default for tilt control, so the
// device has to be held in its resting position when the button is pressed.
void OptionsUI::CalibrateTiltButton_Activated() {
    if (const Ref<GameController> game = controller())
        game->TiltControlDefaultAccelerationX = static_cast<float>(Input::GetAcceleration().x);
    if (const Ref<UIController> ui = UIController::GetInstance())
        ui->ShowMessageBox(TiltCalibratedText, MessageBoxButtons::Ok, nullptr, MessageBoxIcon::Ok, std::string());
}

// Opens the rename screen with the present default name and the length limits from the game
// settings. The answer comes later through the callback, so nothing is changed here.
void OptionsUI::DefaultPilotNameButtonClick() {
    const Ref<GameController> game = controller();
    const Ref<UIScreenNavigator> navigator = UIScreenNavigator::GetInstance();
    if (!game || !navigator || !game->gameSettings)
        return;
    const Ref<OptionsUI> self = this;
    ScreenNavigatorExtensions::ShowRenameScreen(
        *navigator, game->DefaultPilotName, game->gameSettings->PilotNameMinChars,
        game->gameSettings->PilotNameMaxChars, [self](RenameUnitScreen& handler, bool rename, const std::string& name) {
            // The answer may arrive after this screen is gone, so the reference is checked before
            // the call.
            if (self)
                self->OnDefaultPilotNameConfirmed(handler, rename, name);
        });
}

// Changes the live name only when the player confirmed. The label is refreshed directly, and the
// name is stored with the other preferences by Save.
void OptionsUI::OnDefaultPilotNameConfirmed(RenameUnitScreen& /*handler*/, bool rename, const std::string& newName) {
    const Ref<GameController> game = controller();
    if (!rename || !game)
        return;
    game->DefaultPilotName = newName;
    RefreshDefaultPilotNameLabel();
}

// ---- Saving ----

void OptionsUI::Save() {
    // A size moved just before leaving is applied first, or the store would keep the old one.
    if (resizeUi)
        applyPendingInterfaceSize();
    if (GraphicsQualitySlider) {
        // The level is kept within the existing ones before the cast: with four levels, 5 becomes
        // 3. This keeps a value without a matching level from reaching the renderer.
        const int highest = std::max(0, qualityLevelCount() - 1);
        Renderer::SetQuality(
            static_cast<Quality>(std::clamp(RoundToInt(GraphicsQualitySlider->GetValue()), 0, highest)));
        // Nothing is pending any more, so later refreshes show the renderer's own quality again.
        pendingQualityLevel = -1;
    }
    Log::Info(SavingText);
    // Comes last, after the pending size and the quality have been applied.
    if (const Ref<GameController> game = controller())
        game->SavePlayerPrefs();
}

// Leaving the screen counts as saving; there is no way back that discards the changes. Save runs
// before ApplyAllPlayerPrefs, so that what gets applied includes the last changes, and the base
// class then decides whether the navigation goes ahead.
bool OptionsUI::onNavigatingBack() {
    Save();
    if (const Ref<GameController> game = controller())
        game->ApplyAllPlayerPrefs();
    return ScreenBase::onNavigatingBack();
}

} // namespace gatewake
