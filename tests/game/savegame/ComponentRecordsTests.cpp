/*
 * Checks the two save sections that describe what units carry: the holder records, with name,
 * cargo capacity, factory and construction, and the list of bays whose component differs from the
 * design. Writers are compared with bytes built by hand, and readers are fed such bytes and judged
 * by the state of the units. Bays load in two steps: ReadModdedComponents takes in the entries,
 * then InstallUnitComponents fits them to units that must already exist. The tests that load a
 * refitted wing therefore save it, destroy it, make it again from its class under the same id, and
 * only then read.
 */
#include "game/savegame/UnitRecordsWorld.h"

#include "game/economy/factories/CargoFactoryItem.h"
#include "game/economy/factories/UnitCargoFactory.h"
#include "game/savegame/SaveGameUtilities.h"
#include "game/universe/components/bays/ComponentBay.h"
#include "game/universe/components/holder/ComponentBase.h"
#include "game/universe/components/holder/ComponentClass.h"
#include "game/universe/components/power/CapacitorComponent.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/worldgen/ShipNames.h"

namespace gatewake {
namespace {

class ComponentRecordsTest : public UnitRecordsWorld {
protected:
    // These are bay ids, not positions: the template lists bay 5 before bay 4, and saved entries
    // follow the template's order.
    static constexpr int CapacitorBay = 2;
    static constexpr int ShieldBay = 3;
    static constexpr int TurretBay = 4;
    static constexpr int EngineBay = 5;
    // Ids of two component classes that the engine knows, both put into the capacitor bay by the
    // tests.
    static constexpr int CapacitorS2Id = 21;
    static constexpr int CapacitorS3Id = 22;

    /// The fields of a holder record after its factory.
    static void writeConstruction(BinaryWriter& record, bool underConstruction, float progress, int stationNumber) {
        record.WriteBool(underConstruction);
        record.WriteFloat32(progress);
        record.WriteInt32(stationNumber);
    }

    // Runs a hand-built section, which starts with its count of records, through the reader
    // against the live engine, so that the outcome shows on the units themselves.
    void readHolders(const BinaryWriter& section) {
        read(section, [&](SaveGameReader160& gameReader, BinaryReader& reader) {
            gameReader.ReadAllUnitComponents(reader, *engine);
        });
    }

