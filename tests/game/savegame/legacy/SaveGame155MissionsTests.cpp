/*
 * Writes mission records by hand and reads them with ReadMissions, either to compare the resulting
 * mission or to see the record refused. A record starts with a flag that tells a mission made
 * during play, which is built from mission data, from one that the scenario must already contain.
 * The fixture's writer produces the first kind with a chosen data id and target count, so the same
 * helper serves the good record and two of the bad ones.
 */
#include "game/savegame/UnitRecordsWorld.h"

#include "game/economy/missions/Mission.h"
#include "game/economy/missions/MissionData.h"
#include "game/economy/missions/MissionObjective.h"
#include "game/economy/missions/destroy/DestroyUnitsMission.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/savegame/legacy/SaveGameReader155.h"

#include <string>

namespace gatewake {
namespace {

/// Mission records of the older format, written by hand from the layout and read into the fleet commander's universe.
class SaveGame155MissionsTest : public UnitRecordsWorld {
protected:
    // Must name mission data in the world that makes a DestroyUnitsMission with one objective, as
    // the record below is laid out for that.
    static constexpr int DestroyGroupDataId = 4;
    // Must name no unit of the world, so that one target cannot be found.
    static constexpr int MissingUnitId = 777;

    /// A destroy-units mission made during play, with its one objective done and the given target count.
    void writeDestroyMission(BinaryWriter& writer, int dataId, int targetCount) {
        writer.WriteBool(true);
        writer.WriteInt32(dataId);
        writer.WriteBool(true);
        writer.WriteInt32(dataId);
        writer.WriteInt32(-1);
        writer.WriteBool(false);
        writer.WriteBool(false);
        writer.WriteBool(true);
        writer.WriteInt32(carrier->GetFaction()->UniqueId);
        writer.WriteFloat32(0.1f);
        writer.WriteFloat32(-0.2f);
        writer.WriteFloat64(40);
        writer.WriteInt32(1500);
        // The record gives no number of objectives ahead of these flags, so they fit mission data
        // with one objective.
        writer.WriteBool(true);
        writer.WriteBool(true);
        writer.WriteBool(true);
        writer.WriteBool(false);
        writer.WriteInt32(targetCount);
        // At most two ids are written, whatever the count claims. A count of 2 gives the carrier
        // and the unknown unit, 0 gives none, and 1 << 28 promises a gigabyte of ids that the
        // record does not contain.
        for (int i = 0; i < std::min(targetCount, 2); ++i)
            writer.WriteInt32(i == 0 ? CarrierId : MissingUnitId);
        writer.WriteBool(true);
        writer.WriteInt32(carrier->GetFaction()->UniqueId);
        writer.WriteInt32(HavenId);
        writer.WriteInt32(-1);
    }

    // The inherited read helper hands its callback a SaveGameReader160, which these tests ignore
    // in favour of this one.
    SaveGameReader155 gameReader;
};

TEST_F(SaveGame155MissionsTest, AMissionMadeDuringPlayComesBackFromItsData) {
    // The world may hold missions already, so the test compares with this count and takes the last
    // mission as the new one.
    const std::size_t before = engine->GetMissions().size();
    BinaryWriter bytes;
    bytes.WriteInt32(1);
    writeDestroyMission(bytes, DestroyGroupDataId, 2);
    {
        const ExpectedError missing("Unit ID 777 does not exist");
        read(bytes, [&](SaveGameReader160&, BinaryReader& reader) { gameReader.ReadMissions(reader, *engine); });
    }
    ASSERT_EQ(engine->GetMissions().size(), before + 1);
    const auto mission = engine->GetMissions().back().As<DestroyUnitsMission>();
    ASSERT_TRUE(mission);
    EXPECT_TRUE(mission->DynamicMission);
    EXPECT_EQ(mission->missionData->UniqueId, DestroyGroupDataId);
    EXPECT_EQ(mission->GetStartTime(), 40);
    EXPECT_EQ(mission->MissionRewardCredits, 1500);
    EXPECT_EQ(mission->MissionGiverFaction, carrier->GetFaction());
    // The unknown unit keeps its place as a null entry, so the list is as long as the saved count.
    EXPECT_EQ(mission->TargetUnits, (std::vector<Ref<Unit>>{carrier, nullptr}));
    EXPECT_EQ(mission->GetTargetFaction(), carrier->GetFaction());
    ASSERT_EQ(mission->Objectives.size(), 1u);
    EXPECT_TRUE(mission->Objectives[0]->IsComplete);
    EXPECT_FALSE(mission->Objectives[0]->ShowInJournal);
}

// The first case fails on its data id. The second needs a valid id to get as far as the target
// count, which must be refused before memory is set aside for it.
TEST_F(SaveGame155MissionsTest, AMissionThatTheGameCannotHoldIsAReadError) {
    struct Case {
        std::string what;
        int dataId;
        int targetCount;
    };
    const Case cases[] = {
        {"data that the game does not have", 4242, 0},
        {"more targets than bytes", DestroyGroupDataId, 1 << 28},
    };
    for (const Case& test : cases) {
        BinaryWriter bytes;
        bytes.WriteInt32(1);
        writeDestroyMission(bytes, test.dataId, test.targetCount);
        // A new reader for each case, since a refused record leaves its reader somewhere in the
        // middle.
        BinaryReader reader(bytes.GetBytes());
        EXPECT_THROW(gameReader.ReadMissions(reader, *engine), BinaryReadError) << test.what;
    }
    BinaryWriter scenarioMission;
    scenarioMission.WriteInt32(1);
    // False marks a scenario mission, where writeDestroyMission starts with true. No mission in
    // the scene has the id 4242.
    scenarioMission.WriteBool(false);
    scenarioMission.WriteInt32(4242);
    // The rest of a record, so that the count is not refused first.
    for (int i = 0; i < 40; ++i)
        scenarioMission.WriteBool(false);
    BinaryReader reader(scenarioMission.GetBytes());
    EXPECT_THROW(gameReader.ReadMissions(reader, *engine), BinaryReadError) << "a scenario mission the scene lacks";
}

} // namespace
} // namespace gatewake
