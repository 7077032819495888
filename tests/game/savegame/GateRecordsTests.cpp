/*
 * Checks the jump gate, hangar and trader sections of the 1.6.0 save format. Expected bytes are
 * put together by hand and looked for in what SaveGameWriter160 produces, and sections made by
 * hand are given to SaveGameReader160. The reader works on the world that the fixture has already
 * built, not on a new one, so the tests can see which values it applied and what it left alone
 * when it refused a record.
 */
#include "game/savegame/UnitRecordsWorld.h"

#include "game/savegame/SaveGameUtilities.h"
#include "game/universe/components/bays/UnitHangar.h"
#include "game/universe/components/bays/UnitHangarBay.h"
#include "game/universe/navigation/JumpGate.h"
#include "game/universe/sectors/Sector.h"

#include <optional>
#include <string>

namespace gatewake {
namespace {

// Remembers the bay in which the wing is docked at the start, which the hangar tests use both as
// expected data and as an occupied bay.
class GateRecordsTest : public UnitRecordsWorld {
protected:
    void SetUp() override {
        UnitRecordsWorld::SetUp();
        wingBay = holderOf(*wing).GetDockedInHangarBay();
        ASSERT_TRUE(wingBay);
    }

    // Writes what follows the gate's own id, which the caller writes first. For the target and the
    // sector, -1 stands for none.
    static void writeGateRecord(BinaryWriter& record, int targetId, bool unstable, double nextChange,
                                const Vec3& position, const Vec3& rotation, int sectorId) {
        record.WriteInt32(targetId);
        record.WriteBool(unstable);
        record.WriteFloat64(nextChange);
        writeVector(record, position);
        writeVector(record, rotation);
        record.WriteInt32(sectorId);
    }

    /// A hangar section of one hangar with one docked unit.
    static BinaryWriter dockingOf(int hangarId, int bayId, int unitId) {
        // The layout is the number of hangars, then for each its unit's id, the number of docked
        // units, and a pair of bay id and unit id for each of them.
        BinaryWriter section;
        section.WriteInt32(1);
        section.WriteInt32(hangarId);
        section.WriteInt32(1);
        section.WriteInt32(bayId);
        section.WriteInt32(unitId);
        return section;
    }

    void readHangars(const BinaryWriter& section) {
        read(section,
             [&](SaveGameReader160& gameReader, BinaryReader& reader) { gameReader.ReadHangars(reader, *engine); });
    }

    /// A bay of the carrier that holds no ship.
    Ref<UnitHangarBay> freeCarrierBay() const {
        // Gives null when the carrier is full, so a caller has to check the result.
        const Ref<UnitHangar> hangar = holderOf(*carrier).HangarComponent;
        return hangar->GetUnoccupiedBays().empty() ? nullptr : hangar->GetUnoccupiedBays().front();
    }

