/*
 * Pins the credits asked for shield recharges, repairs, components and intel. The fixture builds a
 * small universe with fresh economy settings and two factions, and the static price helpers are
 * then called with seller and buyer side by side. Most expected sums combine a base rate, the
 * seller's mark-up and a rounding, so a changed default in the settings shows up here as a
 * different number. One test also carries a repair through, from price to payment.
 */
#include "game/universe/support/Universe.h"

#include "game/combat/damage/DestructableUnit.h"
#include "game/economy/EngineEconomySettings.h"
#include "game/economy/services/IntelHelper.h"
#include "game/economy/services/RepairHelper.h"
#include "game/economy/trade/ComponentTradeHelper.h"
#include "game/factions/Faction.h"
#include "game/universe/components/holder/ComponentClass.h"

namespace gatewake {
namespace {

/// Two factions of neutral standing, so that another's station asks its mark-up of 0.2 on top of the price.
class ServicePricesTest : public Universe {
protected:
    // The base set-up comes first, because the settings are hung on its engine and each faction is
    // tied to that engine.
    void SetUp() override {
        Universe::SetUp();
        economy = GameObject::Create("Economy")->AddComponent<EngineEconomySettings>();
        engine->EconomySettings = economy;
        dealer = makeFaction("Dealer");
        customer = makeFaction("Customer");
        sector = AddSector("Home", 0);
    }

    Ref<Faction> makeFaction(std::string name) const {
        const Ref<Faction> faction = GameObject::Create(std::move(name))->AddComponent<Faction>();
        faction->SetEngine(engine.Get());
        return faction;
    }

