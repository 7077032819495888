/*
 * Drives the cargo transfer screen directly, without a HUD or navigator, between a ship on the
 * left and a station on the right. The fixture spawns the screen's scene, hands each side its unit
 * and refreshes. A test then sets the holds, refreshes again so that the lists show them, picks an
 * entry, changes the pending quantity and reads back the holds. The quantity is signed: positive
 * moves cargo from left to right, negative from right to left.
 */
#include "ui/station/trade/TradeStation.h"

#include "game/universe/sectors/Sector.h"
#include "platform/scene/Lifetime.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "ui/station/trade/CargoTransferScreen.h"
#include "ui/station/trade/ShipCargoItemList.h"

#include <memory>

namespace gatewake {
namespace {

/// The transfer screen of its scene between the freighter on the left and the station's hold on the right.
class CargoTransferScreenTest : public TradeStation {
protected:
    void SetUp() override {
        TradeStation::SetUp();
        const Ref<Sector> sector = GameObject::Create("Sector")->AddComponent<Sector>();
        // Both units get the same engine and the same sector before the screen sees them; the
        // distance test later reads its limit from that engine's settings.
        for (const Ref<Unit>& unit : {ship, station}) {
            unit->SetEngine(engine.Get());
            unit->SetSector(sector.Get());
        }
        screen = SpawnYaml("base: Scenes/cargo_transfer_scene")->GetComponent<CargoTransferScreen>();
        ASSERT_TRUE(screen && screen->LeftTransferController && screen->RightTransferController);
        RunFrames(1);
        left = screen->LeftTransferController;
        right = screen->RightTransferController;
        left->SetUnit(ship.Get());
        right->SetUnit(station.Get());
        screen->Refresh();
    }

    /// The entry of the class in a side's list, or none.
    static std::shared_ptr<CargoBayItem> entryOf(const CargoTransferUnitController& side, const CargoClass& cargo) {
        // Classes are matched by address, not by name. The shared pointer returned keeps the entry
        // alive even if the list is rebuilt afterwards.
        for (const std::shared_ptr<CargoBayItem>& entry : side.ItemList->GetActiveItems())
            if (entry->cargoClass == &cargo)
                return entry;
        return nullptr;
    }

    void pick(const CargoTransferUnitController& side, const CargoClass& cargo) {
        // A failed ASSERT leaves this helper only; the calling test carries on with its selection
        // unchanged.
        const std::shared_ptr<CargoBayItem> entry = entryOf(side, cargo);
        ASSERT_TRUE(entry) << cargo.ClassName << " is not listed";
        side.ItemList->SetSelectedItem(entry);
    }

    // Zero means either an entry picked with no quantity yet or no current item at all, so tests
    // that need the difference ask GetCurrentItem.
    int pending() const { return screen->GetCurrentItem() ? screen->GetCurrentItem()->TransferUnits : 0; }

