/*
 * Plays a trader's conversation in a running world, from finding who answers a hail to saving and
 * loading its progress. A hail resolves the station to a comms handler, whose entry stage goes to
 * the controller; confirming or choosing a reply then moves the controller to the next stage or to
 * none. The tests observe this through counters on messages, options and stages, the player's
 * credits and the bytes of the dialog record. Dialogs and stages are looked up by id in the
 * current world, so the same helpers work again after a load has replaced it.
 */
#include "game/engine/RunningWorld.h"
#include "game/scripting/comms/TestCommsController.h"

#include "game/economy/missions/Mission.h"
#include "game/economy/missions/MissionData.h"
#include "game/engine/scenarios/ScenarioLoadData.h"
#include "game/factions/Faction.h"
#include "game/savegame/EngineIO.h"
#include "game/savegame/ISaveGameWriter.h"
#include "game/savegame/current/SaveGameWriter160.h"
#include "game/scripting/comms/CommsHelper.h"
#include "game/scripting/dialogs/DialogBase.h"
#include "game/scripting/dialogs/DialogMessage.h"
#include "game/scripting/dialogs/DialogOption.h"
#include "game/scripting/dialogs/DialogStage.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "platform/core/BinaryReader.h"
#include "platform/core/BinaryWriter.h"
#include "platform/host/FileLayer.h"
#include "platform/scene/GameObject.h"

#include <functional>
#include <memory>
#include <vector>

namespace gatewake {
namespace {

/// The first flight with the station trader's conversation of tests/content/World/Scenes/DialogWorld.
class DialogWorldTest : public RunningWorld {
protected:
    /// The station that the trader is aboard.
    static constexpr int HavenStationId = 11;

    // The scenario must exist before the world starts, since startWorld takes it. It has its own
    // id, two above the first flight's, and points at the dialog scene.
    void SetUp() override {
        RunningWorld::SetUp();
        scenario = GameObject::CreateTemplate("DialogFlight")->AddComponent<ScenarioInfo>();
        scenario->UniqueId = FirstFlightId + 2;
        scenario->TargetSceneName = "DialogWorld";
        ASSERT_NO_FATAL_FAILURE(startWorld(*scenario, "DialogWorld"));
    }

    // Looked up on every call instead of being kept, because saveAndLoad swaps the world and a
    // stored reference would still mean the old one.
    Ref<DialogBase> trader() const { return world->GetDialogById(2); }
    Ref<DialogStage> stage(int id) const { return world->GetDialogStageById(id); }

    // Finds a component of the trader's tree by its object's name. Inactive objects are included
    // because the dialog, its stages and some replies are hidden for much of a test. A missing
    // name records a failure and returns null, and callers dereference the result at once, so the
    // name must exist.
    template <class T>
    Ref<T> named(std::string_view name) const {
        for (const Ref<T>& found : trader()->GetComponentsInChildren<T>(Inactive::Include))
            if (found->GetGameObject().GetName() == name)
                return found;
        ADD_FAILURE() << "no " << name;
        return nullptr;
    }

    /// Hails the station as the HUD's comms button does and shows the stage that its handler starts with.
    void hailStation() {
        // A failed ASSERT only returns from this helper, not from the test, which is why callers
        // wrap the call in ASSERT_NO_FATAL_FAILURE.
        Ref<ICommsHandler> handler;
        ASSERT_TRUE(CommsHelper::TryGetCommsHandlerFromUnit(engine->GetUnitByid(HavenStationId).Get(), handler));
        ASSERT_EQ(handler, Ref<ICommsHandler>(trader()));
        controller.ChangeStage(handler->GetStage());
    }

    Ref<GamePlayer> player() const { return engine->GetLocalPlayer(); }

