/*
 * Checks how a faction's AI chooses, orders and pays for ships, and where seeded ships are placed.
 * The tests set up yards that sell one hull, give the buyer a certain amount of credits and call
 * the builder owned by the buyer's AI. An order passes from the search for the best item, through
 * the pending build order, to a purchase that takes credits and may leave a transaction. Separate
 * tests cover which docks and hulls are acceptable, as these rules limit the search.
 */
#include "game/ai/objectives/support/ObjectiveWorld.h"

#include "game/economy/trade/UnitShipTrader.h"
#include "game/factions/FactionTransaction.h"
#include "game/factions/FactionTypeInfo.h"
#include "game/factions/ai/FactionAIBase.h"
#include "game/factions/ai/FactionAIBuildOrder.h"
#include "game/factions/ai/FactionAISettings.h"
#include "game/factions/spawning/FactionShipBuilder.h"
#include "game/universe/components/bays/ComponentBay.h"
#include "game/universe/components/bays/ComponentBayType.h"
#include "game/universe/unitclasses/UnitClassDisplayData.h"

namespace gatewake {
namespace {

// Provides a trading faction with a working AI and one hull for sale; the tests add the yards and
// the credits they need.
class FactionShipBuilderTest : public ObjectiveWorld {
protected:
    void SetUp() override {
        ObjectiveWorld::SetUp();
        // The engine loads the faction types of the content, whose weights share out the ship cap.
        RunFrames(1);
        // Fatal, because the AI below takes the first of these types as its own.
        ASSERT_FALSE(engine->GetFactionTypes().empty());
        buyer = makeFaction("Buyer");
        buyer->factionType = FactionType::Trader;
        ai = GameObject::Create("AI", buyer->GetGameObject())->AddComponent<FactionAIBase>();
        ai->Init();
        ai->SetFactionTypeInfo(engine->GetFactionTypes().front().Get());
        // The price of 20000 credits and the 50 requisition points are the figures behind the
        // tests' budgets: 1000 credits or 40 points are too little, 100000 credits with 500 points
        // are enough.
        ai->HomeSector = home;
        // A class without a name is a bare hull, which no faction buys.
        hull =
            LoadYaml("UnitClass: {className: Hauler, UnitType: Ship, PurposeTrader: true, SaleCost: 20000, RpCost: 50}")
                ->GetComponent<UnitClass>();
    }

    /// A dockable station of the faction that sells the hull.
    Ref<Unit> dealer(Faction* owner, const Vec3& position) {
        const Ref<Unit> station = addUnit(*stationClass, *home, position);
        addHangar(*station);
        station->SetFaction(owner);
        // Added and stocked before the station's Init, so the station is complete when it is
        // initialised. The owner may be null, which gives a dock that belongs to nobody.
        const Ref<UnitShipTrader> trader = station->GetGameObject().AddComponent<UnitShipTrader>();
        trader->ShipTradeItems.push_back({1, hull});
        station->Init();
        return station;
    }

