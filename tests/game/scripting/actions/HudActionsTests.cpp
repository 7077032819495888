/*
 * Runs the HUD, dialog and message actions by name and reads their effect from the headless HUD,
 * the speech box, the comms screen and the player's inbox. Timed effects are checked by running
 * the world for some seconds or frames between the action and its check. The last test writes
 * three actions into one stream and reads them back into new components in the same order.
 */
#include "game/scripting/actions/ActionWorld.h"

#include "game/engine/interface/HudComponent.h"
#include "game/scripting/actions/dialog/Action_SetDialogEntry.h"
#include "game/scripting/actions/hud/Action_HudFlashAndEnableComponent.h"
#include "game/scripting/actions/hud/Action_HudSetDialog.h"
#include "game/scripting/actions/player/Action_PlayerMessage.h"
#include "game/scripting/comms/ICommsStage.h"
#include "game/scripting/dialogs/DialogBase.h"
#include "game/scripting/dialogs/DialogStage.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/player/PlayerActiveMessage.h"
#include "game/util/scene/AnimToggleGameObject.h"
#include "platform/core/BinaryReader.h"
#include "platform/core/BinaryWriter.h"
#include "platform/core/Enum.h"
#include "platform/host/Input.h"
#include "platform/scene/Scenes.h"

namespace gatewake {
namespace {

class HudActions : public ActionWorld {
protected:
    void TearDown() override {
        // The flash test pushes a press and never lifts it. Input is reached through static calls,
        // not through the world, so it is cleared here before the next test starts.
        Input::ReleaseAll();
        ActionWorld::TearDown();
    }

    // Matches the object's name as well as the component, so that another AnimToggleGameObject in
    // the scene does not count as a flash. The scene is searched anew at each call, so the count
    // follows flashers as they come and go.
    static std::vector<Ref<GameObject>> flashers() {
        std::vector<Ref<GameObject>> found;
        for (const Ref<AnimToggleGameObject>& flasher : Scenes::FindComponents<AnimToggleGameObject>())
            if (flasher->GetGameObject().GetName() == Action_HudFlashAndEnableComponent::FlasherName)
                found.emplace_back(flasher->GetGameObject());
        return found;
    }

