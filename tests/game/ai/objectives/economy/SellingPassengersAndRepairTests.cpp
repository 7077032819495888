/*
 * Drives the selling, passenger and repair objectives of one AI group step by step and checks
 * which state they reach. The fixtures build on one another: a trader ship in its group, then
 * passengers for it, then a taxi with cabins and a faction AI behind it. Where a step needs a
 * docked ship, the test docks it directly instead of waiting for a flight. An objective moves on
 * only when the test updates or ticks it, and its waits end only when the test moves scenario time
 * on. Stations, cargo and passengers are put in place first, so that the next update finds them.
 */
#include "game/ai/objectives/economy/EconomyObjectiveWorld.h"

#include "game/ai/objectives/definitions/economy/AutonomousTransportPassengersObjective.h"
#include "game/ai/objectives/definitions/economy/RepairAtNearestStationObjective.h"
#include "game/ai/objectives/definitions/economy/SellCargoObjective.h"
#include "game/ai/objectives/definitions/movement/ExploreObjective.h"
#include "game/ai/objectives/economy/AIActiveAutonomousTransportPassengersObjective.h"
#include "game/ai/objectives/economy/AIActiveRepairGroupObjective.h"
#include "game/ai/objectives/economy/AIActiveSellCargoObjective.h"
#include "game/combat/damage/DestructableUnit.h"
#include "game/economy/passengers/PassengerGroup.h"
#include "game/factions/FactionDiscovery.h"
#include "game/factions/ai/FactionAIBase.h"
#include "game/universe/components/cargo/PassengerModuleClass.h"
#include "game/universe/components/cargo/PassengerModuleComponent.h"
#include "platform/core/Log.h"
#include "platform/scene/Lifetime.h"

#include <string>
#include <vector>

namespace gatewake {
namespace {

// A group of the trading faction with one undamaged ship near the middle of the home sector, and a
// guild with money. Tests add the stations they need, since the set-up makes none.
class Services : public EconomyObjectiveWorld {
protected:
    void SetUp() override {
        EconomyObjectiveWorld::SetUp();
        // The group comes first: addShip places the ship in the group's sector and ties its pilot
        // to the group.
        group = makeGroup(traders.Get(), *home, {100, 0, 0});
        ship = addShip(*group, 100, {100, 0, 0});
        // Stations made by addStation belong to the guild, so this is the money on the buyers'
        // side.
        guild->SetCredits(100000);
        advanceScenario(1);
    }

