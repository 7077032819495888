/*
 * Writes unit and hangar records by hand in older save layouts, reads them with the reader of the
 * matching format and compares the resulting units with what was written. A unit record is a head,
 * a flag for the component part, that part if the flag is set, and a tail; a list of them starts
 * with its count. Since the fields carry no names or lengths, many checks look at values late in a
 * record to show that the reader stayed in step. Further tests run Pre160Fixer on loose asteroids
 * and crowded stations placed directly in the world. The derived fixtures add a hangar or a
 * station to the same universe.
 */
#include "game/savegame/legacy/OlderUnitRecordsWorld.h"

#include "game/combat/damage/DestructableUnit.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/economy/factories/CargoFactoryItem.h"
#include "game/economy/factories/UnitCargoFactory.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/engine/settings/UnitClasses.h"
#include "game/factions/Faction.h"
#include "game/savegame/SaveGameUtilities.h"
#include "game/savegame/legacy/Pre160Fixer.h"
#include "game/savegame/legacy/SaveGameReader145.h"
#include "game/savegame/legacy/SaveGameReader155.h"
#include "game/universe/components/bays/ComponentBay.h"
#include "game/universe/components/bays/UnitHangar.h"
#include "game/universe/components/bays/UnitHangarBay.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/holder/ComponentBase.h"
#include "game/universe/components/holder/ComponentClass.h"
#include "game/universe/components/power/CapacitorComponent.h"
#include "game/universe/components/power/ShieldComponent.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/worldgen/WorldPopulatorSettings.h"

#include <algorithm>
#include <functional>
#include <string>

namespace gatewake {
namespace {

/// Unit and hangar records of the formats before 1.5.5, written by hand from their layouts and read into the fleet
/// commander's universe.
class OldUnitRecordsTest : public OlderUnitRecordsWorld {
protected:
    // The expected error text in the first test contains this number, so both must change
    // together.
    static constexpr int UnknownBayId = 4711;

    /// The component-holder part after the bays, with a full capacitor and nothing else.
    static void writeComponentsAfterBays(BinaryWriter& writer) {
        // After the first number come six flags, each telling whether an optional part is present.
        // In the fuller records below, the first brings six shield values, the third a cargo list
        // and the fourth the factory entries. The closing number is written whatever the flags
        // say.
        writer.WriteFloat32(0);
        for (int flag = 0; flag < 6; ++flag)
            writer.WriteBool(false);
        writer.WriteFloat32(0);
    }

    /// A wing-class unit whose bays are written by `writeBays`.
    template <class WriteBays>
    BinaryWriter unitWithBays(int id, WriteBays writeBays) {
        // The result is a whole unit list with a count of 1, ready for a reader. `writeBays` must
        // write the bay count as well as the entries, because the two formats differ in what an
        // entry holds.
        BinaryWriter bytes;
        bytes.WriteInt32(1);
        writeUnitHead(bytes, id, wing->GetUnitClass()->UniqueID);
        // True announces the component part; records that write false here go straight on to the
        // tail.
        bytes.WriteBool(true);
        bytes.WriteInt32(-1);
        bytes.WriteString("Gull");
        bytes.WriteFloat32(1);
        bytes.WriteBool(false);
        writeBays(bytes);
        writeComponentsAfterBays(bytes);
        writeUnitTail(bytes);
        return bytes;
    }

    // A template, so that the readers of the different formats can be passed alike. The
    // SaveGameReader160 that `read` offers is ignored.
    template <class Reader>
    void readUnits(Reader& gameReader, const BinaryWriter& bytes) {
        read(bytes, [&](SaveGameReader160&, BinaryReader& reader) { gameReader.ReadAllUnits(reader, *engine); });
    }

    // Returns the first loaded class of the type that has a prefab, or null if there is none,
    // which callers have to check.
    Ref<UnitClass> classOfType(UnitType type) const {
        for (const Ref<UnitClass>& unitClass : GameController::GetInstance()->GetLoadedUnitClasses())
            if (unitClass && unitClass->UnitPrefab && unitClass->unitType == type)
                return unitClass;
        return nullptr;
    }

