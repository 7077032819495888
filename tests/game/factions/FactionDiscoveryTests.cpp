/*
 * Checks what a faction knows of the world: which units and sectors it has found, when, and which
 * traders it may deal with. Finding a unit is the basic step, and it brings the unit's sector with
 * it, and for a station also its owner and trader; the calls for whole sectors, gates or own units
 * find many at once. Units have to be registered with the engine to be counted, so the fixture
 * registers the gates that joining the sectors creates. Ids, times and traders must stay in step
 * when units are destroyed and the record is trimmed.
 */
#include "game/factions/FactionModelWorld.h"

#include "game/factions/FactionDiscovery.h"
#include "game/factions/FactionExtensions.h"
#include "game/universe/navigation/JumpGate.h"
#include "platform/scene/Lifetime.h"

namespace gatewake {
namespace {

/// Two joined sectors, a home faction and a guild that owns a station in the second sector.
class Discovery : public FactionModelWorld {
protected:
    void SetUp() override {
        FactionModelWorld::SetUp();
        home = addSector("Home", 0);
        far = addSector("Far", 16000);
        Join(*home, *far);
        for (const Ref<Sector>& sector : {home, far})
            for (const Ref<Unit>& gate : *sector->GetUnitsByType(UnitType::JumpGate)) {
                // A unit without an engine is passed over by the sector walk, so the gates are
                // registered here, before Init, as addUnit does for other units.
                gate->SetEngine(engine.Get());
                gate->Init();
            }
        explorers = makeFaction("Explorers");
        guild = makeFaction("Guild");
        depot = addStation(*far, guild.Get());
        discovery = explorers->GetDiscovery();
    }

