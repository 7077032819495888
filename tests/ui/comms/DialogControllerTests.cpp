/*
 * Drives the comms screen through whole conversations and checks what the player sees as well as
 * what the screen asks of its handlers, stages and replies. Most tests follow one path: make a
 * handler and a stage, call ChangeStage, run a few frames so that the screen opens and is laid
 * out, then choose or confirm and look at the result. The rest cover the layout of the panel, how
 * long stages live, the camera, hailing from the HUD and a picker opened on top.
 */
#include "ui/comms/CommsWorld.h"

#include "game/combat/active/ActiveUnit.h"
#include "game/combat/effects/MainCamera.h"
#include "game/engine/core/EngineResources.h"
#include "game/engine/interface/CargoPickerScreen.h"
#include "game/universe/persons/SpeechModel.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/unitclasses/UnitClassDisplayData.h"
#include "platform/host/Host.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/Widgets.h"
#include "ui/comms/DialogItemList.h"
#include "ui/station/CargoPickerList.h"
#include "ui/station/CargoPickerScreenUI.h"

#include <cmath>
#include <utility>

namespace gatewake {
namespace {

using DialogController_ = CommsWorld;

TEST_F(DialogController_, AConversationPausesTheGameCountsItsStagesByHandlerAndItsDismissalGivesTheHudBack) {
    const auto station = makeHandler("station", manager);
    const auto freighterHandler = makeHandler("freighter", hauler);
    const auto greeting = makeStage("greeting", station);
    const auto offer = makeStage("offer", station);
    const auto other = makeStage("other", freighterHandler);

    comms->ChangeStage(greeting);
    EXPECT_TRUE(engine->IsPaused());
    // The count is that of stages shown in a row by one handler, and the first one counts.
    EXPECT_EQ(comms->GetNumStagesShownFromCommsHandler(), 1);
    RunFrames(2);
    EXPECT_TRUE(comms->IsCurrentScreen());
    // The stage is made visible before its handler is shown, and the replies are read last. They
    // are read once, though two frames have run since.
    EXPECT_EQ(calls, (CommsCalls{"greeting visible", "station show", "greeting shown", "greeting options"}));

    calls.clear();
    comms->ChangeStage(offer);
    EXPECT_EQ(comms->GetNumStagesShownFromCommsHandler(), 2);
    // The old stage and its handler are put away before the new ones appear. Both stages have the
    // same handler, and it is still hidden and shown again.
    EXPECT_EQ(calls, (CommsCalls{"greeting hidden", "station hide", "offer visible", "station show", "offer shown",
                                 "offer options"}));
    station->Entry = greeting;
    comms->GoToHandlerDefaultStage();
    EXPECT_EQ(comms->GetCommsStage(), CommsPtr<ICommsStage>(greeting));
    // Showings are counted and not distinct stages: greeting, offer and greeting again make 3.
    EXPECT_EQ(comms->GetNumStagesShownFromCommsHandler(), 3) << "a stage shown again counts again";

    comms->ChangeStage(other);
    EXPECT_EQ(comms->GetNumStagesShownFromCommsHandler(), 1) << "another handler starts a new conversation";

    // Ends the conversation from outside, without a confirmation. The count, the stage and the
    // pause must all be gone, or they would leak into the next conversation.
    comms->Dismiss();
    RunFrames(2);
    EXPECT_EQ(comms->GetNumStagesShownFromCommsHandler(), 0);
    EXPECT_FALSE(comms->GetCommsStage());
    EXPECT_FALSE(engine->IsPaused());
    EXPECT_TRUE(hud->IsCurrentScreen());
}

TEST_F(DialogController_, AMessageWithoutRepliesTakesThePanelsWholeWidthAndGivesHalfOfItBackToListedReplies) {
    const auto station = makeHandler("station", manager);
    const auto alone = makeStage("alone", station);
    const auto offer = makeStage("offer", station);
    offer->Options = {std::make_shared<TestCommsOption>("Buy ore")};
    // Reads the width afresh at each call, because the label is laid out again for the second
    // stage.
    const auto messageWidth = [&] { return comms->CurrentMessageLabel->GetComponent<Widget>()->GetRect().width; };

    comms->ChangeStage(alone);
    RunFrames(2);
    const double panelWidth = comms->MessagesRoot->GetComponent<Widget>()->GetRect().width;
    // With a width of 0 the comparisons below would say nothing about the layout.
    ASSERT_GT(panelWidth, 0);
    EXPECT_FALSE(comms->DialogOptionsRoot->IsActiveSelf());
    EXPECT_GT(messageWidth(), 0.8 * panelWidth) << "no empty column beside the message";

    comms->ChangeStage(offer);
    RunFrames(2);
    // Confirms that the reply is really listed before the narrower message is put down to it.
    ASSERT_EQ(listedReplies(), std::vector<std::string>{"Buy ore"});
    EXPECT_TRUE(comms->DialogOptionsRoot->IsActiveSelf());
    // The two bounds lie on either side of a clear gap: above 0.8 of the panel when alone, below
    // 0.6 beside replies. Margins around the label can shift a little without failing the test.
    EXPECT_LT(messageWidth(), 0.6 * panelWidth);
}

// The longest speaker that the name lists make, a faction's leader with the longest first and last names at the head
// of the longest faction name and suffix, reads whole beside the replies at every display shape, as does a reply with
// a price in the millions; at 4:3 a leader's name once ended in "..." on its third line.
TEST_F(DialogController_, ALeadersLongestNameAndAPriceInTheMillionsReadWholeBesideTheRepliesAtEveryDisplayShape) {
    const Ref<Faction> faction = manager->GetFaction();
    ASSERT_TRUE(faction);
    // The names and the leadership are set before the stage is shown, as the speaker's line is
    // made from them.
    manager->Name = "Ottavuccia Schafhausen";
    faction->Name = "Steadfast Protectorate Trading Company";
    faction->SetLeaderPerson(manager.Get());
    const auto station = makeHandler("station", manager);
    const auto offer = makeStage("offer", station, "Our rate is payable in advance.");
    offer->Options = {std::make_shared<TestCommsOption>("12 Hours [Pay 27,900,000 credits]"),
                      std::make_shared<TestCommsOption>("Nevermind")};
    comms->ChangeStage(offer);
    RunFrames(4);
    // Makes sure that the long text is really on the label. Without it a shorter speaker's line
    // would pass the truncation check below and prove nothing.
    ASSERT_EQ(comms->FromMessageLabel->Text,
              "Ottavuccia Schafhausen (leader of Steadfast Protectorate Trading Company)");
    const Ref<DialogItemUI> price = comms->DialogItemList->GetUIItems().at(0).As<DialogItemUI>();
    ASSERT_TRUE(price && price->TitleLabel);
    ASSERT_EQ(price->TitleLabel->Text, "12 Hours [Pay 27,900,000 credits]");
    // The display belongs to the host and not to this test, so it is kept here and put back at the
    // end.
    const Display before = Host::GetDisplay();
    // These are the shapes 16:9, 4:3 and 21:9.
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2520, 1080}}) {
        Host::SetDisplay({width, height, 0});
        // The labels need frames at the new size before their layout is worth reading.
        RunFrames(4);
        Widgets::Refresh();
        for (const Ref<Label>& label : {comms->FromMessageLabel, price->TitleLabel})
            EXPECT_FALSE(label->GetLayout().isTruncated) << label->Text << " at " << width << "x" << height;
    }
    Host::SetDisplay(before);
}

