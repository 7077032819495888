// The speech box on the HUD of the player's Kestrel: a pilot aboard the raider 400 to the right says a line, and the
// player reads it, targets the speaker by pressing the box and skips a line that may be skipped. The box is taken
// from the HUD, or laid on it from its template until the HUD carries it.

#include "support/Clicks.h"
#include "ui/hud/HudWorld.h"

#include "game/engine/interface/InGameMenuController.h"
#include "game/universe/persons/Person.h"
#include "game/universe/persons/SpeechModel.h"
#include "platform/content/Resources.h"
#include "platform/host/Host.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/Widgets.h"
#include "ui/hud/QuickMsgDisplay.h"
#include "ui/hud/QuickMsgUI.h"
#include "ui/hud/orders/InGameMenuControllerUI.h"
#include "ui/hud/targeting/HudScanner.h"

namespace gatewake {

namespace {

class SpeechBox : public HudWorld {
protected:
    void SetUp() override {
        HudWorld::SetUp();
        if (HasFatalFailure())
            return;
        speech = hud->SpeechModel;
        if (!speech) {
            const Ref<GameObject> box = spawnInView("base: Widgets/Hud/SpeechBox");
            speech = box->GetComponent<SpeechModel>();
            hud->SpeechModel = speech;
        }
        ASSERT_TRUE(speech && speech->DialogRoot && speech->DismissDialogButton);
        const Ref<GameObject> pilotObject = GameObject::Create("Pilot", hostile->GetGameObject());
        pilot = pilotObject->AddComponent<Person>();
        pilot->Name = "Vex";
        pilot->Init();
        pilot->SetCurrentUnit(hostile.Get());
        RunFrames(2);
    }

    bool boxShown() const { return speech->DialogRoot->IsActiveInHierarchy(); }