    Ref<Faction> buyer;
    Ref<FactionAIBase> ai;
    Ref<UnitClass> hull;
};

TEST_F(FactionShipBuilderTest, AnOrderAtAShipyardTurnedHostileGivesWayAtOnceToAValidOne) {
    const Ref<Faction> seller = makeFaction("Seller");
    const Ref<Unit> hostileYard = dealer(seller.Get(), {});
    // Owning this station also makes the buyer a faction with a unit, which is what lets it keep
    // an unaffordable order.
    const Ref<Unit> ownYard = dealer(buyer.Get(), {1000, 0, 0});
    ASSERT_TRUE(hostileYard->GetShipTrader());
    // A faction that owns a unit waits for an order it cannot pay for yet instead of dropping it.
    buyer->SetCredits(0);
    FactionShipBuilder& builder = ai->GetShipBuilder();
    auto order = std::make_unique<FactionAIBuildOrder>(FactionAIBuildOrder::Create(*engine));
    // Filled in by hand instead of searched for, so that the order is certain to point at the yard
    // that is about to turn hostile.
    order->ShipTrader = hostileYard->GetShipTrader();
    order->ShipyardUnit = hostileYard;
    order->unitClass = hull;
    order->CreditsCost = 20000;
    builder.SetNextBuildOrder(std::move(order));
    // War comes after the order is in place: the builder has to notice that an order it already
    // holds has become invalid.
    seller->SetNeutralityWith(*buyer, Neutrality::Hostile);

    // Nothing is bought, as there are no credits, yet the same call has already swapped the order
    // for one at the buyer's own yard.
    EXPECT_FALSE(builder.BuildShips(false, 1, 4));
    ASSERT_TRUE(builder.NextBuildOrder());
    EXPECT_EQ(builder.NextBuildOrder()->ShipyardUnit, ownYard);
    EXPECT_EQ(builder.NextBuildOrder()->CreditsCost, 20000);
}

// The buyer owns no unit here, so it may not save up: 1000 credits against a price of 20000 give
// no item at all.
TEST_F(FactionShipBuilderTest, AFactionWithNothingConsidersOnlyWhatItCanPayForNow) {
    dealer(nullptr, {});
    const Ref<Faction> seller = makeFaction("Seller");
    dealer(seller.Get(), {1000, 0, 0});
    buyer->SetCredits(1000);
    EXPECT_FALSE(ai->GetShipBuilder().FindBestBuildItem(500));
    buyer->SetCredits(100000);
    const std::optional<FactionAIShipBuilderLocation> best = ai->GetShipBuilder().FindBestBuildItem(500);
    ASSERT_TRUE(best);
    // Both docks sell the same hull at the same price, so the owner is what decides between them.
    EXPECT_EQ(best->BuildLocation->GetFaction(), seller) << "a dock without an owner sells nothing";
    // The hull needs 50 points and 40 are offered, although the credits would suffice.
    EXPECT_FALSE(ai->GetShipBuilder().FindBestBuildItem(40)) << "too few requisition points";
}

TEST_F(FactionShipBuilderTest, ARoundBuysAtMostFourShipsBookedAtTheOwnYardWhileSeedingOnlyTakesTheCredits) {
    const Ref<GameObject> prefab = GameObject::CreateTemplate("HaulerTemplate");
    // The template of the ships to be bought. It needs the unit, its class and a component holder,
    // since this test creates real ships from it.
    prefab->AddComponent<Unit>()->SetUnitClass(hull.Get());
    prefab->AddComponent<UnitComponentHolder>();
    hull->UnitPrefab = prefab->GetComponent<Unit>();
    hull->DisplayData = hull->GetGameObject().AddComponent<UnitClassDisplayData>();
    const Ref<Unit> yard = dealer(buyer.Get(), {});
    // Enough for six ships, so the round stops at its limit and not for lack of money: 120000 - 4
    // * 20000 = 40000.
    buyer->SetCredits(std::int64_t{6} * 20000);
    // Searches the transactions afresh on each call, so the count after seeding includes anything
    // recorded since the first round.
    const auto purchases = [&] {
        std::vector<FactionTransaction> found;
        for (const FactionTransaction& transaction : buyer->GetRecentTransactions())
            if (transaction.TransactionType == FactionTransactionType::ShipPurchase)
                found.push_back(transaction);
        return found;
    };

    FactionShipBuilder& builder = ai->GetShipBuilder();
    // The last argument caps the ships of a round: four here and one in the seeding call below,
    // though both leave credits for more.
    EXPECT_TRUE(builder.BuildShips(false, 1, 4));
    EXPECT_EQ(buyer->GetCountOfUnitType(UnitType::Ship), 4);
    EXPECT_EQ(buyer->GetCredits(), 2 * 20000);
    EXPECT_TRUE(builder.NextBuildOrder()) << "the fifth order waits for the next round";
    ASSERT_EQ(purchases().size(), 4u);
    for (const FactionTransaction& purchase : purchases()) {
        // Booked as an expense, hence negative.
        EXPECT_EQ(purchase.Value, -20000);
        EXPECT_EQ(purchase.Location, yard);
        // The yard is the buyer's own, so there is no seller to name.
        EXPECT_FALSE(purchase.OtherFaction);
    }

    EXPECT_TRUE(builder.BuildShips(true, 1, 1));
    EXPECT_EQ(buyer->GetCountOfUnitType(UnitType::Ship), 5);
    // Seeding still costs the full price: 40000 - 20000 = 20000.
    EXPECT_EQ(buyer->GetCredits(), 20000);
    EXPECT_EQ(purchases().size(), 4u) << "a seeded ship is paid without a record";
}

TEST_F(FactionShipBuilderTest, ASeededShipFloatsOneToTwoShieldRingsFromItsDockFacingAwayFromTheSectorsCentre) {
    // Far from the world's origin, so that directions taken from there would all but agree.
    const Ref<Sector> far = AddSector("Far", 16000);
    // The radius sets the distances expected below: one ring is 300 and two are 600.
    stationClass->DisplayData->Radius = 300;
    const Ref<Unit> dock = addUnit(*stationClass, *far, {0, 0, 1000});
    const Ref<UnitClass> shipClass = MakeClass(UnitType::Ship);
    const Vec3 centre = far->GetTransform().GetPosition();
    const Vec3 dockPosition = dock->GetTransform().GetPosition();
    // The position is random, so the bounds and the facing are checked on twenty ships.
    for (int i = 0; i < 20; ++i) {
        const Ref<Unit> ship = addUnit(*shipClass, *far);
        FactionShipBuilder::PositionSeedUnitRandomlyAroundDock(*dock, *ship);
        const Vec3 position = ship->GetTransform().GetPosition();
        // The small tolerance absorbs rounding in positions this far from the origin.
        EXPECT_GE(Distance(position, dockPosition), 300 - 1e-3);
        EXPECT_LE(Distance(position, dockPosition), 600 + 1e-3);
        // The ship's rotation must turn the direction from the centre to the dock into the
        // direction from the centre to the ship. Both are taken from the sector's centre, not from
        // the world's origin.
        const Vec3 turned = ship->GetTransform().GetRotation() * (dockPosition - centre).Normalized();
        EXPECT_THAT(turned, IsNear((position - centre).Normalized(), 1e-4));
    }
}

TEST_F(FactionShipBuilderTest, ForeignDocksServeUnlessClosedOrAtWarAndOnlyFittingHullsAreBought) {
    FactionShipBuilder& builder = ai->GetShipBuilder();
    const Ref<Faction> open = makeFaction("Open");
    const Ref<Faction> closed = makeFaction("Closed");
    // The settings object has to exist before its flag can be cleared.
    closed->CreateAISettingsIfNull();
    closed->AISettings->AllowForeignFactionToUseDocks = false;
    const Ref<Faction> enemy = makeFaction("Enemy");
    enemy->SetNeutralityWith(*buyer, Neutrality::Hostile);
    const Ref<Faction> enemyOfOurs = makeFaction("EnemyOfOurs");
    // War is declared by the other side for one faction and by the buyer for this one, so the
    // table covers both directions.
    buyer->SetNeutralityWith(*enemyOfOurs, Neutrality::Hostile);
    const struct {
        const Faction* owner;
        bool serves;
    } docks[] = {{nullptr, false},      {buyer.Get(), true},  {open.Get(), true},
                 {closed.Get(), false}, {enemy.Get(), false}, {enemyOfOurs.Get(), false}};
    for (const auto& dock : docks)
        EXPECT_EQ(builder.CanBuildAtDockOwnedBy(dock.owner), dock.serves) << (dock.owner ? dock.owner->Name : "none");

    // A trader's AI buys no stealth hull, none outside its type's combat ratings, and never a bare hull.
    const auto item = [](std::string yaml) {
        return UnitShipTraderItem{1, LoadYaml(std::move(yaml))->GetComponent<UnitClass>()};
    };
    // The accepted hull is the baseline; each refused one below differs from it by a single
    // property.
    EXPECT_TRUE(builder.IsShipItemValid(item("UnitClass: {className: Mule, UnitType: Ship, PurposeTrader: true}")));
    EXPECT_FALSE(builder.IsShipItemValid(
        item("UnitClass: {className: Shade, UnitType: Ship, PurposeTrader: true, PurposeStealth: true}")));
    EXPECT_FALSE(builder.IsShipItemValid(
        item("UnitClass: {className: Titan, UnitType: Ship, PurposeTrader: true, CombatRating: 50}")));
    EXPECT_FALSE(builder.IsShipItemValid(item("UnitClass: {UnitType: Ship, PurposeTrader: true}")));
}

TEST_F(FactionShipBuilderTest, AScavengerBuysOnlyAShipThatCarriesATractorBeam) {
    // Makes a bay type that differs from others just in its kind.
    const auto bayTypeOf = [](BayType kind) {
        const Ref<ComponentBayType> bayType = GameObject::Create("BayType")->AddComponent<ComponentBayType>();
        bayType->bayType = kind;
        return bayType;
    };
    const Ref<ComponentBayType> tractorBay = bayTypeOf(BayType::TractorBeam);
    const Ref<ComponentBayType> turretBay = bayTypeOf(BayType::Turret);
    const auto shipWithBay = [](const Ref<ComponentBayType>& bayType) {
        const Ref<UnitClass> unitClass =
            LoadYaml("UnitClass: {className: Salvor, UnitType: Ship, PurposeTrader: true}")->GetComponent<UnitClass>();
        const Ref<GameObject> prefab = GameObject::CreateTemplate("SalvorTemplate");
        prefab->AddComponent<Unit>();
        // The bay sits on a child of the template and no ship is ever created, so the builder has
        // to judge the hull by the bays of its template.
        GameObject::Create("Bay", prefab)->AddComponent<ComponentBay>()->bayType = bayType;
        unitClass->UnitPrefab = prefab->GetComponent<Unit>();
        return UnitShipTraderItem{1, unitClass};
    };
    const UnitShipTraderItem salvor = shipWithBay(tractorBay);
    const UnitShipTraderItem gunship = shipWithBay(turretBay);
    FactionShipBuilder& builder = ai->GetShipBuilder();
    EXPECT_TRUE(builder.IsShipItemValid(gunship)) << "a trader takes any hull of its purpose";

    // The same faction and builder now give another answer for the gunship, so the type must be
    // read at the time of the check.
    buyer->factionType = FactionType::Scavenger;
    EXPECT_TRUE(builder.IsShipItemValid(salvor));
    EXPECT_FALSE(builder.IsShipItemValid(gunship)) << "without a beam a scavenger collects nothing";
}

TEST(FactionShipBuilderSize, ApproximateSizeRunsFromThirtyThousandToFourHundredAndThirtyThousand) {
    const Ref<UnitClass> unitClass = GameObject::Create("Class")->AddComponent<UnitClass>();
    // The item refers to the class, so changing the price in the loop changes what the item costs.
    const UnitShipTraderItem item{1, unitClass};
    const struct {
        int cost;
        // The size is (cost - 30000) / 400000, held between 0 and 1. A cost of 230000 gives 200000
        // / 400000 = 0.5, while 20000 would fall below 0 and 900000 would reach 2.175.
        float size;
    } cases[] = {{20000, 0}, {30000, 0}, {230000, 0.5f}, {430000, 1}, {900000, 1}};
    for (const auto& c : cases) {
        unitClass->SaleCost = c.cost;
        EXPECT_FLOAT_EQ(FactionShipBuilder::GetApproximateUnitSize(item), c.size) << c.cost;
    }
}

} // namespace
} // namespace gatewake
