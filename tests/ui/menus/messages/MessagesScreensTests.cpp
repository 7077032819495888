/*
 * Drives the messages and log screens through the live screen navigator and checks what they show
 * and what they do to the local player's inbox. SetUp empties that inbox, addMessage fills it with
 * chosen time stamps, and openMessage goes to the list first and then to the single message, so
 * that a test has both screens at hand. Screen changes and label refreshes need time to pass
 * before they can be checked, which is what waitFor, RunFrames and RunSeconds are for. The last
 * tests cover the unread counter on an object of its own, and the log with and without faction
 * records.
 */
#include "ui/hud/HudWorld.h"

#include "game/engine/world/WorldBase.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionStats.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/player/PlayerActiveMessage.h"
#include "platform/core/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/menus/log/LogScreen.h"
#include "ui/menus/log/PlayerStatGenerator.h"
#include "ui/menus/messages/MessageUI.h"
#include "ui/menus/messages/MessagesUI.h"
#include "ui/menus/messages/PlayerNewMessagesCountLabelController.h"

#include <memory>
#include <vector>

namespace gatewake {
namespace {

/// The HUD world with a few messages in the player's inbox, the newest last, and the messages screens opened on
/// them as a row click would.
class MessagesScreens : public HudWorld {
protected:
    void SetUp() override {
        HudWorld::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so without this check
        // the lines below would run on a world that was not fully set up.
        if (HasFatalFailure())
            return;
        inbox = engine->GetLocalPlayer();
        ASSERT_TRUE(inbox);
        for (const std::shared_ptr<PlayerActiveMessage>& message : inbox->GetMessages())
            inbox->RemoveMessage(message.get());
    }

    // Returns the same shared object that the inbox lists, so tests can compare by pointer and
    // read Opened later. The time stamp is written after AddMessage, so the value given here
    // stands even if adding the message sets one.
    std::shared_ptr<PlayerActiveMessage> addMessage(std::string subject, double timeStamp, bool allowDelete = true) {
        auto message = std::make_shared<PlayerActiveMessage>();
        message->SubjectText = std::move(subject);
        message->MessageText = "Text";
        message->AllowDelete = allowDelete;
        inbox->AddMessage(message, false);
        message->EngineTimeStamp = timeStamp;
        return message;
    }

    // The cast gives null while another screen is current, so the poll ends on the wanted type or
    // at the limit. Running out of time is a non-fatal failure and returns null, so a test has to
    // assert the result before using it.
    template <class Screen>
    Ref<Screen> waitFor() const {
        Ref<Screen> found;
        const bool shown = RunUntil(
            [&] {
                found = ui->screenNavigator->GetCurrentScreen().As<Screen>();
                return static_cast<bool>(found);
            },
            5);
        EXPECT_TRUE(shown) << "the screen did not come up";
        RunSeconds(0.5);
        return found;
    }

    // MessageUI takes its message from a static field, so the field must be set before navigating.
    // The list is opened first and kept in the fixture, where a test can check its order.
    Ref<MessageUI> openMessage(const std::shared_ptr<PlayerActiveMessage>& message) {
        ScreenNavigatorExtensions::ShowMessagesScreen(*ui->screenNavigator);
        list = waitFor<MessagesUI>();
        MessageUI::ShowMessage = message;
        ui->screenNavigator->NavigateToScreen<MessageUI>(true);
        return waitFor<MessageUI>();
    }