TEST_F(DialogController_, ThePanelIsAsHighAsTheMessageOrUpToFiveRepliesNeedAndEveryLineFitsInIt) {
    const auto station = makeHandler("station", manager);
    // Makes a stage with that many replies, "Reply 1" upwards, or none at all for 0.
    const auto withReplies = [&](int count, std::string message = "Hello.") {
        const auto stage = makeStage("stage", station, std::move(message));
        for (int i = 0; i < count; ++i)
            stage->Options.push_back(std::make_shared<TestCommsOption>(Format("Reply {0}", i + 1)));
        return stage;
    };
    const Ref<Widget> panel = comms->MessagesRoot->GetComponent<Widget>();
    const Ref<Widget> message = comms->CurrentMessageLabel->GetComponent<Widget>();
    // Two frames for the stage to be laid out, and one more for the panel to take the height that it measured.
    const auto show = [&](const std::shared_ptr<TestCommsStage>& stage) {
        comms->ChangeStage(stage);
        RunFrames(4);
        const Rect& text = message->GetRect();
        // The height that the message would like at the width it was given. The width has to go
        // in, since it decides where the lines wrap and so how many there are.
        const double needed = message->GetPreferredSize(text.width, panel->GetCanvas()->GetScale()).y;
        // Half a unit of slack keeps rounding in the layout from failing the test.
        EXPECT_GE(text.height, needed - 0.5) << "the message's lines run out of the panel";
        // Checked only without replies, because a list of replies may well make the panel higher
        // than the message needs.
        if (stage->Options.empty())
            EXPECT_LT(text.height, needed + 4) << "an empty band under the message";
        return panel->GetRect().height;
    };
    std::string longMessage;
    // Adds up to 1,120 characters, 80 times 14, which is far more than one line holds.
    for (int i = 0; i < 80; ++i)
        longMessage += "and then some ";

    const double alone = show(withReplies(0));
    const double two = show(withReplies(2));
    const double five = show(withReplies(5));
    const double eight = show(withReplies(8));
    const double wordy = show(withReplies(0, longMessage));
    EXPECT_LT(alone, five - 40) << "a one-line message leaves no room for the replies that it does not have";
    EXPECT_LT(two, five);
    // Three more replies may change the height by no more than 1, so the panel stops growing at
    // five rows.
    EXPECT_NEAR(eight, five, 1) << "beyond five the replies scroll";
    EXPECT_GT(wordy, alone + 60) << "a long message takes the lines it needs";
}

