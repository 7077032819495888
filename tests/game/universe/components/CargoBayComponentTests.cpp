/*
 * Checks how a ship's hold keeps its accounts: what fits, which changes are announced, and how
 * counts, volumes and prices add up. A Hold joins a bay to a holder that supplies the capacity,
 * and records the signed changes in the order they are raised; the docking test uses ships and a
 * hangar instead. Volumes are floats, so some amounts are chosen to sit on the edge where rounding
 * would decide.
 */
#include "support/TestSupport.h"

#include "game/economy/cargo/CargoBayItem.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/universe/components/InstalledComponents.h"
#include "game/universe/components/bays/UnitHangar.h"
#include "game/universe/components/bays/UnitHangarBay.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/holder/UnitComponentHolder.h"

#include <string>
#include <vector>

namespace gatewake {

namespace {

// The price matters only where cargo values are summed, so other callers leave it at 0.
Ref<CargoClass> MakeCargo(std::string name, float volume, int basePrice = 0) {
    const Ref<CargoClass> cargo = GameObject::Create(std::move(name))->AddComponent<CargoClass>();
    cargo->Volume = volume;
    cargo->BasePrice = basePrice;
    return cargo;
}

/// A hold of the given capacity, bound to its holder as the holder's initialisation would, recording each change.
struct Hold {
    // Members are initialised in the order they are declared, so the object has to stand before
    // the two components added to it.
    Ref<GameObject> object = GameObject::Create("Ship");
    Ref<UnitComponentHolder> holder = object->AddComponent<UnitComponentHolder>();
    Ref<CargoBayComponent> bay = object->AddComponent<CargoBayComponent>();
    std::vector<int> changes;

