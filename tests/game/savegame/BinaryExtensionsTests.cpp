/*
 * Pins down the byte layout of the small fields that saves are made of, and what the readers do
 * with values that do not fit. The SaveFieldTest cases need no world: they write to a buffer,
 * compare it with bytes set out by hand, and read them back or expect a BinaryReadError. The
 * SaveReferenceTest cases run in an engine world, because a reference is saved as an id alone and
 * is found again only through what the engine has registered.
 */
#include "game/engine/core/EngineTestWorld.h"

#include "game/ai/groups/AIGroup.h"
#include "game/combat/damage/DamageType.h"
#include "game/economy/trade/CargoTrader.h"
#include "game/engine/controller/Version.h"
#include "game/savegame/io/BinaryReaderExtensions.h"
#include "game/savegame/io/BinaryWriterExtensions.h"
#include "platform/core/BinaryReader.h"
#include "platform/scene/Lifetime.h"

namespace gatewake {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The four little-endian bytes of a saved reference: 42 gives 42, 0, 0, 0 and -1 gives four times
// 0xFF.
Bytes idBytes(int id) {
    BinaryWriter writer;
    writer.WriteInt32(id);
    return writer.TakeBytes();
}

TEST(SaveFieldTest, VersionsVectorsRotationsAndDamageHaveTheirWidths) {
    BinaryWriter writer;
    // The fourth part, 9, is given only to show that it is left out: the version takes three
    // integers, 12 bytes, and reads back as 1.6.0.
    BinaryWriterExtensions::WriteVersion(writer, Version{1, 6, 0, 9});
    BinaryWriterExtensions::Write(writer, Vec3(1, -2, 0.5));
    BinaryWriterExtensions::Write(writer, Quat{0, 0, 0, 1});
    DamageType damage;
    damage.Damage = 2;
    damage.MiningDamage = 1;
    damage.shieldDamageType = ShieldDamageType::Spread;
    BinaryWriterExtensions::WriteDamageType(writer, damage);
    // Twelve bytes of version, twelve of vector, sixteen of rotation and twelve of damage, 52 in
    // all. Floats are 32-bit little-endian, so 1 is 0x3F800000 and stands as 0, 0, 0x80, 0x3F. A
    // change of width or order here would make existing saves unreadable.
    const Bytes expected{
        1, 0, 0,    0,    6, 0, 0,    0,    0, 0, 0, 0,                      // no revision
        0, 0, 0x80, 0x3F, 0, 0, 0,    0xC0, 0, 0, 0, 0x3F,                   // 1, -2, 0.5
        0, 0, 0,    0,    0, 0, 0,    0,    0, 0, 0, 0,    0, 0, 0x80, 0x3F, // 0, 0, 0, 1
        0, 0, 0,    0x40, 0, 0, 0x80, 0x3F, 3, 0, 0, 0,                      // 2, 1, Spread
    };
    EXPECT_EQ(writer.GetBytes(), expected);

    BinaryReader reader(writer.GetBytes());
    EXPECT_EQ(BinaryReaderExtensions::ReadVersion(reader), (Version{1, 6, 0}));
    EXPECT_EQ(BinaryReaderExtensions::ReadVector3(reader), Vec3(1, -2, 0.5));
    EXPECT_EQ(BinaryReaderExtensions::ReadQuaternion(reader).w, 1);
    const DamageType read = BinaryReaderExtensions::ReadDamageType(reader);
    EXPECT_EQ(read.Damage, 2);
    EXPECT_EQ(read.MiningDamage, 1);
    EXPECT_EQ(read.shieldDamageType, ShieldDamageType::Spread);
    // Each reader must take exactly the bytes its writer made, since one byte too many or too few
    // would shift every field behind it.
    EXPECT_TRUE(reader.IsAtEnd());
}

TEST(SaveFieldTest, AnAbsentTextOrObjectIsTheEmptyString) {
    BinaryWriter writer;
    // The cast gives the argument the type of a pointer to a string, which a bare nullptr does not
    // have.
    BinaryWriterExtensions::WriteStringOrEmpty(writer, static_cast<const std::string*>(nullptr));
    BinaryWriterExtensions::WriteStringOrEmpty(writer, "");
    BinaryWriterExtensions::WriteObjectName(writer, nullptr);
    // One byte for each of the three calls: a length of 0 with no characters behind it. Absent and
    // empty therefore cannot be told apart after loading.
    EXPECT_EQ(writer.GetBytes(), (Bytes{0, 0, 0}));
}

TEST(SaveFieldTest, ValuesThatNoFieldCanHoldAreReadErrors) {
    const Bytes nan{0, 0, 0xC0, 0x7F};
    struct Case {
        const char* what;
        Bytes bytes;
        std::function<void(BinaryReader&)> read;
    };
    // Each case spoils one field and keeps the others valid, so the error can come from that field
    // alone. Four 0xFF bytes are -1, 0x7FC00000 is NaN and 0x7F800000 is infinity. Spread, 3,
    // reads well in the first test, so 4 lies just past an accepted value.
    const Case cases[] = {
        {"version 1.-1.0",
         {1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0},
         [](BinaryReader& r) { BinaryReaderExtensions::ReadVersion(r); }},
        {"a position of NaN",
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xC0, 0x7F},
         [](BinaryReader& r) { BinaryReaderExtensions::ReadVector3(r); }},
        {"a rotation of infinity",
         {0, 0, 0x80, 0x7F, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80, 0x3F},
         [](BinaryReader& r) { BinaryReaderExtensions::ReadQuaternion(r); }},
        {"shield damage type 4",
         {0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0},
         [](BinaryReader& r) { BinaryReaderExtensions::ReadDamageType(r); }},
        {"shield damage type -1",
         {0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF},
         [](BinaryReader& r) { BinaryReaderExtensions::ReadDamageType(r); }},
    };
    for (const Case& test : cases) {
        BinaryReader reader(test.bytes);
        EXPECT_THROW(test.read(reader), BinaryReadError) << test.what;
    }
}

