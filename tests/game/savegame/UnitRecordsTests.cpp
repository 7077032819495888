/*
 * Holds the unit section of the save format to its byte layout from both sides: records composed
 * by hand are looked for in what the writer puts out, and are fed to the reader, whose units are
 * then looked up by id in the engine. Most tests work on a single section in a running world. Two
 * go further: one reads a whole file that breaks off after its units, to see the references
 * between units resolved, and one saves and loads a real game through disk. Where loading needs
 * several steps, the units come first, and their components and references follow once they exist.
 */
#include "game/savegame/SavedFleetWorld.h"
#include "game/savegame/UnitRecordsWorld.h"

#include "game/combat/damage/DamageType.h"
#include "game/combat/projectiles/Projectile.h"
#include "game/combat/projectiles/ProjectileClass.h"
#include "game/economy/cargo/Cargo.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/economy/cargo/UnitCargoLoadoutAuto.h"
#include "game/economy/trade/UnitShipTrader.h"
#include "game/factions/Faction.h"
#include "game/savegame/SaveGameUtilities.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/UnitDebris.h"
#include "game/util/scene/AddUnitProjectileAmmo.h"
#include "platform/content/Resources.h"

#include <optional>

namespace gatewake {
namespace {

// Builds unit records piece by piece. After the common start come three optional parts in a fixed
// order: loose cargo, debris, ship dealer. Each opens with a bool, and a lone false stands for a
// part the unit lacks, so a plain ship ends in three false bytes. A shot's record goes on with a
// fourth flag and its flight data; other units have no such flag, and the next record follows at
// once.
class UnitRecordsTest : public UnitRecordsWorld {
protected:
    /// The fields of a unit record up to its faction and points, as the file holds them.
    static void writeUnitStart(BinaryWriter& record, int id, int unitClassId, int sectorId, const Vec3& position,
                               const Quat& rotation, int factionId, int rpProvision) {
        record.WriteInt32(id);
        record.WriteInt32(unitClassId);
        record.WriteInt32(sectorId);
        writeVector(record, position);
        writeRotation(record, rotation);
        // An owner is stored by id, with -1 for a unit that belongs to no faction.
        record.WriteInt32(factionId);
        record.WriteInt32(rpProvision);
    }

    // Writes the cargo part together with its leading true, so a caller must not write that flag
    // itself. A unit without cargo gets a single false instead of this call.
    static void writeCargoRecord(BinaryWriter& record, int cargoClassId, int quantity, bool expires, double expiry) {
        record.WriteBool(true);
        record.WriteInt32(cargoClassId);
        record.WriteInt32(quantity);
        record.WriteBool(expires);
        record.WriteFloat64(expiry);
    }

