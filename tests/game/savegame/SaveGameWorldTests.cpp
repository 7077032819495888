/*
 * Checks the saved records of a player, the kinds of world, the player's fleet and autopilot
 * groups, and the HUD target. Records are put together by hand from their layout, compared with
 * the writer's output and, for most kinds, read back into live objects. Several tests depend on
 * state that lives in the engine and not in the object being saved: a player's record also carries
 * the local player's custom waypoint. Writing is not free of effects either, since saving the
 * groups can drop or doom those that no longer belong.
 */
#include "game/savegame/SavedRecords.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/PlayerAutopilotCachedGroupController.h"
#include "game/ai/groups/PlayerFleetController.h"
#include "game/engine/interface/HudScreen.h"
#include "game/factions/spawning/FactionSpawner.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/player/PlayerActiveMessage.h"
#include "game/universe/player/PlayerWaypointController.h"
#include "game/universe/player/PlayerWaypointPath.h"
#include "game/worldgen/events/RandomUniverseEventsController.h"
#include "game/worldgen/modes/TradeRouteScenarioWorld.h"

#include <memory>

namespace gatewake {
namespace {

class SaveGameWorldTest : public SavedRecords {
protected:
    /// A player beside the local one, bound to the engine, with nothing of its own yet.
    Ref<GamePlayer> makePlayer() {
        // The player is made on an object of its own and does not replace the engine's local
        // player, which keeps its waypoints.
        const Ref<GamePlayer> player = GameObject::Create("Pilot")->AddComponent<GamePlayer>();
        player->Bind(engine.Get());
        return player;
    }

    /// A message record with texts and no units, from its layout.
    static void writeTextMessage(BinaryWriter& writer, int id, const std::string& subject) {
        writer.WriteInt32(id);
        // The time stamp follows from the id, so message 5 carries 50 and a mix-up of messages
        // shows in either field.
        writer.WriteFloat64(id * 10.0);
        writer.WriteBool(true);
        writer.WriteBool(false);
        writer.WriteInt32(-1);
        writer.WriteInt32(-1);
        writer.WriteBool(false);
        writer.WriteString("To");
        writer.WriteString("From");
        writer.WriteString("Body");
        writer.WriteString(subject);
    }

    // The object that writeTextMessage describes in bytes when its subject is empty. Subject,
    // flags and units are left as constructed, so a change of their defaults breaks the comparison
    // of the two.
    static std::shared_ptr<PlayerActiveMessage> textMessage(int id) {
        auto message = std::make_shared<PlayerActiveMessage>();
        message->UniqueId = id;
        message->EngineTimeStamp = id * 10.0;
        message->ToText = "To";
        message->FromText = "From";
        message->MessageText = "Body";
        return message;
    }

