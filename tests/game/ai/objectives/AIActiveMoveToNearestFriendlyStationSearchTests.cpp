/*
 * Places stations at different distances in jumps and checks which one the search returns. The
 * search works in steps, so a helper starts it, steps it until it reports completion and hands
 * back the best station, or null if none was found.
 */
#include "game/ai/objectives/support/ObjectiveWorld.h"

#include "game/ai/objectives/AIActiveMoveToNearestFriendlyStationSearch.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/universe/unitclasses/StationPurpose.h"

namespace gatewake {
namespace {

/// A group at home, a sector one jump away and one two jumps away, and friendly stations placed in them.
class StationSearch : public ObjectiveWorld {
protected:
    void SetUp() override {
        ObjectiveWorld::SetUp();
        near = AddSector("Near", 16000);
        far = AddSector("Far", 32000);
        Join(*home, *near);
        Join(*near, *far);
        pilots = makeFaction("Pilots");
        friends = makeFaction("Friends");
        group = makeGroup(pilots.Get(), *home);
    }

    Ref<Unit> addStation(Sector& sector, StationPurpose purpose, Faction& owner, const Vec3& position = {}) {
        const Ref<UnitClass> unitClass = MakeClass(UnitType::Station);
        unitClass->stationPurpose = purpose;
        const Ref<Unit> station = addUnit(*unitClass, sector, position);
        // Gives every station a bay, so that the tests differ only in purpose, owner and distance.
        addHangar(*station);
        station->SetFaction(&owner);
        return station;
    }

    Ref<Unit> search(int maxJumps) const {
        AIActiveMoveToNearestFriendlyStationSearch finder;
        finder.Init(*group, maxJumps);
        // The limit of ten steps keeps a search that never completes from hanging the test; the
        // expectation after the loop reports it instead.
        for (int step = 0; step < 10 && !finder.IsComplete(); ++step)
            finder.Search();
        EXPECT_TRUE(finder.IsComplete());
        return finder.GetBestUnit();
    }

    Ref<Sector> near;
    Ref<Sector> far;
    Ref<Faction> pilots;
    Ref<Faction> friends;
    Ref<AIGroup> group;
};

TEST_F(StationSearch, SkipsPureDefencePlatformsButNotStationsThatAlsoDefend) {
    addStation(*home, StationPurpose::Defence, *friends, {500, 0, 0});
    const Ref<Unit> armedTrader =
        addStation(*near, StationPurpose::Defence | StationPurpose::TradeStation, *friends, {500, 0, 0});
    // The pure defence platform at home is nearer but is passed over for the trading station one
    // jump away.
    EXPECT_EQ(search(5), armedTrader);
}

TEST_F(StationSearch, TheFirstSectorInJumpsWithAWelcomeDecidesAndDisfavouredFactionsAreSkipped) {
    const Ref<Faction> rivals = makeFaction("Rivals");
    pilots->GetOrCreateAttitude(*rivals)->SetOpinion(-0.5f);
    addStation(*home, StationPurpose::TradeStation, *rivals, {200, 0, 0});
    const Ref<Unit> oneJump = addStation(*near, StationPurpose::TradeStation, *friends, {2900, 0, 0});
    addStation(*far, StationPurpose::TradeStation, *friends, {-2900, 0, 0});
    EXPECT_EQ(search(5), oneJump);
    // With no jumps allowed only home is searched, and its one station belongs to the disliked
    // rivals, so the result is null.
    EXPECT_FALSE(search(0));
}

} // namespace
} // namespace gatewake
