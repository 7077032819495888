/*
 * Checks the sections of the current save format that hold a unit's changing state: charge, power
 * switches, component health, shields, cargo, hull, motion, throttle and cloak. The tests set a
 * state on a live unit and look for hand-built bytes in what SaveGameWriter160 writes, or feed
 * hand-built bytes to SaveGameReader160 and look at the unit afterwards. The sections open with an
 * int32 count of their entries, and the entries open with a unit ID. Both directions work on the
 * same running world, so a test that does both moves the state away from the expected values
 * before it reads.
 */
#include "game/savegame/UnitRecordsWorld.h"

#include "game/combat/active/ActiveUnit.h"
#include "game/combat/active/ActiveUnitShip.h"
#include "game/combat/damage/DestructableUnit.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/savegame/SaveGameUtilities.h"
#include "game/universe/components/bays/ComponentBay.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/drives/CloakComponent.h"
#include "game/universe/components/drives/UnitEngineComponent.h"
#include "game/universe/components/holder/ComponentBase.h"
#include "game/universe/components/power/CapacitorComponent.h"
#include "game/universe/components/power/ShieldComponent.h"
#include "platform/physics/Rigidbody.h"

namespace gatewake {
namespace {

class UnitStateRecordsTest : public UnitRecordsWorld {
protected:
    // Bay IDs on the wing's ship. They are not in the order of the bays: the template lists 5
    // ahead of 4, which the test of the damaged components' order relies on.
    static constexpr int ShieldBay = 3;
    static constexpr int TurretBay = 4;
    static constexpr int EngineBay = 5;

    void SetUp() override {
        UnitRecordsWorld::SetUp();
        // The wing is docked and stands still, so that nothing but the test changes its state.
        holder = wing->GetComponents();
    }

    // Takes one section method of the reader as a member pointer and runs it on the running
    // engine. The bytes must be a whole section with its leading count, since `read` also fails
    // when some are left over.
    template <class ReadSection>
    void readSection(const BinaryWriter& section, ReadSection readOne) {
        read(section,
             [&](SaveGameReader160& gameReader, BinaryReader& reader) { (gameReader.*readOne)(reader, *engine); });
    }

    // Checks neither the bay nor its component for null, so it suits just the bays that the wing
    // has and that have something installed.
    ComponentBase& componentIn(int bayId) const { return *holder->GetBayById(bayId)->GetInstalledComponent(); }

