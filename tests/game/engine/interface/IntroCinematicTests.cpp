#include "support/TestSupport.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/IntroCinematic.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Time.h"

#include <string>
#include <vector>

namespace gatewake {

/// A cinematic whose text is a note of what it was asked to do; a typed text stays "typing" until told it is done.
class RecordingCinematic : public Component, public IntroCinematic {
public:
    // This screen holds no engine and drops any that is set, so the lines that need one depend on
    // the cinematic finding a running engine by other means.
    Ref<EngineWQD> GetEng() const override { return nullptr; }
    void SetEng(Ref<EngineWQD>) override {}
    bool IsCurrentScreen() const override { return true; }
    GameObject& GetScreenObject() const override { return GetGameObject(); }

    // RunFrames moves the clock, but the cinematic advances through this call; a test has to do
    // both for time to pass in it.
    void Step(bool pressed = false) { update(pressed); }

    std::vector<std::string> Typed;
    float ShowTime = 0;
    // Starts idle, is cleared by typeText and is set again by the tests alone. Until then the
    // cinematic stays with the line it has typed.
    bool TextIdle = true;
    bool TypingFinished = false;

private:
    void clearText() override {}
    void setTextShowTime(float seconds) override { ShowTime = seconds; }
    void typeText(const std::string& text) override {
        Typed.push_back(text);
        TextIdle = false;
    }
    // Only notes the request. The text does not become idle by it, so a line completed by a press
    // is still being shown.
    void finishTyping() override { TypingFinished = true; }
    bool isTextIdle() const override { return TextIdle; }
};

GATEWAKE_COMPONENT(RecordingCinematic);

namespace {

class IntroCinematicTest : public testing::Test {
protected:
    void SetUp() override {
        cinematic = GameObject::Create("Cinematic")->AddComponent<RecordingCinematic>();
        cinematic->Finished.Subscribe(*cinematic, [this](IntroCinematic&) { ++finishedCount; });
    }

    /// Steps once a frame while the game clock runs.
    void stepFor(double seconds, bool pressedOnLast = false) {
        // The end is measured on the game clock, which RunFrames moves. The press comes in one
        // more frame after the loop, so stepFor(0, true) skips the loop and makes a single step
        // with the press.
        const double end = Time::Now() + seconds;
        while (Time::Now() < end) {
            RunFrames(1);
            cinematic->Step(false);
        }
        if (pressedOnLast) {
            RunFrames(1);
            cinematic->Step(true);
        }
    }