    /// A player record of an inbox of those ids and nothing else.
    static Bytes playerRecord(std::initializer_list<int> inbox) {
        BinaryWriter writer;
        writer.WriteInt32(0);
        writer.WriteInt32(static_cast<int>(inbox.size()));
        for (const int id : inbox)
            writeTextMessage(writer, id, "");
        // The count of delayed messages, followed by the flag that says whether a custom waypoint
        // comes next. Both are empty here.
        writer.WriteInt32(0);
        writer.WriteBool(false);
        writer.WriteInt32(-1);
        return writer.TakeBytes();
    }
};

TEST_F(SaveGameWorldTest, TheInboxIsWrittenByIdAndLoadsWithoutNotices) {
    // The expected record has no custom waypoint, so one that the local player may hold is cleared
    // before anything is written.
    if (const Ref<PlayerWaypointController> waypoints = engine->GetLocalPlayer()->GetWaypointController())
        if (waypoints->CustomPath)
            waypoints->CustomPath->SetWaypoint(std::nullopt);
    const Ref<GamePlayer> player = makePlayer();
    // Added as 5, 1, 3 and expected in the bytes as 1, 3, 5: the record goes by id, not by
    // arrival.
    for (const int id : {5, 1, 3})
        player->AddMessage(textMessage(id), false);
    BinaryWriter writer;
    SaveGameWriter160::WriteGamePlayer(writer, *engine, *player);
    EXPECT_EQ(writer.GetBytes(), playerRecord({1, 3, 5}));

    const Ref<GamePlayer> loaded = makePlayer();
    int notices = 0;
    // Subscribed before the read, so that any notice raised while the inbox is being filled would
    // be counted.
    loaded->MessagedAddRemoved.Subscribe(*loaded, [&](GamePlayer&, PlayerActiveMessage&, bool) { ++notices; });
    readAll(playerRecord({1, 3, 5}),
            [&](BinaryReader& reader) { gameReader.ReadGamePlayer(reader, *engine, *loaded); });
    ASSERT_EQ(loaded->GetMessageList().size(), 3u);
    EXPECT_EQ(loaded->GetMessageList()[0]->UniqueId, 1);
    EXPECT_EQ(loaded->GetMessageList()[2]->UniqueId, 5);
    EXPECT_EQ(loaded->GetMessageList()[2]->EngineTimeStamp, 50);
    EXPECT_EQ(loaded->GetMessageList()[2]->GetSubjectText(), "");
    EXPECT_EQ(notices, 0);

    // Two messages of the same id are refused with an error; the second neither replaces the first
    // nor is skipped.
    const Bytes repeated = playerRecord({2, 2});
    BinaryReader reader(repeated);
    EXPECT_THROW(gameReader.ReadGamePlayer(reader, *engine, *makePlayer()), BinaryReadError);
}

TEST_F(SaveGameWorldTest, AMessageToComeKeepsItsTimeAndTheCustomWaypointItsPlace) {
    const Ref<PlayerWaypointController> waypoints = engine->GetLocalPlayer()->GetWaypointController();
    ASSERT_TRUE(waypoints && waypoints->CustomPath);
    const Ref<Sector> sector = engine->GetSectors().front();
    BinaryWriter writer;
    writer.WriteInt32(0);
    writer.WriteInt32(0);
    writer.WriteInt32(1);
    // The time at which the message is to appear, kept apart from the message's own time stamp,
    // which is 9 * 10 = 90 here.
    writer.WriteFloat64(1e6);
    writeTextMessage(writer, 9, "Later");
    // With this flag set, 21 bytes of waypoint follow: three floats, the sector's id, an id of -1
    // and a flag. The last -1 below belongs to the player's record and is there without a waypoint
    // too.
    writer.WriteBool(true);
    writer.WriteFloat32(5);
    writer.WriteFloat32(6);
    writer.WriteFloat32(7);
    writer.WriteInt32(sector->UniqueId);
    writer.WriteInt32(-1);
    writer.WriteBool(false);
    writer.WriteInt32(-1);
    const Ref<GamePlayer> loaded = makePlayer();
    readAll(writer.GetBytes(), [&](BinaryReader& reader) { gameReader.ReadGamePlayer(reader, *engine, *loaded); });
    ASSERT_EQ(loaded->GetDelayedMessages().size(), 1u);
    EXPECT_EQ(loaded->GetDelayedMessages()[0].ShowTime, 1e6);
    EXPECT_EQ(loaded->GetDelayedMessages()[0].Message->SubjectText, "Later");
    // A delayed message waits in its own list and is not in the inbox as well.
    EXPECT_TRUE(loaded->GetMessageList().empty());
    // The record was read into another player, yet its waypoint arrives at the local player's
    // controller.
    ASSERT_TRUE(waypoints->CustomPath->GetWaypoint());
    EXPECT_EQ(waypoints->CustomPath->GetWaypoint()->Position, Vec3(5, 6, 7));
    EXPECT_EQ(waypoints->CustomPath->GetWaypoint()->sector, sector);
}

TEST_F(SaveGameWorldTest, EachKindOfWorldWritesItsOwnFields) {
    // The worlds, the events controller and the spawner of this test all hang under this one
    // object, which is switched off before the first of them is made.
    const Ref<GameObject> dormant = GameObject::Create("Dormant");
    dormant->SetActive(false);
    const Ref<WorldBase> plain = GameObject::Create("Plain", dormant)->AddComponent<WorldBase>();
    // A plain WorldBase has no fields to save, so its record is empty, without even a flag or a
    // count.
    BinaryWriter nothing;
    SaveGameWriter160::WriteWorld(nothing, *engine, *plain);
    EXPECT_TRUE(nothing.GetBytes().empty());

    const Ref<TradeRouteScenarioWorld> tradeRoute =
        GameObject::Create("TradeRoute", dormant)->AddComponent<TradeRouteScenarioWorld>();
    tradeRoute->SetNumBlackSailShipsDestroyed(3);
    BinaryWriter writer;
    SaveGameWriter160::WriteWorld(writer, *engine, *tradeRoute);
    BinaryWriter expected;
    expected.WriteBool(false); // no random events
    expected.WriteBool(false); // no faction spawner
    expected.WriteInt32(3);
    expected.WriteInt32(-1);
    EXPECT_EQ(writer.GetBytes(), expected.GetBytes());

    // A next event without a controller to take it is read past.
    BinaryWriter saved;
    // A flag and the time 55 for the next event, no spawner, then the count 4 and an id of -1.
    saved.WriteBool(true);
    saved.WriteFloat64(55);
    saved.WriteBool(false);
    saved.WriteInt32(4);
    saved.WriteInt32(-1);
    // Reset first, so that the 4 can only come from the record. It would not arrive if the reader
    // left the eight bytes of the event's time unread for lack of a controller.
    tradeRoute->SetNumBlackSailShipsDestroyed(0);
    readAll(saved.GetBytes(), [&](BinaryReader& reader) { gameReader.ReadWorld(reader, *engine, *tradeRoute); });
    EXPECT_EQ(tradeRoute->GetNumBlackSailShipsDestroyed(), 4);

    tradeRoute->RandomEventsController =
        GameObject::Create("Events", dormant)->AddComponent<RandomUniverseEventsController>();
    readAll(saved.GetBytes(), [&](BinaryReader& reader) { gameReader.ReadWorld(reader, *engine, *tradeRoute); });
    EXPECT_EQ(tradeRoute->RandomEventsController->NextEventTime, 55);

    // The spawner of the world being written, not of the running one.
    tradeRoute->factionSpawner = GameObject::Create("Spawner", dormant)->AddComponent<FactionSpawner>();
    // 77 is set on this world's spawner only, so finding it in the bytes shows which spawner the
    // writer asked.
    tradeRoute->factionSpawner->SetNextUpdate(77);
    BinaryWriter spawning;
    SaveGameWriter160::WriteWorld(spawning, *engine, *tradeRoute);
    // The world carries over what the reads above left in it: the event time 55 and the count 4
    // are expected here without being set again.
    BinaryWriter spawningExpected;
    spawningExpected.WriteBool(true);
    spawningExpected.WriteFloat64(55);
    spawningExpected.WriteBool(true);
    spawningExpected.WriteFloat64(77);
    spawningExpected.WriteInt32(0);
    spawningExpected.WriteInt32(4);
    spawningExpected.WriteInt32(-1);
    EXPECT_EQ(spawning.GetBytes(), spawningExpected.GetBytes());
    // Cleared before the read for the same reason as the count earlier: 77 must come from the
    // bytes.
    tradeRoute->factionSpawner->SetNextUpdate(0);
    readAll(spawning.GetBytes(), [&](BinaryReader& reader) { gameReader.ReadWorld(reader, *engine, *tradeRoute); });
    EXPECT_EQ(tradeRoute->factionSpawner->GetNextUpdate(), 77);
}

TEST_F(SaveGameWorldTest, AFleetGroupOnItsWayOutIsLeftOutOfTheListItself) {
    ASSERT_TRUE(engine->FleetController);
    std::vector<Ref<AIGroup>> groups;
    // The first two groups that are not null; the test needs one to lose and one to keep.
    for (const Ref<AIGroup>& group : engine->AIGroups)
        if (group && groups.size() < 2)
            groups.push_back(group);
    ASSERT_EQ(groups.size(), 2u);
    // A reference to the controller's own list, not a copy, so what the writer does to the list is
    // visible at the end of the test.
    std::vector<Ref<AIGroup>>& fleet = engine->FleetController->GetGroups();
    fleet = groups;
    // The group is marked for destruction but still stands in the list when the writer gets to it.
    Destroy(Ref<GameObject>(&groups[0]->GetGameObject()));
    BinaryWriter writer;
    SaveGameWriter160::WritePlayerFleetGroups(writer, *engine);
    BinaryWriter expected;
    expected.WriteInt32(1);
    expected.WriteInt32(groups[1]->UniqueId);
    EXPECT_EQ(writer.GetBytes(), expected.GetBytes());
    // Writing has taken the lost group out of the live list as well, so the count of 1 and the
    // list agree after a save.
    EXPECT_EQ(fleet, (std::vector<Ref<AIGroup>>{groups[1]}));
}

TEST_F(SaveGameWorldTest, AnAutopilotGroupIsWrittenOnlyForAShipThatIsStillThePlayers) {
    const Ref<PlayerAutopilotCachedGroupController> controller = engine->playerAutopilotCachedGroupController;
    ASSERT_TRUE(controller);
    Ref<Unit> own;
    Ref<Unit> other;
    for (const Ref<Unit>& unit : engine->GetUnits()) {
        // Picks the variable that this unit would fill and keeps the first unit found of each
        // sort.
        Ref<Unit>& slot = unit->IsOwnedByPlayer() ? own : other;
        if (!slot)
            slot = unit;
    }
    std::vector<Ref<AIGroup>> groups;
    for (const Ref<AIGroup>& group : engine->AIGroups)
        if (group && groups.size() < 2)
            groups.push_back(group);
    ASSERT_TRUE(own && other && groups.size() == 2u);
    // Both ships get a cached group, so the writer has one entry to keep and one to leave out, and
    // the count has to be 1, not 2.
    controller->SetUnitCachedGroup(own->UniqueId, groups[0].Get());
    controller->SetUnitCachedGroup(other->UniqueId, groups[1].Get());
    BinaryWriter writer;
    SaveGameWriter160::WriteAutoPilotGenericGroups(writer, *engine);
    BinaryWriter expected;
    expected.WriteInt32(1);
    expected.WriteInt32(own->UniqueId);
    expected.WriteInt32(groups[0]->UniqueId);
    EXPECT_EQ(writer.GetBytes(), expected.GetBytes());
    // The entry of the ship that is not the player's is more than skipped: after the write its
    // group is on its way out.
    EXPECT_TRUE(groups[1]->IsDoomed());

    BinaryWriter saved;
    saved.WriteInt32(2);
    // The first pair names a group that exists and is kept under its unit id. Group 999999 is not
    // found, so nothing is stored for 4343, not even an empty entry.
    for (const auto& [unitId, groupId] : {std::pair{4242, groups[0]->UniqueId}, {4343, 999999}}) {
        saved.WriteInt32(unitId);
        saved.WriteInt32(groupId);
    }
    readAll(saved.GetBytes(), [&](BinaryReader& reader) { gameReader.ReadAutoPilotGenericGroups(reader, *engine); });
    EXPECT_EQ(controller->GetCachedUnitGroups().GetOr(4242), groups[0]);
    EXPECT_FALSE(controller->GetCachedUnitGroups().Contains(4343));
}

TEST_F(SaveGameWorldTest, AHudTargetOnItsWayOutIsWrittenAsNoneAsTheUnitsLeaveItOut) {
    const Ref<HudScreen> hud = engine->GetHud();
    ASSERT_TRUE(hud);
    const Ref<Unit> target = engine->GetUnits().back();
    hud->SetCurrentTarget(target.Get());
    // Two passes over one target: the first expects its id, and the Destroy at the end of that
    // pass makes the second expect -1. The target stays set on the HUD throughout, so the writer
    // itself has to notice that it is going.
    for (const int expectedId : {target->UniqueId, -1}) {
        BinaryWriter writer;
        SaveGameWriter160::WriteHudData(writer, *engine);
        BinaryWriter expected;
        expected.WriteInt32(expectedId);
        EXPECT_EQ(writer.GetBytes(), expected.GetBytes()) << expectedId;
        Destroy(Ref<GameObject>(&target->GetGameObject()));
    }
}

} // namespace
} // namespace gatewake
