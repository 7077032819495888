/*
 * Starts an open universe in a test world with named sectors and units and checks exact outcomes
 * for each start type: credits, ship, place, dock, cargo and virtue. Most tests build load data
 * with startOf, pass it to startAndInitialise and then read the player and units from the engine.
 * Where an error is part of the outcome, an ExpectedError lives in a block around the start alone.
 * The last test uses load data that cannot start a game and checks that the world reports the
 * failure.
 */
#include "game/worldgen/UniverseTestWorld.h"

#include "game/combat/damage/DestructableUnit.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/engine/scenarios/SkirmishScenarioData.h"
#include "game/engine/scenarios/UniverseGameTypeInfo.h"
#include "game/engine/scenarios/UniverseScenarioData.h"
#include "game/engine/settings/CargoClasses.h"
#include "game/factions/Faction.h"
#include "game/universe/components/bays/BayType.h"
#include "game/universe/components/bays/ComponentBay.h"
#include "game/universe/components/bays/ComponentBayType.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/holder/ComponentBase.h"
#include "game/universe/components/holder/ComponentClass.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "platform/content/Resources.h"

namespace gatewake {

using UniverseWorldTest = UniverseTestWorld;

// Follows the plainest start through to the end, including the two values that come from
// elsewhere: the pilot's name from the controller and the position from the moved sector.
TEST_F(UniverseWorldTest, TheLoneStartGivesItsCreditsAndPutsItsShipAtTheMarkerOnThePlane) {
    // Must be set before the start, which is when the player gets a name.
    controller->DefaultPilotName = "Ada Quill";
    ASSERT_NO_FATAL_FAILURE(startAndInitialise(startOf("Lone")));
    ASSERT_TRUE(player());
    EXPECT_EQ(player()->GetCredits(), 4321);
    // No name in the load data: the game's default pilot name.
    EXPECT_EQ(player()->GetPerson()->Name, "Ada Quill");
    const Ref<Unit> ship = engine->GetPlayerUnit();
    ASSERT_TRUE(ship);
    EXPECT_EQ(ship->GetUnitClass()->GetClassName(false), "Kestrel");
    EXPECT_EQ(ship->GetFaction(), engine->GetLocalFaction());
    EXPECT_EQ(ship->GetSector(), sectorNamed("Haven"));
    // The sectors are spread out before the start: the marker stands where its sector now is.
    EXPECT_THAT(ship->GetTransform().GetPosition(),
                IsNear(sectorNamed("Haven")->GetTransform().GetPosition() + Vec3(400, 0, -200), 0.01));
    // This start type's ship begins with half its hull.
    EXPECT_NEAR(ship->GetDestructable()->GetHealthNormalized(), 0.5, 0.001);
    // The marker that makes no unit leaves the virtue of the one that did.
    EXPECT_FLOAT_EQ(engine->GetLocalFaction()->Virtue, 0.3f);
}

// The start type has one marker with an index outside its unit list. That marker is reported and
// skipped, while the carrier and its wing are still made.
TEST_F(UniverseWorldTest, TheFleetCommanderDocksHisWingInTheCarrierAndABadMarkerIsReported) {
    {
        ExpectedError badIndex("The unit index 5 is invalid for this game type");
        ASSERT_NO_FATAL_FAILURE(startAndInitialise(startOf("Fleet", "Captain Vega")));
    }
    EXPECT_EQ(player()->GetPerson()->Name, "Captain Vega");
    EXPECT_EQ(player()->GetCredits(), 9000);
    const Ref<Unit> carrier = engine->GetPlayerUnit();
    ASSERT_TRUE(carrier);
    EXPECT_EQ(carrier->GetUnitClass()->GetClassName(false), "Hive");
    // Counting the wing keeps the loop from passing on an empty list: without the count, a start
    // that made only the carrier would satisfy every check inside it.
    int wing = 0;
    for (const Ref<Unit>& ship : engine->GetLocalFaction()->GetUnits()) {
        if (!ship || ship == carrier)
            continue;
        ++wing;
        EXPECT_EQ(ship->GetComponents()->GetDockUnit(), carrier);
    }
    EXPECT_EQ(wing, 1);
    EXPECT_FLOAT_EQ(engine->GetLocalFaction()->Virtue, 0.8f);
}

TEST_F(UniverseWorldTest, TheScavengerStartsDockedWithThePoweredTractorOfTheWorld) {
    ASSERT_NO_FATAL_FAILURE(startAndInitialise(startOf("Scavenger")));
    const Ref<Unit> ship = engine->GetPlayerUnit();
    ASSERT_TRUE(ship);
    EXPECT_EQ(ship->GetComponents()->GetDockUnit(), unitNamed("HavenStation"));
    Ref<ComponentBay> tractorBay;
    // Stops at the first tractor bay, the one whose component is examined below.
    for (const Ref<ComponentBay>& bay : ship->GetComponents()->GetBays())
        if (bay->bayType && bay->bayType->bayType == BayType::TractorBeam) {
            tractorBay = bay;
            break;
        }
    ASSERT_TRUE(tractorBay && tractorBay->GetInstalledComponent());
    // The Pick comes with a lighter beam of its own: the world's replaces it.
    EXPECT_EQ(tractorBay->GetInstalledComponentClass(),
              Resources::Load<ComponentClass>("Prefabs/WorldData/ComponentClasses/TractorM1"));
    // Installing the beam is not enough; it must also be switched on as if the player had done so.
    EXPECT_TRUE(tractorBay->GetInstalledComponent()->GetUserPowered());
}

TEST_F(UniverseWorldTest, TheRefineryOwnerCarriesTheRefineryParts) {
    ASSERT_NO_FATAL_FAILURE(startAndInitialise(startOf("Refinery")));
    const Ref<Unit> ship = engine->GetPlayerUnit();
    ASSERT_TRUE(ship);
    const Ref<CargoClass> parts = controller->cargoClasses->RefineryPartsCargoClass;
    ASSERT_TRUE(parts);
    EXPECT_EQ(ship->GetCargoBayComponent()->GetCountOf(*parts), 1);
}

// A start type without markers is reported as an error but does not fail the start: the world
// initialises and the player exists, only without a ship.
TEST_F(UniverseWorldTest, AStartTypeWithoutMarkersStartsThePlayerWithoutAShip) {
    {
        ExpectedError noMarkers("No spawn location defined for game type Nowhere");
        ASSERT_NO_FATAL_FAILURE(startAndInitialise(startOf("Nowhere")));
    }
    ASSERT_TRUE(player());
    EXPECT_FALSE(engine->GetPlayerUnit());
}

TEST_F(UniverseWorldTest, OnlyMiscUnitsThatHandOutRequisitionPointsAreRemovedAtTheStart) {
    ASSERT_NO_FATAL_FAILURE(startAndInitialise(startOf("Lone")));
    // Gives removals that wait for the end of a frame the chance to take effect before the units
    // are listed.
    RunFrames(1);
    // Both flags gather over the whole list, so the order of the units does not matter and empty
    // entries are passed over.
    bool beacon = false;
    bool spent = false;
    for (const Ref<Unit>& unit : engine->GetUnits()) {
        beacon = beacon || (unit && unit->GetGameObject().GetName() == "Beacon");
        spent = spent || (unit && unit->GetGameObject().GetName() == "SpentBeacon");
    }
    EXPECT_FALSE(beacon);
    EXPECT_TRUE(spent);
    EXPECT_TRUE(unitNamed("HavenStation"));
}

// Each case spoils one thing in the load data, and the world must end up failed and not
// initialised.
TEST_F(UniverseWorldTest, LoadDataOfAnotherKindOrWithoutAStartTypeFailsTheStart) {
    auto skirmish = std::make_shared<SkirmishScenarioData>();
    // The skirmish data gets a valid scenario, so its kind is what the start has to refuse.
    skirmish->scenarioInfo = Resources::Load<ScenarioInfo>("Prefabs/UniverseTest/Scenario");
    // Apart from the missing start type this is the same data that starts properly in the first
    // test.
    auto noStartType = startOf("Lone");
    noStartType->GameTypeInfo = nullptr;
    const std::vector<std::pair<std::string, std::shared_ptr<ScenarioLoadData>>> cases = {
        {"is not an open universe's", skirmish}, {"names no start type", noStartType}};
    for (const auto& [reason, data] : cases) {
        {
            // Uses start rather than startAndInitialise, because here the world must not become
            // initialised.
            ExpectedError failed("Failed to start game");
            start(data);
        }
        // The world object outlives the failed start and carries the failure flag, so it has to be
        // there before the flag is read.
        ASSERT_TRUE(world) << reason;
        EXPECT_TRUE(world->HasFailedToStart()) << reason;
        EXPECT_FALSE(world->HasInitialised()) << reason;
        // Leaves the failed world, so the next case begins from the menu and not on top of it.
        leaveToMainMenu();
    }
}

} // namespace gatewake