    Ref<AIGroup> group;
    Ref<Unit> ship;
};

// ---- Selling ----

TEST_F(Services, AListedClassOfWhichNothingIsAboardIsNeverChosenAndTheObjectiveCompletes) {
    // An empty station stands ready to buy, so that only the empty hold can be the reason for not
    // selling.
    addStation(*home, 0, {400, 0, 0});
    const Ref<SellCargoObjective> definition = makeDefinition<SellCargoObjective>();
    definition->SellOnlyListedCargos = true;
    definition->GetSellCargoClasses() = {food};
    const Ref<AIActiveSellCargoObjective> sell = start<AIActiveSellCargoObjective>(*group, *definition);
    // Being on the list is not enough. The search also asks for a load aboard, and returns null
    // without one.
    EXPECT_FALSE(sell->FindBestCargoToSell());
    ObjectiveUpdate::Run(*sell);
    // One update is enough to end the objective: it lets go of the group instead of waiting for
    // cargo to turn up.
    EXPECT_FALSE(group->GetActiveObjective());
}

// Follows a sale through its states: MoveToDock, then Selling once docked, then None when the 20
// rations have changed hands.
TEST_F(Services, CargoAboardIsTakenToTheBestBuyerAndSoldAfterTheSellingTime) {
    const Ref<CargoTrader> buyer = addStation(*home, 0, {400, 0, 0});
    ship->GetCargoBayComponent()->AddToCargo(*food, 20);
    const Ref<SellCargoObjective> definition = makeDefinition<SellCargoObjective>();
    const Ref<AIActiveSellCargoObjective> sell = start<AIActiveSellCargoObjective>(*group, *definition);
    // The first update chooses both the cargo and the buyer, so the target can be checked before
    // the ship has moved.
    ObjectiveUpdate::Run(*sell);
    ASSERT_EQ(sell->GetState(), AIActiveSellCargoObjective::SellCargoState::MoveToDock);
    EXPECT_EQ(sell->GetTraderTarget(), buyer);
    dock(*ship, *buyer);
    ObjectiveUpdate::Run(*sell);
    ASSERT_EQ(sell->GetState(), AIActiveSellCargoObjective::SellCargoState::Selling);
    // A second update at the same scenario time must leave all 20 aboard: reaching the Selling
    // state starts a wait, and the cargo moves only at its end.
    ObjectiveUpdate::Run(*sell);
    EXPECT_EQ(countOf(*ship, *food), 20);
    // 121 seconds take the clock past the selling time, so the next update makes the transfer.
    advanceScenario(121);
    ObjectiveUpdate::Run(*sell);
    EXPECT_EQ(countOf(*ship, *food), 0);
    // The station began with no rations, so its count of 20 is exactly what left the ship.
    EXPECT_EQ(countOf(*buyer->GetUnit(), *food), 20);
    EXPECT_EQ(sell->GetState(), AIActiveSellCargoObjective::SellCargoState::None);
}

// Two loads are aboard, 60 that the station does not buy and 20 that it does. The larger one is
// tried first, and having no buyer must not end the sale.
TEST_F(Services, WhenNobodyTakesTheLargestLoadTheNextThatABuyerTakesIsSold) {
    const Ref<CargoTrader> buyer = addStation(*home, 0, {400, 0, 0});
    Ref<CargoClass> unwanted;
    for (const Ref<CargoClass>& cargoClass : engine->GetCargoClasses())
        if (cargoClass != food && !cargoClass->IsEquipment && !unwanted)
            unwanted = cargoClass;
    // These two checks guard the premise. Without a second class, or with a buyer that takes it,
    // the test would pass through the plain case and show nothing about the fallback.
    ASSERT_TRUE(unwanted);
    ASSERT_FALSE(buyer->GetBoughtCargoClasses().Contains(unwanted->UniqueId));
    ship->GetCargoBayComponent()->AddToCargo(*unwanted, 60);
    ship->GetCargoBayComponent()->AddToCargo(*food, 20);
    const Ref<SellCargoObjective> definition = makeDefinition<SellCargoObjective>();
    const Ref<AIActiveSellCargoObjective> sell = start<AIActiveSellCargoObjective>(*group, *definition);
    // Asked directly, the search goes by what is aboard and names the load of 60, buyer or not.
    // Passing on to the load of 20 happens within the update below.
    EXPECT_EQ(sell->FindBestCargoToSell(), unwanted);
    ObjectiveUpdate::Run(*sell);
    ASSERT_EQ(sell->GetState(), AIActiveSellCargoObjective::SellCargoState::MoveToDock);
    EXPECT_EQ(sell->GetSellCargoClass(), food);
    EXPECT_EQ(sell->GetTraderTarget(), buyer);
}

// A sale restored in the Selling state has to keep the end time it was saved with, not begin its
// wait anew from the moment of loading.
TEST_F(Services, ALoadedSaleKeepsItsSavedSellingTime) {
    const Ref<CargoTrader> buyer = addStation(*home, 0, {400, 0, 0});
    const Ref<SellCargoObjective> definition = makeDefinition<SellCargoObjective>();
    const Ref<AIActiveSellCargoObjective> sell = start<AIActiveSellCargoObjective>(*group, *definition);
    // The last argument is the saved end time in scenario time. The getter must give back the same
    // 5.
    sell->RestoreState(food.Get(), buyer.Get(), AIActiveSellCargoObjective::SellCargoState::Selling, 5);
    EXPECT_EQ(sell->GetSellExpireTime(), 5);
}

// ---- Passengers ----

class Passengers : public Services {
protected:
    // Makes a passenger group as a child of `at`, which decides where the journey stands. Under
    // the ship the passengers are already aboard, and a taxi started afterwards begins in
    // Transporting; under a station they wait there to be fetched. The count, both ends and the
    // fare are set before Init.
    Ref<PassengerGroup> addPassengers(Unit& at, Unit& source, Unit& destination, int count) {
        const Ref<PassengerGroup> passengers =
            GameObject::Create("Passengers", at.GetGameObject())->AddComponent<PassengerGroup>();
        passengers->SetPassengerCount(count);
        passengers->SetSource(&source);
        passengers->SetDestination(&destination);
        // A preset fare of 500 keeps the taxi tests independent of how fares are worked out. The
        // test of the calculation clears it again.
        passengers->SetCachedRevenue(500);
        passengers->Init();
        return passengers;
    }