    // The section must begin with the int32 count of its records. The units join those already in
    // the running engine, so the tests give them ids of their own and fetch them by id afterwards.
    void readUnits(const BinaryWriter& section) {
        read(section,
             [&](SaveGameReader160& gameReader, BinaryReader& reader) { gameReader.ReadUnits(reader, *engine); });
    }
};

TEST_F(UnitRecordsTest, AUnitRecordHoldsItsClassPlaceOwnerPointsAndLooseCargoInTheirOrder) {
    // The writer is tried on a pod that the world already has, with each expected value taken from
    // the live unit. The section holds other units too, so the record is searched for in it and
    // not compared with the whole.
    const Ref<Unit> pod = engine->GetUnitByid(100002);
    ASSERT_TRUE(pod);
    const Ref<Cargo> cargo = pod->GetComponent<Cargo>();
    ASSERT_TRUE(cargo && cargo->GetCargoClass());
    BinaryWriter expected;
    writeUnitStart(expected, 100002, CargoPodClassId, HavenId, pod->GetTransform().GetPosition(),
                   pod->GetTransform().GetRotation(), pod->GetFaction() ? pod->GetFaction()->UniqueId : -1,
                   pod->RpProvision);
    writeCargoRecord(expected, cargo->GetCargoClass()->UniqueId, cargo->Quantity, cargo->Expires,
                     cargo->GetExpiryTime());
    // No debris and no ship dealer.
    expected.WriteBool(false);
    expected.WriteBool(false);
    EXPECT_TRUE(contains(written(&SaveGameWriter160::WriteUnits), expected));

    const Ref<Faction> union_ = engine->GetFactionByid(1);
    // The record takes the position of the transform as it is, not an offset within the sector, so
    // the sector's own position is added here.
    const Vec3 position = sectorNamed("Drift")->GetTransform().GetPosition() + Vec3(10, 20, 30);
    const Quat rotation = Quat::Euler(0, 90, 0);
    BinaryWriter section;
    section.WriteInt32(1);
    writeUnitStart(section, 600, CargoPodClassId, DriftId, position, rotation, 1, 35);
    // The expiry time is set although the cargo does not expire: the format stores both fields
    // regardless, and the time must survive even when the flag is false.
    writeCargoRecord(section, cargo->GetCargoClass()->UniqueId, 7, false, 4321.5);
    section.WriteBool(false);
    section.WriteBool(false);
    readUnits(section);

    const Ref<Unit> read = engine->GetUnitByid(600);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetUnitClass()->UniqueID, CargoPodClassId);
    EXPECT_EQ(read->GetSector(), sectorNamed("Drift"));
    EXPECT_THAT(read->GetTransform().GetPosition(), IsNear(position, 0.01));
    EXPECT_NEAR(Angle(read->GetTransform().GetRotation(), rotation), 0, 0.01);
    EXPECT_EQ(read->GetFaction(), union_);
    EXPECT_EQ(read->RpProvision, 35);
    const Ref<Cargo> readCargo = read->GetComponent<Cargo>();
    EXPECT_EQ(readCargo->GetCargoClass(), cargo->GetCargoClass());
    EXPECT_EQ(readCargo->Quantity, 7);
    EXPECT_FALSE(readCargo->Expires);
    EXPECT_DOUBLE_EQ(readCargo->GetExpiryTime(), 4321.5);
}

TEST_F(UnitRecordsTest, AWreckKeepsItsScrapAndAStationItsOwnShipDealerThroughTheWriterAndTheReader) {
    constexpr int WreckClassId = 300;
    constexpr int StationClassId = 103;
    BinaryWriter wreck;
    writeUnitStart(wreck, 601, WreckClassId, HavenId, sectorNamed("Haven")->GetTransform().GetPosition(),
                   Quat::Identity, -1, 0);
    // No cargo, then debris: 9 scrap that does not expire, its expiry time, the class of the ship
    // it was, and last the false for no dealer.
    wreck.WriteBool(false);
    wreck.WriteBool(true);
    wreck.WriteInt32(9);
    wreck.WriteBool(false);
    wreck.WriteFloat64(1234.5);
    wreck.WriteInt32(KestrelClassId);
    wreck.WriteBool(false);
    BinaryWriter station;
    writeUnitStart(station, 602, StationClassId, HavenId, sectorNamed("Haven")->GetTransform().GetPosition(),
                   Quat::Identity, 1, 0);
    station.WriteBool(false);
    station.WriteBool(false);
    // The dealer's part is a count and then, for each item, a sell multiplier and a class id. The
    // second item's -1 means no class.
    station.WriteBool(true);
    station.WriteInt32(2);
    station.WriteFloat32(1.25f);
    station.WriteInt32(KestrelClassId);
    station.WriteFloat32(0.5f);
    station.WriteInt32(-1);
    BinaryWriter section;
    // The count has to match the records joined behind it. They carry no length of their own, so
    // one byte too many or too few in the wreck would shift every field of the station.
    section.WriteInt32(2);
    section.WriteBytes(wreck.GetBytes().data(), wreck.GetBytes().size());
    section.WriteBytes(station.GetBytes().data(), station.GetBytes().size());
    readUnits(section);

    const Ref<UnitDebris> debris = engine->GetUnitByid(601)->GetComponent<UnitDebris>();
    EXPECT_EQ(debris->ScrapQuantity, 9);
    EXPECT_FALSE(debris->Expires);
    EXPECT_DOUBLE_EQ(debris->GetExpiryTime(), 1234.5);
    EXPECT_EQ(debris->RelatedUnitClass, engine->GetUnitClassById(KestrelClassId));
    const Ref<Unit> dealer = engine->GetUnitByid(602);
    const Ref<UnitShipTrader> shipTrader = dealer->GetShipTrader();
    ASSERT_TRUE(shipTrader);
    // The dealer must be a component of the station's own object, not of another one that the
    // station merely refers to.
    EXPECT_EQ(&shipTrader->GetGameObject(), &dealer->GetGameObject());
    ASSERT_EQ(shipTrader->ShipTradeItems.size(), 2u);
    EXPECT_FLOAT_EQ(shipTrader->ShipTradeItems[0].SellMultiplier, 1.25f);
    EXPECT_EQ(shipTrader->ShipTradeItems[0].unitClass, engine->GetUnitClassById(KestrelClassId));
    // An item without a class is kept with a null class and not dropped. Otherwise the count would
    // fall from 2 to 1 and the station would not be written back byte for byte.
    EXPECT_FALSE(shipTrader->ShipTradeItems[1].unitClass);

    // Written back as they were read.
    const std::vector<std::uint8_t> units = written(&SaveGameWriter160::WriteUnits);
    EXPECT_TRUE(contains(units, wreck));
    EXPECT_TRUE(contains(units, station));
}

// Each case spoils one thing in a record that is otherwise laid out in full, so the exception
// cannot be put down to bytes running out.
TEST_F(UnitRecordsTest, ARecordThatTheUnitsClassCannotTakeEndsTheLoad) {
    struct Case {
        const char* what;
        int unitClassId;
        bool cargo;
        bool debris;
        // The error the load is expected to report, or null where the case expects the exception
        // alone.
        const char* error;
    };
    const Case cases[] = {
        {"an unknown class", 9999, false, false, "EngineIO: Unknown unitclass UniqueID: \"9999\""},
        {"cargo for a ship", KestrelClassId, true, false, nullptr},
        {"debris for a ship", KestrelClassId, false, true, "Cannot load unit debris component."},
    };
    int id = 610;
    for (const Case& bad : cases) {
        BinaryWriter section;
        section.WriteInt32(1);
        writeUnitStart(section, ++id, bad.unitClassId, HavenId, Vec3::Zero, Quat::Identity, -1, 0);
        if (bad.cargo)
            writeCargoRecord(section, -1, 1, true, 0);
        else
            section.WriteBool(false);
        section.WriteBool(bad.debris);
        if (bad.debris) {
            section.WriteInt32(1);
            section.WriteBool(true);
            section.WriteFloat64(0);
            section.WriteInt32(-1);
        }
        section.WriteBool(false);
        // Optional, because only some cases expect a reported error. It is filled before the read
        // and lives to the end of the pass, so it spans the whole load.
        std::optional<ExpectedError> error;
        if (bad.error)
            error.emplace(bad.error);
        BinaryReader reader(section.GetBytes());
        // A new reader for each case, so that nothing a failed load leaves in it reaches the next.
        SaveGameReader160 gameReader;
        EXPECT_THROW(gameReader.ReadUnits(reader, *engine), BinaryReadError) << bad.what;
    }
}

TEST_F(UnitRecordsTest, NamedUnitsAreThoseWithANameAndAMissingOneIsReportedBeforeTheNextIsRead) {
    carrier->UnitName = "Flagship";
    BinaryWriter expected;
    expected.WriteInt32(1);
    expected.WriteInt32(CarrierId);
    expected.WriteString("Flagship");
    // The whole section is compared, not searched: the count of 1 shows that units without a name
    // are left out.
    EXPECT_EQ(written(&SaveGameWriter160::WriteNamedUnits), expected.GetBytes());

    BinaryWriter section;
    section.WriteInt32(2);
    // No unit has the id 999. The reader must still take "Ghost" from the stream before going on,
    // or the bytes of that name would be read as the next id and the wingman would never get his.
    section.WriteInt32(999);
    section.WriteString("Ghost");
    section.WriteInt32(WingId);
    section.WriteString("Wingman");
    const ExpectedError missing("SaveGameReader: Cannot find unit ID: 999");
    read(section,
         [&](SaveGameReader160& gameReader, BinaryReader& reader) { gameReader.ReadNamedUnits(reader, *engine); });
    EXPECT_EQ(wing->UnitName, "Wingman");
}

// Neither what the template's automatic loadout adds nor the first load of ammunition for its launchers comes again
// on top: a ship saved with an empty hold is loaded with one, however often the game is saved and loaded.
TEST_F(UnitRecordsTest, AUnitLoadedWithAnAutomaticLoadoutAndLaunchersKeepsTheCargoItWasSavedWith) {
    const Ref<UnitClass> merlin = engine->GetUnitClassById(MerlinClassId);
    // The loadout goes onto the template itself, so a unit made from it starts with a copy. If it
    // ran after the load, 5 food would turn up in the hold.
    const Ref<UnitCargoLoadoutAuto> loadout = merlin->UnitPrefab->GetGameObject().AddComponent<UnitCargoLoadoutAuto>();
    loadout->Items.push_back({engine->GetCargoClassById(FoodId), 5});
    BinaryWriter section;
    section.WriteInt32(1);
    writeUnitStart(section, 620, MerlinClassId, HavenId, Vec3::Zero, Quat::Identity, -1, 0);
    // No cargo, debris or dealer.
    for (int part = 0; part < 3; ++part)
        section.WriteBool(false);
    // Its bays are filled as its template has them, the missile rack and the decoys among them.
    read(section, [&](SaveGameReader160& gameReader, BinaryReader& reader) {
        gameReader.ReadUnits(reader, *engine);
        // Has to follow ReadUnits, since it works on the units that are there by then.
        gameReader.InstallUnitComponents(*engine);
    });
    // Gives anything that fills the hold at start-up, or a frame later, the time to do so before
    // the hold is checked.
    RunFrames(3);
    const Ref<Unit> loaded = engine->GetUnitByid(620);
    // Without this the empty hold would prove nothing, as it might only mean that the components
    // had not started yet.
    ASSERT_TRUE(loaded->GetComponents()->HasInit());
    EXPECT_FALSE(loaded->GetCargoBayComponent()->HasCargo());
    // Both fillers must be gone from the unit, not just idle, so that neither can add cargo later.
    EXPECT_FALSE(loaded->GetComponent<UnitCargoLoadoutAuto>());
    EXPECT_FALSE(loaded->GetComponent<AddUnitProjectileAmmo>());
}

TEST_F(UnitRecordsTest, EveryUnitTemplateIsMadeAgainByAClassOfItsOwn) {
    for (const Ref<UnitClass>& unitClass : Resources::LoadAll<UnitClass>("Prefabs/WorldData/UnitClasses")) {
        SCOPED_TRACE(unitClass->GetObjectName());
        ASSERT_TRUE(unitClass->UnitPrefab);
        // A record names only the class id, so class and template must point at each other. Two
        // classes sharing one template would fail here, as the template can name only one of them.
        EXPECT_EQ(unitClass->UnitPrefab->GetUnitClass(), unitClass);
    }
    // A loaded shot flies on as the one that was fired: the same template, and so the same speed, range and blast.
    int id = 700;
    for (const Ref<ProjectileClass>& shotClass :
         Resources::LoadAll<ProjectileClass>("Prefabs/WorldData/ProjectileClasses")) {
        SCOPED_TRACE(shotClass->GetObjectName());
        const Ref<Unit> fired = shotClass->ProjectilePrefab->GetComponent<Unit>();
        // Made from the class id alone, which is all a record has to go by. If two kinds of shot
        // shared a unit class, one of them would come back as the other and fail the comparison
        // below.
        const Ref<Unit> loaded = SaveGameUtilities::CreateUnit(*engine, ++id, fired->GetUnitClass()->UniqueID, HavenId);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->GetComponent<Projectile>()->projectileClass, shotClass);
    }
}