    SaveGameReader146 reader146;
    SaveGameReader145 reader145;
    SaveGameReader139 reader139;
};

// The record mixes ordinary values with ones the unit cannot take: too much health, too much
// charge, an unknown bay and an unknown cargo class. Each of these must be cut down or dropped
// without disturbing the fields after it.
TEST_F(OldUnitRecordsTest, AUnitComesBackWithAllItsStateFromOneRecord) {
    const UnitComponentHolder& wingHolder = holderOf(*wing);
    ASSERT_TRUE(wingHolder.Capacitor && wingHolder.shieldComponent && wingHolder.cargoBayComponent);
    const Ref<ComponentBay> capacitorBay = wingHolder.Capacitor->GetBay();
    const Ref<ComponentBay> shieldBay = wingHolder.shieldComponent->GetBay();
    ASSERT_TRUE(capacitorBay && shieldBay);
    Ref<ComponentBay> fitted;
    // The third bay must differ from the two above and have a component class to write, so the
    // first such bay is taken.
    for (const Ref<ComponentBay>& bay : wingHolder.GetBays())
        if (!fitted && bay != capacitorBay && bay != shieldBay && bay->InitialComponentClass)
            fitted = bay;
    ASSERT_TRUE(fitted);

    BinaryWriter bytes;
    bytes.WriteInt32(1);
    writeUnitHead(bytes, NewId, wing->GetUnitClass()->UniqueID);
    bytes.WriteBool(true);
    bytes.WriteInt32(-1);
    bytes.WriteString("Gull");
    bytes.WriteFloat32(99);
    bytes.WriteBool(false);
    // The capacitor, the shield and one more bay, fitted as the class has them; one bay that the class no longer has.
    bytes.WriteInt32(4);
    // An entry in this format is the bay's id, a flag for a fitted component and, if set, the
    // component class, its health and whether it is powered.
    for (const Ref<ComponentBay>& bay : {capacitorBay, shieldBay}) {
        bytes.WriteInt32(bay->Id);
        bytes.WriteBool(true);
        bytes.WriteInt32(bay->InitialComponentClass->UniqueId);
        bytes.WriteFloat32(1);
        bytes.WriteBool(true);
    }
    bytes.WriteInt32(fitted->Id);
    bytes.WriteBool(true);
    bytes.WriteInt32(fitted->InitialComponentClass->UniqueId);
    bytes.WriteFloat32(1e6f); // above the class's most
    bytes.WriteBool(false);
    // The entry is complete although its bay does not exist. The reader has to consume the class,
    // health and power flag all the same, or the capacitor's charge would be read from the wrong
    // place.
    bytes.WriteInt32(UnknownBayId);
    bytes.WriteBool(true);
    bytes.WriteInt32(fitted->InitialComponentClass->UniqueId);
    bytes.WriteFloat32(1);
    bytes.WriteBool(true);
    bytes.WriteFloat32(5000); // far more than the capacitor holds
    bytes.WriteBool(true);
    // The facings get the values 0 to 5, all different, so that two swapped facings would show.
    for (int facing = 0; facing < 6; ++facing)
        bytes.WriteFloat32(static_cast<float>(facing));
    bytes.WriteBool(false);
    bytes.WriteBool(true);
    // Two cargo entries of class id and quantity. The unknown class stands first, so the food
    // arrives only if reading goes on after the failed lookup.
    bytes.WriteInt32(2);
    bytes.WriteInt32(UnknownCargoClassId);
    bytes.WriteInt32(5);
    bytes.WriteInt32(FoodId);
    bytes.WriteInt32(4);
    bytes.WriteBool(false);
    bytes.WriteBool(true);
    bytes.WriteFloat32(0.25f);
    bytes.WriteBool(true);
    bytes.WriteFloat32(1.5f);
    writeUnitTail(bytes);
    {
        // The expected errors live in a block of their own that ends right after the read, so they
        // cover the read and not the checks below.
        const ExpectedError bayCount("Bay count on unit");
        const ExpectedError noBay("with id 4711. Cannot install component");
        const ExpectedError noClass("Cannot find cargo class ID: 9999");
        // The engine's bay is not in the file, so the unit has no engine to take the throttle.
        const ExpectedError noEngine("No engine component");
        readUnits(reader146, bytes);
    }

    const Ref<Unit> unit = engine->GetUnitByid(NewId);
    ASSERT_TRUE(unit);
    expectHeadAndTailAsWritten(*unit);
    UnitComponentHolder& holder = holderOf(*unit);
    EXPECT_EQ(holder.GetShipName(), "Gull");
    const Ref<ComponentBase> installed = holder.GetBayById(fitted->Id)->GetInstalledComponent();
    ASSERT_TRUE(installed);
    // Saved as 1e6, the health comes back as the class's maximum.
    EXPECT_EQ(installed->GetHealthPoints(), fitted->InitialComponentClass->MaxHealthPoints);
    EXPECT_FALSE(installed->GetUserPowered());
    // A bay that the file does not list stays as the unit was made: empty.
    for (const Ref<ComponentBay>& bay : holder.GetBays())
        if (bay->Id != fitted->Id && bay->Id != capacitorBay->Id && bay->Id != shieldBay->Id)
            EXPECT_FALSE(bay->GetInstalledComponent()) << bay->Id;
    ASSERT_TRUE(holder.Capacitor && holder.shieldComponent);
    EXPECT_TRUE(holder.Capacitor->IsFullyCharged());
    // Every facing as saved, the full ones too.
    for (int facing = 0; facing < 6; ++facing)
        EXPECT_EQ(holder.shieldComponent->GetShieldPoints(facing), static_cast<float>(facing)) << facing;
    // Only the second cargo entry counts; the 5 of the unknown class are not added to anything.
    EXPECT_EQ(holder.cargoBayComponent->GetCountOf(*engine->GetCargoClassById(FoodId)), 4);
    EXPECT_EQ(holder.GetConstructionProgress(), 1);
    EXPECT_TRUE(holder.IsUnderConstruction);
    EXPECT_EQ(holder.CargoCapacity, wingHolder.CargoCapacity) << "the class's capacity, whatever was saved";
}

TEST_F(OldUnitRecordsTest, AnAdvancedShipyardComesBackAsAShipyardAndADestroyedUnitIsNotKilledAgain) {
    const UnitClasses& classes = *GameController::GetInstance()->unitClasses;
    ASSERT_TRUE(classes.Shipyard && classes.AdvShipyard);
    SaveGameReader155 reader155;
    // The readers are called through functions of one signature, which lets a single loop cover
    // four formats. The text beside each names the format in a failure message.
    const std::vector<std::pair<std::string, std::function<void(BinaryReader&)>>> formats{
        {"1.3.9", [&](BinaryReader& reader) { reader139.ReadAllUnits(reader, *engine); }},
        {"1.4.5", [&](BinaryReader& reader) { reader145.ReadAllUnits(reader, *engine); }},
        {"1.4.6", [&](BinaryReader& reader) { reader146.ReadAllUnits(reader, *engine); }},
        {"1.5.5", [&](BinaryReader& reader) { reader155.ReadAllUnits(reader, *engine); }},
    };
    // Raised before each record, so the formats use NewId + 1 to NewId + 4. With a shared id, the
    // lookup could find the yard of an earlier round.
    int id = NewId;
    for (const auto& [format, readAllUnits] : formats) {
        BinaryWriter bytes;
        bytes.WriteInt32(1);
        writeUnitHead(bytes, ++id, classes.AdvShipyard->UniqueID, true, 0);
        bytes.WriteBool(false);
        writeUnitTail(bytes);
        read(bytes, [&](SaveGameReader160&, BinaryReader& reader) { readAllUnits(reader); });
        const Ref<Unit> yard = engine->GetUnitByid(id);
        ASSERT_TRUE(yard) << format;
        // The record names the advanced class, so the plain one here shows that the class was
        // replaced while reading.
        EXPECT_EQ(yard->GetUnitClass(), classes.Shipyard) << format;
        EXPECT_TRUE(yard->IsDestroyed()) << format;
    }
}

TEST_F(OldUnitRecordsTest, TheOldestFormatsStoreBaysInTheOrderOfTheirNames) {
    const UnitComponentHolder& wingHolder = holderOf(*wing);
    std::vector<Ref<ComponentBay>> byName = wingHolder.GetBays();
    // The sort has to give the order in which the reader takes the bays: by name, ignoring case.
    // Being stable, it leaves bays of equal names in the order the holder lists them.
    std::ranges::stable_sort(byName, {}, [](const Ref<ComponentBay>& bay) {
        std::string name = bay->GetGameObject().GetName();
        // `std::tolower` is undefined for negative values other than EOF, hence the unsigned char
        // parameter.
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        return name;
    });
    ASSERT_NE(byName, wingHolder.GetBays()) << "the test needs bays whose names are not in the bays' order";
    // Each fitted bay gets a health of its own place in the file, so that a bay read at another place shows.
    const BinaryWriter bytes = unitWithBays(NewId, [&](BinaryWriter& writer) {
        // Entries of this format carry no bay id, so the position in the list is the only link to
        // a bay. An empty bay takes up a single false flag.
        writer.WriteInt32(static_cast<int>(byName.size()));
        for (std::size_t place = 0; place < byName.size(); ++place) {
            const Ref<ComponentClass> fit = byName[place]->InitialComponentClass;
            writer.WriteBool(static_cast<bool>(fit));
            if (!fit)
                continue;
            writer.WriteInt32(fit->UniqueId);
            // Place 0 gets 0.5, place 1 gets 0.51 and place 12 gets 0.62. The check below repeats
            // the same expression.
            writer.WriteFloat32(0.5f + static_cast<float>(place) / 100);
            writer.WriteBool(true);
        }
    });
    readUnits(reader145, bytes);

    const UnitComponentHolder& holder = holderOf(*engine->GetUnitByid(NewId));
    for (std::size_t place = 0; place < byName.size(); ++place) {
        // The bay is looked up by id and not by position. If the reader had swapped places 1 and
        // 2, the bay of place 1 would show 0.52 where 0.51 is expected.
        const Ref<ComponentBase> installed = holder.GetBayById(byName[place]->Id)->GetInstalledComponent();
        if (!byName[place]->InitialComponentClass) {
            EXPECT_FALSE(installed);
            continue;
        }
        ASSERT_TRUE(installed) << byName[place]->GetGameObject().GetName();
        EXPECT_FLOAT_EQ(installed->GetHealthPoints(), 0.5f + static_cast<float>(place) / 100)
            << byName[place]->GetGameObject().GetName();
    }
}

// Without bay ids a changed list cannot be matched to the ship, so the older reader gives up with
// an exception, where the newer format only reports the difference and goes on.
TEST_F(OldUnitRecordsTest, ABayListOfTheOldestFormatsThatNoLongerFitsIsAReadError) {
    const int bays = static_cast<int>(holderOf(*wing).GetBays().size());
    const BinaryWriter tooFew = unitWithBays(NewId, [&](BinaryWriter& writer) {
        // The entries agree with the count and are all empty, so the one thing wrong is that the
        // count is one below the class's number of bays.
        writer.WriteInt32(bays - 1);
        for (int bay = 0; bay < bays - 1; ++bay)
            writer.WriteBool(false);
    });
    {
        const ExpectedError changed("Unable to load. Change in ship BayCount is not supported");
        BinaryReader reader(tooFew.GetBytes());
        EXPECT_THROW(reader145.ReadAllUnits(reader, *engine), BinaryReadError);
    }
    // Here the count is right and the first bay names a component class that does not exist. The
    // id differs from the one above, so a unit left over from the first failed read could not get
    // in the way.
    const BinaryWriter unknownClass = unitWithBays(NewId + 1, [&](BinaryWriter& writer) {
        writer.WriteInt32(bays);
        writer.WriteBool(true);
        writer.WriteInt32(424242);
        writer.WriteFloat32(1);
        writer.WriteBool(true);
        for (int bay = 1; bay < bays; ++bay)
            writer.WriteBool(false);
    });
    BinaryReader reader(unknownClass.GetBytes());
    EXPECT_THROW(reader145.ReadAllUnits(reader, *engine), BinaryReadError);
}

// The test rests on the ship that follows the shot: a reader that takes one flag too many or too
// few after the shot starts the ship's head at the wrong byte.
TEST_F(OldUnitRecordsTest, AShotsRecordEndsWithItsFlightExceptInTheOldestFormat) {
    const Ref<UnitClass> shot = classOfType(UnitType::Projectile);
    ASSERT_TRUE(shot);
    const auto shotThenShip = [&](int id, bool withFlight) {
        BinaryWriter bytes;
        bytes.WriteInt32(2);
        writeUnitHead(bytes, id, shot->UniqueID);
        bytes.WriteBool(false);
        writeUnitTail(bytes);
        // The flight part is written in its shortest form, a single false after the shot's tail.
        if (withFlight)
            bytes.WriteBool(false);
        writeUnitHead(bytes, id + 1, wing->GetUnitClass()->UniqueID);
        bytes.WriteBool(false);
        writeUnitTail(bytes);
        return bytes;
    };
    // The first round uses NewId and NewId + 1 with the 1.4.6 reader, the second NewId + 2 and
    // NewId + 3 with the 1.3.9 reader, so no id occurs twice.
    for (const auto& [id, withFlight] : {std::pair{NewId, true}, {NewId + 2, false}}) {
        if (withFlight)
            readUnits(reader146, shotThenShip(id, withFlight));
        else
            readUnits(reader139, shotThenShip(id, withFlight));
        const Ref<Unit> ship = engine->GetUnitByid(id + 1);
        ASSERT_TRUE(ship) << withFlight;
        // The name and the provision are what the shared head and tail helpers write. Seeing both
        // means that the ship was read from its proper start to its end.
        EXPECT_EQ(ship->UnitName, "Lost Gull");
        EXPECT_EQ(ship->RpProvision, 7);
    }
}

TEST_F(OldUnitRecordsTest, FactoryEntriesBeyondTheFactorysItemsAreReadAndDropped) {
    // A station that makes something, made as a save makes it.
    Ref<Unit> factory;
    // Takes the first loaded class whose prefab has a cargo factory. The unit made from it serves
    // to learn the class and its number of items; the record itself goes to NewId + 1.
    for (const Ref<UnitClass>& unitClass : GameController::GetInstance()->GetLoadedUnitClasses()) {
        if (!unitClass || !unitClass->UnitPrefab || !unitClass->UnitPrefab->GetComponent<UnitCargoFactory>())
            continue;
        factory = SaveGameUtilities::CreateUnit(*engine, NewId, unitClass->UniqueID, wing->GetSector()->UniqueId);
        break;
    }
    ASSERT_TRUE(factory);
    const Ref<UnitCargoFactory> cargoFactory = factory->GetComponent<UnitCargoFactory>();
    const int items = static_cast<int>(cargoFactory->GetItems().size());
    ASSERT_GE(items, 1);

    BinaryWriter bytes;
    bytes.WriteInt32(1);
    writeUnitHead(bytes, NewId + 1, factory->GetUnitClass()->UniqueID);
    bytes.WriteBool(true);
    bytes.WriteInt32(-1);
    bytes.WriteString("Works");
    bytes.WriteFloat32(1);
    bytes.WriteBool(false);
    bytes.WriteInt32(0); // no bays
    bytes.WriteFloat32(0);
    // The shield, the cargo and the part between them are absent, which leaves the fourth flag to
    // announce the factory entries.
    bytes.WriteBool(false);
    bytes.WriteBool(false);
    bytes.WriteBool(false);
    bytes.WriteBool(true); // one entry more than the factory has
    bytes.WriteInt32(items + 1);
    // Runs to `items` inclusive, which gives items + 1 entries. With 3 items the elapsed times are
    // 2, 3, 4 and 5.
    for (int i = 0; i <= items; ++i) {
        bytes.WriteInt32(1); // Producing
        bytes.WriteFloat32(2 + static_cast<float>(i));
        bytes.WriteFloat32(99); // no longer kept
    }
    bytes.WriteBool(false);
    bytes.WriteBool(false);
    bytes.WriteFloat32(0);
    writeUnitTail(bytes);
    {
        const ExpectedError changed("have been changed from prefab");
        // The record lists no bays, so the bay count error is expected only if the factory's class
        // has some.
        const ExpectedError bayCount("Bay count on unit", !holderOf(*factory).GetBays().empty());
        readUnits(reader146, bytes);
    }
    const Ref<Unit> read = engine->GetUnitByid(NewId + 1);
    ASSERT_TRUE(read);
    const std::vector<std::unique_ptr<CargoFactoryItem>>& readItems =
        read->GetComponent<UnitCargoFactory>()->GetItems();
    ASSERT_EQ(static_cast<int>(readItems.size()), items);
    EXPECT_EQ(readItems.back()->GetState(), CargoFactoryItemState::Producing);
    // The last item kept holds the last entry that fits: with 3 items that is 2 + 2 = 4, and the
    // entry with 5 is dropped.
    EXPECT_EQ(readItems.back()->GetProductionElapsed(), 2 + static_cast<float>(items - 1));
    EXPECT_EQ(read->GetDestructable()->GetTotalDamageReceived(), 8) << "the record stays in step";
}

TEST_F(OldUnitRecordsTest, LooseAsteroidsOfAnOlderGameBecomeClustersOfTheirKind) {
    const Ref<UnitClass> rock = classOfType(UnitType::Asteroid);
    const Ref<WorldPopulatorSettings> settings = engine->GetGameSettings().worldPopulatorSettings;
    ASSERT_TRUE(rock && settings);
    const Ref<Sector> drift = engine->GetSectorById(DriftId);
    ASSERT_TRUE(drift);
    // Cleared first, so that the asteroid type seen after the migration must have been set by it.
    drift->SetWorldGenerationSectorType(SectorType::Unspecified);
    const Ref<Unit> loose = SaveGameUtilities::CreateUnit(*engine, NewId, rock->UniqueID, DriftId);
    ASSERT_TRUE(loose);
    // The lookup by type can give null, which counts as 0. Clusters already in the sector are
    // counted so that only an increase passes.
    const std::size_t clustersBefore =
        drift->GetUnitsByType(UnitType::AsteroidCluster) ? drift->GetUnitsByType(UnitType::AsteroidCluster)->size() : 0;

    Pre160Fixer::CreateAsteroidClusters(*engine, *settings);

    EXPECT_EQ(drift->GetWorldGenerationSectorType(), SectorType::Asteroid);
    // The reference may have become empty or may still point to a unit marked for removal; both
    // count as gone.
    EXPECT_TRUE(!loose || loose->IsDoomed()) << "the loose asteroid is gone";
    ASSERT_TRUE(drift->GetUnitsByType(UnitType::AsteroidCluster));
    EXPECT_GT(drift->GetUnitsByType(UnitType::AsteroidCluster)->size(), clustersBefore);
}

/// The hangars of the oldest formats list their docked units without their bays.
class OldHangarRecordsTest : public OldUnitRecordsTest {
protected:
    // The base has to run first, since the carrier and the wing come from it. The wing is then
    // taken out of its bay, so that a bay found after reading can only come from the record.
    void SetUp() override {
        OldUnitRecordsTest::SetUp();
        hangar = holderOf(*carrier).HangarComponent;
        ASSERT_TRUE(hangar);
        holderOf(*wing).SetDockedInHangarBay(nullptr);
        ASSERT_FALSE(holderOf(*wing).GetDockedInHangarBay());
    }