    using State = AIActiveAutonomousTransportPassengersObjective::TransportObjectiveState;
};

// Covers the end of a journey. The fare is paid in the update that hands the passengers over, and
// the wait that follows has to run to its end although the passenger group has been destroyed by
// then.
TEST_F(Passengers, TheFareIsBookedAtTheHandOverAndTheWaitRunsOnWithoutThePassengers) {
    const Ref<CargoTrader> source = addStation(*home, 0, {-400, 0, 0});
    const Ref<CargoTrader> destination = addStation(*home, 0, {400, 0, 0});
    // The ship is already at the destination, so the first update can go straight from
    // Transporting to Disembarking.
    dock(*ship, *destination);
    const Ref<PassengerGroup> passengers = addPassengers(*ship, *source->GetUnit(), *destination->GetUnit(), 3);
    const Ref<AutonomousTransportPassengersObjective> definition =
        makeDefinition<AutonomousTransportPassengersObjective>();
    const Ref<AIActiveAutonomousTransportPassengersObjective> taxi =
        start<AIActiveAutonomousTransportPassengersObjective>(*group, *definition);
    // Starting the objective takes over the passengers found aboard instead of searching for new
    // ones.
    ASSERT_EQ(taxi->GetPassengerGroup(), passengers);
    ASSERT_EQ(taxi->GetCurrentState(), State::Transporting);
    ObjectiveUpdate::Run(*taxi);
    ASSERT_EQ(taxi->GetCurrentState(), State::Disembarking);
    // Read just before the update that pays, so the rise seen afterwards comes from the hand-over
    // alone.
    const std::int64_t before = traders->GetCredits();
    ObjectiveUpdate::Run(*taxi);
    EXPECT_EQ(taxi->GetCurrentState(), State::PostDeliver);
    EXPECT_GT(traders->GetCredits(), before);
    // Destruction takes effect with the frame. After it the reference tests false, which shows
    // that the updates below run without a passenger group.
    RunFrames(1);
    ASSERT_FALSE(passengers);

    // The clock has not moved since the hand-over, so the state must hold. An objective that took
    // the lost passengers for a failed journey would drop to None here.
    ObjectiveUpdate::Run(*taxi);
    EXPECT_EQ(taxi->GetCurrentState(), State::PostDeliver);
    // With the wait over, None is reached in the regular way, ready for another search.
    advanceScenario(121);
    ObjectiveUpdate::Run(*taxi);
    EXPECT_EQ(taxi->GetCurrentState(), State::None);
}

// The fare is fixed when first asked for, so that a station of departure lost on the way costs no one the fare.
TEST_F(Passengers, TheFareIsFixedOnFirstUseAndStandsOnceTheStationOfDepartureIsGone) {
    const Ref<CargoTrader> source = addStation(*home, 0, {-400, 0, 0});
    const Ref<CargoTrader> destination = addStation(*home, 0, {400, 0, 0});
    const Ref<PassengerGroup> passengers = addPassengers(*ship, *source->GetUnit(), *destination->GetUnit(), 3);
    // Clears the 500 set by addPassengers, so that the next call has to work the fare out from the
    // two stations.
    passengers->SetCachedRevenue(std::nullopt);
    const std::optional<int> fare = passengers->GetCachedRevenueOrCalculate();
    ASSERT_TRUE(fare);
    // The call also stores its result. This is what lets the fare outlive the station.
    EXPECT_EQ(passengers->GetCachedRevenue(), fare);

    // One end of the journey is now gone, so a fresh calculation would lack its starting point.
    // The stored value has to answer.
    passengers->SetSource(nullptr);
    EXPECT_EQ(passengers->GetCachedRevenueOrCalculate(), fare);
}

// Passengers can be destroyed while the objective still holds them. Both the status text and the
// next update have to cope with a reference that has gone empty.
TEST_F(Passengers, PassengersThatVanishOnTheWayDropTheObjectiveToNone) {
    const Ref<CargoTrader> source = addStation(*home, 0, {-400, 0, 0});
    const Ref<CargoTrader> destination = addStation(*home, 0, {400, 0, 0});
    const Ref<PassengerGroup> passengers = addPassengers(*ship, *source->GetUnit(), *destination->GetUnit(), 3);
    const Ref<AutonomousTransportPassengersObjective> definition =
        makeDefinition<AutonomousTransportPassengersObjective>();
    const Ref<AIActiveAutonomousTransportPassengersObjective> taxi =
        start<AIActiveAutonomousTransportPassengersObjective>(*group, *definition);
    ASSERT_EQ(taxi->GetCurrentState(), State::Transporting);
    // Destroys the whole game object, not just its component. The frame after it completes the
    // removal.
    Destroy(Ref<GameObject>(&passengers->GetGameObject()));
    RunFrames(1);
    // Asked before the objective has been updated, when the loss has not yet been dealt with. The
    // text must go by the empty reference and not try to describe the lost passengers.
    EXPECT_EQ(taxi->GetStatusText(), "Finding passengers");
    ObjectiveUpdate::Run(*taxi);
    EXPECT_EQ(taxi->GetCurrentState(), State::None);
}

// A boarding wait restored from a save ends at its saved time of 7 and then leads on to
// Transporting.
TEST_F(Passengers, ALoadedWaitKeepsItsSavedEndTime) {
    const Ref<CargoTrader> source = addStation(*home, 0, {-400, 0, 0});
    const Ref<CargoTrader> destination = addStation(*home, 0, {400, 0, 0});
    const Ref<PassengerGroup> passengers = addPassengers(*ship, *source->GetUnit(), *destination->GetUnit(), 3);
    const Ref<AutonomousTransportPassengersObjective> definition =
        makeDefinition<AutonomousTransportPassengersObjective>();
    const Ref<AIActiveAutonomousTransportPassengersObjective> taxi =
        start<AIActiveAutonomousTransportPassengersObjective>(*group, *definition);
    taxi->RestoreState(passengers.Get(), State::PostPickup, 7, 3);
    EXPECT_EQ(taxi->GetCurrentState(), State::PostPickup);
    EXPECT_EQ(taxi->GetEndBuySellTime(), 7);
    // The set-up has already moved the clock by 1, so it has now gained 8 in all and is past the
    // saved 7.
    advanceScenario(7);
    ObjectiveUpdate::Run(*taxi);
    EXPECT_EQ(taxi->GetCurrentState(), State::Transporting);
}

// A destination lost while the passengers board leaves nowhere to take them: they are dropped, as on the way.
TEST_F(Passengers, PassengersWhoseDestinationIsLostWhileTheyBoardAreDropped) {
    const Ref<CargoTrader> source = addStation(*home, 0, {-400, 0, 0});
    const Ref<CargoTrader> destination = addStation(*home, 0, {400, 0, 0});
    const Ref<PassengerGroup> passengers = addPassengers(*ship, *source->GetUnit(), *destination->GetUnit(), 3);
    const Ref<AutonomousTransportPassengersObjective> definition =
        makeDefinition<AutonomousTransportPassengersObjective>();
    const Ref<AIActiveAutonomousTransportPassengersObjective> taxi =
        start<AIActiveAutonomousTransportPassengersObjective>(*group, *definition);
    // Restoring into PostPickup puts the loss of the destination inside the boarding wait, a
    // moment that would be hard to hit by playing the pickup through.
    taxi->RestoreState(passengers.Get(), State::PostPickup, 7, 3);
    Destroy(Ref<GameObject>(&destination->GetUnit()->GetGameObject()));
    RunFrames(1);
    // Only the end of the wait brings the objective to its next step. Instead of going on to
    // Transporting, it finds no destination and drops to None.
    advanceScenario(7);
    ObjectiveUpdate::Run(*taxi);
    EXPECT_EQ(taxi->GetCurrentState(), State::None);
    // The passenger group itself is destroyed too, not merely let go by the objective. The frame
    // lets that take effect before the reference is tested.
    RunFrames(1);
    EXPECT_FALSE(passengers);
}

/// A passenger line's ship docked at a guild station, with its faction's mind to give the group work.
class IdleTaxi : public Passengers {
protected:
    // Builds the taxi from the outside in: faction and its AI, cabins, the two stations, the dock,
    // and the objective last, so that its first search finds all of them in place. No passengers
    // are made, so that search has nothing to find.
    void SetUp() override {
        Passengers::SetUp();
        traders->factionType = FactionType::PassengerTransport;
        const Ref<FactionAIBase> ai = GameObject::Create("AI", traders->GetGameObject())->AddComponent<FactionAIBase>();
        // The faction and its AI are linked before Init, and the faction type is set before
        // either.
        traders->SetFactionAI(ai.Get());
        ai->Init();
        const Ref<PassengerModuleClass> cabins = GameObject::Create("Cabins")->AddComponent<PassengerModuleClass>();
        // Eight places are enough for the three passengers that a test adds later.
        cabins->PassengerCapacity = 8;
        const Ref<PassengerModuleComponent> module = ship->GetGameObject().AddComponent<PassengerModuleComponent>();
        module->passengerModuleClass = cabins;
        // The ship's components were initialised in addShip, before this module existed, so it has
        // to be entered by hand.
        ship->GetComponents()->PassengerModule = module;
        guild->SetOpinionWith(*traders, 1);
        station = addStation(*home, 0, {-400, 0, 0});
        destination = addStation(*home, 0, {400, 0, 0});
        // Both stations are made known to the trading faction, so that an idle taxi is down to the
        // lack of passengers and not to undiscovered stations.
        for (const Ref<CargoTrader>& each : {station, destination})
            traders->GetDiscovery()->DiscoverUnit(each->GetUnit().Get(), false);
        dock(*ship, *station);
        definition = makeDefinition<AutonomousTransportPassengersObjective>();
        taxi = start<AIActiveAutonomousTransportPassengersObjective>(*group, *definition);
    }

