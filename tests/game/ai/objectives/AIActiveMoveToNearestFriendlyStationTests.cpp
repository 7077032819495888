/*
 * Drives the objective one update at a time through its cycle: make a search, step it, take the
 * station found, head there, and start again when the station is no longer friendly. The objective
 * holds either a search or a target station as it goes, and the tests read both to see which stage
 * it has reached. Arrival is reported by a direct call.
 */
#include "game/ai/objectives/support/ObjectiveWorld.h"

#include "game/ai/objectives/AIActiveMoveToNearestFriendlyStation.h"
#include "game/ai/objectives/AIActiveMoveToObjective.h"
#include "game/ai/objectives/definitions/movement/MoveToNearestFriendlyStationObjective.h"
#include "game/factions/diplomacy/Neutrality.h"
#include "game/universe/unitclasses/StationPurpose.h"
#include "game/universe/units/UnitExtensions.h"

namespace gatewake {
namespace {

/// A group at home with a trading station of a friendly faction beside it, and a gate to a sector beyond.
class NearestFriendlyStation : public ObjectiveWorld {
protected:
    void SetUp() override {
        ObjectiveWorld::SetUp();
        // Travel is measured from the gate, as the station here has no collider to be found by.
        Join(*home, *AddSector("Near", 16000));
        pilots = makeFaction("Pilots");
        friends = makeFaction("Friends");
        group = makeGroup(pilots.Get(), *home);
        const Ref<UnitClass> unitClass = MakeClass(UnitType::Station);
        unitClass->stationPurpose = StationPurpose::TradeStation;
        station = addUnit(*unitClass, *home, {500, 0, 0});
        addHangar(*station);
        station->SetFaction(friends.Get());
        objective = start<AIActiveMoveToNearestFriendlyStation>(
            *group, *makeDefinition<MoveToNearestFriendlyStationObjective>());
    }

    Ref<Faction> pilots;
    Ref<Faction> friends;
    Ref<AIGroup> group;
    Ref<Unit> station;
    Ref<AIActiveMoveToNearestFriendlyStation> objective;
};

TEST_F(NearestFriendlyStation, SearchesStepByStepThenHeadsForItsOwnSpotAndSearchesAgainOnceTheStationTurnsHostile) {
    // One update makes the search, one searches the only sector, one takes what it found.
    for (int update = 0; update < 2; ++update) {
        ObjectiveUpdate::Run(*objective);
        EXPECT_FALSE(objective->GetTargetStation()) << update;
        EXPECT_EQ(objective->GetStatusText(), "") << update;
    }
    ObjectiveUpdate::Run(*objective);
    ASSERT_EQ(objective->GetTargetStation(), station);
    // The finished search is let go when its result is taken, which leaves room for a new one
    // later.
    EXPECT_FALSE(objective->GetSearch());
    EXPECT_EQ(objective->GetStatusText(), "Moving to " + UnitExtensions::GetFriendlyName(*station, false));

    objective->ResetTargetPosition();
    EXPECT_EQ(group->GetTarget().TargetSceneObject, station);
    // The ring's radius is added to both ends of the deployment range, so the spot is measured
    // from the edge of the station's shield ring and not from its centre. The small margin allows
    // for rounding.
    const double radius = station->GetUnitClass()->GetShieldRingRadius();
    const double offset = group->GetTarget().RelativeTargetPosition.Length();
    EXPECT_GE(offset, AIActiveMoveToObjective::MinDeploymentRange + radius - 1e-3);
    EXPECT_LE(offset, AIActiveMoveToObjective::MaxDeploymentRange + radius + 1e-3);

    friends->SetNeutralityWith(*pilots, Neutrality::Hostile);
    ASSERT_TRUE(friends->IsHostileTo(pilots.Get()));
    EXPECT_FALSE(objective->IsTargetStationValid());
    // Starting over takes two updates: the first drops the hostile station, and only the second
    // makes a new search.
    ObjectiveUpdate::Run(*objective);
    EXPECT_FALSE(objective->GetTargetStation());
    ObjectiveUpdate::Run(*objective);
    EXPECT_TRUE(objective->GetSearch());
}

TEST_F(NearestFriendlyStation, CompletesOnArrivalUnlessToldToStay) {
    // The flag is read from the definition at each arrival, so one objective can show both
    // outcomes. Staying must be tried first, because completing removes the objective from the
    // group.
    objective->GetMoveToNearestFriendlyStationObjective()->CompleteOnReachTarget = false;
    objective->OnGroupReachedTarget();
    EXPECT_EQ(group->GetActiveObjective(), objective);
    objective->GetMoveToNearestFriendlyStationObjective()->CompleteOnReachTarget = true;
    objective->OnGroupReachedTarget();
    EXPECT_FALSE(group->GetActiveObjective());
}

} // namespace
} // namespace gatewake