    Ref<GamePlayer> inbox;
    Ref<MessagesUI> list;
};

TEST_F(MessagesScreens, StepsForwardAndBackThroughTheInboxNewestFirstAndRoundItsEnds) {
    const auto oldest = addMessage("Oldest", 1);
    const auto middle = addMessage("Middle", 2);
    const auto newest = addMessage("Newest", 3);
    const Ref<MessageUI> screen = openMessage(newest);
    ASSERT_TRUE(screen && list);
    // The vectors hold shared pointers, so this compares identity and not text. The outer
    // parentheses keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(list->GetActiveItems(), (std::vector{newest, middle, oldest}));
    EXPECT_TRUE(newest->Opened) << "shown is read";
    EXPECT_TRUE(screen->NextMessageButton->Interactable);

    // Each step starts where the last one ended, beginning at the newest: +1 goes to middle, then
    // oldest, then wraps to newest; -1 from there wraps back to oldest, then goes to middle.
    const struct {
        int step;
        std::shared_ptr<PlayerActiveMessage> shown;
    } steps[] = {{1, middle}, {1, oldest}, {1, newest}, {-1, oldest}, {-1, middle}};
    for (const auto& [step, shown] : steps) {
        screen->SwitchMessage(step);
        EXPECT_EQ(screen->Message, shown) << step;
        EXPECT_EQ(screen->MessageSubjectLabel->Text, shown->SubjectText);
    }
}

TEST_F(MessagesScreens, ALongSubjectTakesASecondLineRatherThanLosingItsEnd) {
    const Ref<MessageUI> screen = openMessage(addMessage("Dock at [Free Port A] in Free Gorethra completed", 1));
    ASSERT_TRUE(screen);
    EXPECT_EQ(cutTextsAtEveryShape({screen->MessageSubjectLabel}), std::vector<std::string>());
}

TEST_F(MessagesScreens, CannotStepFromTheOnlyMessage) {
    const Ref<MessageUI> screen = openMessage(addMessage("Only", 1));
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->NextMessageButton->Interactable);
    EXPECT_FALSE(screen->PreviousMessageButton->Interactable);
}

TEST_F(MessagesScreens, DeletingTheUnimportantMessagesKeepsTheOthersAndLeavesAnEmptyInbox) {
    // With AllowDelete false, this is the one message DeleteUnimportant has to pass over.
    const auto important = addMessage("Orders", 1, false);
    addMessage("Chatter", 2);
    addMessage("More chatter", 3);
    ScreenNavigatorExtensions::ShowMessagesScreen(*ui->screenNavigator);
    list = waitFor<MessagesUI>();
    ASSERT_TRUE(list);
    list->DeleteUnimportant();
    EXPECT_EQ(inbox->GetMessages(), (std::vector{important}));
    // One message is left, so the list stays the current screen; the second half shows that
    // emptying the inbox is what leaves it.
    EXPECT_EQ(ui->screenNavigator->GetCurrentScreen(), Ref<ScreenBase>(list));

    // Taken out through the inbox itself, because DeleteUnimportant would keep it. The new
    // deletable message then makes the next call the one that empties the inbox.
    inbox->RemoveMessage(important.get());
    addMessage("Chatter", 4);
    list->DeleteUnimportant();
    EXPECT_TRUE(inbox->GetMessages().empty());
    RunSeconds(0.5);
    EXPECT_NE(ui->screenNavigator->GetCurrentScreen(), Ref<ScreenBase>(list)) << "nothing left to show";
}

TEST_F(MessagesScreens, CountsTheUnreadMessagesWhereverALabelIsPlaced) {
    const Ref<GameObject> shown = SpawnYaml(R"(
PlayerNewMessagesCountLabelController: {Label: Count}
children:
  - {name: Count, Widget: {}, Label: {Text: ""}}
)");
    const Ref<PlayerNewMessagesCountLabelController> counter =
        shown->GetComponent<PlayerNewMessagesCountLabelController>();
    // The label's own object is what gets switched off at zero unread and on again at three, so
    // the test watches that one and not the counter's object.
    const Ref<GameObject> label = &counter->label->GetGameObject();
    RunFrames(1);
    EXPECT_FALSE(label->IsActiveSelf()) << "none unread";
    for (int i = 0; i < 3; ++i)
        addMessage("Unread", i);
    RunFrames(1);
    EXPECT_TRUE(label->IsActiveSelf());
    EXPECT_EQ(counter->label->Text, "(3)");
    counter->IncludeParenthesis = false;
    // GetText is given the count directly, so the changed setting shows without another frame.
    EXPECT_EQ(counter->GetText(3), "3");
}

TEST_F(MessagesScreens, TheLogSaysSoWhenThereIsNoMessageToShow) {
    ScreenNavigatorExtensions::ShowLogScreen(*ui->screenNavigator);
    const Ref<LogScreen> log = waitFor<LogScreen>();
    ASSERT_TRUE(log);
    EXPECT_FALSE(log->PlayerHasDisplaybleMessages());
    // SetUp left the inbox empty, so the click must not lead to the list. The half second after it
    // gives a wrong navigation time to happen and be caught.
    log->MessagesButtonClick();
    RunSeconds(0.5);
    EXPECT_FALSE(ui->screenNavigator->GetCurrentScreen().As<MessagesUI>());
    inbox->SetLevel(GamePlayer::MaxXpLevel);
    // The top level has no next threshold, so a dash stands after the slash.
    EXPECT_TRUE(LogScreen::GetXpText(*inbox).ends_with(" / -"));
}

TEST_F(MessagesScreens, TheLogListsTheFactionsRecordsOnlyWhenItKeepsThem) {
    const auto shownTexts = [](const Ref<GameObject>& container) {
        std::vector<std::string> texts;
        for (const Ref<Label>& label : container->GetComponentsInChildren<Label>())
            texts.push_back(label->Text);
        return texts;
    };
    const auto shownHeaders = [&](const LogScreen& log) {
        return shownTexts(log.playerStatGenerator->HeadersContainer);
    };
    const Ref<Faction> faction = inbox->GetFaction();
    ASSERT_TRUE(faction);
    // Cleared before the log opens, so that its first table is built without records and has just
    // the seven headers below.
    faction->Stats = nullptr;
    ScreenNavigatorExtensions::ShowLogScreen(*ui->screenNavigator);
    const Ref<LogScreen> log = waitFor<LogScreen>();
    ASSERT_TRUE(log);
    EXPECT_EQ(shownHeaders(*log), (std::vector<std::string>{"Date", "Credits", "Net Worth", "Sectors Discovered",
                                                            "Ships Owned", "Stations Owned", "Current Bounty"}));
    const std::vector<std::string> values = shownTexts(log->playerStatGenerator->ValuesContainer);
    ASSERT_FALSE(values.empty());
    EXPECT_TRUE(values.front().ends_with(Format(" (Day {0})", engine->world->GetGameWorldDay()))) << values.front();

    faction->Stats = faction->GetGameObject().AddComponent<FactionStats>();
    faction->Stats->SetScratchcardsScratched(3);
    // The log stays open while the records appear, so the same screen has to rebuild its table,
    // going from 7 headers to 14. The size check is fatal because back() on an empty vector is
    // undefined.
    RunSeconds(1.5);
    const std::vector<std::string> headers = shownHeaders(*log);
    ASSERT_EQ(headers.size(), 14u) << "refreshed within a game second";
    EXPECT_EQ(headers.back(), "Highest Scratchcard Win");
}

} // namespace
} // namespace gatewake
