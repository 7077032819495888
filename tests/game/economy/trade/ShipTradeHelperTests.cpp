#include "game/universe/support/Universe.h"

#include "game/combat/damage/DestructableUnit.h"
#include "game/economy/EngineEconomySettings.h"
#include "game/economy/trade/ShipTradeHelper.h"
#include "game/factions/Faction.h"

namespace gatewake {
namespace {

/// A dealer and a customer of neutral standing, so that the dealer marks a sale up by 0.2 and a purchase down by it.
class ShipTradeHelperTest : public Universe {
protected:
    void SetUp() override {
        Universe::SetUp();
        engine->EconomySettings = GameObject::Create("Economy")->AddComponent<EngineEconomySettings>();
        dealer = makeFaction("Dealer");
        customer = makeFaction("Customer");
        sector = AddSector("Home", 0);
        shipClass = MakeClass(UnitType::Ship);
        shipClass->BaseCost = 5000;
    }

    Ref<Faction> makeFaction(std::string name) const {
        const Ref<Faction> faction = GameObject::Create(std::move(name))->AddComponent<Faction>();
        faction->SetEngine(engine.Get());
        return faction;
    }

    /// A hull of 100 points, worth 2,000 at 20 a point.
    Ref<Unit> makeShip() {
        const Ref<GameObject> object = GameObject::Create("Ship", sector->GetGameObject());
        hull = object->AddComponent<DestructableUnit>();
        const Ref<Unit> ship = object->AddComponent<Unit>();
        ship->UniqueId = nextUnitId++;
        ship->SetSector(sector.Get());
        ship->Init();
        ship->SetUnitClass(shipClass.Get());
        return ship;
    }

    int saleCost(int classCost, const Faction* seller, const Faction* buyer) {
        shipClass->SaleCost = classCost;
        return ShipTradeHelper::GetItemSaleCost(*engine, *makeShip(), seller, buyer);
    }

    Ref<Faction> dealer;
    Ref<Faction> customer;
    Ref<Sector> sector;
    Ref<UnitClass> shipClass;
    Ref<DestructableUnit> hull;
};

TEST_F(ShipTradeHelperTest, AShipIsPricedUpToTheNext250AfterTheDealersMarkUp) {
    struct Case {
        int classCost;
        bool foreign;
        int price;
    };
    const Case cases[] = {
        {12345, false, 12500},
        {12500, false, 12500},
        // 10,000 marked up by 0.2 is 12,000, a step already; 10,001 gives 12,001 and goes up to the next.
        {10000, true, 12000},
        {10001, true, 12250},
    };
    for (const Case& c : cases)
        EXPECT_EQ(saleCost(c.classCost, dealer.Get(), c.foreign ? customer.Get() : dealer.Get()), c.price)
            << c.classCost;
}

// A station may have no faction: it then asks the plain price rather than failing.
TEST_F(ShipTradeHelperTest, ADealerOfNoFactionMarksNothingUp) {
    EXPECT_EQ(saleCost(10000, nullptr, customer.Get()), 10000);
    const Ref<Unit> ship = makeShip();
    EXPECT_EQ(ShipTradeHelper::GetTradeInCost(*engine, ship.Get(), customer.Get(), nullptr), 7000);
}

TEST_F(ShipTradeHelperTest, AFriendSellsForLessThanAnEnemy) {
    dealer->SetOpinionWith(*customer, Faction::FriendlyOpinion);
    const int friendly = saleCost(100000, dealer.Get(), customer.Get());
    dealer->SetOpinionWith(*customer, Faction::UnfriendlyOpinion);
    const int unfriendly = saleCost(100000, dealer.Get(), customer.Get());
    EXPECT_LT(friendly, unfriendly);
}

TEST_F(ShipTradeHelperTest, ATradeInIsTheShipsWorthLessItsDamageMarkedDownAndRoundedUp) {
    const Ref<Unit> ship = makeShip();
    EXPECT_EQ(ShipTradeHelper::GetTradeInCost(*engine, nullptr, customer.Get(), dealer.Get()), 0);
    // 5,000 for the class and 2,000 for the full hull.
    EXPECT_EQ(ShipTradeHelper::GetTradeInCost(*engine, ship.Get(), customer.Get(), customer.Get()), 7000);
    // Marked down by 0.2 to 5,600, then up to 5,750.
    EXPECT_EQ(ShipTradeHelper::GetTradeInCost(*engine, ship.Get(), customer.Get(), dealer.Get()), 5750);
    // Half the hull gone: 50 points at 20, at the class's repair rate of one half.
    hull->SetCurrentHealth(50);
    EXPECT_EQ(ShipTradeHelper::GetTradeInCost(*engine, ship.Get(), customer.Get(), customer.Get()), 6500);
}

TEST_F(ShipTradeHelperTest, AHullIsNamedByItsTypeAndAFreighterAsSuch) {
    const Ref<Unit> ship = makeShip();
    shipClass->HullType = ShipHullType::Destroyer;
    EXPECT_EQ(ShipTradeHelper::GetItemHullName(*ship), "Destroyer");
    shipClass->HullType = ShipHullType::Fighter | ShipHullType::Scout;
    EXPECT_EQ(ShipTradeHelper::GetItemHullName(*ship), "");
    shipClass->IsFreighter = true;
    EXPECT_EQ(ShipTradeHelper::GetItemHullName(*ship), "Freighter");
}

} // namespace
} // namespace gatewake