TEST_F(DialogController_, TheStageShownAlreadyIsShownAgainWithoutANewCountOrLosingItsGroup) {
    const auto station = makeHandler("station", manager);
    const auto cargo = std::make_shared<TestCommsGroup>("Cargo");
    const auto greeting = makeStage("greeting", station);
    greeting->Options = {std::make_shared<TestCommsOption>("Buy ore", cargo)};
    comms->ChangeStage(greeting);
    RunFrames(2);
    // Opens the group, which makes it the screen's filter. That filter is the state the second
    // showing must not lose.
    choose("Cargo");
    ASSERT_EQ(listedReplies(), (std::vector<std::string>{"Nevermind", "Buy ore"}));

    int shownEvents = 0;
    // Subscribed after the first showing, so the count of 1 below stands for the repeated one
    // alone.
    comms->CommsStageShown.Subscribe(*comms, [&](DialogController&, const CommsPtr<ICommsStage>&) { ++shownEvents; });
    calls.clear();
    comms->ChangeStage(greeting);
    // There is no "hidden", no "visible" and no call to the handler: the same stage is refreshed
    // in place and not put away and brought back.
    EXPECT_EQ(calls, (CommsCalls{"greeting shown", "greeting options"}));
    EXPECT_EQ(shownEvents, 1);
    EXPECT_EQ(comms->GetNumStagesShownFromCommsHandler(), 1);
    EXPECT_EQ(comms->GetOptionGroupFilter(), CommsPtr<ICommsStageOptionGroup>(cargo));
}