    explicit Hold(float capacity) {
        holder->CargoCapacity = capacity;
        // The capacity is set on the holder, and the bay reaches it through this link.
        bay->UnitComponents = holder;
        // The handler captures this, so a Hold must stay where it was built: a copy's changes
        // would still land in the first one's list.
        bay->CargoAddRemove.Subscribe(
            *object, [this](CargoBayComponent&, CargoClass&, int change) { changes.push_back(change); });
    }
};

} // namespace

TEST(CargoBayComponent, RefusesWhatExceedsTheFreeSpaceUnlessTheCapacityIsIgnored) {
    Hold hold(100);
    const Ref<CargoClass> filler = MakeCargo("Filler", 95);
    const Ref<CargoClass> ore = MakeCargo("Ore", 2);
    ASSERT_TRUE(hold.bay->AddToCargo(*filler, 1));
    // The filler leaves 100 - 95 = 5, and 5 / 2 rounds down to 2 units of ore; a third would need
    // 6.
    EXPECT_EQ(hold.bay->GetFreeSpaceFor(*ore), 2);
    EXPECT_TRUE(hold.bay->CanChangeCargo(*ore, 2));
    EXPECT_FALSE(hold.bay->CanChangeCargo(*ore, 3));

    // A refusal is all or nothing: two of the three would fit, but none goes in and nothing is
    // announced.
    EXPECT_FALSE(hold.bay->AddToCargo(*ore, 3));
    EXPECT_EQ(hold.bay->GetCountOf(*ore), 0);
    EXPECT_FLOAT_EQ(hold.bay->GetUsage(), 95);

    // Three units bring the usage to 95 + 6 = 101. The free space then goes below zero, while the
    // room counted in units stops at 0.
    EXPECT_TRUE(hold.bay->AddToCargo(*ore, 3, true));
    EXPECT_FLOAT_EQ(hold.bay->GetFreeSpace(), -1);
    EXPECT_EQ(hold.bay->GetFreeSpaceFor(*ore), 0);
    EXPECT_FALSE(hold.bay->IsFull());
    EXPECT_EQ(hold.changes, (std::vector{1, 3}));
}

TEST(CargoBayComponent, ARemovalTakesAtMostWhatIsHeldAndDropsTheEntry) {
    Hold hold(100);
    const Ref<CargoClass> ore = MakeCargo("Ore", 2);
    const Ref<CargoClass> food = MakeCargo("Food", 1);
    ASSERT_TRUE(hold.bay->AddToCargo(*ore, 4));
    // Asking for 10 when 4 are held succeeds, takes the 4 and announces -4, not -10.
    EXPECT_TRUE(hold.bay->AddToCargo(*ore, -10));
    EXPECT_FALSE(hold.bay->HasCargo(*ore));
    EXPECT_TRUE(hold.bay->IsEmpty());
    EXPECT_FLOAT_EQ(hold.bay->GetUsage(), 0);

    // Removing what is not held changes nothing but is still announced.
    EXPECT_TRUE(hold.bay->AddToCargo(*food, -1));
    EXPECT_EQ(hold.changes, (std::vector{4, -4, 0}));

    // A count set to what it is, and emptying the hold, say nothing.
    ASSERT_TRUE(hold.bay->AddToCargo(*food, 5));
    hold.bay->SetCount(*food, 5);
    hold.bay->RemoveAllCargo();
    EXPECT_EQ(hold.changes, (std::vector{4, -4, 0, 5}));
    EXPECT_TRUE(hold.bay->IsEmpty());
}

TEST(CargoBayComponent, AClassWithoutVolumeAlwaysFitsAndRoomIsCountedWithoutOverflow) {
    Hold hold(10);
    const Ref<CargoClass> data = MakeCargo("Data", 0);
    // A volume of 0 cannot divide the free space, so the answer is a fixed limit.
    EXPECT_EQ(hold.bay->GetFreeSpaceFor(*data), CargoBayComponent::UnlimitedSpace);
    EXPECT_TRUE(hold.bay->CanChangeCargo(*data, 1000000));
    EXPECT_TRUE(hold.bay->AddToCargo(*data, 1000000));
    EXPECT_FLOAT_EQ(hold.bay->GetUsage(), 0);

    // 1e30 / 1e-6 is about 1e36, far beyond an int, so the quotient has to be capped before it is
    // converted.
    Hold vast(1e30f);
    const Ref<CargoClass> dust = MakeCargo("Dust", 1e-6f);
    EXPECT_EQ(vast.bay->GetFreeSpaceFor(*dust), CargoBayComponent::UnlimitedSpace);
    EXPECT_EQ(vast.bay->GetFreeSpaceFor(*dust, 0.5f), CargoBayComponent::UnlimitedSpace);
}

TEST(CargoBayComponent, WhatTheFreeSpaceAllowsIsAcceptedAndAnEmptiedHoldKeepsNoResidue) {
    Hold hold(1);
    const Ref<CargoClass> chips = MakeCargo("Chips", 0.1f);
    const Ref<CargoClass> gems = MakeCargo("Gems", 0.3f);
    // Added one at a time, because seven float sums of 0.1 need not give exactly 0.7, which leaves
    // the room for one gem on the edge.
    for (int step = 0; step < 7; ++step)
        ASSERT_TRUE(hold.bay->AddToCargo(*chips, 1));
    // The number itself is not checked, only that the hold accepts exactly what it says it has
    // room for and refuses one more.
    const int room = hold.bay->GetFreeSpaceFor(*gems);
    EXPECT_TRUE(hold.bay->AddToCargo(*gems, room));
    EXPECT_FALSE(hold.bay->AddToCargo(*gems, 1));

    for (int step = 0; step < 7; ++step)
        ASSERT_TRUE(hold.bay->AddToCargo(*chips, -1));
    hold.bay->SetCount(*gems, 0);
    // Compared exactly, not with a float tolerance: a running sum could leave a tiny remainder
    // after these removals, and an empty hold must report 0.
    EXPECT_EQ(hold.bay->GetUsage(), 0);

    // Three tenths fill a hold of three tenths, though the quotient of the two falls just short of 3.
    Hold small(0.3f);
    EXPECT_TRUE(small.bay->AddToCargo(*chips, 3));
    EXPECT_FALSE(small.bay->AddToCargo(*chips, 1));
}

TEST(CargoBayComponent, SharesAndValues) {
    Hold hold(10);
    const Ref<CargoClass> ore = MakeCargo("Ore", 1, 40);
    const Ref<CargoClass> mines = MakeCargo("Mines", 2, 500);
    mines->IsEquipment = true;
    const Ref<CargoClass> relic = MakeCargo("Relic", 0, 90000);
    relic->IsReserved = true;
    relic->IsTraded = false;

    EXPECT_GT(hold.bay->GetFreeSpacePercentage(), 0);
    EXPECT_FALSE(hold.bay->HasTradableCargos());
    ASSERT_TRUE(hold.bay->AddToCargo(*ore, 6));
    ASSERT_TRUE(hold.bay->AddToCargo(*mines, 2));
    // 6 x 1 + 2 x 2 + 1 x 0 = 10, so the hold is exactly full and the relic takes no room.
    ASSERT_TRUE(hold.bay->AddToCargo(*relic, 1));
    EXPECT_TRUE(hold.bay->IsFull());
    EXPECT_FLOAT_EQ(hold.bay->GetFreeSpacePercentage(), 0);
    EXPECT_FLOAT_EQ(hold.bay->GetUsagePercent(), 1);
    // The relic's 90000 does not count towards the value, though it is held and appears among the
    // items below.
    EXPECT_EQ(hold.bay->CalculateCargoValue(), 6 * 40 + 2 * 500);
    // Measured in volume, not in units: two mines of volume 2 give 4.
    EXPECT_FLOAT_EQ(hold.bay->GetEquipmentUsage(), 4);
    EXPECT_TRUE(hold.bay->HasTradableCargos());
    EXPECT_EQ(hold.bay->GetDistintCount(), 3);

    const std::vector<CargoBayItem> items = hold.bay->GetCargoItems();
    ASSERT_EQ(items.size(), 3u);
    // The items come in the order in which their classes were first added.
    EXPECT_EQ(items[0].cargoClass, ore);
    EXPECT_EQ(items[1].Quantity, 2);

    hold.bay->RemoveAllEquipment();
    EXPECT_FALSE(hold.bay->HasCargo(*mines));
    EXPECT_TRUE(hold.bay->HasCargo(*ore, 6));

    // Fills up to 20 without regard to capacity: 20 x 2 + 6 = 46 in a hold of 10.
    hold.bay->GiveMinCargo(*mines, 20);
    EXPECT_EQ(hold.bay->GetCountOf(*mines), 20);
    EXPECT_LT(hold.bay->GetFreeSpace(), 0);
}

TEST(CargoBayComponent, ADockedUnitEjectsCargoWithoutMakingAPod) {
    TestShip carrier;
    const Ref<GameObject> hangarObject = GameObject::Create("Hangar", carrier.object);
    const Ref<UnitHangar> hangar = hangarObject->AddComponent<UnitHangar>();
    const Ref<UnitHangarBay> bay = GameObject::Create("Bay", hangarObject)->AddComponent<UnitHangarBay>();
    // Keep this after the bay has been added, as the docking below needs a bay to take the ship.
    hangar->Init();
    TestShip ship;
    ship.holder->CargoCapacity = 10;
    ASSERT_TRUE(ship.holder->TryDockInHangar(hangar.Get()));

    const Ref<CargoClass> ore = MakeCargo("Ore", 1);
    CargoBayComponent& hold = *ship.holder->cargoBayComponent;
    ASSERT_TRUE(hold.AddToCargo(*ore, 4));
    // Counted after docking, so the comparison shows only what the ejection itself adds.
    const int childrenBefore = bay->GetGameObject().GetChildCount();
    // A pod would need the engine's pod template, which this test has not got.
    hold.EjectCargo(*ore, 10, true);
    EXPECT_FALSE(hold.HasCargo(*ore));
    EXPECT_EQ(bay->GetGameObject().GetChildCount(), childrenBefore);
    // Empties the bay before the locals are released: ship is declared after bay and so is
    // destroyed first.
    bay->SetDockedUnit(nullptr);
}

} // namespace gatewake