    // The layout is the number of carriers, then the carrier's id, the number of docked units and
    // their ids. For the wing alone that gives 1, CarrierId, 1, WingId.
    BinaryWriter hangarOf(std::initializer_list<int> dockedIds) const {
        BinaryWriter bytes;
        bytes.WriteInt32(1);
        bytes.WriteInt32(CarrierId);
        bytes.WriteInt32(static_cast<int>(dockedIds.size()));
        for (const int id : dockedIds)
            bytes.WriteInt32(id);
        return bytes;
    }

    void readHangars(const BinaryWriter& bytes) {
        read(bytes, [&](SaveGameReader160&, BinaryReader& reader) { reader145.ReadHangars(reader, *engine); });
    }

    Ref<UnitHangar> hangar;
};

TEST_F(OldHangarRecordsTest, ADockedUnitTakesTheFreeBayThatFitsItMostTightly) {
    const UnitComponentHolder& wingHolder = holderOf(*wing);
    const ShipHullType hull = wingHolder.GetUnitClass()->HullType;
    // The expected bay is worked out before the read, because docking removes it from the free
    // ones. Among bays whose limit is at least the ship's hull type the lowest limit wins, and the
    // first listed wins a tie.
    Ref<UnitHangarBay> tightest;
    for (const Ref<UnitHangarBay>& bay : hangar->GetUnoccupiedBays())
        if (bay->MaxHullType >= hull && (!tightest || bay->MaxHullType < tightest->MaxHullType))
            tightest = bay;
    ASSERT_TRUE(tightest);

    readHangars(hangarOf({WingId}));
    EXPECT_EQ(wingHolder.GetDockedInHangarBay(), tightest);
}

TEST_F(OldHangarRecordsTest, AUnitThatFindsNoFreeBayIsPlacedBesideTheCarrier) {
    // Every bay taken by another ship first.
    const Ref<UnitClass> shipClass = wing->GetUnitClass();
    // One ship more than there are free bays: with 3 free, the fourth is left over. This counts on
    // the wing's class fitting into every free bay, or some would stay empty at the end.
    const std::size_t fillerCount = hangar->GetUnoccupiedBays().size() + 1;
    std::vector<int> fillers;
    fillers.reserve(fillerCount);
    for (std::size_t i = 0; i < fillerCount; ++i)
        fillers.push_back(SaveGameUtilities::CreateUnit(*engine, NewId + static_cast<int>(i), shipClass->UniqueID,
                                                        carrier->GetSector()->UniqueId)
                              ->UniqueId);
    // Written out here because `hangarOf` takes an initializer list, which cannot be made from a
    // vector filled at run time.
    BinaryWriter bytes;
    bytes.WriteInt32(1);
    bytes.WriteInt32(CarrierId);
    bytes.WriteInt32(static_cast<int>(fillers.size()));
    for (const int id : fillers)
        bytes.WriteInt32(id);
    readHangars(bytes);
    // Docked units are placed in the order of the record, so the last one is the ship without a
    // bay.
    const Ref<Unit> last = engine->GetUnitByid(fillers.back());
    EXPECT_FALSE(holderOf(*last).GetDockedInHangarBay());
    EXPECT_TRUE(hangar->GetUnoccupiedBays().empty());
    const double distance = (last->GetTransform().GetPosition() - carrier->GetTransform().GetPosition()).Length();
    EXPECT_LT(distance, 20000) << "beside the carrier";
}

TEST_F(OldHangarRecordsTest, AnUnknownOrSelfCarryingDockedUnitIsAReadError) {
    // The first id belongs to no unit; the second is the carrier listed as docked in itself.
    for (const int id : {424242, CarrierId}) {
        const BinaryWriter bytes = hangarOf({id});
        BinaryReader reader(bytes.GetBytes());
        EXPECT_THROW(reader145.ReadHangars(reader, *engine), BinaryReadError) << id;
    }
}

/// The stations of an older game, which may stand closer together than the current universe allows.
class OldStationsTest : public OldUnitRecordsTest {
protected:
    // Places a station or a turret in the sector and faction of the fixture's station, so that the
    // distance between them is what the tests vary. The position is set afterwards because
    // CreateUnit is given only the ids.
    Ref<Unit> addStation(int id, UnitClass& unitClass, const Vec3& position) {
        const Ref<Unit> unit =
            SaveGameUtilities::CreateUnit(*engine, id, unitClass.UniqueID, station->GetSector()->UniqueId);
        unit->SetFaction(station->GetFaction().Get());
        unit->GetTransform().SetPosition(position);
        return unit;
    }