TEST_F(DialogController_, UngroupedRepliesComeFirstThenOneEntryPerGroupWhichOpensWithNevermind) {
    const auto station = makeHandler("station", manager);
    const auto a = std::make_shared<TestCommsGroup>("Trade");
    const auto b = std::make_shared<TestCommsGroup>("Diplomacy");
    const auto stage = makeStage("greeting", station);
    // Grouped and ungrouped replies are mixed on purpose, so that the sorting shows. X and Y come
    // first in their own order, then the groups in the order in which their first reply appears:
    // Trade through A1, before Diplomacy through B1.
    stage->Options = {std::make_shared<TestCommsOption>("X"), std::make_shared<TestCommsOption>("A1", a),
                      std::make_shared<TestCommsOption>("Y"), std::make_shared<TestCommsOption>("B1", b),
                      std::make_shared<TestCommsOption>("A2", a)};
    comms->ChangeStage(stage);
    RunFrames(2);
    EXPECT_EQ(listedReplies(), (std::vector<std::string>{"X", "Y", "Trade", "Diplomacy"}));
    EXPECT_FALSE(comms->ConfirmButtonRoot->IsActiveSelf()) << "the replies take the confirm button's place";

    choose("Trade");
    // The replies of the group keep the stage's order, A1 before A2, though others stood between
    // them.
    EXPECT_EQ(listedReplies(), (std::vector<std::string>{"Nevermind", "A1", "A2"}));
    // Opening a group is a matter of the list alone and does not move the conversation on.
    EXPECT_EQ(comms->GetCommsStage(), CommsPtr<ICommsStage>(stage));
    choose("Nevermind");
    EXPECT_EQ(listedReplies(), (std::vector<std::string>{"X", "Y", "Trade", "Diplomacy"}));

    choose("X");
    // The colour of a row follows the count of its reply, which has just gone up for X, so the
    // rows are refreshed before they are read.
    comms->RefreshStageOptions();
    const auto& rows = comms->DialogItemList->GetUIItems();
    // X has been chosen once and Y not at all, so row 0 has the colour of a read reply and row 1
    // that of an unread one.
    EXPECT_EQ(rows.at(0).As<DialogItemUI>()->TitleLabel->color, comms->DialogItemList->ReadTextColor);
    EXPECT_EQ(rows.at(1).As<DialogItemUI>()->TitleLabel->color, comms->DialogItemList->UnreadTextColor);
    EXPECT_FALSE(rows.at(0)->toggle->IsOn()) << "a reply springs back, to be chosen again";
}

// What the confirm button does, by whether the options show at once and whether the stage has any.
TEST_F(DialogController_, ConfirmRevealsTheRepliesFirstOrConfirmsAndFinishesTheStage) {
    // The fourth combination, replies shown at once, is left out because the confirm button then
    // gives way to the replies from the start. In the last case the first press lists the replies
    // and the second confirmation finishes the stage.
    const struct {
        bool autoShow;
        bool withOptions;
        int pressesToFinish;
    } cases[] = {
        {true, false, 1},
        {false, false, 1},
        {false, true, 2},
    };
    const auto station = makeHandler("station", manager);
    for (const auto& [autoShow, withOptions, pressesToFinish] : cases) {
        SCOPED_TRACE(Format("auto show {0}, options {1}", autoShow, withOptions));
        // Set before the stage is shown, since it decides whether that showing lists the replies.
        comms->AutoShowStageOptions = autoShow;
        const auto stage = makeStage("stage", station);
        if (withOptions)
            stage->Options = {std::make_shared<TestCommsOption>("Reply")};
        std::vector<std::string> finished;
        // The subscriber of the round before refers to local variables of that round, which no
        // longer exist. It has to go before anything can finish a stage again.
        comms->CommsStageFinished.Clear();
        comms->CommsStageFinished.Subscribe(*comms, [&](DialogController&, const CommsPtr<ICommsStage>& done) {
            finished.push_back(done == CommsPtr<ICommsStage>(stage) ? "stage" : "other");
        });
        comms->ChangeStage(stage);
        RunFrames(2);
        // Runs for the presses before the last one: not at all when one press finishes the stage,
        // once when two do. None of these presses may finish it.
        for (int press = 1; press < pressesToFinish; ++press) {
            ASSERT_TRUE(comms->ConfirmButtonRoot->IsActiveSelf());
            ClickCentreOf(*comms->ConfirmButton);
            EXPECT_TRUE(finished.empty());
        }
        EXPECT_EQ(comms->ConfirmButtonRoot->IsActiveSelf(), !withOptions) << "listed replies take its place";
        if (withOptions) {
            EXPECT_TRUE(comms->HasAttemptedToShowStageOptions());
            // The button is hidden once the replies are listed, so there is nothing to click and
            // the screen is asked directly.
            comms->ConfirmCommsStage();
        } else {
            ClickCentreOf(*comms->ConfirmButton);
        }
        EXPECT_EQ(finished, std::vector<std::string>{"stage"});
        EXPECT_EQ(stage->Message->Confirmed, 1);
        // Closes the conversation, so that the next round starts without a stage.
        comms->Dismiss();
        RunFrames(2);
    }
}