    Ref<SpeechModel> speech;
    Ref<Person> pilot;
};

TEST_F(SpeechBox, ALineShowsOnceDueAndAPressOnTheBoxTargetsTheSpeaker) {
    EXPECT_FALSE(boxShown()) << "nobody is talking";
    speech->AddRequest(pilot.Get(), "Raider 7", "Clear off, pilot.", 0.5f);
    RunSeconds(0.25);
    EXPECT_FALSE(boxShown()) << "the line is not due yet";
    RunSeconds(0.5);
    ASSERT_TRUE(boxShown());
    EXPECT_THAT(speech->DialogSourceLabel->Text, testing::HasSubstr("Raider 7"));
    EXPECT_EQ(speech->DialogTextLabel->Text, "Clear off, pilot.");
    EXPECT_FALSE(speech->DismissDialogButton->GetGameObject().IsActiveSelf()) << "this line may not be skipped";

    ClickCentreOf(*speech->DialogRoot->GetComponent<Button>());
    EXPECT_EQ(hud->GetCurrentTarget(), hostile);
}

TEST_F(SpeechBox, ASentenceOrTwoReadWholeAtEveryDisplayShape) {
    // A lesson's line of two parts: on a 4:3 screen the box once held ten characters a line.
    speech->AddRequest(pilot.Get(), "Raider 7", "Fly to Marker One, then turn to Marker Two.", 0);
    RunSeconds(0.25);
    ASSERT_TRUE(boxShown());
    for (const Vec2 size : {Vec2(1280, 720), Vec2(1024, 768), Vec2(2520, 1080)}) {
        Host::SetDisplay({static_cast<int>(size.x), static_cast<int>(size.y), 0});
        RunFrames(2);
        Widgets::Refresh();
        EXPECT_FALSE(speech->DialogTextLabel->GetLayout().isTruncated) << size.x << "x" << size.y;
    }
}

// The longest speaker that the content can name: a modified ship of its widest class under the widest generated ship
// name, of the widest generated faction, saying one of the chatter's longest lines. At 16:9 the name once ended in
// its faction's first word.
TEST_F(SpeechBox, TheLongestSpeakerReadsWholeAboveItsLineAndClearOfTheFlightControlsAtEveryDisplayShape) {
    const ContentNames names = contentNames();
    const Label& source = *speech->DialogSourceLabel;
    ASSERT_FALSE(names.shipClasses.empty() || names.shipNames.empty() || names.factionNames.empty());
    hostile->GetFaction()->ShortName = widestIn(names.factionNames, source);
    pilot->SetFaction(hostile->GetFaction().Get());
    const std::string ship =
        Format("{0} class \"{1}\"", widestIn(names.shipClasses, source), widestIn(names.shipNames, source));
    speech->AddRequest(pilot.Get(), ship, "Command said you'd come. Don't slow us down.", 0);
    RunSeconds(0.25);
    ASSERT_TRUE(boxShown());
    ASSERT_EQ(source.Text, Format("{0} ({1})", ship, hostile->GetFaction()->ShortName));
    EXPECT_EQ(cutTextsAtEveryShape({speech->DialogSourceLabel, speech->DialogTextLabel}), std::vector<std::string>());

    const Ref<GameObject> flight = hud->GetGameObject().Find("FlightBackdrop");
    ASSERT_TRUE(flight);
    for (const Vec2 size : {Vec2(1280, 720), Vec2(1024, 768), Vec2(2520, 1080)}) {
        Host::SetDisplay({static_cast<int>(size.x), static_cast<int>(size.y), 0});
        RunFrames(2);
        Widgets::Refresh();
        const Rect box = speech->DialogRoot->GetComponent<Widget>()->GetScreenRect();
        EXPECT_FALSE(box.Overlaps(flight->GetComponent<Widget>()->GetScreenRect())) << size.x << "x" << size.y;
    }
}

TEST_F(SpeechBox, TheQuickMessagesLieClearOfTheSpeakersNameAndTheScannerAtEveryDisplayShape) {
    // As when a mission starts: its objective's messages come with the first line of its briefing.
    Ref<QuickMsgDisplay> messages = Scenes::FindComponent<QuickMsgDisplay>();
    if (!messages)
        messages = Instantiate(Resources::Load("Widgets/QuickMessages"))->GetComponent<QuickMsgDisplay>();
    ASSERT_TRUE(messages && messages->MessageItems.size() == 3);
    const Ref<Widget> scanner = hud->Scanner ? hud->Scanner->GetComponentInParent<Widget>() : nullptr;
    ASSERT_TRUE(scanner) << "the HUD has no scanner to keep clear of";
    speech->AddRequest(pilot.Get(), "Raider 7", "Clear off, pilot.", 0);
    // As the flight lesson shows them: on a 4:3 screen the first two once lost their ends.
    for (const std::string text :
         {"Objective Complete \"Find your way\"", "Mission Started \"Flight School\"", "New Objective \"Check in\""})
        messages->AddMessage(text);
    RunSeconds(0.5);
    ASSERT_TRUE(boxShown());
    for (const Vec2 size : {Vec2(1280, 720), Vec2(1024, 768), Vec2(2520, 1080)}) {
        Host::SetDisplay({static_cast<int>(size.x), static_cast<int>(size.y), 0});
        RunFrames(2);
        Widgets::Refresh();
        const Rect speaker = speech->DialogSourceLabel->GetComponent<Widget>()->GetScreenRect();
        for (const Ref<QuickMsgUI>& item : messages->MessageItems) {
            ASSERT_TRUE(item->GetGameObject().IsActiveSelf());
            const Rect message = item->GetComponent<Widget>()->GetScreenRect();
            EXPECT_FALSE(speaker.Overlaps(message)) << item->label->Text << " at " << size.x << "x" << size.y;
            EXPECT_FALSE(scanner->GetScreenRect().Overlaps(message)) << item->label->Text << " at " << size.x;
            EXPECT_FALSE(item->label->GetLayout().isTruncated) << item->label->Text << " at " << size.x;
        }
    }
}

TEST_F(SpeechBox, TheCrossSkipsALineThatMayBeSkipped) {
    const Ref<SpeechRequest> request = speech->AddRequest(pilot.Get(), "Raider 7", "Clear off, pilot.", 0);
    request->AllowSkip = true;
    RunFrames(2);
    ASSERT_TRUE(boxShown());
    ASSERT_TRUE(speech->DismissDialogButton->GetGameObject().IsActiveSelf());
    ClickCentreOf(*speech->DismissDialogButton);
    EXPECT_FALSE(speech->GetActiveRequest());
    EXPECT_TRUE(speech->GetRequests().empty());
    EXPECT_FALSE(boxShown());
    EXPECT_FALSE(hud->GetCurrentTarget()) << "the cross is not a press on the box";
}

TEST_F(SpeechBox, WhileAnInFlightMenuIsOpenOnlyTheMarkShows) {
    const Ref<InGameMenuControllerUI> menus = Scenes::FindComponent<InGameMenuControllerUI>(Inactive::Include);
    ASSERT_TRUE(menus);
    speech->AddRequest(pilot.Get(), "Raider 7", "Clear off, pilot.", 0);
    RunFrames(2);
    ASSERT_TRUE(boxShown());
    menus->MenuButtonOpenClick();
    RunFrames(2);
    ASSERT_TRUE(menus->IsMenuOpen());
    EXPECT_FALSE(boxShown());
    EXPECT_TRUE(speech->SpeechIndicator->IsActiveInHierarchy());
    menus->Close();
    RunFrames(2);
    EXPECT_TRUE(boxShown());
    EXPECT_FALSE(speech->SpeechIndicator->IsActiveInHierarchy());
}

// An ordinary line shows only from a speaker near the player's ship, which the box measures from the HUD it sits on.
TEST_F(SpeechBox, AnOrdinaryLineShowsFromANearSpeakerOnly) {
    const Ref<SpeechRequest> request = speech->AddRequest(pilot.Get(), "Raider 7", "Nice ship.", 0);
    request->IsImportant = false;
    RunFrames(2);
    EXPECT_FALSE(boxShown()) << "400 away is beyond the range of ordinary chatter";
    hostile->GetTransform().SetPosition(player->GetTransform().GetPosition() + Vec3(200, 0, 0));
    RunFrames(2);
    EXPECT_TRUE(boxShown());
}

} // namespace

} // namespace gatewake
