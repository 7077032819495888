/*
 * Drives the screens around a game from outside: the quit confirmation, the story pages, the
 * splash and the end screen. The first two are built by hand from bare objects, while the other
 * two run in a menu world, where the tests load a scene or force a result and poll until the
 * expected screen is up. Pushed input needs a frame to be seen, so the order of pushes and frames
 * is part of what is tested.
 */
#include "ui/menus/MenuWorld.h"

#include "game/engine/settings/WorldPlayerPermissions.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Widget.h"
#include "ui/framework/widgets/GraphicColourLerp.h"
#include "ui/framework/widgets/SimpleLabelCycler.h"
#include "ui/menus/EndGameScreenUI.h"
#include "ui/menus/QuitGameConfirmPanel.h"
#include "ui/menus/SplashUI.h"
#include "ui/menus/StoryUI.h"

namespace gatewake {
namespace {

Ref<Button> makeButton(const std::string& name, const Ref<GameObject>& parent) {
    const Ref<GameObject> object = GameObject::Create(name, parent);
    object->AddComponent<Widget>();
    return object->AddComponent<Button>();
}

TEST(QuitGameConfirmPanel, OpensInPlaceOfTheButtonsAndClosesByItselfAfterFourRealSecondsEvenWhilePaused) {
    const Ref<GameObject> root = GameObject::Create("Strip");
    // The root stays inactive while the panel is wired, so that the panel first becomes active
    // with its roots and buttons in place.
    root->SetActive(false);
    const Ref<QuitGameConfirmPanel> strip = root->AddComponent<QuitGameConfirmPanel>();
    strip->ButtonsRoot = GameObject::Create("Buttons", root);
    strip->ConfirmPanelRoot = GameObject::Create("Confirm", root);
    strip->ConfirmButton = makeButton("Yes", strip->ConfirmPanelRoot);
    strip->CancelButton = makeButton("No", strip->ConfirmPanelRoot);
    strip->SourceButton = makeButton("Quit", strip->ButtonsRoot);
    strip->ConfirmPanelRoot->SetActive(false);
    root->SetActive(true);

    strip->Show();
    EXPECT_FALSE(strip->ButtonsRoot->IsActiveSelf());
    EXPECT_TRUE(strip->ConfirmPanelRoot->IsActiveSelf());
    // With the scale at zero, game time stands still and only real time can close the panel. The
    // checks at 3.5 and 4.5 seconds lie on either side of the four-second limit. The scale is
    // static state, so it has to go back to 1 afterwards.
    Time::SetScale(0);
    RunSeconds(3.5);
    EXPECT_TRUE(strip->ConfirmPanelRoot->IsActiveSelf()) << "closed too soon";
    RunSeconds(1);
    EXPECT_FALSE(strip->ConfirmPanelRoot->IsActiveSelf());
    EXPECT_TRUE(strip->ButtonsRoot->IsActiveSelf());
    Time::SetScale(1);

    // Disabling the strip closes an open confirmation too.
    strip->Show();
    root->SetActive(false);
    EXPECT_FALSE(strip->ConfirmPanelRoot->IsActiveSelf());
}

TEST(StoryUI, ShowsOnlyTheStepsThatDoNotWrap) {
    struct Case {
        int pages;
        int steps;
        bool previousShown;
        bool nextShown;
    };
    // Each case gives the pages, the steps to try, and whether Previous and Next should then show.
    // With three pages, one step lands on the middle page, where both show, and two steps land on
    // the last, where Next goes.
    for (const Case& c : {Case{1, 0, false, false}, Case{3, 0, false, true}, Case{3, 1, true, true},
                          Case{3, 2, true, false}, Case{3, 5, true, false}}) {
        const Ref<GameObject> root = GameObject::Create("Story");
        root->SetActive(false);
        const Ref<SimpleLabelCycler> cycler = root->AddComponent<SimpleLabelCycler>();
        for (int i = 0; i < c.pages; ++i) {
            const Ref<GameObject> page = GameObject::Create("Page", root);
            page->AddComponent<Widget>();
            cycler->Labels.push_back(page->AddComponent<Label>());
        }
        const Ref<StoryUI> story = root->AddComponent<StoryUI>();
        story->PageCycler = cycler;
        story->NextTextButton = makeButton("Next", root);
        story->PreviousTextButton = makeButton("Previous", root);
        root->SetActive(true);
        RunFrames(1);
        // Steps stop once Next is hidden, as they would for a player: with three pages and five
        // steps asked for, the loop ends after two, on the last page.
        for (int i = 0; i < c.steps && story->NextTextButton->GetGameObject().IsActiveSelf(); ++i)
            story->NextText();
        EXPECT_EQ(story->PreviousTextButton->GetGameObject().IsActiveSelf(), c.previousShown) << c.pages << c.steps;
        EXPECT_EQ(story->NextTextButton->GetGameObject().IsActiveSelf(), c.nextShown) << c.pages << c.steps;
        Destroy(root);
        RunFrames(1);
    }
}

using FrontEnd = MenuWorld;

TEST_F(FrontEnd, TheSplashHandsOverToTheMenuAfterItsTimeOrOnTheFrameOfAPress) {
    enum class Press { None, Held, Click, Touch };
    // Each pass ends in the menu with the queue emptied, so that the size of one expected below
    // counts only the request of that pass.
    for (const Press press : {Press::None, Press::Held, Press::Click, Press::Touch}) {
        SCOPED_TRACE(static_cast<int>(press));
        const auto loading = Scenes::Load("Splash");
        RunFrames(2);
        ASSERT_TRUE(loading->isDone && loading->root);
        const Ref<SplashUI> splash = Scenes::FindComponent<SplashUI>();
        ASSERT_TRUE(splash);
        // A click and a touch may begin and end between two frames.
        const int pointer = press == Press::Touch ? 1 : PointerEvent::Mouse;
        if (press != Press::None)
            Input::Push(PointerEvent{PointerEvent::Kind::Down, Vec2(10, 10), pointer});
        // Held leaves out this release, so the pointer is still down when the frame runs; click
        // and touch deliver both ends of the press to that one frame.
        if (press == Press::Click || press == Press::Touch)
            Input::Push(PointerEvent{PointerEvent::Kind::Up, Vec2(10, 10), pointer});
        if (press == Press::None) {
            // Stops a tenth of a second short of the duration, then runs 0.2 seconds, which ends a
            // tenth past it.
            RunSeconds(splash->Duration - 0.1);
            EXPECT_TRUE(queued.empty()) << "the splash ended early";
            EXPECT_FALSE(splash->HasFinished());
            RunSeconds(0.2);
        } else {
            RunFrames(1);
            EXPECT_TRUE(splash->HasFinished());
        }
        // Lets go of the held pointer, so that the press does not carry over into the next pass.
        Input::Push(PointerEvent{PointerEvent::Kind::Up, Vec2(10, 10), pointer});
        // Once it has asked for the menu, the loading screen takes the splash's place.
        EXPECT_EQ(queued.size(), 1u) << "the menu is asked for once";
        EXPECT_EQ(queued.back(), controller->MainMenuScenario);
        ASSERT_TRUE(waitForMenu(menu.Get()));
        queued.clear();
    }
}

class EndOfGame : public MenuWorld {
protected:
    Ref<EndGameScreenUI> finish(bool won) {
        const Ref<WorldBase> world = Scenes::FindComponent<WorldBase>();
        if (won)
            world->ForceWin();
        else
            world->ForceFail();
        return endScreen();
    }