TEST_F(DialogController_, AStageWithoutAMessageIsReportedAndStillFinished) {
    const auto station = makeHandler("station", manager);
    const auto stage = makeStage("silent", station);
    stage->Message = nullptr;
    comms->ChangeStage(stage);
    RunFrames(2);
    // Drops the calls made by the showing, so that the list below holds just what the confirmation
    // caused.
    calls.clear();
    const ExpectedError missing("is missing a message");
    comms->ConfirmCommsStage();
    // The missing message is reported, but the stage is still finished, so the conversation can
    // move on.
    EXPECT_EQ(calls, CommsCalls{"silent finished"});
}

// A stage made at run time lives only as long as something holds it: a reply that moves the conversation on drops
// its own stage, and a stage that does so from its confirmation drops itself, while their calls still run.
TEST_F(DialogController_, AReplyAndItsStageOutliveTheChangeOfStageTheyMake) {
    const auto station = makeHandler("station", manager);
    const auto freighterHandler = makeHandler("freighter", hauler);
    auto next = makeStage("next", freighterHandler);
    // Weak pointers let the test see whether the stage and its reply still exist without keeping
    // them alive itself.
    std::weak_ptr<TestCommsStage> first;
    std::weak_ptr<TestCommsOption> reply;
    bool aliveAfterChange = false;
    {
        // The block ends the test's own hold on both: the stage is moved to the screen and the
        // local pointer to the reply goes out of scope.
        auto stage = makeStage("first", station);
        auto option = std::make_shared<TestCommsOption>("Go on");
        // The next stage is captured by value, so the reply holds it. The rest is captured by
        // reference and outlives the call.
        option->OnSelect = [&, next](ICommsController& controller) {
            controller.ChangeStage(next);
            // Read while the reply's own call is still running, after the screen has already moved
            // to the next stage. Both must exist here, or the rest of the call would run in a
            // destroyed object.
            aliveAfterChange = !first.expired() && !reply.expired();
        };
        stage->Options = {option};
        first = stage;
        reply = option;
        comms->ChangeStage(std::move(stage));
    }
    RunFrames(2);
    choose("Go on");
    EXPECT_TRUE(aliveAfterChange);
    // No frame runs between the choice and this line, so the stage must go as soon as the call has
    // returned and not at some later clean-up.
    EXPECT_TRUE(first.expired()) << "the stage goes once its reply has returned, with the conversation";
    EXPECT_EQ(listedReplies(), std::vector<std::string>{});

    std::weak_ptr<TestCommsStage> closing;
    bool finishedAlive = false;
    {
        auto stage = makeStage("closing", station);
        // The stage closes its own conversation from within its Finish, which makes the screen let
        // go of it in the middle of the call.
        stage->OnFinish = [](ICommsController& controller) { controller.Dismiss(); };
        closing = stage;
        comms->ChangeStage(std::move(stage));
    }
    next.reset();
    comms->CommsStageFinished.Subscribe(*comms, [&](DialogController&, const CommsPtr<ICommsStage>& done) {
        // Becomes true only if the event came and the stage still existed at that moment.
        finishedAlive = done && !closing.expired();
    });
    RunFrames(2);
    comms->ConfirmCommsStage();
    EXPECT_TRUE(finishedAlive);
    EXPECT_TRUE(closing.expired());
}

