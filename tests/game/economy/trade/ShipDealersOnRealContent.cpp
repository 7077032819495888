#include "game/engine/NineSectorUniverse.h"

#include "game/economy/cargo/CargoBayItem.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/economy/cargo/UnitCargoLoadout.h"
#include "game/economy/trade/ShipTradeHelper.h"
#include "game/economy/trade/UnitShipTrader.h"
#include "game/engine/interface/DockUI.h"
#include "game/factions/Faction.h"
#include "game/universe/components/bays/ComponentBay.h"
#include "game/universe/components/bays/UnitHangar.h"
#include "game/universe/components/bays/UnitHangarBay.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/holder/ComponentBase.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"

#include <cstdint>
#include <string>
#include <vector>

namespace gatewake {
namespace {

/// The player's ship docked at a station of the universe, whose dealer is of the player's faction or of another
/// faction that likes, ignores or dislikes the player's.
class ShipDealersOnRealContent : public NineSectorUniverse {
protected:
    void SetUp() override {
        NineSectorUniverse::SetUp();
        player = engine->GetLocalPlayer();
        ASSERT_TRUE(player && player->GetPerson());
        playerFaction = player->GetFaction();
        ship = engine->GetPlayerUnit();
        ASSERT_TRUE(ship && ship->GetComponents());
        dock = DockUI::GetInstance();
        ASSERT_TRUE(dock);
        for (const Ref<Faction>& faction : engine->Factions)
            if (faction && faction != playerFaction)
                for (const Ref<Unit>& unit : faction->GetUnits())
                    if (!station && unit && unit->GetUnitType() == UnitType::Station &&
                        UnitExtensions::HasHangar(*unit))
                        station = unit;
        ASSERT_TRUE(station);
        dealer = station->GetFaction();
        player->SetCredits(StartingCredits);
        boardAtStation();
    }

    void boardAtStation() {
        const Ref<UnitComponentHolder> holder = ship->GetComponents();
        holder->UndockIfDocked();
        player->GetPerson()->SetCurrentUnit(ship.Get());
        ASSERT_TRUE(holder->TryDockInUnit(station.Get()));
    }

    /// The dealer is the player's own, or another faction of that opinion of the player's.
    void dealAs(bool own, float opinion) {
        station->SetFaction(own ? playerFaction.Get() : dealer.Get());
        if (!own)
            dealer->SetOpinionWith(*playerFaction, opinion);
    }

    /// As the purchase screen buys: into the station's hangar when a bay there is free for the hull, else outside.
    Ref<Unit> buy(const UnitClass& unitClass) {
        return ShipTradeHelper::BuyShip(*engine, unitClass, *station, ship.Get(),
                                        {false, false, hasFreeBayFor(unitClass)});
    }

    bool hasFreeBayFor(const UnitClass& unitClass) const {
        const Ref<UnitHangar> hangar = UnitExtensions::GetHangar(station.Get());
        return hangar && hangar->GetBestUnoccupiedBay(unitClass.HullType);
    }

    int offerFor(const Unit& unit) const {
        return ShipTradeHelper::GetTradeInCost(*engine, &unit, playerFaction.Get(), station->GetFaction().Get());
    }

    static constexpr std::int64_t StartingCredits = 100'000'000;

