/*
 * Writes unit records of the older format by hand, each a head, an optional component record and a
 * tail, and reads them with ReadAllUnits. The inherited helpers write the head and tail, and the
 * tests fill in what lies between. The components are taken from the world's wing, whose class the
 * new units share, so bay ids and component classes in a record match the unit that the reader
 * makes. Other tests cover data that is read past or replaced by a default, and records that must
 * end in a read error.
 */
#include "game/savegame/legacy/OlderUnitRecordsWorld.h"

#include "game/combat/damage/DestructableUnit.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/UnitClasses.h"
#include "game/factions/Faction.h"
#include "game/savegame/legacy/SaveGameReader155.h"
#include "game/universe/components/bays/ComponentBay.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/holder/ComponentBase.h"
#include "game/universe/components/holder/ComponentClass.h"
#include "game/universe/components/power/CapacitorComponent.h"
#include "game/universe/components/power/ShieldComponent.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"

#include <string>

namespace gatewake {
namespace {

/// Unit records of the older format, with their components inline, written by hand from the layout and read into the
/// fleet commander's universe.
class SaveGame155UnitsTest : public OlderUnitRecordsWorld {
protected:
    /// A component record after its bays, with nothing but the given cargo and optional factory items.
    static void writeComponentsAfterBays(BinaryWriter& writer, int factoryItems) {
        writer.WriteFloat32(12);
        writer.WriteBool(false);
        writer.WriteBool(false);
        writer.WriteBool(false);
        writer.WriteBool(factoryItems > 0);
        if (factoryItems > 0) {
            writer.WriteInt32(factoryItems);
            for (int i = 0; i < factoryItems; ++i) {
                writer.WriteInt32(1);
                writer.WriteFloat32(2);
                writer.WriteFloat32(3);
            }
        }
        writer.WriteBool(false);
        writer.WriteBool(false);
        writer.WriteFloat32(0);
    }

    // Goes through the inherited read helper but ignores the SaveGameReader160 that it passes, so
    // the older reader does the work.
    void readUnits(const BinaryWriter& bytes) {
        read(bytes, [&](SaveGameReader160&, BinaryReader& reader) { gameReader.ReadAllUnits(reader, *engine); });
    }