    Ref<UnitComponentHolder> holder;
};

TEST_F(UnitStateRecordsTest, ChargeSwitchAndComponentHealthAreWrittenAwayFromRestAndReadBack) {
    holder->Capacitor->SetChargeNormalized(0.5f);
    componentIn(TurretBay).SetUserPowered(false);
    componentIn(ShieldBay).SetHealthNormalized(0.25f);
    // An entry without the section's count. `contains` finds it anywhere in the section, so
    // entries of other units before or after it do not matter.
    BinaryWriter charge;
    charge.WriteInt32(WingId);
    charge.WriteFloat32(0.5f);
    BinaryWriter switchedOff;
    switchedOff.WriteInt32(WingId);
    switchedOff.WriteInt32(TurretBay);
    // Grouped by unit: the unit, how many of its components are damaged, then a bay and a health
    // for each of them.
    BinaryWriter damaged;
    damaged.WriteInt32(WingId);
    damaged.WriteInt32(1);
    damaged.WriteInt32(ShieldBay);
    damaged.WriteFloat32(0.25f);
    EXPECT_TRUE(contains(written(&SaveGameWriter160::WriteUnitCapactorCharges), charge));
    EXPECT_TRUE(contains(written(&SaveGameWriter160::WritePoweredDownComponents), switchedOff));
    EXPECT_TRUE(contains(written(&SaveGameWriter160::WriteDamagedComponents), damaged));

    // Back to rest before the read. Otherwise the expectations at the end would hold even if the
    // readers did nothing.
    holder->Capacitor->SetChargeNormalized(1);
    componentIn(TurretBay).SetUserPowered(true);
    componentIn(ShieldBay).RestoreHealth();
    // Puts a count of one unit before an entry. The damaged section becomes 1, 100001, 1, 3, 0.25,
    // where the first 1 counts units and the second counts components.
    const auto section = [](const BinaryWriter& entry) {
        BinaryWriter whole;
        whole.WriteInt32(1);
        whole.WriteBytes(entry.GetBytes().data(), entry.GetBytes().size());
        return whole;
    };
    readSection(section(charge), &SaveGameReader160::ReadUnitCapacitorCharges);
    readSection(section(switchedOff), &SaveGameReader160::ReadPoweredDownComponents);
    readSection(section(damaged), &SaveGameReader160::ReadDamagedComponents);
    EXPECT_FLOAT_EQ(holder->Capacitor->GetChargeNormalized(), 0.5f);
    EXPECT_FALSE(componentIn(TurretBay).GetUserPowered());
    EXPECT_FLOAT_EQ(componentIn(ShieldBay).GetHealthNormalized(), 0.25f);
}

TEST_F(UnitStateRecordsTest, DamagedComponentsAreWrittenInTheOrderOfTheBaysNotOfTheirRecharging) {
    // The turret recharges before the engine, but the ship's template lists the engine's bay first: a load fits the
    // components bay by bay, so only the bays' order gives a game that saves as the same bytes once loaded.
    componentIn(TurretBay).SetHealthNormalized(0.5f);
    componentIn(EngineBay).SetHealthNormalized(0.75f);
    // One run of 24 bytes, bay 5 with 0.75 and then bay 4 with 0.5. The search matches it as a
    // whole, so the two components in the other order would not be found.
    BinaryWriter damaged;
    damaged.WriteInt32(WingId);
    damaged.WriteInt32(2);
    damaged.WriteInt32(EngineBay);
    damaged.WriteFloat32(0.75f);
    damaged.WriteInt32(TurretBay);
    damaged.WriteFloat32(0.5f);
    EXPECT_TRUE(contains(written(&SaveGameWriter160::WriteDamagedComponents), damaged));
}

TEST_F(UnitStateRecordsTest, ABayThatTheUnitNoLongerHasIsReportedAndTheNextEntryIsApplied) {
    BinaryWriter section;
    section.WriteInt32(2);
    section.WriteInt32(WingId);
    section.WriteInt32(99);
    section.WriteInt32(WingId);
    section.WriteInt32(TurretBay);
    // Declared ahead of the read because the report is made during it.
    const ExpectedError missing("Cannot find bay ID:99 on unit ID 100001");
    readSection(section, &SaveGameReader160::ReadPoweredDownComponents);
    // The turret's entry comes after the one for bay 99, so this also shows that the bad entry was
    // consumed at its full length.
    EXPECT_FALSE(componentIn(TurretBay).GetUserPowered());
}

TEST_F(UnitStateRecordsTest, OnlyTheDamagedShieldFacingsAreWrittenEachByItsIndex) {
    ShieldComponent& shield = *holder->shieldComponent;
    // Fills all the facings first, so that facing 3 is the one damaged facing and the count below
    // is 1.
    shield.RechargeFull();
    shield.SetNormalizedShieldPoints(3, 0.4f);
    BinaryWriter entry;
    entry.WriteInt32(WingId);
    // The count of facings and the index of a facing take a single byte, unlike the int32 counts
    // and IDs around them.
    entry.WriteByte(1);
    entry.WriteByte(3);
    // Asks the shield for the value instead of repeating 0.4, because the bytes are compared
    // exactly and a rounding inside the shield would show.
    entry.WriteFloat32(shield.GetShieldPointNormalized(3));
    EXPECT_TRUE(contains(written(&SaveGameWriter160::WriteDamagedUnitShields), entry));

    // Clears the damage to facing 3, which the section below does not name and which is expected
    // to be full at the end.
    shield.RechargeFull();
    BinaryWriter section;
    section.WriteInt32(1);
    section.WriteInt32(WingId);
    // Facings 0 and 5 are the two ends of the valid range, and 0 points is a value to be applied
    // like any other.
    section.WriteByte(2);
    section.WriteByte(0);
    section.WriteFloat32(0);
    section.WriteByte(5);
    section.WriteFloat32(0.75f);
    readSection(section, &SaveGameReader160::ReadDamagedUnitShields);
    EXPECT_FLOAT_EQ(shield.GetShieldPointNormalized(0), 0);
    EXPECT_FLOAT_EQ(shield.GetShieldPointNormalized(5), 0.75f);
    for (const int facing : {1, 2, 3, 4})
        EXPECT_FLOAT_EQ(shield.GetShieldPointNormalized(facing), 1) << facing;
}

TEST_F(UnitStateRecordsTest, AShieldFacingBeyondTheSixthIsAFileThatDoesNotRead) {
    // The index is refused whether or not the game has the unit: 999 is no unit here, and its
    // entry must still be checked.
    for (const int unitId : {WingId, 999}) {
        BinaryWriter section;
        section.WriteInt32(1);
        section.WriteInt32(unitId);
        section.WriteByte(1);
        section.WriteByte(6);
        section.WriteFloat32(0.5f);
        BinaryReader reader(section.GetBytes());
        SaveGameReader160 gameReader;
        EXPECT_THROW(gameReader.ReadDamagedUnitShields(reader, *engine), BinaryReadError) << unitId;
    }
}

TEST_F(UnitStateRecordsTest, CargoOfNoKnownClassIsReportedAndDroppedAndTheRestComesBackBeyondTheBaysCapacity) {
    BinaryWriter section;
    section.WriteInt32(1);
    section.WriteInt32(WingId);
    section.WriteInt32(3);
    // Pairs of class and quantity. The food comes last, so it arrives only if the reader gets past
    // both classes that it cannot find.
    for (const auto [cargoClass, quantity] : {std::pair(-1, 5), std::pair(999, 2), std::pair(FoodId, 50)}) {
        section.WriteInt32(cargoClass);
        section.WriteInt32(quantity);
    }
    {
        const ExpectedError none("SaveGameReader: Cannot find cargo class ID: -1 in the cargo of unit ID 100001");
        const ExpectedError unknown("SaveGameReader: Cannot find cargo class ID: 999 in the cargo of unit ID 100001");
        readSection(section, &SaveGameReader160::ReadUnitCargos);
    }
    const CargoBayComponent& bay = *holder->cargoBayComponent;
    EXPECT_EQ(bay.GetDistintCount(), 1);
    EXPECT_EQ(bay.GetCountOf(*engine->GetCargoClassById(FoodId)), 50);

    // Written again, the wing has a single stack: the two dropped ones leave no trace in the
    // count.
    BinaryWriter entry;
    entry.WriteInt32(WingId);
    entry.WriteInt32(1);
    entry.WriteInt32(FoodId);
    entry.WriteInt32(50);
    EXPECT_TRUE(contains(written(&SaveGameWriter160::WriteUnitCargos), entry));

    // An unknown unit is treated more strictly than an unknown class: it ends the read, even with
    // no cargo listed.
    BinaryWriter missing;
    missing.WriteInt32(1);
    missing.WriteInt32(999);
    missing.WriteInt32(0);
    BinaryReader reader(missing.GetBytes());
    SaveGameReader160 gameReader;
    EXPECT_THROW(gameReader.ReadUnitCargos(reader, *engine), BinaryReadError);
}

TEST_F(UnitStateRecordsTest, AHullSavedDestroyedComesBackDestroyedWithoutBeingKilledAgain) {
    int kills = 0;
    const auto count = [&](Unit&, const DestroyedUnitArgs&) { ++kills; };
    // Subscribed before the read, so that a kill raised while the hull is being restored would be
    // counted.
    wing->Killed.Subscribe(*wing, count);
    BinaryWriter section;
    section.WriteInt32(2);
    section.WriteInt32(WingId);
    // After the unit come the destroyed flag, the total damage received and the current health.
    // The wing thus has 400 damage and no health left, the carrier 12 damage and 300 health.
    section.WriteBool(true);
    section.WriteFloat32(400);
    section.WriteFloat32(0);
    section.WriteInt32(CarrierId);
    section.WriteBool(false);
    section.WriteFloat32(12);
    section.WriteFloat32(300);
    readSection(section, &SaveGameReader160::ReadDestructableUnits);
    EXPECT_TRUE(wing->IsDestroyed());
    EXPECT_EQ(kills, 0);
    EXPECT_FLOAT_EQ(wing->GetDestructable()->GetTotalDamageReceived(), 400);
    EXPECT_FLOAT_EQ(carrier->GetDestructable()->GetCurrentHealth(), 300);

    BinaryWriter carrierHull;
    carrierHull.WriteInt32(CarrierId);
    carrierHull.WriteBool(false);
    carrierHull.WriteFloat32(12);
    carrierHull.WriteFloat32(300);
    EXPECT_TRUE(contains(written(&SaveGameWriter160::WriteDestructableUnits), carrierHull));
}

TEST_F(UnitStateRecordsTest, EveryShipInFlightInTheActiveSectorKeepsItsVelocityAndTurn) {
    const Ref<ActiveUnit> flying = carrier->GetActiveUnit();
    ASSERT_TRUE(flying && flying->GetUnitRigidBody() && flying->GetActiveUnitShip());
    flying->GetUnitRigidBody()->SetVelocity({1, 2, 3});
    BinaryWriter expected;
    // The whole section is compared here, not searched, so the count of 1 also proves that the
    // docked wing gets no entry.
    expected.WriteInt32(1);
    expected.WriteInt32(CarrierId);
    writeVector(expected, {1, 2, 3});
    // The test has not set the turn, so the expected value is taken from the ship.
    expected.WriteFloat32(flying->GetActiveUnitShip()->GetCurrentTurn());
    EXPECT_EQ(written(&SaveGameWriter160::WriteActiveUnits), expected.GetBytes());

    BinaryWriter section;
    section.WriteInt32(1);
    section.WriteInt32(CarrierId);
    // Differs from the velocity set above, so a read that changes nothing fails.
    writeVector(section, {4, 5, 6});
    section.WriteFloat32(0.5f);
    readSection(section, &SaveGameReader160::ReadActiveUnits);
    EXPECT_THAT(flying->GetUnitRigidBody()->GetVelocity(), IsNear(Vec3(4, 5, 6), 0.001));
    EXPECT_FLOAT_EQ(flying->GetActiveUnitShip()->GetCurrentTurn(), 0.5f);
}

TEST_F(UnitStateRecordsTest, AThrottleIsWrittenOnlyAwayFromZeroAndReadBackOntoTheEngine) {
    holderOf(*carrier).EngineComponent->SetEngineThrottle(0.5f);
    holder->EngineComponent->SetEngineThrottle(0);
    const auto entry = [](int id, float throttle) {
        BinaryWriter bytes;
        bytes.WriteInt32(id);
        bytes.WriteFloat32(throttle);
        return bytes;
    };
    const std::vector<std::uint8_t> throttles = written(&SaveGameWriter160::WriteUnitEngineThrottles);
    EXPECT_TRUE(contains(throttles, entry(CarrierId, 0.5f)));
    // Looks for the wing's ID followed by a zero throttle, the entry that would stand there if
    // units at rest were written.
    EXPECT_FALSE(contains(throttles, entry(WingId, 0)));

    BinaryWriter section;
    section.WriteInt32(1);
    const BinaryWriter wingThrottle = entry(WingId, 0.25f);
    section.WriteBytes(wingThrottle.GetBytes().data(), wingThrottle.GetBytes().size());
    readSection(section, &SaveGameReader160::ReadUnitEngineThrottles);
    EXPECT_FLOAT_EQ(holder->EngineComponent->GetEngineThrottle(), 0.25f);
}

TEST_F(UnitStateRecordsTest, OnlyACloakedShipIsWrittenAndReadsBackCloaked) {
    constexpr int WispClassId = 26;
    const Ref<Unit> wisp = SaveGameUtilities::CreateUnit(*engine, 640, WispClassId, HavenId);
    ASSERT_TRUE(wisp);
    {
        // Fits the components of the unit just created; the cloak is dereferenced right after
        // this.
        SaveGameReader160 installer;
        installer.InstallUnitComponents(*engine);
    }
    CloakComponent& cloak = *holderOf(*wisp).cloakComponent;
    BinaryWriter cloaked;
    cloaked.WriteInt32(1);
    cloaked.WriteInt32(640);
    // A ship halfway into or out of its cloak counts as not cloaked. The section is then nothing
    // but its count, an int32 zero of four bytes.
    for (const CloakState state : {CloakState::Cloaking, CloakState::Decloaking}) {
        cloak.SetState(state);
        EXPECT_EQ(written(&SaveGameWriter160::WriteUnitCloakStates), std::vector<std::uint8_t>({0, 0, 0, 0}));
    }
    cloak.SetState(CloakState::Cloaked);
    EXPECT_EQ(written(&SaveGameWriter160::WriteUnitCloakStates), cloaked.GetBytes());

    // The entry has no state field: being listed is what makes a ship cloaked, so it has to start
    // out decloaked for the read to show.
    cloak.SetState(CloakState::Decloaked);
    BinaryWriter section;
    section.WriteInt32(2);
    // The wing has no cloak and is listed first, so the wisp is cloaked only if the reader reports
    // the wing and goes on.
    section.WriteInt32(WingId);
    section.WriteInt32(640);
    const ExpectedError noCloak("Expecting to have cloak component on unit ID 100001");
    readSection(section, &SaveGameReader160::ReadUnitCloakStates);
    EXPECT_EQ(cloak.GetState(), CloakState::Cloaked);
}

} // namespace
} // namespace gatewake
