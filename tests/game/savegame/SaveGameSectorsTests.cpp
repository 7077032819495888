/*
 * Checks the byte layout of sectors, patrol paths, moons and scene targets in a saved game, and
 * the security levels kept in its trailer. Several tests build the expected bytes field by field
 * with a BinaryWriter, compare them with what SaveGameWriter160 produces, then hand bytes to the
 * reader and look at the objects it made. The engine and gameReader come from the base fixture and
 * are shared by the steps of a test, so a record that is to give a new sector or path carries
 * another id than the one just written.
 */
#include "game/savegame/SavedRecords.h"

#include "game/ai/patrols/AIPatrolPath.h"
#include "game/ai/patrols/AIPatrolPathNodeBehaviour.h"
#include "game/savegame/SaveGameTrailer.h"
#include "game/universe/sectors/SceneTarget.h"
#include "game/universe/units/Moon.h"
#include "game/util/scene/VarnObjectHelper.h"

#include <string>

namespace gatewake {
namespace {

class SaveGameSectorsTest : public SavedRecords {
protected:
    /// A sector record with no rotations, from its layout.
    static Bytes sectorRecord(int id, const std::string& sceneName) {
        // The values differ from field to field (map position 1, 2, 3, then multiplier 1.5, seed 7
        // and position 10, -20, 30), so a swap of two of them shows up as a byte mismatch.
        BinaryWriter writer;
        writer.WriteInt32(id);
        writer.WriteString("Cinder");
        writer.WriteFloat32(1);
        writer.WriteFloat32(2);
        writer.WriteFloat32(3);
        writer.WriteString(sceneName);
        writer.WriteString("");
        writer.WriteFloat32(1.5f);
        writer.WriteInt32(7);
        writer.WriteFloat32(10);
        writer.WriteFloat32(-20);
        writer.WriteFloat32(30);
        // Two rotations of three angles each, the background's and the light's. The identity
        // rotation gives zero for all six.
        for (int angle = 0; angle < 6; ++angle)
            writer.WriteFloat32(0);
        return writer.TakeBytes();
    }

    // Returns the last sector of the engine's list, which relies on the reader adding the sector
    // it makes at the end.
    Ref<Sector> readSector(const Bytes& bytes) {
        readAll(bytes, [&](BinaryReader& reader) { gameReader.ReadAllSectors(reader, *engine); });
        return engine->GetSectors().back();
    }

