/*
 * Builds mission records byte by byte in an older save layout, reads them into a running engine
 * with SaveGameReader146 and checks the missions that come out. courierRecord makes one record,
 * readMissions puts the count in front and hands the list to the reader, and courierPaying finds a
 * mission again by its reward. The first test then runs two Pre160Fixer steps over what was read,
 * because owners and the removal of finished jobs come from there and not from the reader. The
 * second test expects ids that match nothing to end in BinaryReadError.
 */
#include "game/savegame/SavedRecords.h"

#include "game/economy/cargo/CargoClass.h"
#include "game/economy/missions/Mission.h"
#include "game/economy/missions/MissionData.h"
#include "game/economy/missions/MissionObjective.h"
#include "game/economy/missions/courier/CourierMission.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/savegame/legacy/Pre160Fixer.h"
#include "game/savegame/legacy/SaveGameReader146.h"
#include "game/universe/units/Unit.h"

#include <algorithm>

namespace gatewake {
namespace {

/// The courier job of the game's mission data.
constexpr int CourierDataId = 1;

/// Mission records of the formats before 1.5.5, which hold no owner and, for a job made during play, no id of its
/// own: written by hand from their layout and read into the first flight's world.
class OldMissionRecordsTest : public SavedRecords {
protected:
    // Takes the first unit with components that is not the first station, which the record already
    // uses. The record and the later check both call this, so they agree only while the engine
    // lists its units in the same order. courierRecord dereferences the result, so the world must
    // hold such a unit.
    Ref<Unit> otherUnit() const {
        for (const Ref<Unit>& unit : engine->GetUnits())
            if (unit != engine->GetStations().front() && unit->GetComponents())
                return unit;
        return nullptr;
    }

    // The order and width of these writes are the format itself: one field too many or too few
    // shifts all that follows, the next record included.
    Bytes courierRecord(int rewardCredits, bool finished) const {
        const Ref<Faction> giver = engine->GetStations().front()->GetFaction();
        BinaryWriter writer;
        writer.WriteBool(true); // dynamic
        writer.WriteInt32(CourierDataId);
        writer.WriteBool(true);
        writer.WriteInt32(CourierDataId); // the mission data again
        writer.WriteInt32(-1);            // no stage
        writer.WriteBool(finished);
        writer.WriteBool(false);
        writer.WriteBool(true);
        // A station without a faction is written as -1.
        writer.WriteInt32(giver ? giver->UniqueId : -1);
        writer.WriteFloat32(0.25f);
        writer.WriteFloat32(-0.5f);
        writer.WriteFloat64(99);
        writer.WriteInt32(rewardCredits);
        for (const bool flag : {true, true, true, true, false, false, false, true})
            writer.WriteBool(flag);
        writer.WriteInt32(engine->GetStations().front()->UniqueId);
        writer.WriteInt32(otherUnit()->UniqueId);
        writer.WriteInt32(engine->GetCargoClasses().front()->UniqueId);
        writer.WriteInt32(10);
        writer.WriteBool(true);
        return writer.TakeBytes();
    }

    void readMissions(const std::vector<Bytes>& records) {
        BinaryWriter writer;
        // The count must match the records that follow, since nothing else marks where the list
        // ends.
        writer.WriteInt32(static_cast<int>(records.size()));
        for (const Bytes& record : records)
            writer.WriteBytes(record.data(), record.size());
        readAll(writer.GetBytes(), [&](BinaryReader& reader) { oldReader.ReadMissions(reader, *engine); });
    }

    // The reward serves as the key, so two records of one test must not pay the same. Null means
    // that no mission pays this sum.
    Ref<CourierMission> courierPaying(int rewardCredits) const {
        for (const Ref<Mission>& mission : engine->GetMissions())
            if (mission && mission->MissionRewardCredits == rewardCredits)
                return mission.As<CourierMission>();
        return nullptr;
    }

    SaveGameReader146 oldReader;
};

TEST_F(OldMissionRecordsTest, AJobMadeDuringPlayComesBackFromItsDataAndTheMigrationGivesItThePlayer) {
    const Ref<MissionData> data = engine->GetMissionDataById(CourierDataId);
    ASSERT_TRUE(data);
    readMissions({courierRecord(1500, false), courierRecord(1600, true)});

    const Ref<CourierMission> running = courierPaying(1500);
    ASSERT_TRUE(running);
    EXPECT_TRUE(running->DynamicMission);
    EXPECT_EQ(running->missionData, data);
    EXPECT_EQ(running->GetGameObject().GetParent(), Ref<GameObject>(&world->GetGameObject()));
    EXPECT_EQ(running->MissionGiverFaction, engine->GetStations().front()->GetFaction());
    EXPECT_EQ(running->GetStartTime(), 99);
    EXPECT_TRUE(running->Objectives.at(0)->IsComplete);
    EXPECT_FALSE(running->Objectives.at(1)->GetGameObject().IsActiveSelf());
    EXPECT_EQ(running->DestinationUnit, otherUnit());
    EXPECT_EQ(running->CargoItem.Quantity, 10);
    EXPECT_TRUE(running->GetHasPlayerPickedUpCargo());
    // The finished job has to be there before the migration, or its absence afterwards would prove
    // nothing.
    ASSERT_TRUE(courierPaying(1600));

    Pre160Fixer::SetMissionOwnersToPlayer(*engine);
    Pre160Fixer::DestroyCompleteDynamicMissions(*engine);
    EXPECT_EQ(running->GetOwnerFaction(), engine->GetLocalFaction());
    EXPECT_FALSE(courierPaying(1600)) << "a finished job of the old game is gone";
}

TEST_F(OldMissionRecordsTest, AJobWhoseDataOrSceneMissionTheGameLacksIsAReadError) {
    // The same unknown id is tried once as a job made during play and once as a mission of the
    // scene.
    for (const bool dynamic : {true, false}) {
        BinaryWriter writer;
        writer.WriteInt32(1);
        writer.WriteBool(dynamic);
        writer.WriteInt32(424242);
        writer.WriteBool(true);
        writer.WriteInt32(424242);
        BinaryReader reader(writer.GetBytes());
        EXPECT_THROW(oldReader.ReadMissions(reader, *engine), BinaryReadError) << dynamic;
    }
}

} // namespace
} // namespace gatewake
