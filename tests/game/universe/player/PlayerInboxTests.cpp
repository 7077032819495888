/*
 * Drives the player's inbox inside a running game. Messages go in through AddMessage or
 * AddMessageDelayed, and the tests read back the list, the lookup by id, the delayed queue and the
 * quick messages shown on screen. The fixture also subscribes to the player's add and remove event
 * and logs each call as text, so a test can check the order of events and that a refused message
 * raised none. SetUp must run the base first, because the engine it uses comes from there.
 */
#include "game/universe/support/RunningGame.h"

#include "game/engine/interface/UIController.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/player/PlayerActiveMessage.h"

namespace gatewake {

namespace {

class PlayerInbox : public RunningGame {
protected:
    void SetUp() override {
        RunningGame::SetUp();
        const Ref<GameObject> playerObject = GameObject::Create("Player");
        person = playerObject->AddComponent<Person>();
        person->Name = "Ann";
        player = playerObject->AddComponent<GamePlayer>();
        engine->SetLocalPlayer(player);
        // Each event becomes one string, "+100000" when a message with that id is added and
        // "-100000" when it is removed. The log therefore holds kind, id and order together.
        player->MessagedAddRemoved.Subscribe(*player, [this](GamePlayer&, PlayerActiveMessage& message, bool added) {
            events.push_back((added ? "+" : "-") + std::to_string(message.UniqueId));
        });
    }

    // An id of 0 leaves the numbering to AddMessage, while a given id such as 500 is kept.
    static std::shared_ptr<PlayerActiveMessage> Message(std::string subject, bool allowDelete = true, int id = 0) {
        auto message = std::make_shared<PlayerActiveMessage>();
        message->SubjectText = std::move(subject);
        message->AllowDelete = allowDelete;
        message->UniqueId = id;
        return message;
    }