    /// Saves the running game and loads it into a fresh world of the same scene, as the load screen does.
    void saveAndLoad() {
        BinaryWriter writer;
        EngineIO::GetWriter()->Write(writer, *engine, SaveGameWriterParams{});
        const std::filesystem::path file = MakeTempFolder() / "dialog.dat";
        // Replace returns something that converts to true on failure, so false means that the file
        // was written.
        ASSERT_FALSE(AtomicFile::Replace(file, writer.TakeBytes()));
        auto data = std::make_shared<ScenarioLoadData>();
        data->scenarioInfo = scenario;
        data->FullSaveGamePath = file.string();
        data->SaveVersion = EngineIO::SaveVersion;
        // Scenes::Load receives only the scene name, so the save has to be placed in LoadData
        // before it is called.
        WorldBase::LoadData = data;
        // Old and new world share one scene name. The old world's address is passed to the wait so
        // that the two can be told apart.
        const WorldBase* saving = world.Get();
        Scenes::Load("DialogWorld");
        world = waitForWorld("DialogWorld", saving);
        ASSERT_TRUE(world && world->HasInitialised());
        // The engine is fetched again after the load, since later lookups of units, persons and
        // the player go through this member.
        engine = EngineWQD::GetInstance();
    }

    // Kept by the fixture because saveAndLoad names the same scenario in its load data.
    Ref<ScenarioInfo> scenario;
    TestCommsController controller;
};

TEST_F(DialogWorldTest, TheGreetingShowsOnceAndHandsTheNextHailToTheOffers) {
    // Registered and hidden until a conversation shows them.
    ASSERT_TRUE(trader());
    EXPECT_FALSE(trader()->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(stage(2)->GetGameObject().IsActiveSelf());
    EXPECT_EQ(stage(2)->GetDialog(), trader());

    ASSERT_NO_FATAL_FAILURE(hailStation());
    ASSERT_EQ(controller.GetCommsStage(), CommsPtr<ICommsStage>(*stage(1)));
    EXPECT_EQ(controller.GetCommsStage()->GetMessage()->GetMessageText(), "Welcome to Haven.");
    EXPECT_TRUE(controller.Options.empty());
    EXPECT_TRUE(trader()->GetGameObject().IsActiveInHierarchy());
    EXPECT_EQ(stage(1)->NumTimesShown, 1);
    // Showing the greeting is enough to move the entry on to stage 2. It has happened before the
    // player confirms, so a hail broken off here would not repeat the greeting.
    EXPECT_EQ(trader()->EntryDialogStage, stage(2));

    int finished = 0;
    stage(1)->FinishedShowing.Subscribe(controller, [&](DialogStage&) { ++finished; });
    controller.Confirm();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(named<DialogMessage>("GreetingText")->TimesConfirmed, 1);
    ASSERT_EQ(controller.GetCommsStage(), CommsPtr<ICommsStage>(*stage(2)));
    EXPECT_FALSE(stage(1)->GetGameObject().IsActiveSelf());
    // The rumour's object is switched off, so it is not offered.
    EXPECT_THAT(controller.OptionTexts(),
                testing::ElementsAre("Sell me a chart [Pay 1,500 Credits]", "Nothing today."));

    // This reply leads to no stage. Leaving the last stage also hides its handler, so the trader's
    // object is inactive again.
    controller.Choose("Nothing today.");
    EXPECT_FALSE(controller.GetCommsStage());
    EXPECT_FALSE(trader()->GetGameObject().IsActiveSelf());
    EXPECT_EQ(named<DialogOption>("Leave")->TimesEntered, 1);

    // A script reveals the rumour; the next hail starts at the offers.
    named<DialogOption>("Rumour")->GetGameObject().SetActive(true);
    ASSERT_NO_FATAL_FAILURE(hailStation());
    EXPECT_EQ(controller.GetCommsStage(), CommsPtr<ICommsStage>(*stage(2)));
    EXPECT_THAT(controller.OptionTexts(), testing::ElementsAre("Sell me a chart [Pay 1,500 Credits]",
                                                               "Any news of the raiders?", "Nothing today."));
}

TEST_F(DialogWorldTest, OnlyADialogThatMayShowAndHasAnEntryAnswersForItsPilotsUnit) {
    // One way to alter the authored world and the unit to hail afterwards. A false throughDialog
    // means only that the trader's dialog is not the answer; another handler may still respond.
    struct Case {
        const char* name;
        std::function<void()> change;
        int unitId;
        bool throughDialog;
    };
    const Ref<Person> owner = engine->GetPersonById(50);
    const std::vector<Case> cases = {
        {"as authored", [] {}, HavenStationId, true},
        {"switched off", [this] { trader()->AllowDialogToShow = false; }, HavenStationId, false},
        {"without an entry", [this] { trader()->EntryDialogStage = nullptr; }, HavenStationId, false},
        // Aboard as a passenger of another faction, she does not speak for the station.
        {"a passenger", [&] { owner->SetFaction(engine->GetFactionByid(2).Get()); }, HavenStationId, false},
        {"another ship", [] {}, 21, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        test.change();
        Ref<ICommsHandler> handler;
        const bool hailed = CommsHelper::TryGetCommsHandlerFromUnit(engine->GetUnitByid(test.unitId).Get(), handler);
        EXPECT_EQ(hailed && handler == Ref<ICommsHandler>(trader()), test.throughDialog);
        // All three settings are put back after every case, whichever one it changed, so that each
        // case starts from the authored state and only its own change can explain the result.
        trader()->AllowDialogToShow = true;
        trader()->EntryDialogStage = stage(1);
        owner->SetFaction(engine->GetFactionByid(1).Get());
    }
    Ref<ICommsHandler> handler;
    EXPECT_FALSE(CommsHelper::TryGetCommsHandlerFromUnit(nullptr, handler));
    EXPECT_FALSE(CommsHelper::TryGetCommsHandlerFromPilot(nullptr, handler));
}

TEST_F(DialogWorldTest, AChartThePlayerCannotAffordChangesNothingAndAPaidOneRunsEachActionOnce) {
    controller.ChangeStage(*stage(2));
    // One credit below the price of 1,500: the choice must stop at the message box, before the
    // payment, the counter and the change of stage.
    player()->SetCredits(1499);
    controller.Choose("Sell me a chart [Pay 1,500 Credits]");
    ASSERT_EQ(ui->MessageBoxes.size(), 1u);
    EXPECT_EQ(ui->MessageBoxes[0].Message, "Insufficient credits");
    EXPECT_EQ(ui->MessageBoxes[0].Buttons, MessageBoxButtons::Ok);
    EXPECT_EQ(ui->MessageBoxes[0].Icon, MessageBoxIcon::Warning);
    EXPECT_EQ(player()->GetCredits(), 1499);
    EXPECT_EQ(named<DialogOption>("Chart")->TimesEntered, 0);
    EXPECT_EQ(controller.GetCommsStage(), CommsPtr<ICommsStage>(*stage(2)));
    ui->DismissMessageBox(MessageBoxResult::Ok);

    // Exactly the price is enough. 1500 - 1500 leaves 0, and the actions then add 100 and 10,
    // which gives 110.
    player()->SetCredits(1500);
    controller.Choose("Sell me a chart [Pay 1,500 Credits]");
    // The option's own action and the group's, once each; the switched-off child's never; the price once.
    EXPECT_EQ(player()->GetCredits(), 100 + 10);
    EXPECT_EQ(named<DialogOption>("Chart")->TimesEntered, 1);
    EXPECT_EQ(controller.GetCommsStage(), CommsPtr<ICommsStage>(*stage(3)));
    // Later frames must not run the actions again, so the balance is checked once more after two
    // of them.
    RunFrames(2);
    EXPECT_EQ(player()->GetCredits(), 100 + 10);

    // The farewell leads nowhere: confirming it ends the conversation, once its end has been announced.
    bool shownWhenFinished = false;
    // The subscriber notes which stage the controller has at the moment of the event. It must
    // still be the farewell, so the event has to be raised before the controller moves on.
    stage(3)->FinishedShowing.Subscribe(controller, [&](DialogStage& finished) {
        shownWhenFinished = controller.GetCommsStage() == CommsPtr<ICommsStage>(finished);
    });
    controller.Confirm();
    EXPECT_TRUE(shownWhenFinished);
    EXPECT_FALSE(controller.GetCommsStage());
}

TEST_F(DialogWorldTest, TheDialogRecordHoldsEveryCounterOfItsTreeInHierarchyOrder) {
    // Six different values make a swapped or skipped counter visible in the bytes. The record is 4
    // + 4 + 1 + 6 * 4 = 33 bytes long, with integers stored low byte first.
    named<DialogOption>("Chart")->TimesEntered = 3;
    named<DialogOption>("Rumour")->TimesEntered = 4;
    named<DialogOption>("Leave")->TimesEntered = 5;
    named<DialogMessage>("GreetingText")->TimesConfirmed = 6;
    named<DialogMessage>("OffersText")->TimesConfirmed = 7;
    named<DialogMessage>("FarewellText")->TimesConfirmed = 8;
    BinaryWriter writer;
    trader()->WriteBinary(writer, *engine);
    // The bytes as the save format lays them out, written down by hand.
    // clang-format off
    const std::vector<std::uint8_t> expected{
        1, 0, 0, 0,  50, 0, 0, 0,  1,          // entry stage, owner, may show
        3, 0, 0, 0,  4, 0, 0, 0,  5, 0, 0, 0,  // every option, the hidden one too
        6, 0, 0, 0,  7, 0, 0, 0,  8, 0, 0, 0,  // then every message
    };
    // clang-format on
    EXPECT_EQ(writer.TakeBytes(), expected);

    // Ids that name nothing leave the entry and the owner empty, and the trader can no longer be hailed through it.
    BinaryWriter unknown;
    unknown.WriteInt32(99);
    unknown.WriteInt32(99999);
    unknown.WriteBool(false);
    // Counters are read in the order they are written: 1, 2, 3 go to the options and 4, 5, 6 to
    // the messages. The last option therefore ends at 3 and the last message at 6. Unknown ids
    // must still consume their bytes, or these values would shift.
    for (const int counter : {1, 2, 3, 4, 5, 6})
        unknown.WriteInt32(counter);
    const std::vector<std::uint8_t> unknownRecord = unknown.TakeBytes();
    BinaryReader reader(unknownRecord);
    trader()->ReadBinary(reader, *engine);
    EXPECT_FALSE(trader()->EntryDialogStage);
    EXPECT_FALSE(trader()->Owner);
    EXPECT_FALSE(trader()->AllowDialogToShow);
    EXPECT_EQ(named<DialogOption>("Leave")->TimesEntered, 3);
    EXPECT_EQ(named<DialogMessage>("FarewellText")->TimesConfirmed, 6);
    Ref<ICommsHandler> handler;
    EXPECT_FALSE(CommsHelper::TryGetManualCommsHandlerFromPerson(engine->GetPersonById(50).Get(), handler));
}

TEST_F(DialogWorldTest, TheWorldWritesItsDialogsByIdAndOneWithoutAValidIdAllTheSame) {
    // An id of 0 is reported as an error, but the record must still be written. Records follow one
    // another with no id or length between them, so leaving one out would shift all that come
    // after it.
    world->GetDialogById(1)->UniqueId = 0;
    BinaryWriter writer;
    {
        const ExpectedError invalid("Dialog must have a valid id number : QuietDialog");
        SaveGameWriter160::WriteWorldDialogs(writer, *engine, *world);
    }
    const std::vector<std::uint8_t> records = writer.TakeBytes();
    // The quiet dialog first, by its id: its entry, no owner, its switch, one option and one message.
    BinaryReader reader(records);
    EXPECT_EQ(reader.ReadInt32(), 4);
    EXPECT_EQ(reader.ReadInt32(), -1);
    EXPECT_TRUE(reader.ReadBool());
    reader.ReadInt32();
    reader.ReadInt32();
    // Then the trader's, beginning with the greeting.
    EXPECT_EQ(reader.ReadInt32(), 1);
    // After the trader's entry there remain the owner (4 bytes), the switch (1) and six counters
    // (24), 29 in all, and nothing follows them.
    EXPECT_EQ(reader.GetRemaining(), 4u + 1 + 6 * 4);
}

TEST_F(DialogWorldTest, ASaveInMidConversationKeepsCountersEntryOwnerAndSwitchButNotTheShowings) {
    ASSERT_NO_FATAL_FAILURE(hailStation());
    controller.Confirm();
    player()->SetCredits(2000);
    controller.Choose("Sell me a chart [Pay 1,500 Credits]");
    ASSERT_EQ(controller.GetCommsStage(), CommsPtr<ICommsStage>(*stage(3)));
    // The quiet dialog's switch is turned off while the trader's stays on, which shows that each
    // dialog gets its own value back.
    world->GetDialogById(1)->AllowDialogToShow = false;

    ASSERT_NO_FATAL_FAILURE(saveAndLoad());
    const Ref<Person> owner = engine->GetPersonById(50);
    ASSERT_TRUE(owner);
    EXPECT_EQ(trader()->Owner, owner);
    EXPECT_EQ(owner->CommsHandler, trader());
    // The save was made while stage 3 was showing, but what returns is the entry, which the
    // greeting had set to stage 2.
    EXPECT_EQ(trader()->EntryDialogStage, stage(2));
    EXPECT_TRUE(trader()->AllowDialogToShow);
    EXPECT_FALSE(world->GetDialogById(1)->AllowDialogToShow);
    EXPECT_EQ(named<DialogOption>("Chart")->TimesEntered, 1);
    EXPECT_EQ(named<DialogMessage>("GreetingText")->TimesConfirmed, 1);
    EXPECT_EQ(stage(1)->NumTimesShown, 0);
    // 2000 less the price of 1500, plus the 110 from the actions, makes 610. Loading must neither
    // charge the price nor run the actions again.
    EXPECT_EQ(player()->GetCredits(), 2000 - 1500 + 110);

    // The conversation picks up where the save left the entry.
    TestCommsController resumed;
    Ref<ICommsHandler> handler;
    ASSERT_TRUE(CommsHelper::TryGetCommsHandlerFromUnit(engine->GetUnitByid(HavenStationId).Get(), handler));
    resumed.ChangeStage(handler->GetStage());
    EXPECT_EQ(resumed.GetCommsStage(), CommsPtr<ICommsStage>(*stage(2)));
}

TEST_F(DialogWorldTest, AFinishedMissionSilencesTheDialogsBelowItAndNoOthers) {
    // The briefing hangs below the mission's object while the trader does not, and that place in
    // the hierarchy decides which dialog is silenced. The mission gets its data before Init and is
    // initialised before it finishes.
    const Ref<GameObject> object = GameObject::Create("Delivery", Ref<GameObject>(&world->GetGameObject()));
    const Ref<Mission> mission = object->AddComponent<Mission>();
    mission->missionData = GameObject::Create("DeliveryData", object)->AddComponent<MissionData>();
    mission->missionData->Title = "Delivery";
    const Ref<DialogBase> briefing = GameObject::Create("Briefing", object)->AddComponent<DialogBase>();
    mission->Init();
    mission->Finish(true);
    EXPECT_FALSE(briefing->AllowDialogToShow);
    EXPECT_TRUE(trader()->AllowDialogToShow);
}

} // namespace
} // namespace gatewake