    // Puts the count 1 in front of the record, because ReadAllSectors takes a list and not a bare
    // sector.
    static Bytes listOf(const Bytes& record) {
        BinaryWriter writer;
        writer.WriteInt32(1);
        writer.WriteBytes(record.data(), record.size());
        return writer.TakeBytes();
    }
};

TEST_F(SaveGameSectorsTest, ASectorRecordHoldsItsFieldsInTheirOrder) {
    // An existing sector is reused, so every field that goes into the record is set here; one left
    // alone would keep the fixture's value and break the byte comparison.
    const Ref<Sector> sector = engine->GetSectors().front();
    sector->Name = "Cinder";
    sector->MapPosition = Vec3(1, 2, 3);
    sector->ActiveSceneResourceName = "CinderGateScene";
    sector->Description.clear();
    sector->GateDistanceMultiplier = 1.5f;
    sector->RandomSeed = 7;
    sector->GetTransform().SetPosition(Vec3(10, -20, 30));
    sector->SetBackgroundRotation(Quat::Identity);
    sector->LightRotation = Quat::Identity;
    BinaryWriter writer;
    SaveGameWriter160::WriteSector(writer, *engine, *sector);
    EXPECT_EQ(writer.GetBytes(), sectorRecord(sector->UniqueId, "CinderGateScene"));

    // Id 777 instead of the written sector's own makes the reader add a second sector, so the
    // values checked below come from the bytes and not from the sector set up above.
    const Ref<Sector> read = readSector(listOf(sectorRecord(777, "CinderGateScene")));
    EXPECT_EQ(engine->GetSectorById(777), read);
    EXPECT_EQ(read->Name, "Cinder");
    EXPECT_EQ(read->MapPosition, Vec3(1, 2, 3));
    EXPECT_EQ(read->ActiveSceneResourceName, "CinderGateScene");
    EXPECT_EQ(read->Description, "");
    EXPECT_EQ(read->GateDistanceMultiplier, 1.5f);
    EXPECT_EQ(read->RandomSeed, 7);
    EXPECT_EQ(read->GetTransform().GetPosition(), Vec3(10, -20, 30));
}

TEST_F(SaveGameSectorsTest, ASectorSceneNameIsTakenOnlyAmongTheSectorScenes) {
    // Counted up before each use, so the four names are read into sectors 801 to 804 and none of
    // them meets an id already taken.
    int id = 800;
    const std::vector<std::string> names{"../Sectors/CinderGateScene", "Scenes/Sectors/CinderGateScene", "NoSuchScene",
                                         "Cinder\nGateScene"};
    // A refused name does not refuse the record: the sector is still read and only its scene name
    // ends up empty. Two names carry a path, one is unknown and one has a line break inside an
    // otherwise good name.
    for (const std::string& name : names)
        EXPECT_EQ(readSector(listOf(sectorRecord(++id, name)))->ActiveSceneResourceName, "") << name;
}

TEST_F(SaveGameSectorsTest, ARotationComesBackAsTheSameOrientation) {
    const Ref<Sector> sector = engine->GetSectors().front();
    const Quat turned = Quat::Euler(30, 120, -45);
    sector->SetBackgroundRotation(turned);
    sector->LightRotation = Quat::Euler(-80, 0, 10);
    BinaryWriter writer;
    SaveGameWriter160::WriteSector(writer, *engine, *sector);
    // The id is the first int32 of a record, at offset 0. Overwriting it makes the bytes read back
    // as a new sector beside the one they were written from.
    writer.PatchInt32(0, 999);
    const Ref<Sector> read = readSector(listOf(writer.GetBytes()));
    const Vec3 forward = Vec3::Forward;
    // Orientations are compared by what they do to a vector, since a quaternion and its negation
    // are the same rotation and the trip through angles rounds. Forward alone would not notice a
    // roll about itself, so up is turned as well.
    EXPECT_THAT(read->GetBackgroundRotation() * forward, IsNear(turned * forward, 1e-5));
    EXPECT_THAT(read->GetBackgroundRotation() * Vec3::Up, IsNear(turned * Vec3::Up, 1e-5));
    EXPECT_THAT(read->LightRotation * forward, IsNear(Quat::Euler(-80, 0, 10) * forward, 1e-5));
}

TEST_F(SaveGameSectorsTest, APatrolPathWritesItsNodesInOrderAndReadsThemBack) {
    const Ref<Sector> sector = engine->GetSectors().front();
    const Ref<AIPatrolPath> path = VarnObjectHelper::NewGameObject<AIPatrolPath>();
    path->UniqueId = 4242;
    path->SetSector(sector.Get());
    // Made out of order; the two of order 1 keep theirs.
    for (const auto& [order, x] : {std::pair{2, 30.0}, {1, 10.0}, {1, 20.0}}) {
        const Ref<AIPatrolPathNodeBehaviour> node = VarnObjectHelper::NewGameObject<AIPatrolPathNodeBehaviour>();
        node->GetGameObject().SetParent(Ref<GameObject>(&path->GetGameObject()));
        node->Order = order;
        node->GetTransform().SetPosition(Vec3(x, 0, 0));
    }
    // Comes after the nodes are parented and placed. They were made with x 30, 10, 20 and orders
    // 2, 1, 1, and the record expected below lists them as x 10, 20, 30.
    path->Init();
    // The expected record: path id, sector id, a flag, the node count, then position and order for
    // each node. That is 13 bytes and 16 more per node, 61 in all for three nodes.
    const auto record = [&](int id, int sectorId) {
        BinaryWriter writer;
        writer.WriteInt32(id);
        writer.WriteInt32(sectorId);
        writer.WriteBool(false);
        writer.WriteInt32(3);
        for (const auto& [x, order] : {std::pair{10.0f, 1}, {20.0f, 1}, {30.0f, 2}}) {
            writer.WriteFloat32(x);
            writer.WriteFloat32(0);
            writer.WriteFloat32(0);
            writer.WriteInt32(order);
        }
        return writer.TakeBytes();
    };
    BinaryWriter writer;
    SaveGameWriter160::WritePatrolPath(writer, *engine, *path);
    EXPECT_EQ(writer.GetBytes(), record(4242, sector->UniqueId));

    // Sector id -1 stands for no sector, so the path must come back with an empty sector and not
    // be refused.
    readAll(record(4243, -1), [&](BinaryReader& reader) { gameReader.ReadPatrolPath(reader, *engine); });
    const Ref<AIPatrolPath> read = engine->GetPatrolPathByid(4243);
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->GetSector());
    ASSERT_EQ(read->GetNodeCount(), 3);
    // Index 1 is the second of the two nodes of order 1, so this also shows that equal orders keep
    // their sequence through the read.
    EXPECT_EQ(read->GetNodeAtIndex(1)->GetPosition(), Vec3(20, 0, 0));
    EXPECT_EQ(read->GetNodeAtIndex(2)->Order, 2);
}

TEST_F(SaveGameSectorsTest, AMoonFollowsItsPlanetAndAPairOfMissingUnitsIsSkipped) {
    const Ref<Unit> moonUnit = engine->GetUnits()[0];
    const Ref<Unit> planet = engine->GetUnits()[1];
    const Ref<Unit> plainUnit = engine->GetUnits()[2];
    const Ref<Moon> moon = moonUnit->GetGameObject().AddComponent<Moon>();
    BinaryWriter writer;
    writer.WriteInt32(3);
    // Two pairs that cannot be applied come before the good one: a moon id that no unit has, and a
    // unit without a Moon component. The last pair only takes effect if the reader consumes both
    // ids of a pair it skips.
    for (const auto& [moonId, planetId] : {std::pair{999999, planet->UniqueId},
                                           {plainUnit->UniqueId, planet->UniqueId},
                                           {moonUnit->UniqueId, planet->UniqueId}}) {
        writer.WriteInt32(moonId);
        writer.WriteInt32(planetId);
    }
    // Stands before the read that raises the message. Only the unknown id is announced here; the
    // unit that is no moon is passed over without an expected error.
    const ExpectedError missing("SaveGameReader: Cannot find unit ID: 999999");
    readAll(writer.GetBytes(), [&](BinaryReader& reader) { gameReader.ReadMoons(reader, *engine); });
    EXPECT_EQ(moon->OrbitingAroundUnit, planet);
    // The reader fills in a Moon that is already there and does not add one to a unit that lacks
    // it.
    EXPECT_FALSE(plainUnit->GetGameObject().GetComponent<Moon>());
}

TEST_F(SaveGameSectorsTest, ATargetIsTwentyFiveBytes) {
    const Ref<Sector> sector = engine->GetSectors().front();
    SceneTarget target;
    target.Position = Vec3(0, 1, 0);
    target.sector = sector;
    target.HadSceneObject = true;
    BinaryWriter writer;
    SaveGameWriter160::WriteSceneTarget(writer, target);
    BinaryWriter expected;
    // Three floats, three ids and a flag: 12 + 12 + 1 = 25 bytes. The two ids of -1 are the unit
    // and the group that this target does not have.
    expected.WriteFloat32(0);
    expected.WriteFloat32(1);
    expected.WriteFloat32(0);
    expected.WriteInt32(sector->UniqueId);
    expected.WriteInt32(-1);
    expected.WriteInt32(-1);
    expected.WriteBool(true);
    ASSERT_EQ(writer.GetBytes(), expected.GetBytes());

    BinaryReader reader(writer.GetBytes());
    const SceneTarget read = SaveGameReader160::ReadSceneTarget(reader, *engine);
    EXPECT_EQ(read.Position, Vec3(0, 1, 0));
    EXPECT_EQ(read.sector, sector);
    EXPECT_TRUE(read.HadSceneObject);
    EXPECT_FALSE(read.TargetUnit || read.TargetGroup);
}

TEST_F(SaveGameSectorsTest, TheSecurityLevelsComeBackFromTheTrailer) {
    const Ref<Sector> sector = engine->GetSectors().front();
    sector->SecurityLevel = 0.25f;
    BinaryWriter writer;
    SaveGameTrailer::Write(writer, *engine);
    // Changed after writing, so that 0.25 can only come back from the bytes.
    sector->SecurityLevel = 0.9f;
    BinaryReader reader(writer.GetBytes());
    const std::size_t start = SaveGameTrailer::Find(reader);
    // Find cuts the reader's length down to the part before the trailer, so the end of the trailer
    // has to be passed in from the full byte count.
    SaveGameTrailer::Read(reader, start, writer.GetBytes().size(), *engine, gameReader);
    EXPECT_EQ(sector->SecurityLevel, 0.25f);
}

} // namespace
} // namespace gatewake