TEST_F(UnitRecordsTest, ShotsAreWrittenOnlyWhileTheyFlyInTheActiveSectorAndUnitsOnlyWhenTheirClassCanMakeThem) {
    const Ref<Unit> shotTemplate = Resources::Load<Unit>("Prefabs/WorldData/Projectiles/AutocannonShellM");
    ASSERT_TRUE(shotTemplate);
    UnitClass& shotClass = *shotTemplate->GetUnitClass();
    // Makes one shot in the given sector, tells whether the writer included it, and clears up so
    // that the calls do not affect each other.
    const auto writesShot = [&](bool classHasTemplate, const char* sectorName) {
        shotClass.UnitPrefab = classHasTemplate ? shotTemplate : nullptr;
        const Ref<Unit> shot =
            Unit::InstantiateInSector(shotTemplate->GetGameObject(), *sectorNamed(sectorName), Vec3::Zero);
        shot->Init();
        // Id and class id are the first eight bytes of a record. Searching for the pair makes a
        // chance match elsewhere in the section less likely than the id alone would.
        BinaryWriter id;
        id.WriteInt32(shot->UniqueId);
        id.WriteInt32(shotClass.UniqueID);
        const bool isWritten = contains(written(&SaveGameWriter160::WriteUnits), id);
        // The class is a shared asset, so its template is put back before anything else can meet
        // it without one.
        shotClass.UnitPrefab = shotTemplate;
        Destroy(Ref<GameObject>(&shot->GetGameObject()));
        // Lets the destruction take effect, so the shot is gone before the next one is made.
        RunFrames(1);
        return isWritten;
    };
    // Haven is the active sector and Drift is not; the two calls differ in nothing else.
    EXPECT_TRUE(writesShot(true, "Haven"));
    EXPECT_FALSE(writesShot(true, "Drift"));
    // As a unit placed by hand of a class that has no template.
    EXPECT_FALSE(writesShot(false, "Haven"));
}

