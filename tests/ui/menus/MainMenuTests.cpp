#include "ui/menus/MenuWorld.h"

#include "game/combat/active/ActiveSectorData.h"
#include "game/combat/effects/CameraSpectator.h"
#include "game/universe/unitclasses/UnitType.h"
#include "game/universe/units/Unit.h"
#include "platform/content/Resources.h"
#include "platform/scene/Lifetime.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "ui/menus/AutoSpectator.h"
#include "ui/menus/ScenariosUI.h"
#include "ui/menus/SkirmishSetupScreen.h"

namespace gatewake {

namespace {

using MainMenu = MenuWorld;

TEST_F(MainMenu, ShowsItsVersionAndWaitsForASaveToContinue) {
    EXPECT_EQ(UIScreenNavigator::GetInstance()->GetCurrentScreen(), Ref<ScreenBase>(menu));
    ASSERT_TRUE(menu->VersionText);
    EXPECT_EQ(menu->VersionText->Text, "Version: 1.6.1.0");
    // Without a save there is nothing to continue or load.
    for (const Ref<Button>& button : {menu->ContinueGameButton, menu->LoadGameButton}) {
        EXPECT_TRUE(button->GetGameObject().IsActiveSelf());
        EXPECT_FALSE(button->Interactable);
    }
}

TEST_F(MainMenu, ItsTutorialsButtonOpensTheTutorialsList) {
    ASSERT_TRUE(menu->TutorialsButton);
    EXPECT_TRUE(menu->TutorialsButton->GetGameObject().IsActiveInHierarchy());
    menu->TutorialsButton->Clicked.Raise(MouseButton::Left);
    const Ref<ScenariosUI> tutorials = waitForScreen<ScenariosUI>();
    ASSERT_TRUE(tutorials) << "the tutorials list did not open";
    RunFrames(2);
    EXPECT_EQ(tutorials->TitleText->Text, "Tutorials");
}

TEST_F(MainMenu, StaysInvisibleUntilItsWorldIsReadyAndForAMomentAfterItIsEnabled) {
    // A second visit: the menu of the new world must not show while that world loads, nor in its first 0.4 s.
    const Ref<MainMenuUI> first = menu;
    controller->QuitToMainMenu();
    double shownAfter = -1;
    const bool shown = RunUntil(
        [&] {
            const Ref<MainMenuUI> next = Scenes::FindComponent<MainMenuUI>();
            if (!next || next == first)
                return false;
            if (next->GetCanvasGroupAlpha() > 0 && shownAfter < 0) {
                EXPECT_TRUE(EngineWQD::LoadedAndReady);
                shownAfter = next->GetTimeSinceLastEnabled();
            }
            return next->GetCanvasGroupAlpha() >= 1;
        },
        MenuStartTimeout);
    ASSERT_TRUE(shown);
    EXPECT_GT(shownAfter, MainMenuUI::MinTimeBeforeFadeIn);
}

TEST_F(MainMenu, ReopensTheScreenOfTheLastLaunchOnceAndForgetsIt) {
    controller->LaunchOrigin = EngineLaunchSource::Skirmish;
    const Ref<MainMenuUI> first = menu;
    controller->QuitToMainMenu();
    ASSERT_TRUE(waitForMenu(first.Get()));
    ASSERT_TRUE(waitForScreen<SkirmishSetupScreen>()) << "the skirmish set-up was not reopened";
    EXPECT_EQ(controller->LaunchOrigin, EngineLaunchSource::Unspecified);

    // A later visit by other means opens nothing over the menu.
    const Ref<MainMenuUI> second = menu;
    controller->QuitToMainMenu();
    ASSERT_TRUE(waitForMenu(second.Get()));
    RunFrames(5);
    EXPECT_EQ(UIScreenNavigator::GetInstance()->GetCurrentScreen(), Ref<ScreenBase>(menu));
}

TEST_F(MainMenu, InstantActionStartsAPresetSkirmishWithoutChangingTheLaunchOrigin) {
    menu->InstantAction();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued.front(), controller->SkirmishScenarioInfo);
    ASSERT_TRUE(lastSkirmish);
    EXPECT_GE(lastSkirmish->Teams.size(), 2u);
    EXPECT_TRUE(lastSkirmish->sector) << "a random sector is chosen";
    EXPECT_FALSE(lastSkirmish->RandomShipComponents);
    EXPECT_EQ(controller->LaunchOrigin, EngineLaunchSource::Unspecified);
    // The background universe goes while the loading screen shows.
    EXPECT_FALSE(Scenes::FindComponent<ActiveSectorData>());
}

TEST_F(MainMenu, TheCameraFollowsShipsOfTheMenuWorldAndSwitchesBetweenThem) {
    const Ref<AutoSpectator> spectator = Scenes::FindComponent<AutoSpectator>();
    ASSERT_TRUE(spectator);
    // The ships spawn after the world has initialised; the camera takes the first of them at once, not a whole
    // switching interval later.
    ASSERT_TRUE(RunUntil([&] { return spectator->GetSpectatingUnit() != nullptr; }, 20)) << "no ship is watched";
    EXPECT_LT(Time::Now(), spectator->maxSwitchTime) << "the first ship was watched only at the first switch";
    const Ref<Unit> first = spectator->GetSpectatingUnit();
    EXPECT_EQ(first->GetUnitType(), UnitType::Ship);
    EXPECT_EQ(EngineWQD::GetInstance()->GetCameraSpectator()->GetTarget(), Ref<GameObject>(&first->GetGameObject()));
    // The next switch picks a ship of another root.
    ASSERT_TRUE(RunUntil([&] { return spectator->GetSpectatingUnit() != first; }, 30)) << "the camera never switched";
    EXPECT_NE(spectator->GetSpectatingUnit()->GetRootUnit(), first->GetRootUnit());
}

// The menu holds its ships farther off than the game does, by their size, so that a hauler fits beside the buttons
// and a small courier still reads, and gives the camera its own framing back as it goes, so that the title card of
// the game that follows films the ship closer.
TEST_F(MainMenu, HoldsItsShipsFartherOffAndGivesTheCameraItsFramingBack) {
    const Ref<AutoSpectator> spectator = Scenes::FindComponent<AutoSpectator>();
    const Ref<CameraSpectator> camera = EngineWQD::GetInstance()->GetCameraSpectator();
    const Ref<GameObject> cameraTemplate = Resources::Load("Prefabs/Cameras/MainCamera");
    ASSERT_TRUE(spectator && camera && cameraTemplate);
    const CameraSpectator& own = *cameraTemplate->GetComponent<CameraSpectator>();
    EXPECT_GT(spectator->OrbitRadiusMultiplier, own.GetOrbitRadiusMultiplier());
    EXPECT_EQ(camera->GetMinOrbitDistance(), spectator->MinOrbitDistance);
    EXPECT_EQ(camera->GetOrbitRadiusMultiplier(), spectator->OrbitRadiusMultiplier);
    EXPECT_EQ(camera->TargetSideAngle, spectator->TargetSideAngle);

    DestroyImmediate(&spectator->GetGameObject());
    EXPECT_EQ(camera->GetMinOrbitDistance(), own.GetMinOrbitDistance());
    EXPECT_EQ(camera->GetOrbitRadiusMultiplier(), own.GetOrbitRadiusMultiplier());
    EXPECT_EQ(camera->TargetSideAngle, own.TargetSideAngle);
}

} // namespace
} // namespace gatewake