    Ref<Person> person;
    Ref<GamePlayer> player;
    std::vector<std::string> events;
};

TEST_F(PlayerInbox, AMessageIsNumberedStampedAndAnnounced) {
    // The clock is set before the message is added, because a message without a time stamp takes
    // the scenario time of that moment, here 42.
    engine->ScenarioElapsedTime = 42;
    const auto message = Message("Station opened in Siris today");
    player->AddMessage(message, true);

    EXPECT_EQ(message->UniqueId, GamePlayer::FirstMessageId);
    EXPECT_EQ(message->EngineTimeStamp, 42);
    EXPECT_EQ(player->GetMessageById(message->UniqueId), message);
    EXPECT_EQ(player->GetUnreadMessageCount(), 1);
    // The quick message quotes a shortened subject: "Station opened in Siris today" is cut after
    // its third word and ends in dots.
    EXPECT_THAT(quickMsg().GetTexts(), testing::ElementsAre("Message Received \"Station opened in...\""));
    EXPECT_THAT(events, testing::ElementsAre("+100000"));

    // This message brings its own time stamp, 7, which must survive although the clock stands at
    // 42. It takes the next id, and with false as the second argument it adds no quick message, so
    // the count stays at one.
    const auto stamped = Message("Old news");
    stamped->EngineTimeStamp = 7;
    player->AddMessage(stamped, false);
    EXPECT_EQ(stamped->UniqueId, GamePlayer::FirstMessageId + 1);
    EXPECT_EQ(stamped->EngineTimeStamp, 7);
    EXPECT_EQ(quickMsg().GetTexts().size(), 1u);
}

TEST_F(PlayerInbox, AMessageRefusedForItsIdIsNeitherAddedNorAnnounced) {
    player->AddMessage(Message("First", true, 500), true);
    const auto duplicate = Message("Second", true, 500);
    {
        // The expected error lives only for this block, so it covers the second AddMessage and
        // nothing after it.
        const ExpectedError error("Cannot add message. Message with ID \"500\" has already been added");
        player->AddMessage(duplicate, true);
    }
    EXPECT_EQ(player->GetMessageList().size(), 1u);
    // The id still leads to the first message, so the refused one has not replaced it.
    EXPECT_NE(player->GetMessageById(500), duplicate);
    EXPECT_THAT(quickMsg().GetTexts(), testing::ElementsAre("Message Received \"First...\""));
    EXPECT_THAT(events, testing::ElementsAre("+500"));
}

TEST_F(PlayerInbox, TrimsTheOldestDeletableMessagesAndKeepsTheImportantOnes) {
    // The limit counts deletable messages only. The fourth deletable one exceeds 3 and pushes out
    // "Deletable 1", while "Important" stays and the list holds four entries.
    settings().PlayerMessagesMaxUnimportant = 3;
    player->AddMessage(Message("Deletable 1"), false);
    player->AddMessage(Message("Important", false), false);
    for (int i = 2; i <= 4; ++i)
        player->AddMessage(Message("Deletable " + std::to_string(i)), false);

    std::vector<std::string> subjects;
    for (const auto& message : player->GetMessageList())
        subjects.push_back(message->SubjectText);
    EXPECT_THAT(subjects, testing::ElementsAre("Important", "Deletable 2", "Deletable 3", "Deletable 4"));
    // "Deletable 1" was added first and so had the first id. The lookup by id must forget it along
    // with the list.
    EXPECT_EQ(player->GetMessageById(GamePlayer::FirstMessageId), nullptr);
}

TEST_F(PlayerInbox, DelayedMessagesArriveInTheirOrderOnceScenarioTimeHasPassedThem) {
    // The delays are given out of order, 5, 0 and 1. Even the message with delay 0 waits, because
    // its time must have been passed and not merely reached. At scenario time 2 those due at 0 and
    // 1 arrive in order of their times, and the one due at 5 stays queued.
    player->AddMessageDelayed(Message("Later"), 5);
    player->AddMessageDelayed(Message("Now"), 0);
    player->AddMessageDelayed(Message("Soon"), 1);
    RunFrames(2);
    EXPECT_TRUE(player->GetMessageList().empty());

    engine->ScenarioElapsedTime = 2;
    RunFrames(1);
    std::vector<std::string> subjects;
    for (const auto& message : player->GetMessageList())
        subjects.push_back(message->SubjectText);
    EXPECT_THAT(subjects, testing::ElementsAre("Now", "Soon"));
    EXPECT_EQ(player->GetDelayedMessages().size(), 1u);
}

// A message may arrive with no screens to announce it, or to a player not yet bound to the engine.
TEST_F(PlayerInbox, AMessageIsKeptWithoutTheScreensOrTheEngine) {
    UIController::SetInstance(nullptr);
    player->AddMessage(Message("Quiet arrival"), true);
    EXPECT_EQ(player->GetMessageList().size(), 1u);

    const Ref<GameObject> unbound = GameObject::Create("Unbound");
    // The object is made inactive before the component is added, so the player is still unbound
    // when its messages arrive.
    unbound->SetActive(false);
    const Ref<GamePlayer> early = unbound->AddComponent<GamePlayer>();
    early->AddMessage(Message("Before the engine"), true);
    early->AddMessageDelayed(Message("Soon"), 1);
    ASSERT_EQ(early->GetMessageList().size(), 1u);
    // With no engine to give the time, the stamp stays 0 and a delay of 1 counts from 0.
    EXPECT_EQ(early->GetMessageList().front()->EngineTimeStamp, 0);
    ASSERT_EQ(early->GetDelayedMessages().size(), 1u);
    EXPECT_EQ(early->GetDelayedMessages().front().ShowTime, 1);
}

TEST_F(PlayerInbox, RemovingAMessageTellsTheScreensAndTheToTextNamesThePlayer) {
    const auto message = Message("Bounty");
    // The placeholder is filled with the name of the Person on the player's object, "Ann" from
    // SetUp.
    message->ToText = "Captain #player#";
    player->AddMessage(message, false);
    EXPECT_EQ(message->GetFriendlyToText(), "Captain Ann");

    player->RemoveMessage(message.get());
    // The second removal finds nothing in the list and must not raise a second event. The local
    // shared pointer keeps the message alive, so the raw pointer passed here is still valid.
    player->RemoveMessage(message.get());
    EXPECT_TRUE(player->GetMessageList().empty());
    EXPECT_THAT(events, testing::ElementsAre("+100000", "-100000"));
}

TEST_F(PlayerInbox, ALevelGainedEndsInTheQuickMessagesAndAnInboxMessageArrives) {
    player->AddXp(600);
    // This overload takes the text alone. Without a subject the quick message has no quoted part,
    // just "Message Received", and it follows the two lines that the 600 XP produced.
    player->AddMessage("Welcome to the guild", true);

    EXPECT_EQ(player->GetLevel(), 2);
    EXPECT_THAT(quickMsg().GetTexts(),
                testing::ElementsAre("Added 600 XP", "You have reached level 2", "Message Received"));
    EXPECT_EQ(player->GetMessageList().back()->GetMessageText(), "Welcome to the guild");
}

} // namespace

} // namespace gatewake
