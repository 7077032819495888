/*
 * Pins down the byte layout of passenger groups, mission offers and missions in a save, and what
 * reading them restores. Expected records are written field by field with a BinaryWriter; where
 * the writer is tested its bytes are compared with them, and the reader is fed these same
 * hand-made records, so a mistake shared by writer and reader cannot cancel itself out. Objects
 * read back are looked up in the engine by id, which is why copies get ids of their own or the
 * first holder of an id is removed beforehand. Records that name an unknown kind, data id or
 * mission must end in a BinaryReadError.
 */
#include "game/savegame/SavedRecords.h"

#include "game/ai/groups/AIGroup.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/economy/missions/MissionData.h"
#include "game/economy/missions/MissionObjective.h"
#include "game/economy/missions/MissionStage.h"
#include "game/economy/missions/courier/CourierMission.h"
#include "game/economy/missions/courier/CourierMissionSpec.h"
#include "game/economy/missions/destroy/DestroyUnitsMission.h"
#include "game/economy/passengers/PassengerGroup.h"
#include "game/engine/world/WorldBase.h"
#include "game/factions/Faction.h"
#include "game/util/scene/VarnObjectHelper.h"

#include <algorithm>
#include <optional>
#include <ranges>

namespace gatewake {
namespace {

/// The courier job of the game's mission data.
constexpr int CourierDataId = 1;

// Adds to the saved-record fixture a way to pick distinct units by index and to read a single
// mission record.
class SaveGameMissionsTest : public SavedRecords {
protected:
    /// The unit of that index among those that carry passengers and cargo: the first is a station.
    Ref<Unit> station(int index) const {
        // The station goes in without a check for a holder, and the loop skips it so that it is
        // not listed twice. The list is built anew on each call, so an index keeps its meaning as
        // long as the engine's units do not change.
        std::vector<Ref<Unit>> units{engine->GetStations().front()};
        for (const Ref<Unit>& unit : engine->GetUnits())
            if (unit != units.front() && unit->GetComponents())
                units.push_back(unit);
        // A world with too few such units makes at() throw instead of handing out a bad reference.
        return units.at(static_cast<std::size_t>(index));
    }

    void readMissions(const Bytes& record) {
        BinaryWriter writer;
        // The mission list starts with its count, so one record becomes a list of one.
        writer.WriteInt32(1);
        writer.WriteBytes(record.data(), record.size());
        readAll(writer.GetBytes(), [&](BinaryReader& reader) { gameReader.ReadMissions(reader, *engine); });
    }
};

// A fare that was not worked out and a fare of 0 are different states. The first is stored as -1
// and must come back as an empty optional; the second is stored as 0 and must come back as 0.
TEST_F(SaveGameMissionsTest, APassengerGroupKeepsWhetherItsFareWasWorkedOut) {
    for (const std::optional<int> fare : {std::optional<int>(), std::optional<int>(0)}) {
        const Ref<PassengerGroup> group = VarnObjectHelper::NewGameObject<PassengerGroup>();
        group->SetUniqueId(7001);
        group->Init();
        group->SetCurrentUnit(station(0).Get());
        group->SetSource(station(0).Get());
        group->SetDestination(station(1).Get());
        group->SetPassengerCount(4);
        group->ExpiryTime = 300;
        group->SetCachedRevenue(fare);
        BinaryWriter writer;
        SaveGameWriter160::WritePassengerGroup(writer, *engine, *group);
        BinaryWriter expected;
        expected.WriteInt32(7001);
        expected.WriteInt32(station(0)->UniqueId);
        expected.WriteInt32(station(0)->UniqueId);
        expected.WriteInt32(station(1)->UniqueId);
        expected.WriteInt32(4);
        expected.WriteFloat64(300);
        expected.WriteInt32(fare ? *fare : -1);
        EXPECT_EQ(writer.GetBytes(), expected.GetBytes());
        // Id 7001 is used again for the group that is read and in the second round, so the present
        // group is delivered and a frame is run before another takes the id.
        group->DeliverPassengers();
        RunFrames();

        const Ref<PassengerGroup> read = VarnObjectHelper::NewGameObject<PassengerGroup>();
        readAll(expected.GetBytes(),
                [&](BinaryReader& reader) { gameReader.ReadPassengerGroup(reader, *engine, *read); });
        EXPECT_EQ(engine->GetPassengerGroupByid(7001), read);
        EXPECT_EQ(read->GetCurrentUnit(), station(0));
        EXPECT_EQ(read->GetDestination(), station(1));
        EXPECT_EQ(read->GetPassengerCount(), 4);
        EXPECT_EQ(read->GetCachedRevenue(), fare);
        read->DeliverPassengers();
        RunFrames();
    }
}

// The giver must differ from the station's own faction, otherwise the test could not tell which of
// the two the reader took. The assertion at the start guards that precondition.
TEST_F(SaveGameMissionsTest, AnOfferTakesItsFactionFromTheFileRatherThanFromItsStation) {
    const Ref<Faction> giver = engine->GetLocalFaction();
    ASSERT_NE(station(0)->GetFaction(), giver);
    const Ref<CargoClass> cargo = engine->GetCargoClasses().front();
    BinaryWriter writer;
    // Number of offers, followed by the kind of the first one.
    writer.WriteInt32(1);
    writer.WriteInt32(1); // Courier
    writer.WriteInt32(7201);
    writer.WriteInt32(station(0)->UniqueId);
    writer.WriteInt32(CourierDataId);
    writer.WriteInt32(giver->UniqueId);
    writer.WriteFloat64(500);
    writer.WriteInt32(2000);
    writer.WriteInt32(2000);
    writer.WriteInt32(station(0)->UniqueId);
    writer.WriteInt32(station(1)->UniqueId);
    writer.WriteInt32(cargo->UniqueId);
    writer.WriteInt32(12);
    readAll(writer.GetBytes(), [&](BinaryReader& reader) { gameReader.ReadMissionSpecs(reader, *engine); });
    const Ref<CourierMissionSpec> offer = engine->GetMissionSpecByid(7201).As<CourierMissionSpec>();
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->GetUnit(), station(0));
    EXPECT_EQ(offer->GetFaction(), giver);
    EXPECT_EQ(offer->GetRewardCredits(), 2000);
    EXPECT_EQ(offer->DestinationUnit, station(1));
    EXPECT_EQ(offer->CargoItem.cargoClass, cargo);
    EXPECT_EQ(offer->CargoItem.Quantity, 12);

