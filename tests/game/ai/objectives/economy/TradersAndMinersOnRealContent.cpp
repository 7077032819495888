/*
 * Runs the trading and mining objectives on the game's own unit prefabs, to show that their real
 * stocks, prices, holds and turrets let both reach their goal. Units are placed in the home sector
 * under the guild, and ships of the trading faction are then given a pilot and a group. Flights
 * are skipped by docking directly or by reporting the arrival, while buying, selling and mining
 * run through the objective's own updates. The trade test follows whichever route the search
 * returns, so it checks amounts against counts taken on the way.
 */
#include "game/ai/objectives/economy/EconomyObjectiveWorld.h"

#include "game/ai/objectives/definitions/economy/AutonomousTradeObjective.h"
#include "game/ai/objectives/definitions/economy/MineObjective.h"
#include "game/ai/objectives/economy/AIActiveAutonomousTradeObjective.h"
#include "game/ai/objectives/economy/AIActiveMineObjective.h"
#include "game/economy/asteroids/Asteroid.h"
#include "game/economy/trade/CargoTrader.h"
#include "game/factions/FactionDiscovery.h"
#include "game/universe/components/turrets/LaserTurretComponent.h"
#include "platform/content/Resources.h"

#include <optional>
#include <string>
#include <vector>

namespace gatewake {
namespace {

using State = AIActiveTradeObjective::TradeObjectiveState;

/// The game's own stations, ships and asteroids in one sector.
class EconomyOnRealContent : public EconomyObjectiveWorld {
protected:
    // Loads a unit class by name, places its prefab in the home sector and makes it the guild's.
    // The id, engine, sector and faction are set before the components are initialised. Callers
    // change the faction afterwards where the guild is not the owner.
    Ref<Unit> spawn(const std::string& className, const Vec3& position) {
        const Ref<UnitClass> unitClass = Resources::Load<UnitClass>("Prefabs/WorldData/UnitClasses/" + className);
        const Ref<Unit> unit = Unit::InstantiateInSector(unitClass->UnitPrefab->GetGameObject(), *home, position);
        unit->UniqueId = nextUnitId++;
        unit->SetEngine(engine.Get());
        unit->SetSector(home.Get());
        unit->SetFaction(guild.Get());
        // Units without a component holder are allowed and returned as placed, as this method
        // serves for asteroids as well as for ships and stations.
        if (const Ref<UnitComponentHolder> holder = unit->GetComponent<UnitComponentHolder>())
            holder->Init();
        return unit;
    }

    /// A ship of the traders, flown by a pilot of the group.
    Ref<Unit> crew(AIGroup& group, const std::string& className, const Vec3& position) {
        const Ref<Unit> ship = spawn(className, position);
        // Fitted before the pilot takes the ship, so that an objective started later finds it
        // complete. The mining test depends on a turret.
        ship->GetComponents()->InstallDefaultComponents();
        ship->SetFaction(traders.Get());
        const Ref<GameObject> brain = GameObject::Create("Pilot", ship->GetGameObject());
        const Ref<AIUnitController> pilot = brain->AddComponent<AIUnitController>();
        pilot->SetPerson(brain->AddComponent<Person>().Get());
        pilot->SetPilottedUnitComponents(ship->GetComponents().Get());
        pilot->SetAIGroup(&group);
        return ship;
    }

