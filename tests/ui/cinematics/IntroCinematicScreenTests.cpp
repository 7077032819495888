/*
 * Plays the opening cinematic frame by frame and records what its text shows, then checks how the
 * interface root loads and keeps the same screen. The fixture builds the screen on a bare object
 * without any game content, and counts how often it reports its end. The last test uses no
 * fixture: it mounts the content and asks the navigator for the screen by its interface, as the
 * engine does.
 */
#include "support/TestSupport.h"

#include "game/engine/interface/ScreenNavigator.h"
#include "platform/core/Time.h"
#include "platform/host/Input.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Label.h"
#include "ui/cinematics/IntroCinematicScreen.h"
#include "ui/framework/UIScreenNavigator.h"

#include <string>
#include <vector>

namespace gatewake {
namespace {

class IntroCinematicScreenTest : public testing::Test {
protected:
    void SetUp() override {
        screen = GameObject::Create("Cinematic")->AddComponent<IntroCinematicScreen>();
        // Set before a test queues its messages or starts the cinematic.
        screen->DefaultWaitTime = 0.5f;
        screen->Finished.Subscribe(*screen, [this](IntroCinematic&) { ++finishedCount; });
    }

    /// What the text showed in each frame, without repeats.
    std::vector<std::string> watch(double seconds) {
        // Only neighbouring repeats are dropped: frames showing "", "A", "A", "Ab", "" give "",
        // "A", "Ab", "". A text that comes back later is therefore listed again.
        std::vector<std::string> shown;
        const double end = Time::Now() + seconds;
        while (Time::Now() < end) {
            RunFrames(1);
            if (shown.empty() || shown.back() != screen->GetShownText())
                shown.push_back(screen->GetShownText());
        }
        return shown;
    }

    Ref<IntroCinematicScreen> screen;
    int finishedCount = 0;
};

TEST_F(IntroCinematicScreenTest, MakesItsOwnCentredTitleOnACanvas) {
    ASSERT_TRUE(screen->Text);
    EXPECT_TRUE(screen->Text->GetComponentInParent<Canvas>());
    EXPECT_EQ(screen->Text->Align, TextAlign::Centre);
    EXPECT_EQ(screen->GetShownText(), "");
}

TEST_F(IntroCinematicScreenTest, TypesEachLineShowsItAndFadesItBeforeTheNext) {
    screen->EnqueueMessage("Ab", 1);
    screen->EnqueueMessage("Cd", 1);
    screen->Play();
    const std::vector<std::string> shown = watch(8);
    // The empty text between "Ab" and "C" is the gap after the first line has faded, and the last
    // one is the end of the cinematic.
    EXPECT_EQ(shown, (std::vector<std::string>{"", "A", "Ab", "", "C", "Cd", ""}));
    EXPECT_EQ(finishedCount, 1);
    EXPECT_FALSE(screen->IsPlaying());
}

TEST_F(IntroCinematicScreenTest, APressAfterTheFirstSecondEndsIt) {
    screen->EnqueueMessage("A line that takes a while to type", 10);
    screen->Play();
    watch(1.5);
    // Shows that the press ends the cinematic, and that it had not run out by itself.
    ASSERT_TRUE(screen->IsPlaying());
    Input::Push(PointerEvent{PointerEvent::Kind::Down, Vec2(10, 10)});
    RunFrames(2);
    EXPECT_EQ(finishedCount, 1);
    EXPECT_EQ(screen->GetShownText(), "");
}

// The engine preloads the cinematic through the interface root, asking for it by the game's interface of it.
TEST(IntroCinematicScene, IsLoadedOnlyByTheGamesRequestAndKeptForTheNextCinematic) {
    MountContent();
    Scenes::Load("ui_controller");
    RunFrames(1);
    const Ref<UIScreenNavigator> navigator = UIScreenNavigator::GetInstance();
    ASSERT_TRUE(navigator);
    auto request = ScreenNavigationRequest::For<IntroCinematic>();
    request->LoadOnly = true;
    navigator->LoadAndNavigateToScreen(request, true);
    // The request holds its result only after a frame has run.
    RunFrames(1);
    const Ref<IntroCinematicScreen> screen = request->ResultConcrete<IntroCinematicScreen>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->GetGameObject().GetTemplateName(), "cinematic_scene");
    EXPECT_EQ(navigator->GetLoadedScreen<IntroCinematic>(), screen);

    // Shown as the root for a cinematic, then replaced by the next root screen.
    navigator->NavigateToRootScreen(static_cast<ScreenBase*>(screen.Get()));
    EXPECT_TRUE(screen->IsCurrentScreen());
    navigator->RemoveAllInStack(static_cast<ScreenBase*>(nullptr));
    RunFrames(1);
    // The screen has left the stack and is inactive, but it must still exist, so that the next
    // cinematic finds it loaded.
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->GetGameObject().IsActiveSelf());
    EXPECT_EQ(navigator->GetLoadedScreen<IntroCinematic>(), screen);
}

} // namespace
} // namespace gatewake