    Ref<GamePlayer> player;
    Ref<Faction> playerFaction;
    Ref<Unit> ship;
    Ref<DockUI> dock;
    Ref<Unit> station;
    Ref<Faction> dealer;
};

std::vector<Ref<UnitClass>> shipClasses() {
    std::vector<Ref<UnitClass>> classes;
    for (const Ref<UnitClass>& unitClass : Resources::LoadAll<UnitClass>("Prefabs/WorldData/UnitClasses"))
        if (unitClass->unitType == UnitType::Ship && unitClass->UnitPrefab && unitClass->IsUsable)
            classes.push_back(unitClass);
    return classes;
}

/// Each bay holds the class's standard component, and the hold exactly the class's loadout.
void expectAsBuilt(const Unit& unit) {
    const std::string name = unit.GetUnitClass()->GetObjectName();
    for (const Ref<ComponentBay>& bay : unit.GetGameObject().GetComponentsInChildren<ComponentBay>(Inactive::Include)) {
        const Ref<ComponentBase> installed = bay->GetInstalledComponent();
        EXPECT_EQ(installed ? installed->GetComponentClass() : nullptr, bay->InitialComponentClass)
            << name << " " << bay->GetGameObject().GetName();
    }
    const Ref<UnitComponentHolder> holder = unit.GetComponents();
    const Ref<CargoBayComponent> hold = unit.GetCargoBayComponent();
    const Ref<UnitCargoLoadout> loadout = holder->GetDefaultCargoLoadout();
    int expected = 0;
    if (loadout)
        for (const UnitCargoLoadoutItem& item : loadout->Items) {
            expected += item.Quantity;
            EXPECT_EQ(hold->GetCountOf(*item.cargoClass), item.Quantity) << name;
        }
    int carried = 0;
    if (hold)
        for (const CargoBayItem& item : hold->GetCargoItems())
            carried += item.Quantity;
    EXPECT_EQ(carried, expected) << name;
}

struct Dealer {
    const char* kind;
    bool own;
    float opinion;
};

// Buying a ship and selling it straight back never pays, at any dealer; and what was sold leaves nothing behind.
TEST_F(ShipDealersOnRealContent, BuyingAndSellingBackNeverGainsAndLeavesNothingBehind) {
    const Dealer dealers[] = {
        {"own", true, 0},
        {"allied", false, Faction::BestOpinion},
        {"neutral", false, Faction::NeutralOpinion},
        {"unfriendly", false, Faction::UnfriendlyOpinion},
    };
    const std::vector<Ref<UnitClass>> classes = shipClasses();
    ASSERT_GT(classes.size(), 20u);
    for (const Dealer& kind : dealers) {
        dealAs(kind.own, kind.opinion);
        for (const Ref<UnitClass>& unitClass : classes) {
            const std::string what = std::string(kind.kind) + " " + unitClass->GetObjectName();
            const std::int64_t before = player->GetCredits();
            const int price = ShipTradeHelper::GetItemSaleCost(*engine, *unitClass->UnitPrefab,
                                                               station->GetFaction().Get(), playerFaction.Get());
            const Ref<Unit> bought = buy(*unitClass);
            ASSERT_TRUE(bought) << what;
            EXPECT_EQ(player->GetCredits(), before - price) << what;
            EXPECT_EQ(bought->GetFaction(), playerFaction) << what;
            expectAsBuilt(*bought);

            const int offer = offerFor(*bought);
            EXPECT_LE(offer, price) << what;
            const Ref<GameObject> hold = bought->GetCargoBayComponent()
                                             ? Ref<GameObject>(&bought->GetCargoBayComponent()->GetGameObject())
                                             : nullptr;
            ASSERT_TRUE(ShipTradeHelper::SellShip(*engine, *dock, bought.Get(), offer)) << what;
            RunFrames(1);
            EXPECT_LE(player->GetCredits(), before) << what;
            EXPECT_FALSE(bought) << what;
            EXPECT_FALSE(hold) << what;
            for (const Ref<Unit>& unit : playerFaction->GetUnits())
                EXPECT_NE(unit, bought) << what;
            for (const Ref<UnitHangarBay>& bay : station->GetGameObject().GetComponentsInChildren<UnitHangarBay>())
                if (const Ref<UnitComponentHolder> docked = bay->GetDockedUnit())
                    EXPECT_TRUE(docked->GetUnit() && docked->GetUnit()->IsValidAndNotDestroyed()) << what;
            boardAtStation();
        }
    }
}

Ref<UnitClass> classNamed(const std::string& name) {
    return Resources::Load<UnitClass>("Prefabs/WorldData/UnitClasses/" + name);
}

// A sold carrier lets the ships in its hangar out first, rather than taking them down with it.
TEST_F(ShipDealersOnRealContent, ASoldCarrierUndocksTheShipsInItsHangar) {
    dealAs(false, Faction::NeutralOpinion);
    const Ref<UnitClass> carrierClass = classNamed("Hive");
    ASSERT_TRUE(carrierClass && carrierClass->UnitPrefab);
    const Ref<Unit> carrier = buy(*carrierClass);
    ASSERT_TRUE(carrier && UnitExtensions::HasHangar(*carrier));
    const Ref<Unit> fighter = ShipTradeHelper::SpawnBoughtShip(*classNamed("Dart"), playerFaction.Get());
    ASSERT_TRUE(ShipTradeHelper::TryDockBoughtShip(*fighter, *carrier));

    ASSERT_TRUE(ShipTradeHelper::SellShip(*engine, *dock, carrier.Get(), offerFor(*carrier)));
    RunFrames(1);
    EXPECT_FALSE(carrier);
    ASSERT_TRUE(fighter);
    EXPECT_TRUE(fighter->IsValidAndNotDestroyed());
    EXPECT_FALSE(fighter->GetComponents()->IsDocked());
}

// A ship lost while the sale screen stood open is paid nothing.
TEST_F(ShipDealersOnRealContent, ASaleWithoutALivingShipPaysNothing) {
    const std::int64_t before = player->GetCredits();
    EXPECT_FALSE(ShipTradeHelper::SellShip(*engine, *dock, nullptr, 50'000));
    EXPECT_EQ(player->GetCredits(), before);
}

// The player who buys a ship, boards it and finds it outside the station flies it: its pilot, not a passenger.
TEST_F(ShipDealersOnRealContent, BoardingABoughtShipOutsideMakesThePlayerItsPilot) {
    dealAs(true, 0);
    const Ref<Unit> bought =
        ShipTradeHelper::BuyShip(*engine, *classNamed("Dart"), *station, ship.Get(), {true, false, false});
    ASSERT_TRUE(bought);
    EXPECT_FALSE(bought->GetComponents()->IsDocked());
    EXPECT_EQ(bought->GetSector(), station->GetSector());
    EXPECT_EQ(player->GetPerson()->GetCurrentUnit(), bought);
    EXPECT_EQ(bought->GetComponents()->GetPilot(), player->GetPerson());
    EXPECT_EQ(ui->GetHeadlessQuickMsg()->Messages.back().Text,
              "Your \"" + classNamed("Dart")->GetClassAndSeriesName(false) + "\" is outside the station");
}

// A ship asked into a hangar that has no bay for its hull is paid for all the same: the refused dock is an error, and
// the ship waits outside the station as the message says.
TEST_F(ShipDealersOnRealContent, AShipThatFindsNoBayIsAnErrorAndWaitsOutside) {
    dealAs(true, 0);
    const Ref<UnitClass> battleship = classNamed("Citadel");
    ASSERT_FALSE(hasFreeBayFor(*battleship)) << "the station has a bay for a battleship";
    const std::int64_t before = player->GetCredits();
    const int price = ShipTradeHelper::GetPlayerPrice(*engine, *battleship, *station);
    Ref<Unit> bought;
    {
        const ExpectedError error("Failed to dock bought ship");
        bought = ShipTradeHelper::BuyShip(*engine, *battleship, *station, ship.Get(), {false, false, true});
    }
    ASSERT_TRUE(bought);
    EXPECT_FALSE(bought->GetComponents()->IsDocked());
    EXPECT_EQ(bought->GetSector(), station->GetSector());
    EXPECT_EQ(player->GetCredits(), before - price);
    EXPECT_EQ(ui->GetHeadlessQuickMsg()->Messages.back().Text,
              "Your \"" + battleship->GetClassAndSeriesName(false) + "\" is outside the station");
}

// A ship bought into the station's hangar while the player stays aboard the old one is named in the hangar.
TEST_F(ShipDealersOnRealContent, AShipBoughtIntoTheHangarSaysWhereItIs) {
    dealAs(true, 0);
    const Ref<Unit> bought = buy(*classNamed("Dart"));
    ASSERT_TRUE(bought && bought->GetComponents()->IsDocked());
    EXPECT_EQ(bought->GetRootUnit(), station);
    EXPECT_EQ(player->GetPerson()->GetCurrentUnit(), ship);
    EXPECT_EQ(ui->GetHeadlessQuickMsg()->Messages.back().Text,
              "\"" + bought->GetComponents()->GetShipName() + "\" in Docking Bay of \"" +
                  UnitExtensions::GetFriendlyName(*station, false) + "\"");
}

// Asked to, the dealer docks a new ship in the carrier the player is aboard, itself docked at the station.
TEST_F(ShipDealersOnRealContent, AShipBoughtIntoThePlayersCarrierDocksThere) {
    dealAs(true, 0);
    const Ref<Unit> carrier = buy(*classNamed("Hive"));
    ASSERT_TRUE(carrier && carrier->GetComponents()->IsDocked()) << "the carrier found no bay at the station";
    player->GetPerson()->SetCurrentUnit(carrier.Get());
    const Ref<Unit> bought =
        ShipTradeHelper::BuyShip(*engine, *classNamed("Dart"), *station, carrier.Get(), {false, true, false});
    ASSERT_TRUE(bought);
    EXPECT_EQ(UnitExtensions::GetDockUnit(*bought), carrier);
    EXPECT_EQ(ui->GetHeadlessQuickMsg()->Messages.back().Text,
              "\"" + bought->GetComponents()->GetShipName() + "\" in Docking Bay of \"" +
                  UnitExtensions::GetFriendlyName(*carrier, false) + "\"");
}

// A ship that nobody can fly is never put in a bay: it waits outside the station, even with a bay free.
TEST_F(ShipDealersOnRealContent, AShipNobodyFliesIsLeftOutsideTheStation) {
    dealAs(true, 0);
    const Ref<UnitClass> dart = classNamed("Dart");
    dart->IsPilottable = false;
    const Ref<Unit> bought = ShipTradeHelper::BuyShip(*engine, *dart, *station, ship.Get(), {true, false, true});
    dart->IsPilottable = true;
    ASSERT_TRUE(bought);
    EXPECT_FALSE(bought->GetComponents()->IsDocked());
    EXPECT_EQ(bought->GetSector(), station->GetSector());
    EXPECT_EQ(player->GetPerson()->GetCurrentUnit(), ship) << "the player boarded a ship nobody flies";
}

/// A new open universe of the default size, for a newcomer.
class DefaultUniverse : public WorldLifecycle {
protected:
    void SetUp() override {
        WorldLifecycle::SetUp();
        auto data = std::make_shared<UniverseScenarioData>();
        data->scenarioInfo = Resources::Load<ScenarioInfo>("Prefabs/WorldData/ScenarioInfos/Universe");
        data->GameTypeInfo = Resources::Load<UniverseGameTypeInfo>("Prefabs/WorldData/GameTypes/Newcomer");
        data->PilotName = "Player";
        data->SeedSettings = controller->gameSettings->DefaultWorldSeedSettings;
        ASSERT_TRUE(data->scenarioInfo && data->GameTypeInfo && data->SeedSettings);
        WorldBase::LoadData = data;
        Scenes::Load("UniverseWorld");
        const Ref<WorldBase> world = waitForWorld("UniverseWorld");
        ASSERT_TRUE(world && world->HasInitialised());
        engine = EngineWQD::GetInstance();
    }

    Ref<EngineWQD> engine;
};

// Whatever ship a player saves up for, some dealer in the universe sells it.
TEST_F(DefaultUniverse, EveryShipAPlayerCanFlyIsOnSaleSomewhere) {
    std::vector<Ref<UnitClass>> unsold;
    for (const Ref<UnitClass>& unitClass : shipClasses())
        if (unitClass->IsPilottable)
            unsold.push_back(unitClass);
    int dealers = 0;
    for (const Ref<Faction>& faction : engine->Factions)
        for (const Ref<Unit>& unit : faction ? faction->GetUnits() : std::vector<Ref<Unit>>{})
            if (const Ref<UnitShipTrader> dealer = unit ? unit->GetShipTrader() : nullptr) {
                ++dealers;
                std::erase_if(unsold, [&](const Ref<UnitClass>& unitClass) { return dealer->Sells(*unitClass); });
            }
    EXPECT_GT(dealers, 5);
    for (const Ref<UnitClass>& unitClass : unsold)
        ADD_FAILURE() << unitClass->GetObjectName() << " is sold nowhere";
}

} // namespace
} // namespace gatewake