    // Returns an empty reference when no class has that name, so callers check the result before
    // using it.
    Ref<CargoClass> classNamed(const std::string& name) const {
        for (const Ref<CargoClass>& cargoClass : engine->GetCargoClasses())
            if (cargoClass->GetObjectName() == name)
                return cargoClass;
        return {};
    }
};

// Follows one full trade through GoBuy, Buying, PostBuy, GoSell, Selling and PostSell, with the
// route left to the objective's own search.
TEST_F(EconomyOnRealContent, AFreighterFindsARouteBuysWhatFitsAndSellsItAtTheOtherEnd) {
    // Both sides are rich enough that money does not decide the route or the amount. The figure is
    // also the mark that the purchase is measured against below.
    traders->SetCredits(1000000);
    guild->SetCredits(1000000);
    const Ref<CargoClass> steel = classNamed("Steel");
    ASSERT_TRUE(steel);
    const Ref<Unit> refinery = spawn("Refinery", {600, 0, 0});
    // Well stocked, the refinery asks less for its steel than a component works pays for a hold of it.
    const std::optional<CargoTraderStockLevels> bands =
        refinery->GetComponents()->GetUnitTrader()->GetStockLevelsForCargo(*steel, TradeType::Sell);
    ASSERT_TRUE(bands);
    // Uses the top of the high stock band that the refinery's own trader reports, so the test
    // follows the station's settings instead of a fixed number.
    refinery->GetCargoBayComponent()->SetCount(*steel, bands->HighStockMax);
    std::vector<Ref<Unit>> stations = {refinery};
    // The list already holds the refinery, so its size is 1, 2 and 3 as the stations are placed,
    // which spaces them at 600, 1200 and 1800 along the last axis.
    for (const std::string name : {"TradeStation", "Shipyard", "ComponentWorks"})
        stations.push_back(spawn(name, {-600, 0, 600.0 * static_cast<double>(stations.size())}));
    // Only stations with a trader are offered to the faction. The others stay in the sector
    // without being a target.
    for (const Ref<Unit>& station : stations)
        if (station->GetComponents()->GetUnitTrader())
            traders->GetValidTraderTargets().push_back(station->GetComponents()->GetUnitTrader());

    const Ref<AIGroup> group = makeGroup(traders.Get(), *home, {0, 0, -300});
    const Ref<Unit> freighter = crew(*group, "Drover", {0, 0, -300});
    // Checked before the value is replaced, so that a freighter prefab without a hold is noticed.
    ASSERT_GT(freighter->GetComponents()->CargoCapacity, 0);
    // A hold that the buyer quotes a price for as a whole: the works prices no sale of 600 at once.
    freighter->GetComponents()->CargoCapacity = 100;

    const Ref<AutonomousTradeObjective> definition = makeDefinition<AutonomousTradeObjective>();
    const Ref<AIActiveAutonomousTradeObjective> trade = start<AIActiveAutonomousTradeObjective>(*group, *definition);
    // Searches at once instead of waiting for the objective's updates, and leaves it in GoBuy when
    // a route is found.
    trade->FindImmediateTradeRoute();
    const std::shared_ptr<AITradeRoute> route = trade->GetTradeRoute();
    ASSERT_TRUE(route) << "no route among the game's stations";
    ASSERT_TRUE(route->BuyLocation && route->SellLocation && route->cargoClass);
    const Ref<Unit> buyAt = route->BuyLocation->GetUnit();
    const Ref<Unit> sellAt = route->SellLocation->GetUnit();
    CargoClass& cargo = *route->cargoClass;
    ASSERT_EQ(trade->GetCurrentState(), State::GoBuy);

    // Docking stands in for the flight. One update notices the arrival, the next one makes the
    // purchase.
    ASSERT_TRUE(freighter->GetComponents()->TryDockInUnit(buyAt.Get()));
    ObjectiveUpdate::Run(*trade);
    ASSERT_EQ(trade->GetCurrentState(), State::Buying);
    ObjectiveUpdate::Run(*trade);
    ASSERT_EQ(trade->GetCurrentState(), State::PostBuy);
    const int bought = countOf(*freighter, cargo);
    EXPECT_GT(bought, 0);
    EXPECT_LT(traders->GetCredits(), 1000000);

    // Ends the wait after the purchase. Until then the objective would stay in PostBuy.
    advanceScenario(121);
    ObjectiveUpdate::Run(*trade);
    ASSERT_EQ(trade->GetCurrentState(), State::GoSell);
    // The ship is still docked at the seller and has to leave before it can dock at the other end.
    freighter->GetComponents()->UndockIfDocked();
    ASSERT_TRUE(freighter->GetComponents()->TryDockInUnit(sellAt.Get()));
    // The stock of the station that buys from the ship, counted just before the sale. If it held
    // 40 and the ship brings 100, it must end with 140.
    const int sellerHeld = countOf(*sellAt, cargo);
    ObjectiveUpdate::Run(*trade);
    ASSERT_EQ(trade->GetCurrentState(), State::Selling);
    ObjectiveUpdate::Run(*trade);
    EXPECT_EQ(trade->GetCurrentState(), State::PostSell);
    EXPECT_EQ(countOf(*freighter, cargo), 0);
    EXPECT_EQ(countOf(*sellAt, cargo), sellerHeld + bought);
}

// Mines a real asteroid without flying there or showing the laser, and expects the objective to
// end by itself once the hold counts as full.
TEST_F(EconomyOnRealContent, AMinerOutOfSightMinesAnAsteroidUntilItsHoldIsFull) {
    const Ref<Unit> rock = spawn("AsteroidIron", {0, 0, 0});
    // spawn gives units to the guild, but an asteroid belongs to nobody.
    rock->SetFaction(nullptr);
    const Ref<Asteroid> asteroid = rock->GetComponent<Asteroid>();
    ASSERT_TRUE(asteroid);
    asteroid->Init();
    // Makes the asteroid known to the miner's faction before the objective starts, as the target
    // is chosen at the start.
    traders->GetDiscovery()->DiscoverUnit(rock.Get(), false);
    const Ref<AIGroup> group = makeGroup(traders.Get(), *home, {0, 0, 140});
    const Ref<Unit> miner = crew(*group, "Pick", {0, 0, 140});
    const Ref<MineObjective> definition = makeDefinition<MineObjective>();
    const Ref<AIActiveMineObjective> mine = start<AIActiveMineObjective>(*group, *definition);
    ASSERT_EQ(mine->GetMineTarget(), asteroid);
    // Reports the arrival by hand, which moves the objective on to Mining and has it pick its
    // turret.
    mine->OnGroupReachedTarget();
    ASSERT_EQ(mine->GetState(), AIActiveMineObjective::MineObjectiveState::Mining);
    ASSERT_TRUE(mine->GetMineTurret());
    EXPECT_GT(mine->GetMineTurretDamagePerSecond(), 0);

    // Far from the camera the yield goes straight into the hold, as fast as the laser could fire.
    for (int second = 0; second < 3600 && group->GetActiveObjective(); ++second) {
        // A round stands for one second: the ship's components, the objective and then the game
        // clock move on. At most 3600 rounds are run, so a hold that does not fill fails the test
        // instead of hanging it.
        miner->GetComponents()->Tick(1);
        ObjectiveUpdate::Run(*mine, 1);
        // The game clock moves on too, for the periodic check of the hold.
        RunFrames(1);
    }
    EXPECT_FALSE(group->GetActiveObjective()) << "the hold never filled";
    // Full means less free space than this threshold, not none at all, as a remainder too small
    // for more ore may be left.
    EXPECT_LT(miner->GetCargoBayComponent()->GetFreeSpace(), AIActiveMineObjective::FullCargoBayFreeSpace);
    // The yield must also reach the engine's statistics, not just the hold.
    EXPECT_GT(engine->Stats->GetAllCargoStats().Mined, 0);
}

} // namespace
} // namespace gatewake
