/*
 * Tests the quick messages, which wait in a queue, take a label from a small pool, fade in, stay
 * and fade out. The fixture builds a display with three labels and short times by hand and catches
 * log warnings, so a dropped message can be checked by its text. The tests add messages, advance
 * the frames and read the labels back, which makes the results depend on how many frames and
 * seconds have run. A last test does the same with the real template from the content.
 */
#include "support/TestSupport.h"

#include "platform/content/Resources.h"
#include "platform/core/Time.h"
#include "platform/scene/Lifetime.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/hud/QuickMsgDisplay.h"
#include "ui/hud/QuickMsgUI.h"

namespace gatewake {
namespace {

class QuickMsgDisplayTest : public testing::Test {
protected:
    void SetUp() override {
        const Ref<GameObject> root = GameObject::Create("QuickMessages");
        // The root stays inactive until the times and all three items are set, so the display
        // first becomes active with its pool complete.
        root->SetActive(false);
        display = root->AddComponent<QuickMsgDisplay>();
        // With these times a message is on screen for about 2 seconds: 0.5 in, 1 shown, 0.5 out.
        // The waits in the tests are worked out from that.
        display->FadeInTime = 0.5f;
        display->FadeOutTime = 0.5f;
        display->ShowTime = 1;
        for (int i = 0; i < 3; ++i) {
            const Ref<GameObject> item = GameObject::Create("Message", root);
            const Ref<QuickMsgUI> ui = item->AddComponent<QuickMsgUI>();
            ui->Bg = item->AddComponent<Image>();
            // Background and outline get different alphas, so a fade that ignored a part's own
            // alpha would show up.
            ui->Bg->color = Color::Black.WithAlpha(0.5f);
            ui->Bg->Outline = Color::White;
            ui->label = GameObject::Create("Text", item)->AddComponent<Label>();
            display->MessageItems.push_back(ui);
        }
        root->SetActive(true);
        // Catching starts once the display is set up, so the log holds only what comes after.
        warnings.emplace(*this);
        RunFrames(1);
    }

    void TearDown() override { warnings.reset(); }

    /// The text of each label on screen, in the labels' order.
    std::vector<std::string> shownTexts() const {
        // The order is that of the pool, not of age: a newer message in a lower item is listed
        // first.
        std::vector<std::string> texts;
        for (const Ref<QuickMsgUI>& item : display->MessageItems)
            if (item->GetGameObject().IsActiveSelf())
                texts.push_back(item->label->Text);
        return texts;
    }

    /// Keeps the warnings that the test makes.
    struct WarningLog {
        // SetSink hands back the sink it replaces, which is kept so that the destructor can
        // restore it. Warnings are collected, errors fail the test, and other levels are dropped.
        explicit WarningLog(QuickMsgDisplayTest& test)
            : outer(Log::SetSink([&test](LogLevel level, const std::string& message) {
                  if (level == LogLevel::Warning)
                      test.logged.push_back(message);
                  else if (level == LogLevel::Error)
                      ADD_FAILURE() << message;
              })) {}
        ~WarningLog() { Log::SetSink(outer); }
        Log::Sink outer;
    };

    Ref<QuickMsgDisplay> display;
    std::vector<std::string> logged;
    // Optional, so that the sink is swapped at a chosen point in SetUp and put back in TearDown.
    std::optional<WarningLog> warnings;
};

TEST_F(QuickMsgDisplayTest, AFullQueueDropsADirectMessageButNotADelayedOne) {
    display->SetVisible(false);
    // A hidden display takes nothing off the queue, so the first five fill it and the sixth,
    // numbered 5, is refused with a warning.
    for (int i = 0; i < 6; ++i)
        display->AddMessage(Format("Message {0}", i));
    EXPECT_EQ(display->GetQueuedMessageCount(), 5);
    EXPECT_EQ(logged, (std::vector<std::string>{"Ignoring message. Queue full: \"Message 5\""}));
    display->AddMessage("Later", 0.5f);
    RunSeconds(1);
    display->SetVisible(true);
    RunFrames(1);
    // Five waiting plus the delayed one, less the one now shown, leaves 5; had the delayed one
    // been dropped it would be 4.
    EXPECT_EQ(display->GetQueuedMessageCount(), 5);
    EXPECT_EQ(display->GetShownMessageCount(), 1);
}

TEST_F(QuickMsgDisplayTest, ShowsOneMessageAFrameUntilTheLabelsAreTakenAndTheNextWhenOneIsFree) {
    for (const char* text : {"A", "B", "C", "D"})
        display->AddMessage(text);
    RunFrames(1);
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"A"}));
    RunFrames(2);
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"A", "B", "C"}));
    // More frames do not help the fourth message while all three labels are taken.
    RunFrames(3);
    EXPECT_EQ(display->GetQueuedMessageCount(), 1);
    // On screen for the fade-in, the show and the fade-out, each ending at the first frame after its time.
    const QuickMsgUI& first = *display->MessageItems[0];
    ASSERT_TRUE(RunUntil([&] { return display->GetQueuedMessageCount() == 0; }, 3));
    // A went on screen in the second frame; each of its three states ends in the first frame after its time.
    EXPECT_NEAR(Time::RealNow(), 2 * TestFrameSeconds + 2 + 4 * TestFrameSeconds, TestFrameSeconds);
    EXPECT_EQ(first.label->Text, "D");
    EXPECT_TRUE(first.GetGameObject().IsActiveSelf());
}