    Ref<Person> vera() const { return engine->GetPersonById(2); }
};

TEST_F(HudActions, HidingTheWholeHudHidesEveryElementWithAnObjectAndShowingBringsThemBack) {
    execute("HideHud");
    for (const EnumEntry& entry : EnumEntries<HudComponent>()) {
        const auto component = static_cast<HudComponent>(entry.value);
        // A component without a HUD object has nothing to hide, so it still counts as visible
        // while the whole HUD is hidden.
        EXPECT_EQ(hud->IsHudComponentVisible(component), !HasHudObject(component)) << entry.name;
    }
    execute("ShowHud");
    for (const EnumEntry& entry : EnumEntries<HudComponent>())
        EXPECT_TRUE(hud->IsHudComponentVisible(static_cast<HudComponent>(entry.value))) << entry.name;

    // One component hidden by itself: the comms button checks that its neighbours stay.
    execute("HideDock");
    EXPECT_FALSE(hud->IsHudComponentVisible(HudComponent::DockButton));
    EXPECT_TRUE(hud->IsHudComponentVisible(HudComponent::CommsButton));
}

TEST_F(HudActions, TheAllowSwitchesReachTheHudAndFailLoudlyWithoutOne) {
    execute("NoSteering");
    execute("NoTargetting");
    execute("NoThrottle");
    EXPECT_FALSE(hud->GetAllowPlayerSteering());
    EXPECT_FALSE(hud->GetAllowPlayerTargetting());
    EXPECT_FALSE(hud->GetAllowPlayerThrottle());
    execute("Throttle");
    EXPECT_TRUE(hud->GetAllowPlayerThrottle());

    engine->SetHud(nullptr);
    // Declared ahead of the action, so that the expectation is in place when the error is raised.
    const ExpectedError error("Cannot changed Hud.AllowPlayerThrottle as engine.Hud is not assigned");
    execute("NoThrottle");
}

TEST_F(HudActions, AFlashShowsItsElementsAndEndsWithItsTimeATouchOrTheNextFlash) {
    // With the whole HUD hidden first, an element that is visible afterwards can only have been
    // shown by the flash.
    execute("HideHud");
    execute("FlashThrottle");
    EXPECT_TRUE(hud->IsHudComponentVisible(HudComponent::ThrottleBar));
    EXPECT_TRUE(hud->IsHudComponentVisible(HudComponent::CommsButton));
    EXPECT_FALSE(hud->IsHudComponentVisible(HudComponent::DockButton));
    ASSERT_EQ(flashers().size(), 1u);
    // The checks fall at 1 s and 2.1 s, on either side of the flash's two seconds, with a little
    // room for the length of a frame.
    RunSeconds(1);
    EXPECT_EQ(flashers().size(), 1u);
    RunSeconds(1.1);
    EXPECT_TRUE(flashers().empty()) << "gone once its two seconds have passed";

    execute("FlashThrottle");
    execute("FlashThrottle");
    // A frame passes before the count, so the first flasher need not vanish within the call that
    // starts the second.
    RunFrames(1);
    EXPECT_EQ(flashers().size(), 1u) << "the second flash ends the first";

    // The second flash has run for a single frame, far short of its two seconds, so only the press
    // can account for its end.
    Input::Push(PointerEvent{PointerEvent::Kind::Down, Vec2(10, 10)});
    RunFrames(2);
    EXPECT_TRUE(flashers().empty()) << "a touch ends it";
}

TEST_F(HudActions, AScriptedLineReplacesEverySpeechRequestWithItsOwnFlags) {
    // A request is waiting already, so finding just one afterwards shows that the action replaced
    // the queue and did not add to it.
    speech->AddRequest(nullptr, "Raider", "Drop your cargo.");
    execute("Say");
    ASSERT_EQ(speech->GetRequests().size(), 1u);
    const Ref<SpeechRequest> line = speech->GetRequests().front();
    EXPECT_EQ(line->Source, vera());
    EXPECT_EQ(line->Text, "Stay on my wing.");
    EXPECT_TRUE(line->IsImportant);
    EXPECT_FALSE(line->Expires);
    EXPECT_TRUE(line->AllowSkip);
    // Its delay still holds it back, however soon the speech box looks.
    EXPECT_FALSE(speech->IsShowingSpeech());
    RunSeconds(2.5);
    // The very request that was queued becomes the active one: the delay holds the line back
    // without making a new one.
    EXPECT_EQ(speech->GetActiveRequest(), line);

    execute("Hush");
    EXPECT_TRUE(speech->GetRequests().empty());
    EXPECT_FALSE(speech->IsShowingSpeech());
}

TEST_F(HudActions, TheHudsTargetIsSetAndCleared) {
    execute("TargetRaider");
    EXPECT_EQ(hud->GetCurrentTarget(), unitNamed("RaiderShip"));
    execute("ClearTarget");
    EXPECT_FALSE(hud->GetCurrentTarget());
}

TEST_F(HudActions, ConversationsAreOpenedSteeredAndClosed) {
    const Ref<DialogBase> talk = scripted("Talk")->GetComponent<DialogBase>();
    const Ref<DialogStage> farewell = scripted("Talk/Farewell")->GetComponent<DialogStage>();
    execute("DialogClosed");
    EXPECT_FALSE(talk->AllowDialogToShow);
    execute("DialogToFarewell");
    EXPECT_EQ(talk->EntryDialogStage, farewell);

    execute("ShowFarewell");
    execute("CloseComms");
    // Closing is recorded as a change too, one without a stage, so opening and closing give two
    // entries in that order.
    ASSERT_EQ(comms->Changes.size(), 2u);
    EXPECT_EQ(comms->Changes[0].Stage, Ref<ICommsStage>(farewell.Get()));
    EXPECT_TRUE(comms->Changes[0].PausedGame);
    EXPECT_FALSE(comms->Changes[1].Stage);
}

TEST_F(HudActions, AMessageArrivesAfterItsDelayWithItsNoticeOrAtOnceInSilence) {
    const Ref<GamePlayer> player = engine->GetLocalPlayer();
    // The silent message has to come first: once Mail has put its notice in the list, an empty
    // list could no longer prove the silence.
    execute("QuietMail");
    EXPECT_TRUE(player->GetMessageById(41));
    EXPECT_TRUE(quickMsg().Messages.empty());

    execute("Mail");
    // Checks at 1.9 s and 2.1 s close in on the delay from both sides: a message that came at once
    // or much too late would fail one of them.
    RunSeconds(1.9);
    EXPECT_FALSE(player->GetMessageById(40));
    RunSeconds(0.2);
    const std::shared_ptr<PlayerActiveMessage> mail = player->GetMessageById(40);
    ASSERT_TRUE(mail);
    EXPECT_EQ(mail.get(), action<Action_PlayerMessage>("Mail")->Message.get()) << "the inbox holds the action's own";
    ASSERT_FALSE(quickMsg().Messages.empty());
    EXPECT_NE(quickMsg().Messages.back().Text.find("Message Received"), std::string::npos);
}

TEST_F(HudActions, RecordsKeepTheSpeakerTheDialogAndStageAndTheMessage) {
    const Ref<EngineAction> say = action("Say");
    const Ref<EngineAction> entry = action("DialogToFarewell");
    const Ref<Action_PlayerMessage> mail = action<Action_PlayerMessage>("Mail");
    // Set by hand so that the 75 read back at the end must have travelled through the record.
    mail->Message->EngineTimeStamp = 75;
    BinaryWriter writer;
    // The cast gives the three entries one type, without which the braced list could not be
    // deduced.
    for (EngineAction* saved : {say.Get(), entry.Get(), static_cast<EngineAction*>(mail.Get())})
        saved->WriteBinary(writer, *engine);

    auto& readSay = *GameObject::Create("ReadSay")->AddComponent<Action_HudSetDialog>();
    auto& readEntry = *GameObject::Create("ReadEntry")->AddComponent<Action_SetDialogEntry>();
    auto& readMail = *GameObject::Create("ReadMail")->AddComponent<Action_PlayerMessage>();
    // The bytes stay in a local that outlives the reader, whether or not the reader keeps only a
    // view of them.
    const std::vector<std::uint8_t> bytes = writer.TakeBytes();
    BinaryReader reader(bytes);
    // The records follow one another without a gap, so they are read in the order of writing; one
    // that read too much or too little would spoil the next.
    readSay.ReadBinary(reader, *engine);
    readEntry.ReadBinary(reader, *engine);
    readMail.ReadBinary(reader, *engine);
    EXPECT_EQ(readSay.Source, vera());
    EXPECT_EQ(readEntry.Dialog, scripted("Talk")->GetComponent<DialogBase>());
    EXPECT_EQ(readEntry.EntryStage, scripted("Talk/Farewell")->GetComponent<DialogStage>());
    EXPECT_EQ(readMail.Message->UniqueId, 40);
    EXPECT_EQ(readMail.Message->SubjectText, "Welcome");
    EXPECT_EQ(readMail.Message->EngineTimeStamp, 75);
}

} // namespace
} // namespace gatewake
