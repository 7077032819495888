/*
 * Shows message boxes through the UI root and checks what an answer leaves behind: the screen
 * stack, the noted results, the time scale and the screen beneath. One preloaded box serves
 * message after message, so state from an earlier showing could leak into the next, and several
 * tests show it twice for that reason. Answers come from Ok, Cancel, a click or the back key,
 * while MessageBoxDismiss closes the box without calling back. The last fixture leaves the box
 * scene out to reach the failure path.
 */
#include "ui/framework/MessageBoxFixture.h"

#include "platform/core/Time.h"
#include "platform/scene/Lifetime.h"

#include <tuple>

namespace gatewake {
namespace {

class MessageBoxScreenTest : public MessageBoxFixture {
protected:
    /// Shows a message whose answers are noted in `results`.
    void show(MessageBoxButtons buttons, std::string text = "Sell the ship?") {
        uiRoot->ShowMessageBox(
            std::move(text), buttons, [this](MessageBoxResult result) { results.push_back(result); },
            MessageBoxIcon::Question, "Confirm");
    }

    // Answers in the order they came. Nothing clears it within a test, so its size also tells
    // whether a callback ran twice.
    std::vector<MessageBoxResult> results;
};

TEST_F(MessageBoxScreenTest, IsPreloadedHiddenAndShowsTheMessageOverTheScreenBeneathIt) {
    ASSERT_TRUE(box());
    EXPECT_FALSE(box()->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(stack().empty()) << "a hidden box is no root, though it started into an empty stack";
    const Ref<ScreenA> a = open<ScreenA>();
    RunSeconds(1);

    show(MessageBoxButtons::OkCancel);
    EXPECT_EQ(stack(), (std::vector<Ref<ScreenBase>>{a, box()}));
    EXPECT_EQ(box()->GetText(), "Sell the ship?");
    EXPECT_EQ(box()->TitleLabel->Text, "Confirm");
    EXPECT_TRUE(isShown(*box()->TitleLabel));
    EXPECT_EQ(box()->IconImage->Text, "question");
    EXPECT_FALSE(a->GetComponent<CanvasGroup>()->Interactable);
    EXPECT_FLOAT_EQ(a->GetCanvasGroupAlpha(), 0.5f);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(a->GetCanvasGroupAlpha(), 0.5f) << "kept active and dimmed beneath the box";

    box()->Cancel();
    EXPECT_EQ(results, std::vector<MessageBoxResult>{MessageBoxResult::Cancel});
    EXPECT_EQ(box()->GetResult(), MessageBoxResult::Cancel);
    EXPECT_EQ(stack(), std::vector<Ref<ScreenBase>>{a});
    EXPECT_TRUE(a->GetComponent<CanvasGroup>()->Interactable);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(a->GetCanvasGroupAlpha(), 1);
    EXPECT_FALSE(box()->GetGameObject().IsActiveSelf()) << "kept in memory for the next message";
}

TEST_F(MessageBoxScreenTest, ShowsTheButtonsAndTheIconAsked) {
    const std::vector<std::tuple<MessageBoxButtons, bool, bool>> buttons{
        {MessageBoxButtons::None, false, false},
        {MessageBoxButtons::Ok, true, false},
        {MessageBoxButtons::OkCancel, true, true},
        {MessageBoxButtons::Cancel, false, true},
    };
    for (const auto& [kind, ok, cancel] : buttons) {
        // Nothing answers the box between turns, so each kind replaces the last on a box that is
        // still up. The buttons must therefore be switched both ways: OK appears at the second row
        // and has to vanish again at the last.
        show(kind);
        EXPECT_EQ(isShown(*box()->OkButton), ok) << EnumName(kind);
        EXPECT_EQ(isShown(*box()->CancelButton), cancel) << EnumName(kind);
    }
    // The order of the rows matters. Custom and None leave the icon's text as it was, so both
    // expect the "info" that the Info row set just before them.
    const std::vector<std::tuple<MessageBoxIcon, bool, std::string>> icons{
        {MessageBoxIcon::Warning, true, "warning"}, {MessageBoxIcon::Error, true, "error"},
        {MessageBoxIcon::Ok, true, "ok"},           {MessageBoxIcon::Info, true, "info"},
        {MessageBoxIcon::Custom, true, "info"},     {MessageBoxIcon::None, false, "info"},
    };
    for (const auto& [icon, shown, text] : icons) {
        box()->SetIcon(icon);
        EXPECT_EQ(box()->IconRoot->IsActiveSelf(), shown) << EnumName(icon);
        EXPECT_EQ(box()->IconImage->Text, text) << EnumName(icon) << " leaves the scene's character alone";
    }
}

TEST_F(MessageBoxScreenTest, InsufficientCreditsIsAWarningWithOneButtonAndNoTitle) {
    open<ScreenA>();
    uiRoot->ShowInsufficientCreditsMessageBox();
    EXPECT_EQ(box()->GetText(), "Insufficient Credits");
    EXPECT_EQ(box()->GetIcon(), MessageBoxIcon::Warning);
    EXPECT_EQ(box()->GetButtons(), MessageBoxButtons::Ok);
    EXPECT_FALSE(isShown(*box()->TitleLabel));
}

TEST_F(MessageBoxScreenTest, RestoresTheTimeScaleOfTheFirstShowingWhenShownAgainWhileUp) {
    open<ScreenA>();
    // The first showing records 2. The second comes while the scale is 0 and the box is up, and
    // must not record again, or the answer would restore 0 and leave the game stopped.
    Time::SetScale(2);
    show(MessageBoxButtons::Ok, "First");
    Time::SetScale(0); // as the engine's pause would
    show(MessageBoxButtons::Ok, "Second");
    EXPECT_EQ(box()->GetText(), "Second");
    box()->Ok();
    EXPECT_FLOAT_EQ(Time::GetScale(), 2);
    EXPECT_EQ(results, std::vector<MessageBoxResult>{MessageBoxResult::Ok}) << "the first callback was replaced";

    // Once answered, the next showing records the scale anew.
    Time::SetScale(1);
    show(MessageBoxButtons::Ok);
    box()->Ok();
    EXPECT_FLOAT_EQ(Time::GetScale(), 1);
}

TEST_F(MessageBoxScreenTest, TheBackKeyAnswersAnOkBoxOnceAndLeavesTheOthersUp) {
    const Ref<ScreenA> a = open<ScreenA>();
    RunSeconds(1);
    Time::SetScale(0.5f);
    show(MessageBoxButtons::Ok);
    // The scale is 0 when the key is pressed, so the box has to take the key while game time
    // stands still, and then restore the 0.5 recorded when it was shown.
    Time::SetScale(0);
    RunSeconds(1);
    pressBack();
    EXPECT_EQ(results, std::vector<MessageBoxResult>{MessageBoxResult::Ok});
    EXPECT_EQ(box()->GetResult(), MessageBoxResult::Ok);
    EXPECT_FLOAT_EQ(Time::GetScale(), 0.5f);
    EXPECT_EQ(stack(), std::vector<Ref<ScreenBase>>{a});
    RunSeconds(1);
    // The box is gone by now and A stands alone, so this press must not reach the old callback a
    // second time.
    pressBack();
    EXPECT_EQ(results.size(), 1u);

    // The box is never taken down between these turns. The same stack after each one shows both
    // that the key did not close it and that showing it again did not push it twice.
    for (const MessageBoxButtons buttons :
         {MessageBoxButtons::OkCancel, MessageBoxButtons::Cancel, MessageBoxButtons::None}) {
        show(buttons);
        RunSeconds(1);
        pressBack();
        EXPECT_EQ(stack(), (std::vector<Ref<ScreenBase>>{a, box()})) << EnumName(buttons);
    }
    EXPECT_EQ(results.size(), 1u);
    uiRoot->MessageBoxDismiss();
    EXPECT_EQ(stack(), std::vector<Ref<ScreenBase>>{a});
}

TEST_F(MessageBoxScreenTest, ADismissedBoxCallsNoOneAndLetsTheGameRunAsBefore) {
    open<ScreenA>();
    Time::SetScale(2);
    show(MessageBoxButtons::None, "Saving the game");
    Time::SetScale(0); // as the engine's pause would
    // Dismissing restores the scale as an answer would, but leaves the results empty and the box's
    // result at None.
    uiRoot->MessageBoxDismiss();
    EXPECT_FLOAT_EQ(Time::GetScale(), 2);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(box()->GetResult(), MessageBoxResult::None);

    show(MessageBoxButtons::Ok);
    Time::SetScale(0);
    box()->Ok();
    EXPECT_FLOAT_EQ(Time::GetScale(), 2) << "the next box records the running game, not the dismissed pause";
}

TEST_F(MessageBoxScreenTest, ACallbackThatShowsAnotherMessageKeepsItUpAndPaused) {
    open<ScreenA>();
    std::vector<std::string> answered;
    uiRoot->ShowMessageBox("Jettison the cargo?", MessageBoxButtons::OkCancel,
                           [&](MessageBoxResult) {
                               // This runs inside the first box's Ok(). Had Ok() closed the box
                               // after its callback returned, it would have taken the second
                               // message down with it.
                               answered.push_back("first");
                               uiRoot->ShowMessageBox("Cargo jettisoned", MessageBoxButtons::Ok,
                                                      [&](MessageBoxResult) { answered.push_back("second"); },
                                                      MessageBoxIcon::Info, {});
                           },
                           MessageBoxIcon::Question, {});
    box()->Ok();
    EXPECT_EQ(box()->GetText(), "Cargo jettisoned");
    EXPECT_TRUE(box()->IsCurrentScreen());
    // The second showing has reset the result, so the first message's Ok is no longer seen here.
    EXPECT_EQ(box()->GetResult(), MessageBoxResult::None);
    box()->Ok();
    EXPECT_EQ(answered, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(stack().size(), 1u);
}

TEST_F(MessageBoxScreenTest, ACallbackThatOpensAScreenKeepsItWhetherAnsweredByButtonOrByTheBackKey) {
    const Ref<ScreenA> a = open<ScreenA>();
    const Ref<ScreenB> b = open<ScreenB>();
    // Keeps B alive once it has left the stack, so that the callback can navigate to the same
    // instance in both rounds.
    b->KeepInMemory = true;
    navigator->TryNavigateBack();
    RunSeconds(1);
    for (const bool byKey : {false, true}) {
        uiRoot->ShowMessageBox("Docked at the station.", MessageBoxButtons::Ok,
                               [&](MessageBoxResult) { navigator->NavigateToScreen(b.Get(), true); },
                               MessageBoxIcon::Info, {});
        RunSeconds(1);
        if (byKey)
            pressBack();
        else
            box()->Ok();
        // The box stays between A and B. Had the answer closed whatever was on top after the
        // callback, B would have been lost.
        EXPECT_EQ(stack(), (std::vector<Ref<ScreenBase>>{a, box(), b})) << (byKey ? "back key" : "button");
        // Going to A takes the box and B off the stack, so the second round starts from A alone as
        // the first did.
        navigator->NavigateToScreen(a.Get(), true);
        RunSeconds(1);
    }
}

TEST_F(MessageBoxScreenTest, OnAnEmptyStackItIsTheRootAndStaysAfterItsAnswer) {
    show(MessageBoxButtons::OkCancel);
    EXPECT_EQ(stack(), std::vector<Ref<ScreenBase>>{box()});
    // With no screen beneath there is nothing to go back to: the answer is still noted, but the
    // box remains as the root.
    box()->Ok();
    EXPECT_EQ(results, std::vector<MessageBoxResult>{MessageBoxResult::Ok});
    EXPECT_EQ(stack(), std::vector<Ref<ScreenBase>>{box()});
}

TEST_F(MessageBoxScreenTest, ClickingTheButtonsAnswers) {
    open<ScreenA>();
    RunSeconds(1);
    show(MessageBoxButtons::OkCancel);
    RunSeconds(1);
    box()->OkButton->Clicked.Raise(MouseButton::Right);
    EXPECT_TRUE(results.empty()) << "only the primary button clicks";
    box()->OkButton->Clicked.Raise(MouseButton::Left);
    EXPECT_EQ(results, std::vector<MessageBoxResult>{MessageBoxResult::Ok});
}

TEST_F(MessageBoxScreenTest, AMessageAfterTheBoxHasEndedLoadsItAgain) {
    Destroy(box()->GetGameObject());
    // The destroyed object is gone after a frame has run, so the check waits for one.
    RunFrames(1);
    ASSERT_FALSE(box());
    uiRoot->ShowMessageBox("Docking refused");
    // The box is loaded again a frame later, so the message has to be kept until then and given to
    // the new box. The call names no icon, and Info is what it gets.
    EXPECT_FALSE(box());
    RunFrames(1);
    ASSERT_TRUE(box());
    EXPECT_TRUE(box()->IsCurrentScreen());
    EXPECT_EQ(box()->GetText(), "Docking refused");
    EXPECT_EQ(box()->GetIcon(), MessageBoxIcon::Info);
}

class MessageBoxLoadTest : public MessageBoxFixture {
protected:
    // Set in the constructor because GoogleTest runs it before SetUp, where the flag is read. The
    // test's body would be too late.
    MessageBoxLoadTest() { withBoxScene = false; }
};

TEST_F(MessageBoxLoadTest, WithoutAScenePreloadingAndShowingFailAloud) {
    // Both expectations stand before the first frame runs, since the root's start and its preload
    // happen in that frame.
    const ExpectedError noScene("Couldn't get scene name for screen of type");
    const ExpectedError noBox("Failed to load message box screen");
    RunFrames(2);
    EXPECT_FALSE(box());
    uiRoot->ShowMessageBox("Docking refused");
    RunFrames(2);
    EXPECT_FALSE(box());
    EXPECT_TRUE(stack().empty());
}

} // namespace
} // namespace gatewake