    Ref<RecordingCinematic> cinematic;
    int finishedCount = 0;
};

TEST_F(IntroCinematicTest, WaitsTypesAndShowsEachLineInTurnThenFinishes) {
    cinematic->EnqueueMessage("First", 2);
    cinematic->EnqueueMessage("Second", 5);
    cinematic->Play();

    // The first step takes the line from the queue, sets its show time and starts the wait;
    // nothing is typed yet.
    cinematic->Step();
    EXPECT_EQ(cinematic->GetState(), IntroCinematic::IntroState::Waiting);
    EXPECT_EQ(cinematic->CurrentMessage.Message, "First");
    EXPECT_FLOAT_EQ(cinematic->ShowTime, 2);
    EXPECT_TRUE(cinematic->Typed.empty());

    // The extra 0.1 carries the clock past the end of the wait, so that the typing has begun when
    // the loop ends.
    stepFor(cinematic->DefaultWaitTime + 0.1);
    ASSERT_EQ(cinematic->Typed, std::vector<std::string>{"First"});
    EXPECT_EQ(cinematic->GetState(), IntroCinematic::IntroState::BuildingMsg);

    // The line has been typed, shown and faded: the next one comes.
    cinematic->TextIdle = true;
    // Two steps are needed: one sees that the text is idle and leaves the line, the other fetches
    // the next one. The end of the cinematic follows the same rhythm, so Finished comes on the
    // second step and not on the first.
    cinematic->Step();
    cinematic->Step();
    EXPECT_EQ(cinematic->CurrentMessage.Message, "Second");
    EXPECT_FLOAT_EQ(cinematic->ShowTime, 5);

    stepFor(cinematic->DefaultWaitTime + 0.1);
    cinematic->TextIdle = true;
    cinematic->Step();
    EXPECT_EQ(finishedCount, 0);
    cinematic->Step();
    EXPECT_EQ(finishedCount, 1);
    EXPECT_FALSE(cinematic->IsPlaying());
}

TEST_F(IntroCinematicTest, WithNothingQueuedFinishesOnItsFirstUpdate) {
    cinematic->Play();
    // With no line to fetch, the step that would start a wait ends the cinematic, and Finished is
    // still raised.
    cinematic->Step();
    EXPECT_EQ(finishedCount, 1);
    EXPECT_EQ(cinematic->GetState(), IntroCinematic::IntroState::Stopped);
}

TEST_F(IntroCinematicTest, AutoPlayStartsOnlyWithQueuedLines) {
    cinematic->AutoPlay = true;
    cinematic->Step();
    EXPECT_FALSE(cinematic->IsPlaying());
    // The step with an empty queue did not use up AutoPlay: once a line is there, the next step
    // both starts the cinematic and takes that line.
    cinematic->EnqueueMessage("Hello", 1);
    cinematic->Step();
    EXPECT_EQ(cinematic->GetState(), IntroCinematic::IntroState::Waiting);
}

TEST_F(IntroCinematicTest, APressInTheFirstSecondSkipsNothing) {
    cinematic->SkipWithMouse = IntroCinematic::SkipWithMouseMode::Finish;
    cinematic->EnqueueMessage("Line", 3);
    cinematic->Play();
    // The press lands at about half a second, inside the first second in which presses are
    // ignored, although the mode would end everything.
    stepFor(0.5, true);
    EXPECT_TRUE(cinematic->IsPlaying());
    EXPECT_EQ(finishedCount, 0);
}

TEST_F(IntroCinematicTest, APressLaterFinishesTheWholeCinematic) {
    cinematic->SkipWithMouse = IntroCinematic::SkipWithMouseMode::Finish;
    cinematic->EnqueueMessage("Line", 3);
    cinematic->EnqueueMessage("Another", 3);
    cinematic->Play();
    // At 1.2 seconds presses count. The second line is dropped with the first, and Finished is
    // raised once for the whole and not once per line.
    stepFor(1.2, true);
    EXPECT_FALSE(cinematic->IsPlaying());
    EXPECT_EQ(finishedCount, 1);
}

TEST_F(IntroCinematicTest, NextMessageCutsAWaitShortAndCompletesTyping) {
    cinematic->SkipWithMouse = IntroCinematic::SkipWithMouseMode::NextMessage;
    // A wait of 10 seconds cannot run out within this test, so the line typed below owes its start
    // to the press.
    cinematic->DefaultWaitTime = 10;
    cinematic->EnqueueMessage("Line", 3);
    cinematic->Play();
    stepFor(1.2, true);
    // The press shortens the wait but types nothing in the same step.
    EXPECT_TRUE(cinematic->Typed.empty());

    // The cut wait ends on the next frame.
    RunFrames(1);
    cinematic->Step();
    ASSERT_EQ(cinematic->Typed, std::vector<std::string>{"Line"});
    // The first press was spent on the wait; it takes another one during the typing to complete
    // the text.
    EXPECT_FALSE(cinematic->TypingFinished);

    // A single step with a press while the line is being typed. It completes the text and leaves
    // the cinematic running.
    stepFor(0, true);
    EXPECT_TRUE(cinematic->TypingFinished);
    EXPECT_EQ(finishedCount, 0);
}

TEST_F(IntroCinematicTest, SkipModeNoneIgnoresPresses) {
    cinematic->SkipWithMouse = IntroCinematic::SkipWithMouseMode::None;
    cinematic->EnqueueMessage("Line", 3);
    cinematic->Play();
    // 1.5 seconds is past the time in which presses are ignored anyway, so it is the mode that
    // discards this one.
    stepFor(1.5, true);
    EXPECT_TRUE(cinematic->IsPlaying());
}

TEST_F(IntroCinematicTest, TheOpeningLinesNameTheSectorTheClassAndTheShip) {
    Ref<EngineWQD> engine;
    {
        // The engine is started for real, unlike the objects below, and complains about the
        // missing controller while the frame runs. The block ends right after, so later errors are
        // not covered.
        const ExpectedError noController("Engine needs GameController");
        engine = GameObject::Create("Engine")->AddComponent<EngineWQD>();
        RunFrames(1);
    }
    const Ref<Sector> sector = GameObject::Create("Alpha")->AddComponent<Sector>();
    sector->Name = "Alpha";
    engine->SetActiveSector(sector);

    // Below a switched-off root, so that none of their start-ups runs.
    const Ref<GameObject> root = GameObject::Create("Dormant");
    root->SetActive(false);
    const Ref<UnitClass> fighter = GameObject::Create("Heron", root)->AddComponent<UnitClass>();
    fighter->unitType = UnitType::Ship;
    fighter->HullType = ShipHullType::Fighter;
    fighter->IsPilottable = true;
    const Ref<Unit> ship = GameObject::Create("Ship", root)->AddComponent<Unit>();
    ship->SetUnitClass(fighter.Get());
    const Ref<UnitComponentHolder> holder = ship->GetGameObject().AddComponent<UnitComponentHolder>();
    holder->Init();
    holder->SetShipName("Kestrel");
    const Ref<GameObject> playerObject = GameObject::Create("Player", root);
    const Ref<Person> person = playerObject->AddComponent<Person>();
    // The person's start-up does not run below the switched-off root, so Init and the link to the
    // engine are done by hand.
    person->Init();
    person->SetEngine(engine.Get());
    // The player component sits on the same object as the person. The engine reaches the ship
    // through this player, so it is set before the person takes the pilot's seat.
    engine->SetLocalPlayer(playerObject->AddComponent<GamePlayer>());
    holder->SetPilot(person.Get());

    cinematic->EnqueueSceneName();
    cinematic->EnqueueShipClass(true);
    cinematic->EnqueuePlayerUnitName(true);
    // The lines are read straight from the queue without playing, since a step would take the
    // first one out.
    std::vector<std::string> lines;
    for (const IntroCinematic::IntroCinematicMsg& message : cinematic->MsgQueue)
        lines.push_back(message.Message);
    // The leading space and the quotation marks are part of the lines. The class name is asked of
    // the ship itself, so the test fixes just the words that follow it.
    EXPECT_EQ(lines, (std::vector<std::string>{" Alpha Sector", ship->GetClassAndSeriesName(false) + " class Fighter",
                                               "\"Kestrel\""}));
}

TEST_F(IntroCinematicTest, WithoutAnEngineTheSectorNameIsNotQueued) {
    // No engine has been created in this test, so there is no sector to name, and the line is left
    // out instead of being queued with a gap.
    cinematic->EnqueueSceneName();
    EXPECT_TRUE(cinematic->MsgQueue.empty());
}

} // namespace
} // namespace gatewake