TEST_F(QuickMsgDisplayTest, FadesOnTheRealClockFromTheLabelsOwnAlphas) {
    // Stops the scaled clock, so any progress of the fade must come from real time.
    Time::SetScale(0);
    display->AddMessage("Docking refused");
    RunFrames(1);
    const QuickMsgUI& item = *display->MessageItems[0];
    // Halfway through the fade-in of 0.5 seconds each part is at half its own alpha: 0.5 for the
    // text, 0.25 for the background's 0.5, and 0.5 for the outline.
    RunSeconds(0.25);
    EXPECT_NEAR(item.label->color.a, 0.5f, 0.05f);
    EXPECT_NEAR(item.Bg->color.a, 0.25f, 0.03f);
    EXPECT_NEAR(item.Bg->Outline.a, 0.5f, 0.05f);
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(item.label->color.a, 1);
    EXPECT_FLOAT_EQ(item.Bg->Outline.a, 1);
    // About 1.85 seconds in, the fade-out that began near 1.5 is some 0.35 seconds old, which
    // leaves an alpha near 0.3; the limit of 0.6 allows for late frames.
    RunSeconds(1.1);
    EXPECT_LT(item.label->color.a, 0.6f);
    RunSeconds(0.5);
    EXPECT_EQ(display->GetShownMessageCount(), 0);
    // The label comes round again at the back of the pool, and fades in from nothing.
    for (const char* text : {"A", "B", "C"})
        display->AddMessage(text);
    // One message goes up each frame: A and B take the other two labels, and C gets the first one
    // in the third frame, when its fade has barely begun.
    RunFrames(3);
    EXPECT_EQ(display->MessageItems[0]->label->Text, "C");
    EXPECT_NEAR(display->MessageItems[0]->Bg->color.a, 0, 0.01f);
    EXPECT_NEAR(display->MessageItems[0]->Bg->Outline.a, 0, 0.02f);
}

TEST_F(QuickMsgDisplayTest, ClearingHidesAtOnceAndLeavesTheDelayedMessages) {
    display->AddMessage("Now");
    display->AddMessage("Soon", 1);
    RunSeconds(0.5);
    // Clears at 0.5 seconds, while the first message is up and the second is still waiting out its
    // delay of 1.
    display->ClearMessages();
    EXPECT_EQ(display->GetShownMessageCount(), 0);
    EXPECT_TRUE(shownTexts().empty());
    // Brings the time to 1.1 seconds, just past the delay.
    RunSeconds(0.6);
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"Soon"}));
}

TEST_F(QuickMsgDisplayTest, FadesOfNoLengthChangeStateAtOnce) {
    display->FadeInTime = 0;
    display->FadeOutTime = 0;
    display->AddMessage("Level gained");
    RunFrames(1);
    EXPECT_FLOAT_EQ(display->MessageItems[0]->label->color.a, 1);
    // Only the show time of 1 second is left to wait for, so 1.2 is enough; a fade-out of the
    // usual 0.5 would overrun it.
    ASSERT_TRUE(RunUntil([&] { return display->GetShownMessageCount() == 0; }, 1.2));
    EXPECT_FLOAT_EQ(display->MessageItems[0]->label->color.a, 1);
}

struct CreditsCase {
    int change;
    const char* text;
};

class QuickMsgCreditsTest : public QuickMsgDisplayTest, public testing::WithParamInterface<CreditsCase> {};

TEST_P(QuickMsgCreditsTest, SaysHowManyCreditsCameOrWent) {
    display->AddChangeInCreditsMessage(GetParam().change);
    RunFrames(1);
    // A case with an empty text expects no label at all, not a label with nothing in it.
    const std::vector<std::string> expected =
        *GetParam().text ? std::vector<std::string>{GetParam().text} : std::vector<std::string>{};
    EXPECT_EQ(shownTexts(), expected);
}

// The cases cover both signs, the singular for 1 and -1, the comma between thousands, and no
// change.
INSTANTIATE_TEST_SUITE_P(Changes, QuickMsgCreditsTest,
                         testing::Values(CreditsCase{1, "1 Credit Added"}, CreditsCase{-1, "1 Credit Removed"},
                                         CreditsCase{-2, "2 Credits Removed"},
                                         CreditsCase{12500, "12,500 Credits Added"}, CreditsCase{0, ""}));

} // namespace
} // namespace gatewake

namespace gatewake {
namespace {

TEST(QuickMessagesTemplateTest, ShowsAMessageInItsFirstLabelAndHidesTheOthers) {
    MountContent();
    const Ref<GameObject> messages = Instantiate(Resources::Load("Widgets/QuickMessages"));
    const Ref<QuickMsgDisplay> display = messages->GetComponent<QuickMsgDisplay>();
    // Stops the test here if the template has another number of labels, before the items are
    // indexed.
    ASSERT_EQ(display->GetMaxShownMessages(), 3);
    RunFrames(1);
    display->AddMessage("Cargo transferred");
    // The message must be up still after a second, so this also relies on the template's own times
    // being long enough.
    RunSeconds(1);
    EXPECT_TRUE(display->MessageItems[0]->GetGameObject().IsActiveSelf());
    EXPECT_EQ(display->MessageItems[0]->label->Text, "Cargo transferred");
    EXPECT_FALSE(display->MessageItems[1]->GetGameObject().IsActiveSelf());
}

} // namespace
} // namespace gatewake