    Ref<UnitHangarBay> wingBay;
};

TEST_F(GateRecordsTest, AGateRecordHoldsItsTargetTimingAndManualArrivalInTheirOrder) {
    // This refers to the component in the running world, so the checks after the read see the new
    // values through the same name.
    const JumpGate& haven = *engine->GetUnitByid(HavenGateId)->GetJumpGateComponent();
    BinaryWriter expected;
    expected.WriteInt32(HavenGateId);
    writeGateRecord(expected, DriftGateId, haven.IsUnstable, haven.NextUnstableChgTargetTime,
                    haven.ManualTargetPosition, haven.ManualTargetRotation, -1);
    EXPECT_TRUE(contains(written(&SaveGameWriter160::WriteJumpGates), expected));

    // No target in the file keeps the one that the gate was made with.
    BinaryWriter section;
    section.WriteInt32(1);
    section.WriteInt32(HavenGateId);
    writeGateRecord(section, -1, true, 777.25, {1, 2, 3}, {0, 90, 0}, DriftId);
    read(section,
         [&](SaveGameReader160& gameReader, BinaryReader& reader) { gameReader.ReadJumpGates(reader, *engine); });
    EXPECT_EQ(haven.TargetGate, engine->GetUnitByid(DriftGateId)->GetJumpGateComponent());
    EXPECT_TRUE(haven.IsUnstable);
    EXPECT_DOUBLE_EQ(haven.NextUnstableChgTargetTime, 777.25);
    EXPECT_THAT(haven.ManualTargetPosition, IsNear(Vec3(1, 2, 3), 0.001));
    EXPECT_THAT(haven.ManualTargetRotation, IsNear(Vec3(0, 90, 0), 0.001));
    EXPECT_EQ(haven.GetManualTargetScene(), sectorNamed("Drift"));
    EXPECT_EQ(haven.GetActualTargetSector(), sectorNamed("Drift"));
}

// Two ways to be no gate: 999 is no unit at all, while the carrier is a unit without a gate
// component.
TEST_F(GateRecordsTest, AGateRecordForAUnitThatIsNoGateEndsTheLoad) {
    for (const int unitId : {999, CarrierId}) {
        BinaryWriter section;
        section.WriteInt32(1);
        section.WriteInt32(unitId);
        writeGateRecord(section, -1, false, 0, Vec3::Zero, Vec3::Zero, -1);
        BinaryReader reader(section.GetBytes());
        SaveGameReader160 gameReader;
        // Only the lookup of the missing unit also reports an error. The optional lets that be
        // expected for 999 alone, and it lives until the end of the round so that it covers the
        // read.
        std::optional<ExpectedError> missing;
        if (unitId == 999)
            missing.emplace("Unit ID 999 does not exist");
        EXPECT_THROW(gameReader.ReadJumpGates(reader, *engine), BinaryReadError) << unitId;
    }
}

TEST_F(GateRecordsTest, EveryHangarIsWrittenWithTheBaysOfItsDockedShipsAndTheShipsDockAgainThere) {
    BinaryWriter carried;
    carried.WriteInt32(CarrierId);
    carried.WriteInt32(1);
    carried.WriteInt32(wingBay->BayId);
    carried.WriteInt32(WingId);
    // A hangar with nothing docked still gets its record, with a count of 0.
    BinaryWriter empty;
    empty.WriteInt32(StationId);
    empty.WriteInt32(0);
    const std::vector<std::uint8_t> hangars = written(&SaveGameWriter160::WriteHangars);
    EXPECT_TRUE(contains(hangars, carried));
    EXPECT_TRUE(contains(hangars, empty));

    // The wing has to leave its bay first; otherwise the checks after the read would hold even if
    // the reader did nothing.
    holderOf(*wing).UndockIfDocked();
    ASSERT_FALSE(holderOf(*wing).IsDocked());
    readHangars(dockingOf(CarrierId, wingBay->BayId, WingId));
    EXPECT_EQ(holderOf(*wing).GetDockedInHangarBay(), wingBay);
    EXPECT_EQ(wingBay->GetDockedUnit(), wing->GetComponents());
}

TEST_F(GateRecordsTest, AHangarEntryThatCannotBeAppliedEndsTheLoadWithWhatIsWrong) {
    // A ship that exists but isn't docked, so that rows using 700 fail for the reason they name
    // and not for an unknown unit.
    const Ref<Unit> second = SaveGameUtilities::CreateUnit(*engine, 700, KestrelClassId, HavenId);
    const Ref<UnitHangarBay> free = freeCarrierBay();
    ASSERT_TRUE(free);
    const int stationBay =
        holderOf(*engine->GetUnitByid(StationId)).HangarComponent->GetUnoccupiedBays().front()->BayId;
    struct Case {
        const char* what;
        BinaryWriter section;
        std::string message;
    };
    // The ids in the messages are those of the fixture: 10 is the Haven gate, 100000 the carrier
    // and 100001 the wing. The last three rows have valid ids throughout and are refused for what
    // the docking would mean.
    Case cases[] = {
        {"an unknown hangar", dockingOf(999, 1, WingId), "EngineIO: Unknown hangar: 999"},
        {"a unit without a holder", dockingOf(HavenGateId, 1, WingId), "EngineIO: Hangar has not been initialised: 10"},
        {"a holder without a hangar", dockingOf(WingId, 1, 700), "EngineIO: Unknown hangar: 100001"},
        // The unit is looked for before the bay.
        {"an unknown docked unit", dockingOf(CarrierId, 999, 998), "EngineIO: Unknown docked unit. iD: 998"},
        {"an unknown bay", dockingOf(CarrierId, 999, 700), "EngineIO: Unknown bay iD: 999 of unit 100000"},
        {"a carrier in its own bay", dockingOf(CarrierId, free->BayId, CarrierId), "which it carries itself"},
        {"a ship in a bay that holds another", dockingOf(CarrierId, wingBay->BayId, 700), "which holds another"},
        {"a station in the carrier that it carries", dockingOf(CarrierId, free->BayId, StationId),
         "which it carries itself"},
    };
    for (Case& bad : cases) {
        // Docks the carrier in the station, so that docking the station in the carrier would close
        // a ring. This row stands last because it changes the world that the other rows rely on.
        if (std::string(bad.what).starts_with("a station"))
            readHangars(dockingOf(StationId, stationBay, CarrierId));
        BinaryReader reader(bad.section.GetBytes());
        SaveGameReader160 gameReader;
        // The catch is needed to look at the message, and ADD_FAILURE reports a section that was
        // wrongly accepted, which would otherwise pass unnoticed.
        try {
            gameReader.ReadHangars(reader, *engine);
            ADD_FAILURE() << bad.what << " was read";
        } catch (const BinaryReadError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(bad.message)) << bad.what;
        }
    }
    // None of the refused entries may have moved a ship: 700 is still free and the wing is still
    // in its first bay.
    EXPECT_FALSE(holderOf(*second).IsDocked());
    EXPECT_EQ(holderOf(*wing).GetDockedInHangarBay(), wingBay);
}

TEST_F(GateRecordsTest, TheTradersAreWrittenByTheirUnitsAndReadPast) {
    BinaryWriter expected;
    expected.WriteInt32(1);
    expected.WriteInt32(StationId);
    EXPECT_EQ(written(&SaveGameWriter160::WriteTraders), expected.GetBytes());
    // The reader uses up the section without adding to the engine's traders, so there is still one
    // and not two.
    read(expected,
         [&](SaveGameReader160& gameReader, BinaryReader& reader) { gameReader.ReadTraders(reader, *engine); });
    EXPECT_EQ(engine->Traders.size(), 1u);
}

} // namespace
} // namespace gatewake