    BinaryWriter unknownKind;
    unknownKind.WriteInt32(1);
    unknownKind.WriteInt32(5);
    // Keeps the valid body and replaces what stands before it: count and kind are two 4-byte
    // integers, hence the 8 bytes skipped. Kind 5 lies just past the table of 1 to 4, and the
    // reader must throw, as it cannot know how long the body of an unknown kind is.
    unknownKind.WriteBytes(writer.GetBytes().data() + 8, writer.GetBytes().size() - 8);
    BinaryReader reader(unknownKind.GetBytes());
    EXPECT_THROW(gameReader.ReadMissionSpecs(reader, *engine), BinaryReadError);
}

// Sets up a courier mission with distinct values, compares its written bytes with a hand-made
// record, then reads the same layout under another id and checks the copy.
TEST_F(SaveGameMissionsTest, ACourierJobHoldsItsObjectivesAndFieldsInTheirOrder) {
    const Ref<MissionData> data = engine->GetMissionDataById(CourierDataId);
    ASSERT_TRUE(data);
    const Ref<Faction> owner = engine->GetLocalFaction();
    const Ref<Faction> giver = station(0)->GetFaction();
    const Ref<CargoClass> cargo = engine->GetCargoClasses().front();
    const Ref<CourierMission> mission = Instantiate(data->MissionPrefab).As<CourierMission>();
    ASSERT_TRUE(mission);
    mission->GetGameObject().SetActive(true);
    mission->missionData = data;
    mission->SetUniqueId(7101);
    mission->PickupUnit = station(0);
    mission->DestinationUnit = station(1);
    mission->CargoItem = CargoBayItem(cargo, 10);
    mission->Init();
    mission->SetOwnerFaction(owner.Get());
    mission->MissionGiverFaction = giver;
    mission->CompletionOpinionChange = 0.25f;
    mission->FailureOpinionChange = -0.5f;
    mission->SetStartTime(99);
    mission->MissionRewardCredits = 1500;
    mission->SetHasPlayerPickedUpCargo(true);
    // The two objectives are put into opposite states, so that a reader which mixes them up or
    // restores defaults is noticed.
    mission->Objectives.at(0)->IsComplete = true;
    mission->Objectives.at(0)->Success = true;
    mission->Objectives.at(1)->GetGameObject().SetActive(false);
    // The id is a parameter because the layout serves twice: with 7101 it must equal what the
    // writer produced, with 7102 it is read while the first mission still exists.
    const auto record = [&](int id) {
        BinaryWriter writer;
        writer.WriteBool(true); // dynamic
        writer.WriteInt32(id);
        writer.WriteInt32(CourierDataId);
        writer.WriteBool(true);
        writer.WriteInt32(-1); // no stage
        writer.WriteBool(false);
        writer.WriteBool(false);
        writer.WriteBool(true);
        writer.WriteInt32(owner->UniqueId);
        writer.WriteInt32(giver->UniqueId);
        writer.WriteFloat32(0.25f);
        writer.WriteFloat32(-0.5f);
        writer.WriteFloat64(99);
        writer.WriteInt32(1500);
        // Four flags for each of the two objectives. The first, complete and successful, gives
        // four times true; the second, switched off and unfinished, gives false, false, false,
        // true.
        for (const bool flag : {true, true, true, true, false, false, false, true})
            writer.WriteBool(flag);
        // From here on come the courier's own fields, behind those that the destroy job's record
        // shares: pickup, destination, cargo class, quantity and whether the cargo was picked up.
        writer.WriteInt32(station(0)->UniqueId);
        writer.WriteInt32(station(1)->UniqueId);
        writer.WriteInt32(cargo->UniqueId);
        writer.WriteInt32(10);
        writer.WriteBool(true);
        return writer.TakeBytes();
    };
    BinaryWriter writer;
    SaveGameWriter160::WriteMission(writer, *engine, *mission);
    EXPECT_EQ(writer.GetBytes(), record(7101));

    readMissions(record(7102));
    const Ref<CourierMission> read = engine->GetMissionByid(7102).As<CourierMission>();
    ASSERT_TRUE(read);
    EXPECT_NE(read, mission);
    // A dynamic mission is created by the reader, so its place below the world has to be checked
    // as well.
    EXPECT_EQ(read->GetGameObject().GetParent(), Ref<GameObject>(&world->GetGameObject()));
    EXPECT_EQ(read->GetOwnerFaction(), owner);
    EXPECT_EQ(read->MissionGiverFaction, giver);
    EXPECT_EQ(read->GetStartTime(), 99);
    EXPECT_EQ(read->MissionRewardCredits, 1500);
    EXPECT_TRUE(read->Objectives.at(0)->IsComplete);
    EXPECT_FALSE(read->Objectives.at(1)->GetGameObject().IsActiveSelf());
    EXPECT_EQ(read->Objectives.at(1)->GetObjectiveIndex(), 1);
    EXPECT_EQ(read->DestinationUnit, station(1));
    EXPECT_EQ(read->CargoItem.Quantity, 10);
    EXPECT_TRUE(read->GetHasPlayerPickedUpCargo());
}

// The shared part of the record is covered by the courier test, so here just the fields special to
// this mission are compared with the writer's output, and a full record is then built around them
// for the reader.
TEST_F(SaveGameMissionsTest, ADestroyJobHoldsItsTargetsAndWhatTheyBelongTo) {
    constexpr int DestroyDataId = 4;
    const Ref<MissionData> data = engine->GetMissionDataById(DestroyDataId);
    ASSERT_TRUE(data);
    const Ref<Unit> target = station(1);
    const Ref<Faction> faction = engine->GetLocalFaction();
    const Ref<Sector> sector = engine->GetSectors().front();
    Ref<AIGroup> group;
    // The list may contain empty entries; the first group that exists is taken.
    for (const Ref<AIGroup>& candidate : engine->AIGroups)
        if (candidate && !group)
            group = candidate;
    ASSERT_TRUE(group);
    const Ref<DestroyUnitsMission> mission = Instantiate(data->MissionPrefab).As<DestroyUnitsMission>();
    ASSERT_TRUE(mission);
    mission->missionData = data;
    mission->SetUniqueId(7401);
    mission->Init();
    // The empty second target must keep its place: it is written as -1 and read back as null, so
    // the list still has two entries.
    mission->TargetUnits = {target, nullptr};
    mission->SetHasSetGroupHostileToPlayer(true);
    mission->SetTargetFaction(faction.Get());
    mission->SetTargetSector(sector.Get());
    mission->SetTargetGroup(group.Get());
    BinaryWriter fields;
    fields.WriteInt32(2);
    fields.WriteInt32(target->UniqueId);
    fields.WriteInt32(-1);
    fields.WriteBool(true);
    fields.WriteInt32(faction->UniqueId);
    fields.WriteInt32(sector->UniqueId);
    fields.WriteInt32(group->UniqueId);
    BinaryWriter writer;
    SaveGameWriter160::WriteMission(writer, *engine, *mission);
    const Bytes& written = writer.GetBytes();
    // Needed before the subtraction below, which is unsigned and would wrap round if the record
    // were shorter than its fields.
    ASSERT_GT(written.size(), fields.GetBytes().size());
    // Compares the tail alone. The fields take 25 bytes (six integers of 4 and one flag of 1), so
    // everything but the last 25 bytes of the record is dropped.
    EXPECT_TRUE(
        std::ranges::equal(fields.GetBytes(), written | std::views::drop(written.size() - fields.GetBytes().size())));

    BinaryWriter record;
    record.WriteBool(true);
    record.WriteInt32(7402);
    record.WriteInt32(DestroyDataId);
    record.WriteBool(true);
    record.WriteInt32(-1);
    for (const bool flag : {false, false, true})
        record.WriteBool(flag);
    // No owner and no giver: -1 stands for a missing faction, as it does for the missing stage
    // above.
    record.WriteInt32(-1);
    record.WriteInt32(-1);
    record.WriteFloat32(0);
    record.WriteFloat32(0);
    record.WriteFloat64(5);
    record.WriteInt32(0);
    // The record has no count of objectives, so the flags must be repeated exactly as often as the
    // prefab has objectives; one too many or too few would shift the fields that follow.
    for (std::size_t objective = 0; objective < mission->Objectives.size(); ++objective)
        for (const bool flag : {true, false, false, true})
            record.WriteBool(flag);
    record.WriteBytes(fields.GetBytes().data(), fields.GetBytes().size());
    readMissions(record.GetBytes());
    const Ref<DestroyUnitsMission> read = engine->GetMissionByid(7402).As<DestroyUnitsMission>();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->TargetUnits, (std::vector<Ref<Unit>>{target, nullptr}));
    EXPECT_TRUE(read->GetHasSetGroupHostileToPlayer());
    EXPECT_EQ(read->GetTargetFaction(), faction);
    EXPECT_EQ(read->GetTargetSector(), sector);
    EXPECT_EQ(read->GetTargetGroup(), group);

