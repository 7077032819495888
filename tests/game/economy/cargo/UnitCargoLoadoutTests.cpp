/*
 * Covers how units receive their starting cargo and how a ship dealer chooses its stock. A plain
 * loadout is applied by a call, directly or as the holder's default, while the automatic kind
 * waits for the world to be ready, applies itself once and removes itself. That readiness is a
 * static flag shared by the whole program, so tests change it through a guard object that restores
 * it. The dealer test needs no loadout and compares the dealer's own list with its profile's.
 */
#include "support/TestSupport.h"

#include "game/economy/cargo/CargoClass.h"
#include "game/economy/cargo/UnitCargoLoadout.h"
#include "game/economy/cargo/UnitCargoLoadoutAuto.h"
#include "game/economy/cargo/UnitCargoLoadoutProfile.h"
#include "game/economy/trade/UnitShipTrader.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/components/InstalledComponents.h"
#include "game/universe/units/UnitExtensions.h"

namespace gatewake {

namespace {

Ref<CargoClass> MakeCargo(std::string name) {
    return GameObject::Create(std::move(name))->AddComponent<CargoClass>();
}

/// The world's readiness as a test sets it, put back afterwards.
class LoadedAndReady {
public:
    // The earlier value is saved in the initialiser list, before the body overwrites the flag.
    explicit LoadedAndReady(bool ready) : saved(EngineWQD::LoadedAndReady) { EngineWQD::LoadedAndReady = ready; }
    ~LoadedAndReady() { EngineWQD::LoadedAndReady = saved; }
    // A copy would restore the flag a second time at the end of its own life, so copying is ruled
    // out.
    LoadedAndReady(const LoadedAndReady&) = delete;
    LoadedAndReady& operator=(const LoadedAndReady&) = delete;

private:
    bool saved;
};

} // namespace

TEST(UnitCargoLoadout, AddsItemsWithAClassAndAQuantityOfOneOrMore) {
    const TestShip ship;
    const Ref<CargoClass> ore = MakeCargo("Ore");
    const Ref<CargoClass> water = MakeCargo("Water");
    const Ref<UnitCargoLoadout> loadout = GameObject::Create("Loadout")->AddComponent<UnitCargoLoadout>();
    // Only the first entry meets both conditions. The quantity of 0 and the null class are passed
    // over without stopping the rest.
    loadout->Items = {{ore, 5}, {water, 0}, {nullptr, 3}};

    loadout->Apply(ship.unit.Get());

    EXPECT_EQ(ship.holder->GetCargoCountOf(*ore), 5);
    EXPECT_EQ(ship.holder->GetCargoCountOf(*water), 0);
}

TEST(UnitCargoLoadout, ARandomShareIsRoundedUpSoThatAnyShareAddsOne) {
    const TestShip ship;
    const Ref<CargoClass> ore = MakeCargo("Ore");
    const Ref<UnitCargoLoadout> loadout = GameObject::Create("Loadout")->AddComponent<UnitCargoLoadout>();
    loadout->Items = {{ore, 10}};

    // The share lies between 0.05 and 0.1, so 10 ore give 0.5 to 1 units. Rounding up makes that 1
    // for any draw, and the result does not depend on chance.
    loadout->ApplyRandomQuantity(ship.unit.Get(), 0.05f, 0.1f);

    EXPECT_EQ(ship.holder->GetCargoCountOf(*ore), 1);
}

TEST(UnitCargoLoadout, TheDefaultLoadoutIsTheUnitsOwnElseItsClasssButOneThatAppliesItselfIsLeftToIt) {
    const Ref<CargoClass> ore = MakeCargo("Ore");
    const Ref<CargoClass> water = MakeCargo("Water");
    const Ref<UnitCargoLoadout> classLoadout = GameObject::Create("Class loadout")->AddComponent<UnitCargoLoadout>();
    classLoadout->Items = {{water, 7}};

    const TestShip fromClass;
    fromClass.unitClass->GetGameObject().AddComponent<UnitCargoLoadoutProfile>()->CargoLoadout = classLoadout;
    // The ship has no loadout of its own, so the search goes on to the profile on its class and
    // adds 7 water.
    fromClass.holder->AddDefaultCargoLoadout();
    EXPECT_EQ(fromClass.holder->GetCargoCountOf(*water), 7);

    const TestShip own;
    own.object->AddComponent<UnitCargoLoadout>()->Items = {{ore, 2}};
    own.unitClass->GetGameObject().AddComponent<UnitCargoLoadoutProfile>()->CargoLoadout = classLoadout;
    // Both loadouts are present here. The unit's own replaces the class's and is not added to it,
    // so the water count stays 0.
    own.holder->AddDefaultCargoLoadout();
    EXPECT_EQ(own.holder->GetCargoCountOf(*ore), 2);
    EXPECT_EQ(own.holder->GetCargoCountOf(*water), 0);

    // Keeps the automatic loadout from acting by itself, so any ore found would have come from
    // AddDefaultCargoLoadout. Adding it there too would fill the ship twice.
    const LoadedAndReady notYet(false);
    const TestShip automatic;
    automatic.object->AddComponent<UnitCargoLoadoutAuto>()->Items = {{ore, 3}};
    automatic.holder->AddDefaultCargoLoadout();
    EXPECT_EQ(automatic.holder->GetCargoCountOf(*ore), 0);
}

TEST(UnitCargoLoadoutAuto, AppliesOnceWhenTheWorldIsReadyAndGoes) {
    const Ref<CargoClass> ore = MakeCargo("Ore");
    const TestShip ship;
    const Ref<UnitCargoLoadoutAuto> loadout = ship.object->AddComponent<UnitCargoLoadoutAuto>();
    loadout->Items = {{ore, 3}};
    {
        // The inner scope ends the not-ready period before the ready one begins; the frames run
        // inside it must leave the loadout waiting.
        const LoadedAndReady notYet(false);
        RunFrames(2);
        EXPECT_EQ(ship.holder->GetCargoCountOf(*ore), 0);
    }
    const LoadedAndReady ready(true);
    // Several frames run after readiness, so a loadout that applied itself on every one would give
    // more than 3. Removing the component is what makes it act once.
    RunFrames(3);
    EXPECT_EQ(ship.holder->GetCargoCountOf(*ore), 3);
    EXPECT_FALSE(ship.object->GetComponent<UnitCargoLoadoutAuto>());
}

TEST(UnitCargoLoadoutAuto, AUnitRestoredFromASaveKeepsTheCargoItWasSavedWith) {
    const Ref<CargoClass> ore = MakeCargo("Ore");
    const TestShip ship;
    const Ref<UnitCargoLoadoutAuto> loadout = ship.object->AddComponent<UnitCargoLoadoutAuto>();
    loadout->Items = {{ore, 3}};
    // What the save holds, put back by the reader before the world is ready.
    ship.unit->GetCargoBayComponent()->AddToCargo(*ore, 3, true);

    // Tells the loadout that its cargo is already aboard. It still removes itself, but adds
    // nothing; applying again would give 3 + 3 = 6.
    loadout->NotifyRestoredFromSave();
    const LoadedAndReady ready(true);
    RunFrames(3);

    EXPECT_EQ(ship.holder->GetCargoCountOf(*ore), 3);
    EXPECT_FALSE(ship.object->GetComponent<UnitCargoLoadoutAuto>());
}

TEST(UnitShipTrader, ADealerWithAProfileSellsWhatTheProfileListsAndTrimsOnlyItsOwnList) {
    const TestShip a, b, c;
    const Ref<UnitShipTrader> dealer = GameObject::Create("Dealer")->AddComponent<UnitShipTrader>();
    dealer->ShipTradeItems = {{1, a.unitClass}, {1, b.unitClass}, {1, a.unitClass}, {1, c.unitClass}, {1, b.unitClass}};
    // Keeps the first entry for each class and the order of those entries: a, b, a, c, b becomes
    // a, b, c.
    dealer->TrimDuplicates();
    ASSERT_EQ(dealer->ShipTradeItems.size(), 3u);
    EXPECT_EQ(dealer->ShipTradeItems[0].unitClass, a.unitClass);
    EXPECT_EQ(dealer->ShipTradeItems[1].unitClass, b.unitClass);
    EXPECT_EQ(dealer->ShipTradeItems[2].unitClass, c.unitClass);
    EXPECT_TRUE(dealer->Sells(*c.unitClass));

    dealer->Profile = GameObject::Create("Profile")->AddComponent<UnitShipTraderProfile>();
    dealer->Profile->ShipTradeItems = {{1, c.unitClass}, {1, c.unitClass}};
    // A profile takes the place of the dealer's own list, so class a is no longer sold although
    // that list still holds it. Trimming leaves the profile's two equal entries alone, since other
    // dealers may share a profile.
    dealer->TrimDuplicates();
    EXPECT_FALSE(dealer->Sells(*a.unitClass));
    EXPECT_TRUE(dealer->Sells(*c.unitClass));
    EXPECT_EQ(dealer->Profile->ShipTradeItems.size(), 2u);
}

} // namespace gatewake