    Ref<EngineEconomySettings> economy;
    Ref<Faction> dealer;
    Ref<Faction> customer;
    Ref<Sector> sector;
};

TEST_F(ServicePricesTest, AnOwnStationRechargesAtItsOwnRateAndAnotherAddsItsMarkUp) {
    // For 100 points the own rate is 0.75 a point. Another faction pays the full rate of 1 plus
    // 0.2, and without a dealer the full rate stands with no mark-up.
    EXPECT_EQ(RepairHelper::GetCostToRechargeShield(dealer.Get(), dealer.Get(), 100), 75);
    EXPECT_EQ(RepairHelper::GetCostToRechargeShield(dealer.Get(), customer.Get(), 100), 120);
    EXPECT_EQ(RepairHelper::GetCostToRechargeShield(nullptr, customer.Get(), 100), 100);
    // Only rounded, halves to even, when no other faction marks it up.
    EXPECT_EQ(RepairHelper::ApplyMarkup(dealer.Get(), dealer.Get(), 62.5f), 62);
    EXPECT_EQ(RepairHelper::ApplyMarkup(dealer.Get(), customer.Get(), 50), 60);
}

TEST_F(ServicePricesTest, AUnitWithoutPartsCostsNothingToMend) {
    const Ref<Unit> station = AddUnit(*stationClass, *sector, {});
    const Ref<Unit> hulk = AddUnit(*MakeClass(UnitType::Ship), *sector, {});
    // Each call has to cope with a unit that has nothing fitted and answer 0 even though the buyer
    // is of another faction.
    EXPECT_EQ(RepairHelper::GetAllComponentsRepairCost(dealer.Get(), customer.Get(), station.Get(), *hulk), 0);
    EXPECT_EQ(RepairHelper::GetCostToRechargeShield(dealer.Get(), customer.Get(), station.Get(), *hulk), 0);
    EXPECT_EQ(RepairHelper::GetCostToRepairAllDamage(dealer.Get(), customer.Get(), station.Get(), *hulk), 0);
}

TEST_F(ServicePricesTest, AFullRepairIsPricedBeforeTheHullIsMendedAndTheOwnerPaysIt) {
    const Ref<UnitClass> hullClass = MakeClass(UnitType::Ship);
    // Put together by hand so that the hull sits on the same object as the unit, and is already
    // there when the unit's Init runs.
    const Ref<GameObject> object = GameObject::Create("Hulk", sector->GetGameObject());
    const Ref<DestructableUnit> hull = object->AddComponent<DestructableUnit>();
    const Ref<Unit> ship = object->AddComponent<Unit>();
    // Taken from the fixture's counter and moved on, so that units added later get another id.
    ship->UniqueId = nextUnitId++;
    ship->SetSector(sector.Get());
    ship->Init();
    ship->SetUnitClass(hullClass.Get());
    ship->SetFaction(customer.Get());
    // Half the hull is gone: the repair below brings it to 100.
    hull->SetCurrentHealth(50);
    const Ref<Unit> station = AddUnit(*stationClass, *sector, {});
    station->SetFaction(dealer.Get());
    customer->SetCredits(10000);
    // 50 hull points at 20 credits, half of it for a repair, and the dealer's mark-up of 0.2.
    EXPECT_EQ(RepairHelper::GetHullRepairCost(dealer.Get(), customer.Get(), station.Get(), *ship), 600);
    // The order inside matters: a price worked out after mending would find no damage and charge 0
    // instead of 600.
    RepairHelper::RepairAll(dealer.Get(), customer.Get(), *ship, station.Get());
    EXPECT_FLOAT_EQ(hull->GetCurrentHealth(), 100);
    EXPECT_EQ(customer->GetCredits(), 10000 - 600);
    // Nothing is left to mend, so asking again costs nothing.
    EXPECT_EQ(RepairHelper::GetCostToRepairAllDamage(dealer.Get(), customer.Get(), station.Get(), *ship), 0);
}

TEST_F(ServicePricesTest, ComponentsSellAtTheEquipmentRateMarkedUpAndRoundedUpTo25) {
    const Ref<ComponentClass> laser = GameObject::Create("Laser")->AddComponent<ComponentClass>();
    laser->BaseCost = 1000;
    // 870 credits, times the dealer's 1.2: 1044, rounded up to 1050.
    EXPECT_EQ(ComponentTradeHelper::GetComponentSaleCost(*engine, *laser, dealer.Get(), customer.Get()), 1050);
    // Without a mark-up the price is still rounded: 870 goes up to the next multiple of 25, which
    // is 875.
    EXPECT_EQ(ComponentTradeHelper::GetComponentSaleCost(*engine, *laser, dealer.Get(), dealer.Get()), 875);
}

TEST_F(ServicePricesTest, IntelIsPricedByKindAndFreeForOnesOwnUnits) {
    const Ref<UnitClass> turretClass = MakeClass(UnitType::Station);
    // The purpose decides before the type does: this is a station too, but costs 200 where a plain
    // one costs 1000.
    turretClass->stationPurpose = StationPurpose::Defence;
    const Ref<Unit> turret = AddUnit(*turretClass, *sector, {});
    const Ref<Unit> station = AddUnit(*stationClass, *sector, {});
    const Ref<Unit> rock = AddUnit(*MakeClass(UnitType::Asteroid), *sector, {});
    const Ref<Unit> gate = AddUnit(*gateClass, *sector, {});
    const Ref<Unit> planet = AddUnit(*MakeClass(UnitType::Planet), *sector, {});
    const Ref<Unit> own = AddUnit(*stationClass, *sector, {});
    // Same class as the station above, so only the owner can explain the price of 0.
    own->SetFaction(customer.Get());
    const Faction* buyer = customer.Get();
    EXPECT_EQ(IntelHelper::GetCostToDiscoverUnit(*turret, buyer), 200);
    EXPECT_EQ(IntelHelper::GetCostToDiscoverUnit(*station, buyer), 1000);
    EXPECT_EQ(IntelHelper::GetCostToDiscoverUnit(*rock, buyer), 300);
    EXPECT_EQ(IntelHelper::GetCostToDiscoverUnit(*gate, buyer), 1000);
    EXPECT_EQ(IntelHelper::GetCostToDiscoverUnit(*planet, buyer), 100);
    EXPECT_EQ(IntelHelper::GetCostToDiscoverUnit(*own, buyer), 0);
    const std::vector<Ref<Unit>> all{turret, station, rock, own};
    // The sum of the single prices, 200 + 1000 + 300 + 0; a list has no discount or fee of its
    // own.
    EXPECT_EQ(IntelHelper::GetCostToDiscoverUnits(all, buyer), 1500);
    EXPECT_EQ(IntelHelper::GetCostToDiscoverUnits({}, buyer), 0);
}

TEST_F(ServicePricesTest, BuyingIntelSaysSoOnTheHud) {
    IntelHelper::AddIntelPurchasedQuickMessage();
    // Asserted before the first message is read, since indexing an empty list would be undefined.
    ASSERT_EQ(quickMsg().Messages.size(), 1u);
    EXPECT_EQ(quickMsg().Messages[0].Text, "Intel added to database");
}

} // namespace
} // namespace gatewake