TEST_F(UnitRecordsTest, AShotFindsItsShooterOnceEveryUnitIsReadAndEndsWithoutAPoolToGoBackTo) {
    const Ref<Unit> shotTemplate = Resources::Load<Unit>("Prefabs/WorldData/Projectiles/AutocannonShellM");
    const Vec3 haven = sectorNamed("Haven")->GetTransform().GetPosition();
    // A file that ends after its units: what they refer to is resolved once the units are read, before the rest
    // fails to read.
    BinaryWriter file;
    SaveGameUtilities::WriteHeader(file, *engine, 1, false);
    file.WriteFloat64(engine->ScenarioElapsedTime);
    // Five sections stand between the elapsed time and the units; a count of 0 leaves each one
    // empty.
    for (int emptySection = 0; emptySection < 5; ++emptySection)
        file.WriteInt32(0);
    file.WriteInt32(2);
    BinaryWriter shotRecord;
    // The shot comes before its shooter, 651, so the shooter does not exist yet when this record
    // is read. Only a step after the last unit can connect them.
    writeUnitStart(shotRecord, 650, shotTemplate->GetUnitClass()->UniqueID, HavenId, haven, Quat::Identity, 1, 0);
    for (int part = 0; part < 3; ++part)
        shotRecord.WriteBool(false);
    // The flag for flight data, followed by source, target, fire time, remaining movement, damage,
    // mining damage and shield damage type.
    shotRecord.WriteBool(true);
    shotRecord.WriteInt32(651);
    shotRecord.WriteInt32(CarrierId);
    shotRecord.WriteFloat64(12.5);
    shotRecord.WriteFloat32(300);
    shotRecord.WriteFloat32(40);
    shotRecord.WriteFloat32(10);
    shotRecord.WriteInt32(static_cast<int>(ShieldDamageType::Spread));
    file.WriteBytes(shotRecord.GetBytes().data(), shotRecord.GetBytes().size());
    writeUnitStart(file, 651, KestrelClassId, HavenId, haven + Vec3(0, 0, 50), Quat::Identity, 1, 0);
    for (int part = 0; part < 3; ++part)
        file.WriteBool(false);
    BinaryReader reader(file.GetBytes());
    SaveGameReader160 gameReader;
    // The exception is expected, as the file has nothing after its units. The checks below then
    // show what had been done by that point.
    EXPECT_THROW(gameReader.Read(reader, *engine), BinaryReadError);

    const Ref<Projectile> shot = engine->GetUnitByid(650)->GetComponent<Projectile>();
    EXPECT_EQ(shot->GetSourceUnit(), engine->GetUnitByid(651));
    EXPECT_EQ(shot->GetTarget(), carrier);
    EXPECT_DOUBLE_EQ(shot->GetFireTime(), 12.5);
    EXPECT_FLOAT_EQ(shot->GetRemainingMovement(), 300);
    EXPECT_FLOAT_EQ(shot->GetDamage().Damage, 40);
    EXPECT_FLOAT_EQ(shot->GetDamage().MiningDamage, 10);
    EXPECT_EQ(shot->GetDamage().shieldDamageType, ShieldDamageType::Spread);
    EXPECT_EQ(shot->projectileClass, shotTemplate->GetComponent<Projectile>()->projectileClass);
    // The same bytes come out again, so the resolved source and target are written as the ids they
    // were read from. This has to be checked before the shot is ended.
    EXPECT_TRUE(contains(written(&SaveGameWriter160::WriteUnits), shotRecord));
    // The pool never made it: it is destroyed rather than kept switched off for good.
    shot->FinalizeProjectile(false);
    RunFrames(1);
    // A reference to a destroyed object tests false; a shot that was merely switched off would
    // still test true.
    EXPECT_FALSE(shot);
}