    void SetUp() override {
        OldUnitRecordsTest::SetUp();
        station = engine->GetUnitByid(StationId);
        // The station must not be the player's, since the migration leaves those where they are,
        // as the last test shows.
        ASSERT_TRUE(station && station->GetFaction() && !station->IsOwnedByPlayer());
        turretClass = GameController::GetInstance()->unitClasses->LaserVTurret;
        ASSERT_TRUE(turretClass && turretClass->IsTurret());
    }

    Ref<Unit> station;
    Ref<UnitClass> turretClass;
};

TEST_F(OldStationsTest, ACrowdedStationMakesRoomAndTakesItsNearTurretsAlong) {
    const Vec3 at = station->GetTransform().GetPosition();
    // The second station stands 100 away along x. The turrets lie along z on opposite sides, at
    // 140 and 160, one on either side of the distance up to which a turret goes along.
    const Ref<Unit> crowding = addStation(NewId, *station->GetUnitClass(), at + Vec3(100, 0, 0));
    const Ref<Unit> nearTurret = addStation(NewId + 1, *turretClass, at + Vec3(0, 0, 140));
    const Ref<Unit> farTurret = addStation(NewId + 2, *turretClass, at + Vec3(0, 0, -160));
    const Vec3 crowdingAt = crowding->GetTransform().GetPosition();

    Pre160Fixer::FixStationDistance(*engine);

    // The station listed first makes room; the other then stands clear.
    const Vec3 offset = station->GetTransform().GetPosition() - at;
    EXPECT_GT(offset.Length(), 0);
    EXPECT_LT(offset.Length(), 2000);
    EXPECT_EQ(crowding->GetTransform().GetPosition(), crowdingAt);
    // At least 175 must lie between the two stations now, where it was 100 before.
    EXPECT_GT((station->GetTransform().GetPosition() - crowdingAt).Length(), 0.7 * 250);
    // The turret's own shift from its starting place, to be compared with the station's shift.
    const Vec3 followed = nearTurret->GetTransform().GetPosition() - (at + Vec3(0, 0, 140));
    EXPECT_GT(followed.Length(), 0) << "the turret 140 away follows";
    EXPECT_LT((followed - offset).Length(), (offset.Length() + 1)) << "by about the station's offset";
    EXPECT_EQ(farTurret->GetTransform().GetPosition(), at + Vec3(0, 0, -160)) << "the turret 160 away stays";
}

TEST_F(OldStationsTest, AStationByItsOwnTurretsOrOfThePlayerStays) {
    const Vec3 at = station->GetTransform().GetPosition();
    // A turret of the same faction does not crowd its station, even at 120. Both must keep exactly
    // their places.
    const Ref<Unit> turret = addStation(NewId, *turretClass, at + Vec3(0, 0, 120));
    Pre160Fixer::FixStationDistance(*engine);
    EXPECT_EQ(station->GetTransform().GetPosition(), at);
    EXPECT_EQ(turret->GetTransform().GetPosition(), at + Vec3(0, 0, 120));

    // The same spacing that makes the station move in the test before, so the player's ownership
    // is what keeps it in place here.
    const Ref<Unit> crowding = addStation(NewId + 1, *station->GetUnitClass(), at + Vec3(100, 0, 0));
    const Ref<Faction> playerFaction = engine->GetLocalFaction();
    ASSERT_TRUE(playerFaction);
    station->SetFaction(playerFaction.Get());
    crowding->SetFaction(playerFaction.Get());
    Pre160Fixer::FixStationDistance(*engine);
    EXPECT_EQ(station->GetTransform().GetPosition(), at);
    EXPECT_EQ(crowding->GetTransform().GetPosition(), at + Vec3(100, 0, 0));
}

} // namespace
} // namespace gatewake
