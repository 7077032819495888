/*
 * Checks which cargo traders end up on a faction's list of valid trade targets. A test builds a
 * station with a hangar and a bay, lets the trading faction discover it, and then has the
 * controller fill the list held by that faction. Discovery has to come before the list is filled,
 * because an undiscovered station is left out. The table test spoils one condition at a time on an
 * otherwise valid station.
 */
#include "game/factions/FactionModelWorld.h"

#include "game/engine/settings/GameSettings.h"
#include "game/factions/FactionDiscovery.h"
#include "game/factions/diplomacy/FactionValidTradeTargetsController.h"
#include "game/universe/components/bays/UnitHangar.h"
#include "game/universe/components/bays/UnitHangarBay.h"
#include "game/universe/unitclasses/UnitClass.h"

namespace gatewake {
namespace {

class FactionValidTradeTargets : public FactionModelWorld {
protected:
    void SetUp() override {
        FactionModelWorld::SetUp();
        // The threshold of 0 lies just above the opinion of -0.1 that the dislike case sets.
        settings().AIMinTradeOpinion = 0;
        home = addSector("Home", 0);
        owner = makeFaction("Owner");
        trader = makeFaction("Trader");
    }

    /// A dockable station of the owner with a cargo trader, found by the trading faction.
    Ref<Unit> discoveredStation(Sector& sector) {
        const Ref<Unit> station = addStation(sector, owner.Get());
        const Ref<GameObject> hangar = GameObject::Create("Hangar", station->GetGameObject());
        const Ref<UnitHangar> bays = hangar->AddComponent<UnitHangar>();
        GameObject::Create("Bay", hangar)->AddComponent<UnitHangarBay>();
        // Both Init calls wait until the bay hangs below the station; the first test asserts that
        // a station built in this order is dockable.
        station->GetComponents()->Init();
        bays->Init();
        trader->GetDiscovery()->DiscoverUnit(station.Get(), false);
        return station;
    }

    // Fills the list anew before reading it, so a test can change the world and call this again to
    // see the effect.
    std::vector<Ref<CargoTrader>> targets() {
        FactionValidTradeTargetsController::Populate(*trader);
        return trader->GetValidTraderTargets();
    }

    Ref<Sector> home;
    Ref<Faction> owner;
    Ref<Faction> trader;
};

TEST_F(FactionValidTradeTargets, AFoundDockableStationOfAFactionThatDoesNotDislikeTheTraderIsATarget) {
    const Ref<Unit> station = discoveredStation(*home);
    ASSERT_TRUE(station->IsDockable());
    EXPECT_EQ(targets(), std::vector<Ref<CargoTrader>>{station->GetComponents()->GetUnitTrader()});

    // A station nobody has found is no target, however good.
    addStation(*home, owner.Get());
    EXPECT_EQ(targets().size(), 1u);
}

TEST_F(FactionValidTradeTargets, StationsTheFactionMayNotTradeAtAreLeftOut) {
    struct Case {
        const char* name;
        std::function<void(Unit&)> spoil;
    };
    // The lambdas reach owner and trader through the fixture, so they act on the factions of the
    // running case, not on those present when the table was built.
    const std::vector<Case> cases{
        {"in a sector the autopilot avoids",
         [&](Unit& station) { trader->GetAutopilotExcludedSectors().Add(station.GetSector()->UniqueId); }},
        {"whose owner dislikes the trader", [&](Unit&) { owner->SetOpinionWith(*trader, -0.1f); }},
        {"whose owner is at war with it", [&](Unit&) { owner->SetNeutralityWith(*trader, Neutrality::Hostile); }},
        {"that the trader is at war with", [&](Unit&) { trader->SetNeutralityWith(*owner, Neutrality::Hostile); }},
        {"of an illegal class", [&](Unit& station) { station.GetUnitClass()->Legal = false; }},
        {"without an owner", [&](Unit& station) { station.SetFaction(nullptr); }},
        {"that cannot be docked at", [&](Unit& station) { station.GetComponents()->IsUnderConstruction = true; }},
    };
    int sectorIndex = 1;
    for (const Case& c : cases) {
        const Ref<Sector> sector = addSector(c.name, 10000.0 * sectorIndex);
        // The first case gets id 201 at 10000 and the seventh 207 at 70000. Distinct ids matter
        // because the autopilot exclusion is stored by id.
        sector->UniqueId = 200 + sectorIndex++;
        // New factions drop the opinions, wars, exclusions and discoveries of the previous case.
        owner = makeFaction("Owner");
        trader = makeFaction("Trader");
        // The class is shared by the stations of all cases, so the illegal case would otherwise
        // spoil the ones after it.
        stationClass->Legal = true;
        const Ref<Unit> station = discoveredStation(*sector);
        // Proves that the station was a target before it was spoiled, so the empty list below is
        // due to the spoiling.
        ASSERT_EQ(targets().size(), 1u) << c.name;
        c.spoil(*station);
        EXPECT_TRUE(targets().empty()) << c.name;
    }
}

TEST_F(FactionValidTradeTargets, AFactionWithoutARecordOfWhatItFoundHasNoTargetsUntilItKeepsOne) {
    EXPECT_TRUE(targets().empty());
    // The list has been filled once by now, so this also shows that filling it does not create the
    // record.
    EXPECT_FALSE(trader->GetComponent<FactionDiscovery>());

    // The record comes after the faction was first looked at.
    const Ref<Unit> station = discoveredStation(*home);
    EXPECT_EQ(targets(), std::vector<Ref<CargoTrader>>{station->GetComponents()->GetUnitTrader()});
}

TEST_F(FactionValidTradeTargets, AFactionThatTradesIllegalGoodsDocksAtIllegalStations) {
    discoveredStation(*home);
    stationClass->Legal = false;
    trader->TradeIllegalGoods = true;
    EXPECT_EQ(targets().size(), 1u);
}

} // namespace
} // namespace gatewake