TEST_F(DialogController_, AStageWithoutAHandlerShowsAnUnknownSpeakerAndLeavesPictureAndCameraAlone) {
    const auto station = makeHandler("station", manager);
    comms->ChangeStage(makeStage("greeting", station));
    // The panel may come after a glide of the camera, so the test waits for it before it notes the
    // picture and the camera's place.
    ASSERT_TRUE(RunUntil([&] { return comms->MessagesRoot->IsActiveSelf(); }, 5));
    const Ref<Texture> picture = comms->FromIconImage->texture;
    const Ref<MainCamera> camera = engine->GetMainCamera();
    const Vec3 cameraAt = camera->GetTransform().GetPosition();

    // Built by hand, as makeStage wants a handler and this stage must have none.
    auto orphan = std::make_shared<TestCommsStage>("orphan", nullptr, calls);
    orphan->Message = std::make_shared<TestCommsMessage>("Who goes there?");
    {
        // The block limits the expectation to the change of stage: the error has to be logged
        // before the brace closes, and a second one later would fail the test.
        const ExpectedError missing("DialogController given stage without Handler");
        comms->ChangeStage(orphan);
    }
    RunFrames(2);
    EXPECT_EQ(comms->FromMessageLabel->Text, "Unknown");
    // The picture of the speaker before stays, and so does the camera, since there is no one to
    // take new ones from.
    EXPECT_EQ(comms->FromIconImage->texture, picture);
    EXPECT_EQ(camera->GetTransform().GetPosition(), cameraAt);
    EXPECT_TRUE(comms->MessagesRoot->IsActiveSelf());
    EXPECT_EQ(comms->CurrentMessageLabel->Text, "Who goes there?");
    const ExpectedError noHandler("CommsController: Cannot goto initial stage. No CommsHandler");
    comms->GoToHandlerDefaultStage();
    // Without a handler there is no first stage to go to, so the request is reported and the shown
    // stage stays.
    EXPECT_EQ(comms->GetCommsStage(), CommsPtr<ICommsStage>(orphan));
}

TEST_F(DialogController_, TheCameraGlidesToANearSpeakerButNotToAFarOne) {
    const Ref<MainCamera> camera = engine->GetMainCamera();
    ASSERT_TRUE(comms->PositionCameraNearCommsHandler) << "the scene switches the glide on";
    const auto station = makeHandler("station", manager);
    // The local handler hides the fixture's unit of the same name, so the unit has to be reached
    // through this.
    const Ref<ActiveUnit> form = this->station->GetActiveUnit();
    ASSERT_TRUE(form);
    // The content gives every station a comms view of its own; without one the camera stands off the hull.
    ASSERT_TRUE(form->CommsDialogPositioner);
    // Taken away so that the camera uses its general rule, a distance from the hull, which the
    // test can work out.
    form->CommsDialogPositioner = nullptr;
    const auto gap = [&] { return Distance(camera->GetTransform().GetPosition(), form->GetTransform().GetPosition()); };
    const double gapBefore = gap();
    comms->ChangeStage(makeStage("greeting", station, "Welcome."));
    RunFrames(1);
    // One frame must already bring the camera closer, but it need not have arrived.
    EXPECT_LT(gap(), gapBefore) << "the camera is on its way";
    const Ref<UnitClass> stationClass = this->station->GetUnitClass();
    ASSERT_TRUE(stationClass && stationClass->DisplayData);
    // The camera stands 1.2 radii from the centre of the station: a radius of 50 would give 60,
    // and the check below accepts a gap between 59 and 61.
    const double standOff = stationClass->DisplayData->Radius * 1.2;
    EXPECT_TRUE(RunUntil([&] { return std::abs(gap() - standOff) < 1; }, 5)) << "the camera came to the station";
    EXPECT_TRUE(comms->MessagesRoot->IsActiveSelf());
    EXPECT_EQ(comms->CurrentMessageLabel->Text, "Welcome.");
    EXPECT_EQ(comms->FromMessageLabel->Text, "Ada Quell (Haven Union)");
    EXPECT_EQ(comms->FromIconImage->texture,
              engine->GetEngineResources()->GetUnitClassRenderSpriteOrDefault(this->station->GetUnitClass().Get()));

    // Noted after the glide has come to its end, so that a later change could come only from the
    // second speaker.
    const Vec3 cameraAt = camera->GetTransform().GetPosition();
    const auto far = makeHandler("freighter", hauler);
    comms->ChangeStage(makeStage("far", far, "Too far to see."));
    RunFrames(2);
    EXPECT_TRUE(comms->MessagesRoot->IsActiveSelf()) << "no glide to a ship 2,000 away";
    // Compared exactly, because the camera must not move at all for the far speaker.
    EXPECT_EQ(camera->GetTransform().GetPosition(), cameraAt);
}