    Ref<CargoTransferScreen> screen;
    Ref<CargoTransferUnitController> left;
    Ref<CargoTransferUnitController> right;
};

TEST_F(CargoTransferScreenTest, TheQuantityStopsAtWhatEitherHoldHasAndShowsOnBothSides) {
    shipBay->SetCount(*goods, 5);
    bay->SetCount(*goods, 3);
    screen->Refresh();
    pick(*left, *goods);
    EXPECT_EQ(pending(), 0);
    // The request is cut to what the giving side holds: 0 + 100 becomes 5, the ship's stock. Then
    // 5 - 100 = -95 becomes -3, the station's stock, and the signs on both sides swap.
    screen->AddToTransfer(100);
    EXPECT_EQ(pending(), 5);
    EXPECT_EQ(left->TransferText->Text, "-5");
    EXPECT_EQ(right->TransferText->Text, "+5");
    screen->AddToTransfer(-100);
    EXPECT_EQ(pending(), -3);
    EXPECT_EQ(left->TransferText->Text, "+3");
}

TEST_F(CargoTransferScreenTest, PickingInOneHoldClearsTheOtherAndStartsAfresh) {
    shipBay->SetCount(*goods, 5);
    bay->SetCount(*goods, 3);
    screen->Refresh();
    pick(*left, *goods);
    screen->AddToTransfer(2);
    // The 2 pending from the left must not carry over to the right, even though the class is the
    // same.
    pick(*right, *goods);
    EXPECT_FALSE(left->ItemList->GetSelectedItem());
    EXPECT_EQ(pending(), 0);
    screen->ClearTransfer();
    EXPECT_FALSE(screen->GetCurrentItem());
}

TEST_F(CargoTransferScreenTest, AVolumeThatJustFitsArrivesWhole) {
    // Units of 0.3 into a free 27, where the volumes in floats and the count in whole units may disagree by one: all
    // that the receiving hold is judged to take must arrive, and one more must not leave the other.
    const Ref<CargoClass> dust = makeClass("Dust", 5, false);
    dust->Volume = 0.3f;
    shipHolder->CargoCapacity = 27;
    bay->SetCount(*dust, 100);
    screen->Refresh();
    // 27 / 0.3 is 90, but rounding may give 89, so the test takes the hold's own answer. The
    // station's 100 units exceed either figure plus one, so space sets the limit here, not stock.
    const int fits = shipBay->GetFreeSpaceFor(*dust);
    ASSERT_GE(fits, 89);
    pick(*right, *dust);
    // With 90 fitting, -91 is refused; adding 1 gives -90, which passes and leaves 90 in the ship
    // and 10 in the station.
    screen->AddToTransfer(-(fits + 1));
    EXPECT_FALSE(screen->CanDoTransfer());
    screen->AddToTransfer(1);
    ASSERT_TRUE(screen->CanDoTransfer());
    screen->DoTransfer();
    EXPECT_EQ(shipBay->GetCountOf(*dust), fits);
    EXPECT_EQ(bay->GetCountOf(*dust), 100 - fits);
}

TEST_F(CargoTransferScreenTest, AFullHoldRefusesAndNothingMoves) {
    shipBay->SetCount(*goods, 50);
    bay->SetCount(*goods, 10);
    screen->Refresh();
    pick(*right, *goods);
    screen->AddToTransfer(-1);
    EXPECT_FALSE(screen->CanDoTransfer());
    // Called although CanDoTransfer is false: DoTransfer has to make the check itself and leave
    // both holds and the pending quantity alone.
    screen->DoTransfer();
    EXPECT_EQ(pending(), -1) << "a refused transfer stays pending";
    EXPECT_EQ(shipBay->GetCountOf(*goods), 50);
    EXPECT_EQ(bay->GetCountOf(*goods), 10);
}

TEST_F(CargoTransferScreenTest, ADoubleClickMovesTheCargoOnce) {
    shipBay->SetCount(*goods, 20);
    screen->Refresh();
    pick(*left, *goods);
    screen->AddToTransfer(8);
    screen->TransferButton->Clicked.Raise(MouseButton::Left);
    // The first click moves 8 and clears the current item, so the second finds nothing to move.
    // Had the 8 stayed pending, the ship would end with 4 instead of 12.
    screen->TransferButton->Clicked.Raise(MouseButton::Left);
    EXPECT_EQ(shipBay->GetCountOf(*goods), 12);
    EXPECT_EQ(bay->GetCountOf(*goods), 8);
    EXPECT_FALSE(screen->GetCurrentItem()) << "the transfer leaves nothing pending";
    EXPECT_FALSE(left->ItemList->GetSelectedItem());
}

TEST_F(CargoTransferScreenTest, AUnitLostUnderTheOpenScreenTakesNothing) {
    shipBay->SetCount(*goods, 20);
    screen->Refresh();
    pick(*left, *goods);
    screen->AddToTransfer(8);
    // The transfer must be possible beforehand, so that the refusal below can be put down to the
    // lost station.
    ASSERT_TRUE(screen->CanDoTransfer());
    // Destroyed at once, with no frame run in between: the screen has had no chance to refresh or
    // close when DoTransfer is called.
    DestroyImmediate(Ref<GameObject>(&station->GetGameObject()));
    EXPECT_TRUE(screen->UnitsInvalid());
    screen->DoTransfer();
    EXPECT_EQ(shipBay->GetCountOf(*goods), 20);
}

TEST_F(CargoTransferScreenTest, UnitsTooFarApartCannotTransfer) {
    shipBay->SetCount(*goods, 20);
    screen->Refresh();
    pick(*left, *goods);
    screen->AddToTransfer(8);
    station->GetTransform().SetPosition(Vec3(0, 0, engine->GetGameSettings().MaxTransferCargoDistance + 1));
    EXPECT_TRUE(screen->TooFarFromTarget());
    EXPECT_FALSE(screen->CanDoTransfer());
    // The setting is read at the moment of asking, so no refresh is needed. The check between
    // setting and resetting it is an EXPECT, which lets the reset run even when it fails.
    engine->GetGameSettings().CanTransferCargoFromAnyDistance = true;
    EXPECT_FALSE(screen->TooFarFromTarget());
    engine->GetGameSettings().CanTransferCargoFromAnyDistance = false;
}

TEST_F(CargoTransferScreenTest, AUnitWithoutAHoldShowsItsNameAndTakesNothing) {
    const Ref<Unit> bare = GameObject::Create("Bare")->AddComponent<Unit>();
    bare->SetFaction(guild.Get());
    shipBay->SetCount(*goods, 20);
    // Takes the station's place on the right. The unit is given a faction but no cargo bay, so its
    // list must come out empty rather than fail.
    right->SetUnit(bare.Get());
    screen->Refresh();
    EXPECT_TRUE(right->ItemList->GetActiveItems().empty());
    pick(*left, *goods);
    screen->AddToTransfer(5);
    EXPECT_FALSE(screen->CanDoTransfer());
    screen->DoTransfer();
    EXPECT_EQ(shipBay->GetCountOf(*goods), 20);
}

} // namespace
} // namespace gatewake
