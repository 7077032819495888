/*
 * Works the options screen through its controls and checks both places where a choice can land:
 * the running game and the stored preferences. The fixture opens the screen from the main menu and
 * afterwards puts back the render quality and the master volume. The tests move controls, then
 * refresh, save, leave or let time pass, and read the outcome from the controller, the renderer or
 * Preferences.
 */
#include "ui/menus/MenuWorld.h"

#include "game/engine/controller/PreferenceKeys.h"
#include "game/engine/sound/SimpleMusicPlayer.h"
#include "platform/audio/AudioListener.h"
#include "platform/render/Renderer.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"
#include "ui/menus/options/OptionsUI.h"

namespace gatewake {
namespace {

/// The options screen opened from the main menu.
class OptionsScreen : public MenuWorld {
protected:
    void SetUp() override {
        MenuWorld::SetUp();
        // A fatal failure in the base only ends the base's own SetUp, so it has to be asked for
        // here before the menu is used.
        if (HasFatalFailure())
            return;
        menu->LoadOptions();
        options = waitForScreen<OptionsUI>();
        ASSERT_TRUE(options) << "the options screen did not come up";
        RunSeconds(0.5);
    }

    void TearDown() override {
        // Quality and master volume are static state that outlives the fixture; left as a test set
        // them, they would carry over into the next test of the process.
        Renderer::SetQuality(Quality::High);
        AudioListener::SetMasterVolume(1);
        MenuWorld::TearDown();
    }

    Ref<OptionsUI> options;
};

TEST_F(OptionsScreen, KeepsWhatWasMovedButNotSavedWhenItRefreshesOnReturnFromTheRenameScreen) {
    options->MasterVolumeSlider->SetValue(0.3f);
    options->MusicVolumeSlider->SetValue(0.2f);
    options->GraphicsQualitySlider->SetValue(0);
    EXPECT_EQ(Renderer::GetQuality(), Quality::High) << "the level waits for saving";

    // Both volumes act as soon as their sliders move, while the quality waits for Save. A refresh
    // in between must not put stored values back over any of the three.
    options->Refresh();
    EXPECT_FLOAT_EQ(options->MasterVolumeSlider->GetValue(), 0.3f);
    EXPECT_FLOAT_EQ(AudioListener::GetMasterVolume(), 0.3f);
    EXPECT_FLOAT_EQ(options->MusicVolumeSlider->GetValue(), 0.2f);
    EXPECT_FLOAT_EQ(controller->MusicPlayer->GetVolume(), 0.2f);
    EXPECT_FLOAT_EQ(options->GraphicsQualitySlider->GetValue(), 0);

    options->Save();
    EXPECT_EQ(Renderer::GetQuality(), Quality::Low);
    // The fallback of -1 sets a stored 0 apart from a key that was not written.
    EXPECT_EQ(Preferences::GetInt(PreferenceKeys::GraphicsQualityLevel, -1), 0);
    EXPECT_FLOAT_EQ(Preferences::GetFloat(PreferenceKeys::MasterVolume, -1), 0.3f);
}

TEST_F(OptionsScreen, AppliesTheInterfaceSizeOnceASecondAfterTheLastMove) {
    const float before = controller->CanvasHeight01;
    // The first move is 1.2 seconds old at the first check, but the second only 0.6, so nothing
    // may have been applied yet. A further 0.6 seconds brings the second to 1.2, past the
    // one-second delay.
    options->InterfaceSizeSlider->SetValue(0.6f);
    RunSeconds(0.6);
    options->InterfaceSizeSlider->SetValue(0.25f);
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(controller->CanvasHeight01, before) << "still moving";
    EXPECT_TRUE(options->IsResizePending());
    RunSeconds(0.6);
    // The slider runs against the canvas height: 0.25 gives 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(controller->CanvasHeight01, 0.75f);
    EXPECT_FALSE(options->IsResizePending());
}

TEST_F(OptionsScreen, KeepsASizeMovedJustBeforeLeaving) {
    options->InterfaceSizeSlider->SetValue(0.25f);
    options->NavigateBack();
    // Two frames are far less than the one-second delay, so the size can only be there because
    // leaving applied it.
    RunFrames(2);
    EXPECT_FLOAT_EQ(controller->CanvasHeight01, 0.75f);
    EXPECT_FLOAT_EQ(Preferences::GetFloat(PreferenceKeys::InterfaceScale, -1), 0.75f);
}

TEST_F(OptionsScreen, ShowsTheIntervalChoicesOnlyForTimedAutosavesAndStoresTheOneChosen) {
    // Inactive objects are included so that the choice is found even while its group is hidden.
    // Index 3 is the choice that stores 30 minutes.
    const Ref<Toggle> thirty =
        options->TimeAutoSaveOptionRoot->GetComponentsInChildren<TimedAutoSaveOption>(Inactive::Include)[3]
            ->GetComponent<Toggle>();
    thirty->SetOn(true);
    options->AutoSaveAfterDurationToggle->SetOn(false);
    EXPECT_TRUE(options->TimeAutoSaveOptionRoot->IsActiveSelf()) << "until the next refresh";
    options->Refresh();
    EXPECT_FALSE(options->TimeAutoSaveOptionRoot->IsActiveSelf());
    options->Save();
    // The interval is stored although timed autosaves are off, so the choice is still there when
    // they are switched on again.
    EXPECT_EQ(Preferences::GetInt(PreferenceKeys::AutoSaveAfterDurationMinutes, -1), 30);
    EXPECT_EQ(Preferences::GetInt(PreferenceKeys::AutoSaveAfterDuration, -1), 0);
}

TEST_F(OptionsScreen, CalibratesTheTiltAtTheAccelerationOfTheMoment) {
    Input::SetAcceleration({0.3, 0, -0.95});
    RunFrames(1);
    options->CalibrateTiltButton_Activated();
    EXPECT_FLOAT_EQ(controller->TiltControlDefaultAccelerationX, 0.3f);
    options->Save();
    EXPECT_FLOAT_EQ(Preferences::GetFloat(PreferenceKeys::TiltDefaultPosX, -1), 0.3f);
    // The acceleration is static input, so it is put back for the tests that follow.
    Input::SetAcceleration({0, 0, 0});
}

} // namespace
} // namespace gatewake