TEST(SaveFieldTest, ARotationIsReadAsAWholeTurn) {
    // The last four bytes are 0x40000000, the float 2, so the rotation is (0, 0, 0, 2). Its length
    // is 2, and dividing by that gives w = 1.
    const Bytes doubled{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x40};
    BinaryReader reader(doubled);
    EXPECT_EQ(BinaryReaderExtensions::ReadQuaternion(reader).w, 1);
    // Sixteen zero bytes have length 0, which cannot be scaled to 1, so the reader has to answer
    // with the identity instead of dividing.
    const Bytes none(16, 0);
    BinaryReader nothing(none);
    EXPECT_EQ(BinaryReaderExtensions::ReadQuaternion(nothing).w, 1) << "no rotation at all reads as none";
}

using SaveReferenceTest = EngineTestWorld;

TEST_F(SaveReferenceTest, AnAbsentOrDestroyedObjectIsWrittenAsMinusOne) {
    const Ref<Unit> unit = GameObject::Create("Unit", root)->AddComponent<Unit>();
    unit->UniqueId = 42;
    BinaryWriter writer;
    BinaryWriterExtensions::WriteUnitId(writer, unit.Get());
    BinaryWriterExtensions::WriteUnitId(writer, nullptr);
    // The raw pointer is still not null after the destruction, so a plain null check in the writer
    // would not do: it must notice that the unit is destroyed, or it would write 42 again.
    Unit* const dying = unit.Get();
    DestroyImmediate(Ref<GameObject>(&dying->GetGameObject()));
    BinaryWriterExtensions::WriteUnitId(writer, dying);
    // The type is named because it cannot be deduced from nullptr.
    BinaryWriterExtensions::WriteUniqueId<Unit>(writer, nullptr);
    // Four ids of four bytes: the live unit's 42, then -1 for null, for the destroyed unit and for
    // the null given to WriteUniqueId.
    EXPECT_EQ(writer.GetBytes(),
              (Bytes{42, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST_F(SaveReferenceTest, AReferenceToNothingRegisteredIsNoneAndOnlyTheLoggedReadersSaySo) {
    const Bytes none = idBytes(-1);
    const Bytes unknown = idBytes(42);
    {
        // An id of -1 is how a missing reference is saved, so it reads as none with no error
        // expected, unlike 42, which names something that should be there.
        BinaryReader reader(none);
        EXPECT_FALSE(BinaryReaderExtensions::ReadUnitFromId(reader, *engine));
    }
    {
        BinaryReader reader(none);
        EXPECT_FALSE(BinaryReaderExtensions::ReadAIGroupFromId(reader, *engine));
    }
    {
        BinaryReader reader(unknown);
        const ExpectedError expected("Unit ID 42 does not exist");
        EXPECT_FALSE(BinaryReaderExtensions::ReadUnitFromId(reader, *engine));
    }
    {
        BinaryReader reader(unknown);
        const ExpectedError expected("Scene ID 42 does not exist");
        EXPECT_FALSE(BinaryReaderExtensions::ReadSceneFromId(reader, *engine));
    }
    // No ExpectedError stands here: for an unknown pilot the reader returns none without a
    // message.
    BinaryReader reader(unknown);
    EXPECT_FALSE(BinaryReaderExtensions::ReadPilotFromId(reader, *engine));
}

TEST_F(SaveReferenceTest, ATraderIsFoundThroughItsUnit) {
    const Ref<GameObject> object = GameObject::Create("Station", root);
    const Ref<Unit> station = object->AddComponent<Unit>();
    station->UniqueId = 7;
    // The readers look the id up in the engine, so the unit has to be registered after its id is
    // set.
    engine->RegisterUnit(*station);
    const Bytes id = idBytes(7);
    {
        BinaryReader reader(id);
        EXPECT_EQ(BinaryReaderExtensions::ReadUnitFromId(reader, *engine), station);
    }
    {
        BinaryReader reader(id);
        // The unit is found but carries no trader, which gives none as well.
        EXPECT_FALSE(BinaryReaderExtensions::ReadUnitTraderFromId(reader, *engine)) << "no trader";
    }
    // The trader is added after the registration and is still found, since the lookup goes by the
    // unit's id and then to the trader on its object.
    const Ref<CargoTrader> trader = object->AddComponent<CargoTrader>();
    BinaryReader reader(id);
    EXPECT_EQ(BinaryReaderExtensions::ReadUnitTraderFromId(reader, *engine), trader);
}

TEST_F(SaveReferenceTest, NoRunningObjectiveClearsTheGroupsAndResetsNothing) {
    const Ref<AIGroup> group = GameObject::Create("Group", root)->AddComponent<AIGroup>();
    // Null means that no objective was running at the save, so the call must manage without an
    // objective to take a target from.
    BinaryReaderExtensions::SetActiveObjectiveAndResetTargetPosition(*group, nullptr);
    EXPECT_FALSE(group->GetActiveObjective());
}

} // namespace
} // namespace gatewake