    Ref<Sector> home;
    Ref<Sector> far;
    Ref<Faction> explorers;
    Ref<Faction> guild;
    Ref<Unit> depot;
    Ref<FactionDiscovery> discovery;
};

TEST_F(Discovery, AFactionFindsOrMakesItsRecordOnceAndTheRecordKnowsItsFaction) {
    ASSERT_TRUE(discovery);
    // Asking again returns the same record, and the component count below confirms that no second
    // one was added to the faction's object.
    EXPECT_EQ(explorers->GetDiscovery(), discovery);
    EXPECT_EQ(discovery->GetFaction(), explorers);
    EXPECT_EQ(explorers->GetGameObject().GetComponents<FactionDiscovery>().size(), 1u);
}

TEST_F(Discovery, DiscoveringAStationKnowsItsSectorItsOwnerAndItsTraderOnce) {
    // Checked beforehand, so that the attitude found later can be put down to the discovery of the
    // guild's station.
    ASSERT_FALSE(explorers->HasAttitudeToFaction(*guild));

    EXPECT_TRUE(discovery->DiscoverUnit(depot.Get(), true));
    // The result tells whether something new was learned: it is false for a repeat, and a null
    // unit is accepted and also gives false.
    EXPECT_FALSE(discovery->DiscoverUnit(depot.Get(), true));
    EXPECT_FALSE(discovery->DiscoverUnit(nullptr, true));

    EXPECT_TRUE(discovery->IsUnitDiscovered(*depot));
    EXPECT_TRUE(discovery->IsSectorDiscovered(*far));
    EXPECT_FALSE(discovery->IsSectorDiscovered(*home));
    EXPECT_TRUE(explorers->HasAttitudeToFaction(*guild));
    ASSERT_EQ(discovery->GetDiscoveredTraders().size(), 1u);
    EXPECT_EQ(discovery->GetDiscoveredTraders().front(), depot->GetComponents()->GetUnitTrader());
    EXPECT_EQ(discovery->GetDiscoveredScenesCount(), 1);
    EXPECT_EQ(discovery->GetDiscoveredScenesList(), std::vector<Ref<Sector>>{far});
}

TEST_F(Discovery, TheFirstDiscoveryKeepsItsTimeAndAnUnknownUnitHasNone) {
    // The clock must be past 0, or the timed discovery of the gate could not be told from a time
    // of zero.
    RunSeconds(1);
    const Ref<Unit> gate = (*home->GetUnitsByType(UnitType::JumpGate))[0];
    EXPECT_FALSE(discovery->GetTimeOfDiscovery(*depot));

    discovery->DiscoverUnit(depot.Get(), false);
    // The second argument asks for the time to be noted. The depot was first found without one,
    // and this later call must not replace that with a time.
    discovery->DiscoverUnit(depot.Get(), true);
    discovery->DiscoverUnit(gate.Get(), true);

    EXPECT_EQ(discovery->GetTimeOfDiscovery(*depot), FactionDiscovery::Untimed);
    ASSERT_TRUE(discovery->GetTimeOfDiscovery(*gate));
    EXPECT_GT(*discovery->GetTimeOfDiscovery(*gate), 0);
}

TEST_F(Discovery, ASectorIsWalkedStationsThenGatesThenAsteroidsLeavingShipsAndUnitsGoneFromTheGameAlone) {
    const Ref<Unit> rock = addUnit(*asteroidClass, *far, nullptr, {500, 0, 0});
    const Ref<Unit> ruin = addStation(*far, guild.Get(), {900, 0, 0});
    addUnit(*shipClass, *far, guild.Get());
    const Ref<Unit> gate = (*far->GetUnitsByType(UnitType::JumpGate))[0];
    // The ruin stays in the sector but loses its engine, which takes it out of the walk. Of the
    // five units there, the ruin and the ship are skipped and three remain.
    ruin->SetEngine(nullptr);
    EXPECT_EQ(discovery->TotalDiscoverableUnitsInSector(*far), 3);
    // The gate was made before the depot, so this order comes from the kind of unit and not from
    // the order of creation.
    EXPECT_EQ(discovery->GetUndiscoveredUnitsInScene(*far), (std::vector<Ref<Unit>>{depot, gate, rock}));

    discovery->DiscoverUnitsInSector(*far);

    EXPECT_FALSE(discovery->HasUndiscoveredUnitsInScene(*far));
    EXPECT_EQ(discovery->GetDiscoveredUnitIds(), (std::vector<int>{depot->UniqueId, gate->UniqueId, rock->UniqueId}));
}

TEST_F(Discovery, OnlyStableGatesAreNormalAndEveryGateCountsForAllGates) {
    const Ref<Unit> unstable = (*far->GetUnitsByType(UnitType::JumpGate))[0];
    unstable->GetJumpGateComponent()->IsUnstable = true;
    const Ref<Unit> stable = (*home->GetUnitsByType(UnitType::JumpGate))[0];

    discovery->DiscoverAllNormalJumpGates();
    EXPECT_TRUE(discovery->IsUnitDiscovered(*stable));
    // Far's gate is the one marked unstable. The first call leaves it out and the second adds it,
    // while the depot, being no gate, is left alone by both.
    EXPECT_FALSE(discovery->IsUnitDiscovered(*unstable));

    discovery->DiscoverAllJumpGates();
    EXPECT_TRUE(discovery->IsUnitDiscovered(*unstable));
    EXPECT_FALSE(discovery->IsUnitDiscovered(*depot));
}

TEST_F(Discovery, IntelligenceIsWhatThisFactionKnowsAndTheOtherDoesNot) {
    const Ref<Unit> gate = (*far->GetUnitsByType(UnitType::JumpGate))[0];
    discovery->DiscoverUnitsInSector(*far);
    guild->GetDiscovery()->DiscoverUnit(depot.Get(), false);

    // The explorers know the depot and the gate, the guild just the depot, so the difference is
    // the gate. Once the guild finds it as well, nothing is left.
    EXPECT_EQ(discovery->GetDiscoveredUnitsInSceneWhichOtherFactionHasnt(*far, *guild), std::vector<Ref<Unit>>{gate});
    guild->GetDiscovery()->DiscoverUnit(gate.Get(), false);
    EXPECT_FALSE(discovery->HasDiscoveredUnitsInSceneWhichOtherFactionHasnt(*far, *guild));
}

TEST_F(Discovery, TheTraderOfADestroyedStationIsDroppedAndTrimmingForgetsUnitsTheEngineLost) {
    const Ref<Unit> second = addStation(*far, guild.Get(), {900, 0, 0});
    const Ref<Unit> gate = (*far->GetUnitsByType(UnitType::JumpGate))[0];
    RunSeconds(1);
    discovery->DiscoverUnit(depot.Get(), true);
    // This entry is untimed and lies between the depot and the timed gate. If trimming removed the
    // depot's id but not its time, the gate would end up with the wrong one.
    discovery->DiscoverUnit(second.Get(), false);
    discovery->DiscoverUnit(gate.Get(), true);
    const std::optional<float> gateTime = discovery->GetTimeOfDiscovery(*gate);
    const Ref<CargoTrader> kept = second->GetComponents()->GetUnitTrader();

    Destroy(&depot->GetGameObject());
    RunFrames(1);

    // Every trader handed out is live: the faction's trade targets are built from them each turn.
    EXPECT_EQ(discovery->GetDiscoveredTraders(), std::vector<Ref<CargoTrader>>{kept});
    // The trader list was already free of the destroyed depot before this call. Trimming is what
    // removes its id, and it keeps the remaining units in the order they were found.
    discovery->TrimInvalidDiscoveredUnits();
    EXPECT_EQ(discovery->GetDiscoveredUnitIds(), (std::vector<int>{second->UniqueId, gate->UniqueId}));
    EXPECT_EQ(discovery->GetTimeOfDiscovery(*gate), gateTime);
    EXPECT_EQ(discovery->GetDiscoveredUnits(), (std::vector<Ref<Unit>>{second, gate}));
}

TEST_F(Discovery, SeedingDiscoversAFactionsOwnStationsAndGatesButNotItsShips) {
    const Ref<Unit> ship = addUnit(*shipClass, *far, guild.Get());
    // The guild's own station is recorded without a time, and its ship is left out although it is
    // in the same sector.
    FactionExtensions::DiscoverOwnUnits(*guild);
    EXPECT_TRUE(guild->GetDiscovery()->IsUnitDiscovered(*depot));
    EXPECT_FALSE(guild->GetDiscovery()->IsUnitDiscovered(*ship));
    EXPECT_EQ(guild->GetDiscovery()->GetTimeOfDiscovery(*depot), FactionDiscovery::Untimed);

    guild->GetDiscovery()->DiscoverAllOccupiedScenes();
    EXPECT_TRUE(guild->GetDiscovery()->IsSectorDiscovered(*far));
    // The guild owns nothing in Home, so finding its occupied sectors leaves Home unknown.
    EXPECT_FALSE(guild->GetDiscovery()->IsSectorDiscovered(*home));
}

} // namespace
} // namespace gatewake