    Ref<CargoTrader> station;
    Ref<CargoTrader> destination;
    Ref<AutonomousTransportPassengersObjective> definition;
    Ref<AIActiveAutonomousTransportPassengersObjective> taxi;
};

// The time-out must count from the first search that found nothing. The test lets half of it pass,
// has the taxi search again, then lets the rest pass.
TEST_F(IdleTaxi, AShipThatFindsNoFareWaitsIdleAndAtTheTimeOutIsSentExploring) {
    taxi->Tick(1);
    ASSERT_FALSE(taxi->GetPassengerGroup());
    EXPECT_TRUE(taxi->IsIdle());
    EXPECT_EQ(taxi->GetStatusText(), "Finding passengers");
    // Searching on, it stays idle from its first search, so the time-out is not put off.
    advanceScenario(definition->TimeoutTime / 2);
    // Searches are spaced by running time, not by the scenario clock moved above. The extra second
    // makes sure that the second one is due.
    RunSeconds(AIActiveAutonomousTransportPassengersObjective::timeBeforeSearchTradeRoutes + 1);
    taxi->Tick(1);
    EXPECT_TRUE(taxi->IsIdle());
    // Counted from the first search, the time-out is now over. Counted afresh from the second,
    // only about half of it would have passed and the taxi would still be waiting.
    advanceScenario(definition->TimeoutTime / 2 + 1);
    // The end of a search that found no fare is part of play, not a fault to warn of.
    std::vector<std::string> warnings;
    // Declared before the sink is set because the lambda refers to it. SetSink returns the sink in
    // use until then, and messages other than warnings are passed on to it.
    Log::Sink outer;
    outer = Log::SetSink([&](LogLevel level, const std::string& message) {
        if (level == LogLevel::Warning)
            warnings.push_back(message);
        else if (outer)
            outer(level, message);
    });
    taxi->Tick(1);
    // Put back straight after the tick, since the lambda refers to local variables and must not
    // outlive this test.
    Log::SetSink(outer);
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    // The frame completes the removal of the finished objective. After it the reference is empty
    // and the queue holds just the exploring order.
    RunFrames(1);
    EXPECT_FALSE(taxi) << "still waiting for a fare in the station's bay";
    ASSERT_EQ(group->ObjectiveQueue.size(), 1U);
    EXPECT_TRUE(group->ObjectiveQueue.front().As<ExploreObjective>());
}

// A taxi that went idle must pick up work that appears later, and from then on the time-out must
// leave it alone.
TEST_F(IdleTaxi, AFareFoundWhileIdleIsFetchedAndTheTimeOutNoLongerRuns) {
    taxi->Tick(1);
    ASSERT_TRUE(taxi->IsIdle());
    // The passengers appear at the station where the ship is docked, after the first search has
    // already come back empty.
    const Ref<PassengerGroup> passengers =
        addPassengers(*station->GetUnit(), *station->GetUnit(), *destination->GetUnit(), 3);
    // Lets the pause between searches run out. Without it the next tick would not look again.
    RunSeconds(AIActiveAutonomousTransportPassengersObjective::timeBeforeSearchTradeRoutes + 1);
    taxi->Tick(1);
    ASSERT_EQ(taxi->GetPassengerGroup(), passengers);
    EXPECT_EQ(taxi->GetCurrentState(), State::GoPickup);
    EXPECT_FALSE(taxi->IsIdle());
    EXPECT_FALSE(taxi->IsTimeOutExpected()) << "a transport with passengers booked that times out is stuck";
    // The clock passes the whole time-out, yet the objective has to remain the group's active one
    // because it is no longer idle.
    advanceScenario(definition->TimeoutTime + 1);
    taxi->Tick(1);
    EXPECT_EQ(group->GetActiveObjective(), taxi);
}

// ---- Repairs ----

TEST_F(Services, AGroupThatCannotPayForItsRepairsStaysIdleAtTheStationAndTimesOut) {
    // Set on the class shared by the stations, before the station is made from it.
    stationClass->HasRepairFacilities = true;
    const Ref<CargoTrader> station = addStation(*home, 0);
    // Replaces the group of the set-up, whose ship is undamaged, so that the repair concerns the
    // damaged ship alone.
    group = makeGroup(traders.Get(), *home, {100, 0, 0});
    // The last argument adds the hull component. Without it there would be no health to lower in
    // the next step.
    const Ref<Unit> damaged = addShip(*group, 10, {100, 0, 0}, true);
    damaged->GetDestructable()->SetHealthNormalized(0.5f);
    ASSERT_TRUE(AIActiveRepairGroupObjective::UnitRequiresRepair(*damaged));
    // With no credits at all, even the smallest repair cannot be paid for.
    traders->SetCredits(0);
    dock(*damaged, *station);
    const Ref<RepairAtNearestStationObjective> definition = makeDefinition<RepairAtNearestStationObjective>();
    const Ref<AIActiveRepairAtNearestStation> repair = start<AIActiveRepairAtNearestStation>(*group, *definition);
    // Six rounds of a frame and an update give the objective time to pass through its earlier
    // states. It must then stay in Repairing, neither completing nor giving up.
    for (int tick = 0; tick < 6; ++tick) {
        RunFrames(1);
        ObjectiveUpdate::Run(*repair);
    }
    ASSERT_EQ(repair->GetRepairState(), AIActiveRepairGroupObjective::AIActiveRepairGroupState::Repairing);
    EXPECT_TRUE(repair->GetRepairHasInsufficientCredits());
    // Lack of money counts as idleness, and idleness is what lets the time-out run. Otherwise the
    // group would hold its place at the station for good.
    EXPECT_TRUE(repair->IsIdle());
    advanceScenario(definition->TimeoutTime + 1);
    EXPECT_TRUE(repair->HasTimedOut());
}

// The ship of the set-up has no hull component, so nothing on it calls for repair and the
// objective has only to find it docked.
TEST_F(Services, AnUndamagedGroupDocksAndCompletesAtTheFirstAttempt) {
    stationClass->HasRepairFacilities = true;
    const Ref<CargoTrader> station = addStation(*home, 0);
    dock(*ship, *station);
    const Ref<RepairAtNearestStationObjective> definition = makeDefinition<RepairAtNearestStationObjective>();
    const Ref<AIActiveRepairAtNearestStation> repair = start<AIActiveRepairAtNearestStation>(*group, *definition);
    // The loop stops as soon as the group has no active objective, so a completed objective is not
    // updated again. Six rounds are the limit, and the check below fails if it is still active
    // then.
    for (int tick = 0; tick < 6 && group->GetActiveObjective(); ++tick) {
        RunFrames(1);
        ObjectiveUpdate::Run(*repair);
    }
    EXPECT_FALSE(group->GetActiveObjective());
}

} // namespace
} // namespace gatewake