    // A job whose data the game no longer has cannot be placed.
    record.PatchInt32(1 + 4, 999);
    record.PatchInt32(1, 7403);
    BinaryWriter unknownData;
    unknownData.WriteInt32(1);
    unknownData.WriteBytes(record.GetBytes().data(), record.GetBytes().size());
    BinaryReader reader(unknownData.GetBytes());
    EXPECT_THROW(gameReader.ReadMissions(reader, *engine), BinaryReadError);
}

// A designed mission already stands in the scene, so the reader has to find it by its id and bring
// it up to date instead of creating one. It is built here with two stages, the first of them
// active, and the record moves it on to the second.
TEST_F(SaveGameMissionsTest, ADesignedMissionIsFoundBelowTheWorldAndResumesItsStage) {
    const Ref<Mission> mission =
        GameObject::Create("Designed", Ref<GameObject>(&world->GetGameObject()))->AddComponent<Mission>();
    // Starts switched off, the opposite of the flag in the record.
    mission->GetGameObject().SetActive(false);
    mission->DynamicMission = false;
    mission->SetUniqueId(7301);
    mission->missionData =
        GameObject::Create("DesignedData", Ref<GameObject>(&mission->GetGameObject()))->AddComponent<MissionData>();
    for (const char* name : {"Opening", "Finale"}) {
        const Ref<MissionStage> stage =
            GameObject::Create(name, Ref<GameObject>(&mission->GetGameObject()))->AddComponent<MissionStage>();
        stage->GetGameObject().SetActive(name == std::string("Opening"));
        mission->missionData->Stages.push_back(stage);
    }
    // The resumed stage is one that completes the mission. Going back to it from a save must not
    // finish the mission at once, which the check of IsFinished below relies on.
    mission->missionData->Stages[1]->CompletesMission = true;
    // Unlike a dynamic record, this one has no data id between the mission id and the next flag,
    // since the mission found in the scene already has its data.
    const auto record = [](int id) {
        BinaryWriter writer;
        writer.WriteBool(false);
        writer.WriteInt32(id);
        writer.WriteBool(true);
        writer.WriteInt32(1); // the second stage
        for (const bool flag : {false, false, true})
            writer.WriteBool(flag);
        writer.WriteInt32(-1);
        writer.WriteInt32(-1);
        writer.WriteFloat32(0);
        writer.WriteFloat32(0);
        writer.WriteFloat64(10);
        // The reward ends the record: this mission has no objectives, so no flags follow.
        writer.WriteInt32(0);
        return writer.TakeBytes();
    };
    readMissions(record(7301));
    EXPECT_EQ(engine->GetMissionByid(7301), mission);
    EXPECT_EQ(mission->CurrentStage, mission->missionData->Stages[1]);
    // Resuming has to switch the stage objects too, not just CurrentStage: the second goes on and
    // the first goes off.
    EXPECT_TRUE(mission->missionData->Stages[1]->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(mission->missionData->Stages[0]->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(mission->IsFinished());
    EXPECT_EQ(mission->GetStartTime(), 10);

    BinaryWriter missing;
    missing.WriteInt32(1);
    // The same record under an id that no mission in the world has. As a designed mission cannot
    // be made from its record, the reader must throw.
    const Bytes bytes = record(7399);
    missing.WriteBytes(bytes.data(), bytes.size());
    BinaryReader reader(missing.GetBytes());
    EXPECT_THROW(gameReader.ReadMissions(reader, *engine), BinaryReadError);
}

} // namespace
} // namespace gatewake