using SavedShot = SavedFleet;

TEST_F(SavedShot, AMissileInFlightInThePlayersSectorComesBackFromItsOwnTemplateAndHomesOnItsTarget) {
    constexpr int CarrierId = 100000;
    constexpr int StationId = 11;
    const ExpectedError badMarker("The unit index 5 is invalid for this game type");
    // A fatal failure inside a helper only leaves the helper. This wrapper ends the test as well,
    // so nothing below runs on a world that did not start.
    ASSERT_NO_FATAL_FAILURE(startAndInitialise(startOf("Fleet")));
    const Ref<Unit> carrier = engine->GetUnitByid(CarrierId);
    const Ref<Unit> station = engine->GetUnitByid(StationId);
    // The carrier has to be in the active sector, because the shot is placed in the carrier's
    // sector and shots elsewhere are not written.
    ASSERT_TRUE(carrier && station && carrier->GetSector() == engine->GetActiveSector());
    const Ref<Unit> missileTemplate = Resources::Load<Unit>("Prefabs/WorldData/Projectiles/MissileM");
    const Vec3 start = station->GetTransform().GetPosition() + Vec3(0, 0, 600);
    const Ref<Unit> fired = Unit::InstantiateInSector(missileTemplate->GetGameObject(), *carrier->GetSector(), start);
    fired->Init();
    const Ref<Projectile> shot = fired->GetComponent<Projectile>();
    shot->SetSourceUnit(carrier.Get());
    shot->SetTarget(station.Get());
    shot->SetFireTime(engine->ScenarioElapsedTime);
    // Far more than the 600 to the station, so the missile does not run out of range on its way.
    shot->SetRemainingMovement(5000);
    // Kept as a number because loading replaces the world and the engine. The units fetched so far
    // belong to the old game, so those of the new one are looked up by id.
    const int shotId = fired->UniqueId;

    ASSERT_NO_FATAL_FAILURE(saveAndLoad());

    const Ref<Unit> loaded = engine->GetUnitByid(shotId);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetUnitClass(), missileTemplate->GetUnitClass());
    const Ref<Projectile> flying = loaded->GetComponent<Projectile>();
    EXPECT_EQ(flying->projectileClass, missileTemplate->GetComponent<Projectile>()->projectileClass);
    EXPECT_EQ(flying->GetSourceUnit(), engine->GetUnitByid(CarrierId));
    // Fatal, unlike the checks around it, because the distance below is measured through the
    // target.
    ASSERT_EQ(flying->GetTarget(), engine->GetUnitByid(StationId));
    // Reads both positions anew at each call, so it gives the distance at that moment.
    const auto toTarget = [&] {
        return Distance(loaded->GetTransform().GetPosition(), flying->GetTarget()->GetTransform().GetPosition());
    };
    const double before = toTarget();
    RunFrames(120);
    // The missile was saved 600 from the station. If it still stands there after the load, it must
    // be closer than 550 after 120 frames, which a shot that hangs still or flies off would not
    // be.
    EXPECT_LT(toTarget(), before - 50) << "the missile flies on towards its target";
}

} // namespace
} // namespace gatewake
