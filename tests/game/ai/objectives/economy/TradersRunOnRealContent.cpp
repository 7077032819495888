/*
 * Takes one freighter through a whole trade among the game's own stations, from the search for a
 * route to the sale at its far end. The stations belong to the guild and the freighter to the
 * trading faction, so goods and credits pass between two owners. Flights are replaced by docking
 * directly, and updates and jumps of scenario time move the objective from state to state. The
 * route is the search's own choice, so the checks compare counts before and after instead of
 * naming a cargo.
 */
#include "game/ai/objectives/economy/EconomyObjectiveWorld.h"

#include "game/ai/objectives/definitions/economy/AutonomousTradeObjective.h"
#include "game/ai/objectives/economy/AIActiveAutonomousTradeObjective.h"
#include "platform/content/Resources.h"

#include <string>
#include <vector>

namespace gatewake {
namespace {

using State = AIActiveTradeObjective::TradeObjectiveState;

/// The game's own stations and freighter in one sector.
class TradersOnRealContent : public EconomyObjectiveWorld {
protected:
    // Places a unit of the named class in the home sector as the guild's, with its id, engine,
    // sector and faction set before its components are initialised. The unit must have a component
    // holder, which the stations and the freighter here do.
    Ref<Unit> spawn(const std::string& className, const Vec3& position) {
        const Ref<UnitClass> unitClass = Resources::Load<UnitClass>("Prefabs/WorldData/UnitClasses/" + className);
        const Ref<Unit> unit = Unit::InstantiateInSector(unitClass->UnitPrefab->GetGameObject(), *home, position);
        unit->UniqueId = nextUnitId++;
        unit->SetEngine(engine.Get());
        unit->SetSector(home.Get());
        unit->SetFaction(guild.Get());
        unit->GetComponent<UnitComponentHolder>()->Init();
        return unit;
    }

    // Gives an empty reference for an unknown name. The test asserts on it before the stock is
    // set.
    Ref<CargoClass> classNamed(const std::string& name) const {
        for (const Ref<CargoClass>& cargoClass : engine->GetCargoClasses())
            if (cargoClass->GetObjectName() == name)
                return cargoClass;
        return {};
    }
};

TEST_F(TradersOnRealContent, AFreighterFindsARouteBuysWhatFitsAndSellsItAtTheOtherEnd) {
    traders->SetCredits(1000000);
    guild->SetCredits(1000000);
    const Ref<CargoClass> steel = classNamed("Steel");
    ASSERT_TRUE(steel);
    const Ref<Unit> refinery = spawn("Refinery", {600, 0, 0});
    // Well stocked, the refinery asks less for its steel than a component works pays for a hold of it.
    refinery->GetCargoBayComponent()->SetCount(*steel, 1600);
    std::vector<Ref<Unit>> stations = {refinery};
    // The size is read before the new station is added, so the three stand at 600, 1200 and 1800
    // along the last axis.
    for (const std::string name : {"TradeStation", "Shipyard", "ComponentWorks"})
        stations.push_back(spawn(name, {-600, 0, 600.0 * static_cast<double>(stations.size())}));
    for (const Ref<Unit>& station : stations)
        if (station->GetComponents()->GetUnitTrader())
            traders->GetValidTraderTargets().push_back(station->GetComponents()->GetUnitTrader());

    const Ref<AIGroup> group = makeGroup(traders.Get(), *home, {0, 0, -300});
    const Ref<Unit> freighter = spawn("Drover", {0, 0, -300});
    // spawn made the ship the guild's. It changes hands before the pilot and group are attached,
    // so that it trades for the faction whose credits are checked.
    freighter->SetFaction(traders.Get());
    const Ref<GameObject> brain = GameObject::Create("Pilot", freighter->GetGameObject());
    const Ref<AIUnitController> pilot = brain->AddComponent<AIUnitController>();
    pilot->SetPerson(brain->AddComponent<Person>().Get());
    pilot->SetPilottedUnitComponents(freighter->GetComponents().Get());
    pilot->SetAIGroup(group.Get());
    ASSERT_GT(freighter->GetComponents()->CargoCapacity, 0);
    // A hold that the buyer quotes a price for as a whole: the works prices no sale of 600 at once.
    freighter->GetComponents()->CargoCapacity = 100;

    const Ref<AutonomousTradeObjective> definition = makeDefinition<AutonomousTradeObjective>();
    const Ref<AIActiveAutonomousTradeObjective> trade = start<AIActiveAutonomousTradeObjective>(*group, *definition);
    // Has the route found now, so the state is GoBuy before the first update runs.
    trade->FindImmediateTradeRoute();
    const std::shared_ptr<AITradeRoute> route = trade->GetTradeRoute();
    ASSERT_TRUE(route) << "no route among the game's stations";
    ASSERT_TRUE(route->BuyLocation && route->SellLocation && route->cargoClass);
    const Ref<Unit> buyAt = route->BuyLocation->GetUnit();
    const Ref<Unit> sellAt = route->SellLocation->GetUnit();
    CargoClass& cargo = *route->cargoClass;
    ASSERT_EQ(trade->GetCurrentState(), State::GoBuy);

    ASSERT_TRUE(freighter->GetComponents()->TryDockInUnit(buyAt.Get()));
    ObjectiveUpdate::Run(*trade);
    ASSERT_EQ(trade->GetCurrentState(), State::Buying);
    // The update before this one only notices the dock. The cargo and the credits change hands in
    // this one.
    ObjectiveUpdate::Run(*trade);
    ASSERT_EQ(trade->GetCurrentState(), State::PostBuy);
    const int bought = countOf(*freighter, cargo);
    EXPECT_GT(bought, 0);
    EXPECT_LT(traders->GetCredits(), 1000000);

    // Moves the clock past the wait that follows a purchase, so that the next update turns to
    // selling.
    advanceScenario(121);
    ObjectiveUpdate::Run(*trade);
    ASSERT_EQ(trade->GetCurrentState(), State::GoSell);
    // Leaves the first station, since the ship cannot be docked at both ends at once.
    freighter->GetComponents()->UndockIfDocked();
    ASSERT_TRUE(freighter->GetComponents()->TryDockInUnit(sellAt.Get()));
    // Counted after docking and before the sale, so the station's gain must equal the whole load
    // bought.
    const int sellerHeld = countOf(*sellAt, cargo);
    ObjectiveUpdate::Run(*trade);
    ASSERT_EQ(trade->GetCurrentState(), State::Selling);
    ObjectiveUpdate::Run(*trade);
    // The goods are delivered, but the objective still has its closing wait ahead, so it rests in
    // PostSell.
    EXPECT_EQ(trade->GetCurrentState(), State::PostSell);
    EXPECT_EQ(countOf(*freighter, cargo), 0);
    EXPECT_EQ(countOf(*sellAt, cargo), sellerHeld + bought);
}

} // namespace
} // namespace gatewake