    // Follows the holder's factory without a check, so it holds only for a unit with a factory, as
    // the station has. The unit is looked up anew at each call.
    UnitCargoFactory& stationFactory() const { return *holderOf(*engine->GetUnitByid(StationId)).FactoryComponent; }
};

TEST_F(ComponentRecordsTest, AHolderRecordHoldsItsShipNameCapacityFactoryAndConstructionInTheirOrder) {
    const UnitComponentHolder& wingHolder = holderOf(*wing);
    // An index of 0 or more means that the name comes from the shared list, so the record below
    // holds the index and no text.
    ASSERT_GE(wingHolder.GetShipNameIndex(), 0);
    BinaryWriter listedName;
    listedName.WriteInt32(WingId);
    listedName.WriteInt32(wingHolder.GetShipNameIndex());
    listedName.WriteFloat32(20);
    listedName.WriteBool(false);
    writeConstruction(listedName, false, 1, wingHolder.StationUnitClassNumber);

    const UnitComponentHolder& stationHolder = holderOf(*engine->GetUnitByid(StationId));
    BinaryWriter ownName;
    ownName.WriteInt32(StationId);
    // The index -1 says that the ship has a name of its own, which follows as a string. A reader
    // must look at the index to know whether the string is there.
    ownName.WriteInt32(-1);
    ownName.WriteString(stationHolder.GetShipName());
    ownName.WriteFloat32(11000);
    ownName.WriteBool(true);
    // A factory is saved as its count of items, then state and elapsed production for each, in the
    // order of GetItems. No item id is written, so position alone ties an entry to its item.
    ownName.WriteInt32(static_cast<int>(stationFactory().GetItems().size()));
    for (const auto& item : stationFactory().GetItems()) {
        ownName.WriteInt32(static_cast<int>(item->GetState()));
        ownName.WriteFloat32(item->GetProductionElapsed());
    }
    writeConstruction(ownName, false, 1, stationHolder.StationUnitClassNumber);
    const std::vector<std::uint8_t> section = written(&SaveGameWriter160::WriteAllUnitComponents);
    // The section covers other units too, so the test looks for each record's run of bytes within
    // it instead of comparing the whole.
    EXPECT_TRUE(contains(section, listedName));
    EXPECT_TRUE(contains(section, ownName));

    BinaryWriter records;
    records.WriteInt32(2);
    records.WriteInt32(CarrierId);
    records.WriteInt32(-1);
    records.WriteString("Kept Name");
    records.WriteFloat32(5);
    records.WriteBool(false);
    // A progress of 1.5 lies past the end of the range and must come back as 1, whereas the wing's
    // 0.25 below is kept.
    writeConstruction(records, true, 1.5f, 3);
    records.WriteInt32(WingId);
    // Index 0 is the first name on the list and no string follows it, so the capacity comes next.
    records.WriteInt32(0);
    records.WriteFloat32(20);
    records.WriteBool(false);
    writeConstruction(records, false, 0.25f, -1);
    readHolders(records);

    const UnitComponentHolder& carrierHolder = holderOf(*carrier);
    EXPECT_EQ(carrierHolder.GetShipName(), "Kept Name");
    EXPECT_EQ(carrierHolder.GetShipNameIndex(), -1);
    // The capacity is the class template's, whatever the file says.
    EXPECT_FLOAT_EQ(carrierHolder.CargoCapacity, 400);
    EXPECT_TRUE(carrierHolder.IsUnderConstruction);
    EXPECT_FLOAT_EQ(carrierHolder.GetConstructionProgress(), 1);
    EXPECT_EQ(carrierHolder.StationUnitClassNumber, 3);
    EXPECT_EQ(wingHolder.GetShipNameIndex(), 0);
    // The text is not in the file for a listed name: it comes from the engine's list, so the order
    // of that list matters to old saves.
    EXPECT_EQ(wingHolder.GetShipName(), engine->shipNames->GetShipName(0));
    EXPECT_FLOAT_EQ(wingHolder.GetConstructionProgress(), 0.25f);
}

TEST_F(ComponentRecordsTest, FactoryEntriesThatTheTemplateNoLongerHasAreReadAndDroppedSoThatTheRecordStaysInStep) {
    const int items = static_cast<int>(stationFactory().GetItems().size());
    ASSERT_GE(items, 1);
    for (const int unitId : {StationId, CarrierId}) {
        // The station's record claims one entry more than its factory has items: with 3 items it
        // would claim 4. The carrier's record claims two.
        const int entries = unitId == StationId ? items + 1 : 2;
        BinaryWriter section;
        section.WriteInt32(1);
        section.WriteInt32(unitId);
        section.WriteInt32(-1);
        section.WriteString("");
        section.WriteFloat32(0);
        section.WriteBool(true);
        section.WriteInt32(entries);
        for (int i = 0; i < entries; ++i) {
            section.WriteInt32(static_cast<int>(CargoFactoryItemState::ProducedWaitingForFreeSpace));
            section.WriteFloat32(7);
        }
        // These fields stand behind the factory entries. If the surplus entries were not read,
        // their bytes would be taken for the construction fields, so the flag checked below shows
        // that the reader kept its place.
        writeConstruction(section, true, 0.5f, 4);
        // The mismatch is reported as an error, but the load goes on.
        const ExpectedError changed("have been changed from prefab. This is not supported");
        readHolders(section);
        EXPECT_TRUE(holderOf(*engine->GetUnitByid(unitId)).IsUnderConstruction) << unitId;
    }
    // Only the surplus is dropped: the entries that do have an item in the station's factory are
    // still applied to it.
    for (const auto& item : stationFactory().GetItems()) {
        EXPECT_EQ(item->GetState(), CargoFactoryItemState::ProducedWaitingForFreeSpace);
        EXPECT_FLOAT_EQ(item->GetProductionElapsed(), 7);
    }
}

TEST_F(ComponentRecordsTest, ARecordThatCannotBeAppliedEndsTheLoad) {
    struct Case {
        const char* what;
        int unitId;
        int nameIndex;
        int factoryState;
    };
    // Each case has one fault in an otherwise well-formed record. The third uses the count of
    // names as an index, one past the last: a list of 50 names has indices 0 to 49, so 50 must be
    // refused.
    const Case cases[] = {
        {"a unit that is not there", 999, -1, 0},
        {"a unit without a holder", HavenGateId, -1, 0},
        {"a name beyond the list", WingId, engine->shipNames->GetCount(), 0},
        {"a factory state of no kind", StationId, -1, 3},
    };
    for (const Case& bad : cases) {
        BinaryWriter section;
        section.WriteInt32(1);
        section.WriteInt32(bad.unitId);
        section.WriteInt32(bad.nameIndex);
        // The string belongs to the record only when the index is negative. Written for the listed
        // name too, it would shift the later fields and the error might come from them.
        if (bad.nameIndex < 0)
            section.WriteString("");
        section.WriteFloat32(0);
        // Only the station's case carries a factory, with exactly as many entries as it has items,
        // so the state 3 is the one thing wrong with it.
        section.WriteBool(bad.unitId == StationId);
        if (bad.unitId == StationId) {
            section.WriteInt32(static_cast<int>(stationFactory().GetItems().size()));
            for (std::size_t i = 0; i < stationFactory().GetItems().size(); ++i) {
                section.WriteInt32(bad.factoryState);
                section.WriteFloat32(0);
            }
        }
        writeConstruction(section, false, 1, -1);
        BinaryReader reader(section.GetBytes());
        SaveGameReader160 gameReader;
        EXPECT_THROW(gameReader.ReadAllUnitComponents(reader, *engine), BinaryReadError) << bad.what;
    }
}

TEST_F(ComponentRecordsTest, OnlyBaysThatDifferFromTheDesignAreWrittenInTheTemplatesBayOrder) {
    // Four zero bytes are a count of 0: a bay that holds what it was designed with gets no entry.
    EXPECT_EQ(written(&SaveGameWriter160::WriteModdedComponents), std::vector<std::uint8_t>({0, 0, 0, 0}));
    UnitComponentHolder& holder = holderOf(*wing);
    // The turret is emptied before the engine and the capacitor is changed last, so the order
    // expected below cannot come from the order of the changes.
    holder.GetBayById(TurretBay)->DestroyInstalledComponent();
    holder.GetBayById(EngineBay)->DestroyInstalledComponent();
    holder.GetBayById(CapacitorBay)->InstallComponent(*engine->GetComponentClassById(CapacitorS2Id));
    BinaryWriter expected;
    expected.WriteInt32(3);
    // The template lists the engine's bay, 5, before the turret's, 4.
    for (const auto [bay, componentClass] :
         {std::pair(CapacitorBay, CapacitorS2Id), std::pair(EngineBay, -1), std::pair(TurretBay, -1)}) {
        // An entry is three integers: unit, bay and component class, with -1 for a bay that stands
        // empty.
        expected.WriteInt32(WingId);
        expected.WriteInt32(bay);
        expected.WriteInt32(componentClass);
    }
    EXPECT_EQ(written(&SaveGameWriter160::WriteModdedComponents), expected.GetBytes());
}

TEST_F(ComponentRecordsTest, TheInstallationFillsEachBayAsItsFirstEntrySaysAndChargesWhatItInstalls) {
    // A new ship with an id of its own, so the entries for unit 630 meet bays as the class designs
    // them.
    const Ref<Unit> ship = SaveGameUtilities::CreateUnit(*engine, 630, KestrelClassId, HavenId);
    BinaryWriter section;
    // One entry for each way a bay can be filled: a known class, -1 and 0 for empty, a class id
    // that does not exist, and a second entry for the capacitor bay. The first entry for a bay
    // counts, so the capacitor ends as class 21 and not 22.
    const std::pair<int, int> entries[] = {{CapacitorBay, CapacitorS2Id},
                                           {TurretBay, -1},
                                           {ShieldBay, 0},
                                           {EngineBay, 9999},
                                           {CapacitorBay, CapacitorS3Id}};
    section.WriteInt32(static_cast<int>(std::size(entries)));
    for (const auto& [bay, componentClass] : entries) {
        section.WriteInt32(630);
        section.WriteInt32(bay);
        section.WriteInt32(componentClass);
    }
    SaveGameReader160 gameReader;
    BinaryReader reader(section.GetBytes());
    // Reading only gathers the entries. The unknown class is reported by the installation, which
    // is why the expected error surrounds that call alone.
    gameReader.ReadModdedComponents(reader, *engine);
    {
        const ExpectedError unknown("Failed to find component class with id 9999 for unit \"630\" on bay id 5");
        gameReader.InstallUnitComponents(*engine);
    }

    const UnitComponentHolder& holder = holderOf(*ship);
    const auto installedClass = [&](int bay) { return holder.GetBayById(bay)->GetInstalledComponentClass(); };
    // Bay 1 has no entry, and a bay without one gets the component it was designed with.
    EXPECT_EQ(installedClass(1), holder.GetBayById(1)->InitialComponentClass);
    EXPECT_EQ(installedClass(CapacitorBay), engine->GetComponentClassById(CapacitorS2Id));
    // The bay with the unknown class 9999 stays empty like the two emptied on purpose, rather than
    // falling back to its designed component.
    for (const int empty : {TurretBay, ShieldBay, EngineBay})
        EXPECT_FALSE(installedClass(empty)) << empty;
    // A bought capacitor is as full as a designed one would be; the charge section sets it lower where it was.
    ASSERT_TRUE(holder.Capacitor);
    EXPECT_TRUE(holder.Capacitor->IsFullyCharged());
}

TEST_F(ComponentRecordsTest, AUnitThatASceneFittedOtherwiseThanItsClassKeepsItsOwnFitWhenLoaded) {
    // As a scene leaves it that designs a bigger capacitor, an empty turret and no shield bay at all for this one ship.
    UnitComponentHolder& holder = holderOf(*wing);
    const Ref<ComponentClass> capacitorS2 = engine->GetComponentClassById(CapacitorS2Id);
    const Ref<ComponentBay> capacitor = holder.GetBayById(CapacitorBay);
    // Design and fit are changed together, so the bay agrees with its own design and the ship does
    // not count as modified, although it differs from its class.
    capacitor->InitialComponentClass = capacitorS2;
    capacitor->InstallComponent(*capacitorS2);
    holder.GetBayById(TurretBay)->InitialComponentClass = nullptr;
    holder.GetBayById(TurretBay)->DestroyInstalledComponent();
    // The bay itself goes, not just its component, so nothing on the ship is left to say that the
    // shield is missing. The writer can learn of it only from the class's template.
    DestroyImmediate(Ref<GameObject>(&holder.GetBayById(ShieldBay)->GetGameObject()));
    ASSERT_FALSE(holder.GetBayById(ShieldBay));
    ASSERT_FALSE(holder.CalculateIsModded()) << "the scene's own fit";
    const std::vector<std::uint8_t> section = written(&SaveGameWriter160::WriteModdedComponents);

    // Loading makes the ship again from its class's template, with every bay as the class designs it.
    const int classId = wing->GetUnitClass()->UniqueID;
    // The old wing goes before the new one is made, since both use WingId and the saved entries
    // name their unit by that id alone. The class id is taken first because it is read from the
    // wing.
    DestroyImmediate(Ref<GameObject>(&wing->GetGameObject()));
    const Ref<Unit> loaded = SaveGameUtilities::CreateUnit(*engine, WingId, classId, HavenId);
    ASSERT_TRUE(loaded);
    const UnitComponentHolder& made = holderOf(*loaded);
    // The new ship has the shield bay again, so the load has something to empty.
    ASSERT_TRUE(made.GetBayById(ShieldBay));
    SaveGameReader160 gameReader;
    BinaryReader reader(section);
    gameReader.ReadModdedComponents(reader, *engine);
    gameReader.InstallUnitComponents(*engine);
    const auto installedClass = [&](int bay) { return made.GetBayById(bay)->GetInstalledComponentClass(); };
    EXPECT_EQ(installedClass(CapacitorBay), capacitorS2);
    EXPECT_FALSE(installedClass(TurretBay));
    // Loading empties the shield bay but does not remove it: the bay is still found, with nothing
    // installed.
    EXPECT_FALSE(installedClass(ShieldBay));
    EXPECT_EQ(installedClass(EngineBay), made.GetBayById(EngineBay)->InitialComponentClass);
    // The ship differs from its class in three bays, so an unmodified result needs the scene's
    // design restored along with the fit.
    EXPECT_FALSE(made.CalculateIsModded()) << "the fit came from the scene, and reads as it did before the save";
}

TEST_F(ComponentRecordsTest, ARefitOnTopOfAScenesFitStillReadsAsModifiedWhenLoaded) {
    // The scene designs an empty turret and a bigger capacitor, which the player has swapped back for the class's own.
    UnitComponentHolder& holder = holderOf(*wing);
    holder.GetBayById(TurretBay)->InitialComponentClass = nullptr;
    holder.GetBayById(TurretBay)->DestroyInstalledComponent();
    const Ref<ComponentBay> capacitor = holder.GetBayById(CapacitorBay);
    // Kept before the bay's design is overwritten, since the swap back below needs the class's own
    // capacitor.
    const Ref<ComponentClass> classCapacitor = capacitor->InitialComponentClass;
    ASSERT_TRUE(classCapacitor);
    capacitor->InitialComponentClass = engine->GetComponentClassById(CapacitorS2Id);
    // The bay now holds what the class designs but not what the scene designs. A writer that
    // compared the fit with the class alone would find no difference here and lose the player's
    // change.
    capacitor->InstallComponent(*classCapacitor);
    ASSERT_TRUE(holder.CalculateIsModded());
    const std::vector<std::uint8_t> section = written(&SaveGameWriter160::WriteModdedComponents);

    const int classId = wing->GetUnitClass()->UniqueID;
    DestroyImmediate(Ref<GameObject>(&wing->GetGameObject()));
    const Ref<Unit> loaded = SaveGameUtilities::CreateUnit(*engine, WingId, classId, HavenId);
    ASSERT_TRUE(loaded);
    SaveGameReader160 gameReader;
    BinaryReader reader(section);
    gameReader.ReadModdedComponents(reader, *engine);
    gameReader.InstallUnitComponents(*engine);
    const UnitComponentHolder& made = holderOf(*loaded);
    // The fit is the class's own capacitor, so the modified state below rests on the scene's
    // design, class 21, having come through the save.
    EXPECT_EQ(made.GetBayById(CapacitorBay)->GetInstalledComponentClass(), classCapacitor);
    EXPECT_FALSE(made.GetBayById(TurretBay)->GetInstalledComponentClass());
    EXPECT_TRUE(made.CalculateIsModded()) << "the capacitor is the player's choice, not the scene's";
}

TEST_F(ComponentRecordsTest, AScenesDesignIsWrittenForABayIdThatNoBayOfTheUnitBears) {
    // The scene designs a bigger capacitor and an empty turret: each design goes as an entry for bay -1 - id, beside
    // the bay's fit.
    UnitComponentHolder& holder = holderOf(*wing);
    const Ref<ComponentBay> capacitor = holder.GetBayById(CapacitorBay);
    const Ref<ComponentClass> classCapacitor = capacitor->InitialComponentClass;
    capacitor->InitialComponentClass = engine->GetComponentClassById(CapacitorS2Id);
    capacitor->InstallComponent(*capacitor->InitialComponentClass);
    holder.GetBayById(TurretBay)->InitialComponentClass = nullptr;
    holder.GetBayById(TurretBay)->DestroyInstalledComponent();
    // Builds a whole section for the wing from pairs of bay and class, with the count in front, to
    // serve both as expected bytes and as input.
    const auto entries = [](std::initializer_list<std::pair<int, int>> bays) {
        BinaryWriter section;
        section.WriteInt32(static_cast<int>(bays.size()));
        for (const auto& [bay, componentClass] : bays) {
            section.WriteInt32(WingId);
            section.WriteInt32(bay);
            section.WriteInt32(componentClass);
        }
        return section;
    };
    const std::vector<std::uint8_t> bytes = written(&SaveGameWriter160::WriteModdedComponents);
    // Bay 2 gives the design entry -1 - 2 = -3 and bay 4 gives -1 - 4 = -5, each just before the
    // entry for the bay's own fit. The turret's design is empty, so -1 is its class in both
    // entries.
    EXPECT_EQ(bytes,
              entries({{-3, CapacitorS2Id}, {CapacitorBay, CapacitorS2Id}, {-5, -1}, {TurretBay, -1}}).GetBytes());
    // The same by hand, little-endian: four entries, the first of them unit 100001, bay -3, class 21.
    static_assert(WingId == 100001 && CapacitorS2Id == 21);
    // Four bytes of count and twelve for the first entry make the 16 compared below.
    ASSERT_GE(bytes.size(), 16u);
    // The unit id 100001 is 0x186A1, so its bytes are a1, 86, 01, 0, and -3 is 0xFFFFFFFD, so its
    // bytes are fd, ff, ff, ff.
    EXPECT_EQ(std::vector(bytes.begin(), bytes.begin() + 16),
              (std::vector<std::uint8_t>{4, 0, 0, 0, 0xa1, 0x86, 0x01, 0, 0xfd, 0xff, 0xff, 0xff, 21, 0, 0, 0}));

    // Where bays of the unit and of its template bear -3 and -4, neither the capacitor's design nor that of the shield
    // bay that the scene removes is kept, and an entry for such a bay is its fit, never another bay's design.
    DestroyImmediate(Ref<GameObject>(&holder.GetBayById(ShieldBay)->GetGameObject()));
    const std::vector<Ref<ComponentBay>> templateBays =
        wing->GetUnitClass()->UnitPrefab->GetGameObject().GetComponent<UnitComponentHolder>()->FindComponentBays();
    // The template is shared by each unit made from the class, so its bay ids have to be put back.
    // The destructor does so on leaving the test, also when a failed ASSERT returns early.
    struct RestoredIds {
        std::vector<std::pair<Ref<ComponentBay>, int>> bays;
        ~RestoredIds() {
            for (const auto& [bay, id] : bays)
                bay->Id = id;
        }
    } restored;
    // Bay 1 takes -3, the id of the capacitor's design entry, and the engine's bay takes -4, that
    // of the shield bay, as -1 - 3 = -4.
    for (const auto [id, entryId] : {std::pair(1, -3), std::pair(EngineBay, -4)}) {
        const auto bay = std::ranges::find_if(templateBays, [id](const Ref<ComponentBay>& b) { return b->Id == id; });
        ASSERT_NE(bay, templateBays.end());
        // The bay is recorded before its id changes, so that the destructor has the old id to
        // restore.
        restored.bays.emplace_back(*bay, id);
        (*bay)->Id = entryId;
        // The ship's bay gets the same id as the template's, so the two still match and neither of
        // them shows up as a difference.
        holder.GetBayById(id)->Id = entryId;
    }
    // With -3 and -4 taken, the capacitor and the missing shield bay are written by their fit
    // alone. The turret's -5 is still free, so its design is kept. The shield bay, which the ship
    // no longer has, comes after the bays that it has.
    EXPECT_EQ(written(&SaveGameWriter160::WriteModdedComponents),
              entries({{CapacitorBay, CapacitorS2Id}, {-5, -1}, {TurretBay, -1}, {ShieldBay, -1}}).GetBytes());

    const int classId = wing->GetUnitClass()->UniqueID;
    DestroyImmediate(Ref<GameObject>(&wing->GetGameObject()));
    // The template still bears the changed ids, so the new ship has a bay -3 too.
    const Ref<Unit> loaded = SaveGameUtilities::CreateUnit(*engine, WingId, classId, HavenId);
    ASSERT_TRUE(loaded);
    SaveGameReader160 gameReader;
    // The same -3 that would mean the capacitor's design on an ordinary ship must here empty the
    // real bay -3.
    const BinaryWriter section = entries({{-3, -1}, {CapacitorBay, CapacitorS2Id}});
    BinaryReader reader(section.GetBytes());
    gameReader.ReadModdedComponents(reader, *engine);
    gameReader.InstallUnitComponents(*engine);
    const UnitComponentHolder& made = holderOf(*loaded);
    EXPECT_FALSE(made.GetBayById(-3)->GetInstalledComponentClass());
    // Had the entry for -3 been taken as a design, the capacitor bay would now be designed empty.
    // It keeps the class's own design, even though class 21 is fitted.
    EXPECT_EQ(made.GetBayById(CapacitorBay)->InitialComponentClass, classCapacitor);
}

} // namespace
} // namespace gatewake