TEST_F(DialogController_, HailingTheTargetFromTheHudOpensItsDialogAndDropsTheSpeakersPendingSpeech) {
    hud->SetCurrentTarget(station.Get());
    ASSERT_TRUE(RunUntil([&] { return hud->CommsButton->GetGameObject().IsActiveSelf(); }, 3))
        << "the station's manager answers for it";
    const Ref<SpeechModel> speech = hud->GetSpeechModel();
    ASSERT_TRUE(speech);
    // Queued before the hail, so that there is something of the same speaker to drop.
    speech->AddRequest(manager.Get(), "We have a special on fuel today.");
    ClickCentreOf(*hud->CommsButton);
    ASSERT_TRUE(RunUntil([&] { return comms->IsCurrentScreen() && comms->MessagesRoot->IsActiveSelf(); }, 5));
    EXPECT_EQ(comms->CurrentMessageLabel->Text,
              "Welcome to the Union's market, pilot. Fuel is cheap today and our docks are open.");
    EXPECT_TRUE(speech->GetRequests().empty()) << "the manager says it in person";
    EXPECT_EQ(listedReplies(), std::vector<std::string>{"Any news?"});

    choose("Any news?");
    RunFrames(2);
    EXPECT_EQ(comms->CurrentMessageLabel->Text, "Quiet as ever. Fly safe.");
    // The answer has no replies, so the confirm button is there to be clicked and ends the
    // conversation.
    ClickCentreOf(*comms->ConfirmButton);
    ASSERT_TRUE(RunUntil([&] { return hud->IsCurrentScreen(); }, 5));
    EXPECT_FALSE(engine->IsPaused());
}

// A reply that opens a picker leaves the comms screen beneath it; a dismissal then closes the conversation but leaves
// the picker to the one who opened it, and once the picker goes back the empty comms screen gives back the HUD.
TEST_F(DialogController_, ADismissalUnderAPickerLeavesThePickerToItsOpenerAndThenTheHudComesBack) {
    const auto station = makeHandler("station", manager);
    const auto stage = makeStage("greeting", station);
    const auto pick = std::make_shared<TestCommsOption>("Pick cargo");
    // Leaves the stage as it is and just opens another screen over it, so the conversation is
    // still on when the picker comes up.
    pick->OnSelect = [&](ICommsController&) {
        CargoPickerScreen::Show(
            {std::make_shared<CargoPickerItem>(CargoPickerItem{engine->GetCargoClasses().at(0), 1, 3})}, {},
            "Select Cargo...", false);
    };
    stage->Options = {pick};
    comms->ChangeStage(stage);
    RunFrames(2);
    choose("Pick cargo");
    Ref<CargoPickerScreenUI> picker;
    ASSERT_TRUE(RunUntil(
        [&] {
            // The picker is asked for by its interface and then cast to the concrete screen. Until
            // it is loaded the result is null, and the wait goes on.
            picker = ui->screenNavigator->GetLoadedScreen(typeid(CargoPickerScreen)).As<CargoPickerScreenUI>();
            return picker && picker->IsCurrentScreen();
        },
        5));
    EXPECT_EQ(picker->CargoPickerList->GetActiveItems().size(), 1u);

    comms->Dismiss();
    RunFrames(2);
    // The conversation is closed and the game runs again, but the picker stays in front.
    EXPECT_TRUE(picker->IsCurrentScreen());
    EXPECT_FALSE(engine->IsPaused());
    EXPECT_FALSE(comms->GetCommsStage());
    // With the picker gone, the comms screen beneath has no stage left to show and must give way
    // to the HUD by itself.
    picker->NavigateBack();
    EXPECT_TRUE(RunUntil([&] { return hud->IsCurrentScreen(); }, 5)) << "the player is not left on an empty screen";
}

} // namespace
} // namespace gatewake