    SaveGameReader155 gameReader;
};

TEST_F(SaveGame155UnitsTest, AUnitComesBackWithItsComponentsCargoAndHull) {
    const UnitComponentHolder& wingHolder = holderOf(*wing);
    ASSERT_TRUE(wingHolder.Capacitor && wingHolder.shieldComponent && wingHolder.cargoBayComponent);
    // Two bays of neither the capacitor nor the shield, which the record fills itself.
    std::vector<Ref<ComponentBay>> spare;
    for (const Ref<ComponentBay>& bay : wingHolder.GetBays()) {
        const Ref<ComponentBase> installed = bay->GetInstalledComponent();
        // The initial class is needed because the record and the checks use its id, and the
        // installed component shows that the bay is in use. The capacitor and the shield are left
        // out since their own saved values are checked separately.
        if (bay->InitialComponentClass && installed && installed != wingHolder.Capacitor &&
            installed != wingHolder.shieldComponent)
            spare.push_back(bay);
    }
    ASSERT_GE(spare.size(), 2u);
    const Ref<ComponentBay> fitted = spare[0];
    const Ref<ComponentBay> savedEmpty = spare[1];

    BinaryWriter bytes;
    bytes.WriteInt32(1);
    writeUnitHead(bytes, NewId, wing->GetUnitClass()->UniqueID);
    bytes.WriteBool(true);
    // Minus one says that the ship has a name of its own, which follows as text. The other tests
    // write an index into the list of names here, and then no text follows.
    bytes.WriteInt32(-1);
    bytes.WriteString("Gull");
    bytes.WriteFloat32(99);
    bytes.WriteBool(false);
    // Two bays of the class's: one fitted and worn, one saved without a component; the others are not in the file.
    bytes.WriteInt32(2);
    // A fitted bay has its id, a true flag, the component's class, its health and whether it is
    // powered: 14 bytes in all.
    bytes.WriteInt32(fitted->Id);
    bytes.WriteBool(true);
    bytes.WriteInt32(fitted->InitialComponentClass->UniqueId);
    bytes.WriteFloat32(3.5f);
    bytes.WriteBool(false);
    // An empty bay ends after its false flag, so it takes 5 bytes.
    bytes.WriteInt32(savedEmpty->Id);
    bytes.WriteBool(false);
    // The capacitor's charge, checked further down as 1.
    bytes.WriteFloat32(1);
    bytes.WriteBool(true);
    // Six facings with 0 to 5 points. Facing 0 is thus saved with no charge, which is the one that
    // the test looks at.
    for (int facing = 0; facing < 6; ++facing)
        bytes.WriteFloat32(static_cast<float>(facing));
    bytes.WriteBool(false);
    bytes.WriteBool(true);
    // Two kinds of cargo, the unknown one first. Its amount must be consumed too, or the food
    // after it would be read from the wrong place.
    bytes.WriteInt32(2);
    bytes.WriteInt32(UnknownCargoClassId);
    bytes.WriteInt32(5);
    bytes.WriteInt32(FoodId);
    bytes.WriteInt32(4);
    bytes.WriteBool(false);
    bytes.WriteBool(false);
    bytes.WriteBool(false);
    bytes.WriteFloat32(0);
    writeUnitTail(bytes);
    {
        // Both errors are logged without stopping the read: the file has fewer bays than the
        // class, and one cargo class is unknown.
        const ExpectedError bayCount("Bay count on unit");
        const ExpectedError noClass("Cannot find cargo class ID: 9999");
        readUnits(bytes);
    }

    const Ref<Unit> unit = engine->GetUnitByid(NewId);
    ASSERT_TRUE(unit);
    expectHeadAndTailAsWritten(*unit);
    UnitComponentHolder& holder = holderOf(*unit);
    EXPECT_EQ(holder.GetShipName(), "Gull");
    // The health of 3.5 and the power switched off can come just from the file, so this bay was
    // filled from its record and not from the template.
    const Ref<ComponentBase> worn = holder.GetBayById(fitted->Id)->GetInstalledComponent();
    ASSERT_TRUE(worn);
    EXPECT_EQ(worn->GetHealthPoints(), 3.5f);
    EXPECT_FALSE(worn->GetUserPowered());
    // Every bay that the file gives no component has the template's.
    for (const Ref<ComponentBay>& bay : holder.GetBays())
        if (bay->Id != fitted->Id)
            EXPECT_EQ(bay->GetInstalledComponentClass(), bay->InitialComponentClass) << bay->Id;
    EXPECT_EQ(holder.Capacitor->GetCharge(), 1);
    // Saved drained: a shield that kept its fresh charge would be full.
    EXPECT_EQ(holder.shieldComponent->GetShieldPoints(0), 0);
    EXPECT_EQ(holder.cargoBayComponent->GetCountOf(*engine->GetCargoClassById(FoodId)), 4);
}

// The first unit has two factory items and no factory to take them, while the second has none. The
// second is found under its id only if the reader got past the 28 bytes of count and items.
TEST_F(SaveGame155UnitsTest, FactoryItemsOfAUnitWithoutAFactoryAreReadPast) {
    BinaryWriter bytes;
    bytes.WriteInt32(2);
    for (const int id : {NewId, NewId + 1}) {
        writeUnitHead(bytes, id, wing->GetUnitClass()->UniqueID);
        bytes.WriteBool(true);
        // Index 0 picks a name from the list, so no text comes next.
        bytes.WriteInt32(0);
        bytes.WriteFloat32(1);
        bytes.WriteBool(false);
        bytes.WriteInt32(0);
        writeComponentsAfterBays(bytes, id == NewId ? 2 : 0);
        writeUnitTail(bytes);
    }
    {
        const ExpectedError changed("have been changed from prefab");
        const ExpectedError bayCount("Bay count on unit");
        readUnits(bytes);
    }
    EXPECT_TRUE(engine->GetUnitByid(NewId + 1));
}

// An index of 1 << 30 lies far outside the list of names. Unlike a count that is too large, it
// does not end the read: the unit is made and its name is not empty.
TEST_F(SaveGame155UnitsTest, AShipNameBeyondTheListKeepsTheNameTheShipWasMadeWith) {
    BinaryWriter bytes;
    bytes.WriteInt32(1);
    writeUnitHead(bytes, NewId, wing->GetUnitClass()->UniqueID);
    bytes.WriteBool(true);
    bytes.WriteInt32(1 << 30);
    bytes.WriteFloat32(1);
    bytes.WriteBool(false);
    bytes.WriteInt32(0);
    writeComponentsAfterBays(bytes, 0);
    writeUnitTail(bytes);
    {
        const ExpectedError bayCount("Bay count on unit");
        readUnits(bytes);
    }
    EXPECT_FALSE(holderOf(*engine->GetUnitByid(NewId)).GetShipName().empty());
}

/// Records that name what the game cannot hold: each is a read error, never a crash.
TEST_F(SaveGame155UnitsTest, ARecordThatNeedsWhatTheUnitLacksIsAReadError) {
    struct Case {
        /// What the read error says.
        std::string refusal;
        // Goes into the unit's head. The wing's class lets a record get past the class lookup and
        // fail on what comes later.
        int classId;
        /// Writes fields 11 on.
        void (*rest)(BinaryWriter&);
    };
    const int wingClass = wing->GetUnitClass()->UniqueID;
    // The second case gives a ship what belongs to loose cargo. The third claims 1 << 28 bays,
    // that is 268435456, in a record of a few bytes. The lambdas capture nothing, which is what
    // lets them become plain function pointers, so they can use just their argument and constants.
    const Case cases[] = {
        {"the unknown unit class 424242", 424242, [](BinaryWriter& writer) { writer.WriteBool(false); }},
        {"a loose cargo record", wingClass,
         [](BinaryWriter& writer) {
             writer.WriteBool(false);
             writer.WriteBool(true);
             writer.WriteInt32(FoodId);
             writer.WriteInt32(1);
             writer.WriteBool(false);
             writer.WriteFloat64(0);
         }},
        {"a count of 268435456", wingClass,
         [](BinaryWriter& writer) {
             writer.WriteBool(true);
             writer.WriteInt32(0);
             writer.WriteFloat32(1);
             writer.WriteBool(false);
             writer.WriteInt32(1 << 28);
         }},
    };
    int id = NewId;
    for (const Case& test : cases) {
        BinaryWriter bytes;
        bytes.WriteInt32(1);
        // The cases share one engine, so each takes a new id, from NewId + 1 to NewId + 3. A unit
        // left over from a refused record cannot clash with the next one.
        writeUnitHead(bytes, ++id, test.classId);
        test.rest(bytes);
        writeUnitTail(bytes);
        BinaryReader reader(bytes.GetBytes());
        // Just the unknown class is logged before the read error, so the expectation is off for
        // the two cases that use the wing's class.
        const ExpectedError unknownClass("Unknown unitclass", test.classId != wingClass);
        EXPECT_THAT([&] { gameReader.ReadAllUnits(reader, *engine); },
                    testing::ThrowsMessage<BinaryReadError>(testing::HasSubstr(test.refusal)));
    }
}

} // namespace
} // namespace gatewake