    // Polls for up to 15 seconds and gives null if no end screen came up, which the callers assert
    // on. The lambda writes to the outer reference, so the screen found by the last poll is the
    // one returned.
    static Ref<EndGameScreenUI> endScreen() {
        Ref<EndGameScreenUI> end;
        const bool shown = RunUntil(
            [&] {
                end = UIScreenNavigator::GetInstance()->GetCurrentScreen().As<EndGameScreenUI>();
                return end != nullptr;
            },
            15);
        return shown ? end : nullptr;
    }

    // Looks at the whole hierarchy, so a button whose root is still hidden for the fade does not
    // count as shown.
    static bool shown(const Ref<Button>& button) { return button->GetGameObject().IsActiveInHierarchy(); }
};

TEST_F(EndOfGame, AWonScenarioOffersToPlayOnAndNeverToRetry) {
    const Ref<EndGameScreenUI> end = finish(true);
    ASSERT_TRUE(end);
    // Shown again over a paused game, it unpauses it.
    EngineWQD::GetInstance()->SetPaused(true);
    end->Refresh();
    EXPECT_FALSE(EngineWQD::GetInstance()->IsPaused());
    EXPECT_EQ(end->ScenarioStatusLabel->Text, "Mission Accomplished");
    EXPECT_FALSE(end->ScenarioButtonsRoot->IsActiveSelf()) << "the buttons wait for the fade";
    ASSERT_TRUE(RunUntil([&] { return end->HasShownButtons(); }, 5));
    EXPECT_TRUE(shown(end->ScenarioContinueButton));
    EXPECT_TRUE(shown(end->ScenarioQuitButton));
    EXPECT_FALSE(shown(end->ScenarioRetryButton));
}

TEST_F(EndOfGame, ALostScenarioOffersARetryAndATapSkipsTheFade) {
    const Ref<EndGameScreenUI> end = finish(false);
    ASSERT_TRUE(end);
    EXPECT_EQ(end->ScenarioStatusLabel->Text, "Mission Failed");
    ASSERT_FALSE(end->HasShownButtons());
    // No frame runs after the release, so the checks below see the effect of the press alone.
    Input::Push(PointerEvent{PointerEvent::Kind::Down, Vec2(10, 10)});
    RunFrames(1);
    Input::Push(PointerEvent{PointerEvent::Kind::Up, Vec2(10, 10)});
    EXPECT_TRUE(end->HasShownButtons());
    EXPECT_EQ(end->TextFadeIn->GetProgress(), 1.f);
    EXPECT_FALSE(end->TextFadeIn->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(shown(end->ScenarioContinueButton));
    EXPECT_TRUE(shown(end->ScenarioRetryButton));
    EXPECT_FALSE(end->ScenarioReasonLabel->GetGameObject().IsActiveSelf()) << "a failure forced by hand has no reason";
}

TEST_F(EndOfGame, ALossTheGameCanExplainSaysWhy) {
    // Ends the game through the player's death rather than ForceFail, so that there is a reason to
    // show.
    Scenes::FindComponent<WorldBase>()->NotifyLocalPlayerKilled();
    const Ref<EndGameScreenUI> end = endScreen();
    ASSERT_TRUE(end);
    EXPECT_EQ(end->ScenarioStatusLabel->Text, "Mission Failed");
    EXPECT_EQ(end->ScenarioReasonLabel->Text, "Your ship was destroyed");
    EXPECT_TRUE(end->ScenarioReasonLabel->GetGameObject().IsActiveSelf());
}

} // namespace
} // namespace gatewake
