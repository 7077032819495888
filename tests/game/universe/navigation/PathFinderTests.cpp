/*
 * Sets up small sector graphs from bare game objects and checks what the navigation code makes of
 * them. The fixture creates sectors and joins them by gates that target each other; the tests then
 * ask for the sectors within a number of jumps, or for the waypoints between two points. Path
 * tests hand in a list that already holds a point, so they can tell appending from replacing and
 * can see that a failed search adds nothing. The last two tests need no graph: they measure the
 * legs of hand-written routes and the growth of the leg array.
 */
#include "support/TestSupport.h"

#include "game/universe/navigation/JumpGate.h"
#include "game/universe/navigation/PathFinder.h"
#include "game/universe/navigation/SectorFinder.h"
#include "game/universe/navigation/StationDistanceCalculator.h"
#include "game/universe/navigation/WorldNavpoint.h"
#include "game/universe/sectors/Sector.h"

#include <unordered_set>

namespace gatewake {

namespace {

// Keeps the sectors a test adds, and joins them by gates on request. Sectors that are never paired
// stay unreachable, which some tests rely on.
class SectorGraph : public testing::Test {
protected:
    Ref<Sector> Add(const std::string& name) {
        const Ref<Sector> sector = GameObject::Create(name)->AddComponent<Sector>();
        sector->Name = name;
        // Ids run from 1 in the order of the calls, because the sector joins the list only further
        // down. The first sector gets 0 + 1 = 1, the second 2.
        sector->UniqueId = static_cast<int>(sectors.size()) + 1;
        sector->Init();
        sectors.push_back(sector);
        return sector;
    }

    /// A gate in each sector, paired, placed along x.
    std::pair<Ref<JumpGate>, Ref<JumpGate>> Pair(Sector& a, Sector& b) {
        const Ref<JumpGate> inA = gateIn(a, {100, 0, 0});
        const Ref<JumpGate> inB = gateIn(b, {-100, 0, 0});
        // Both targets are set before either gate is told of the change. A gate that is told while
        // its target does not point back logs an error, as the damaged-save test below shows.
        inA->TargetGate = inB;
        inB->TargetGate = inA;
        inA->OnTargetGateChanged();
        inB->OnTargetGateChanged();
        return {inA, inB};
    }

    // Besides keeping the references, its size supplies the next sector's id.
    std::vector<Ref<Sector>> sectors;

private:
    // The gate becomes a child of the sector's object, so the position given is relative to that
    // sector. The parent has to be in place before FindScene runs.
    static Ref<JumpGate> gateIn(Sector& sector, const Vec3& localPosition) {
        const Ref<JumpGate> gate = GameObject::Create("Gate", sector.GetGameObject())->AddComponent<JumpGate>();
        gate->GetTransform().SetLocalPosition(localPosition);
        gate->FindScene();
        return gate;
    }
};

using SectorFinderTest = SectorGraph;
using PathFinderTest = SectorGraph;

// Turns sectors into names in the order found, so a failed match prints something readable.
std::vector<std::string> NamesOf(const std::vector<Ref<Sector>>& found) {
    std::vector<std::string> names;
    names.reserve(found.size());
    for (const Ref<Sector>& sector : found)
        names.push_back(sector->Name);
    return names;
}

// A, B and C form a ring and D hangs off C. One jump from A reaches both B and C, and the second
// adds D. The gate from C back to A must not list A again.
TEST_F(SectorFinderTest, FindsEachSectorWithinTheJumpsOnceNearestFirst) {
    const Ref<Sector> a = Add("A");
    const Ref<Sector> b = Add("B");
    const Ref<Sector> c = Add("C");
    const Ref<Sector> d = Add("D");
    Pair(*a, *b);
    Pair(*b, *c);
    Pair(*c, *a);
    Pair(*c, *d);

    EXPECT_THAT(NamesOf(SectorFinder::FindSectorsWithinJumpDistanceOf(*a, 0)), testing::ElementsAre("A"));
    EXPECT_THAT(NamesOf(SectorFinder::FindSectorsWithinJumpDistanceOf(*a, 1)), testing::ElementsAre("A", "B", "C"));
    EXPECT_THAT(NamesOf(SectorFinder::FindSectorsWithinJumpDistanceOf(*a, 2)),
                testing::ElementsAre("A", "B", "C", "D"));
}

TEST_F(SectorFinderTest, EntersOnlyAllowedSectorsBeyondTheStart) {
    // A - B - C: without B, C cannot be reached.
    const Ref<Sector> a = Add("A");
    const Ref<Sector> b = Add("B");
    const Ref<Sector> c = Add("C");
    Pair(*a, *b);
    Pair(*b, *c);
    // The set holds neither A nor B. A is still returned, so the start is not checked against it,
    // while B is refused and blocks the way to C although five jumps would be plenty.
    const std::unordered_set<int> allowed{c->UniqueId};

    EXPECT_THAT(NamesOf(SectorFinder::FindSectorsWithinJumpDistanceOf(*a, 5, &allowed)), testing::ElementsAre("A"));
}

TEST_F(PathFinderTest, WithinOneSectorTheEndPointIsAppendedAfterWhatTheListHolds) {
    const Ref<Sector> a = Add("A");
    PathFinder& finder = *GameObject::Create("Finder")->AddComponent<PathFinder>();
    // The point already in the list must stay at index 0, with the end point following at index 1.
    std::vector<WorldNavpoint> navpoints{WorldNavpoint(a, {9, 9, 9})};

    ASSERT_TRUE(finder.GetWaypoints(*a, {0, 0, 0}, *a, {1, 2, 3}, navpoints));
    ASSERT_EQ(navpoints.size(), 2u);
    EXPECT_EQ(navpoints[1].sector, a);
    EXPECT_THAT(navpoints[1].Position, IsNear(Vec3(1, 2, 3), 1e-9));
    EXPECT_EQ(navpoints[1].TargetType, WorldNavpointTargetType::None);
}

TEST_F(PathFinderTest, AnUnreachableSectorFailsWithOneErrorForTheGameAndLeavesTheListAlone) {
    const Ref<Sector> a = Add("A");
    const Ref<Sector> b = Add("B");
    const Ref<Sector> c = Add("C");
    Pair(*a, *b);
    PathFinder& finder = *GameObject::Create("Finder")->AddComponent<PathFinder>();
    std::vector<WorldNavpoint> navpoints{WorldNavpoint(a, {9, 9, 9})};
    {
        // The expectation covers the first failure only. The flag checked after this block is then
        // set, and the second search, from B, fails outside the expectation's scope.
        const ExpectedError error("Could not calculate a path from scenes");
        EXPECT_FALSE(finder.GetWaypoints(*a, {}, *c, {}, navpoints));
    }
    EXPECT_TRUE(finder.DisconnectedGraphErrorShow);
    EXPECT_FALSE(finder.GetWaypoints(*b, {}, *c, {}, navpoints));
    EXPECT_EQ(navpoints.size(), 1u);
}

TEST_F(PathFinderTest, AHopWithoutAGateBackGivesNoPathAndLeavesTheListAlone) {
    // A's gate leads to B, but B's gate there points elsewhere, as a damaged save can leave it.
    const Ref<Sector> a = Add("A");
    const Ref<Sector> b = Add("B");
    const Ref<Sector> c = Add("C");
    // B's only gate is paired with C's, so it cannot also point back to A.
    const auto [inB, inC] = Pair(*b, *c);
    const Ref<JumpGate> inA = GameObject::Create("Gate", a->GetGameObject())->AddComponent<JumpGate>();
    inA->FindScene();
    inA->TargetGate = inB;
    {
        const ExpectedError error("My Target gate does not point back to me");
        inA->OnTargetGateChanged();
    }
    PathFinder& finder = *GameObject::Create("Finder")->AddComponent<PathFinder>();
    std::vector<WorldNavpoint> navpoints{WorldNavpoint(a, {9, 9, 9})};

    // A's gate does target one in B, so a search that looked at outgoing gates alone would find
    // the hop. The path is refused because the gate in B leads to C.
    EXPECT_FALSE(finder.GetWaypoints(*a, {}, *b, {1, 2, 3}, navpoints));
    ASSERT_EQ(navpoints.size(), 1u);
    EXPECT_THAT(navpoints[0].Position, IsNear(Vec3(9, 9, 9), 1e-9));
}

// The first leg is 50 long, from 30 and 40 along two axes. The second changes sector and counts 0,
// however far apart the coordinates are. The third is 12, which gives 62 in all.
TEST(StationDistances, LegsBetweenSectorsAreJumpsAndCountNothing) {
    const Ref<Sector> a = GameObject::Create("A")->AddComponent<Sector>();
    const Ref<Sector> b = GameObject::Create("B")->AddComponent<Sector>();
    // Start, departure gate in A, arrival point in B, end in B.
    const std::vector<WorldNavpoint> route{WorldNavpoint(a, {30, 0, 40}), WorldNavpoint(b, {5000, 0, 0}),
                                           WorldNavpoint(b, {5000, 0, 12})};
    // One entry for each route point, since the start is passed separately and every point ends
    // one leg.
    std::vector<float> legs(3);

    EXPECT_FLOAT_EQ(StationDistanceCalculator::CalculateWaypointsDistance({0, 0, 0}, route, legs), 62);
    EXPECT_THAT(legs, testing::ElementsAre(50, 0, 12));
}

TEST(StationDistances, ALongRouteReplacesTheLegArrayByOneOfTwiceItsLength) {
    StationDistanceCalculator& calculator =
        *GameObject::Create("Calculator")->AddComponent<StationDistanceCalculator>();
    EXPECT_EQ(calculator.GetWaypointDistanceCache().size(), 50u);
    calculator.ExtendDistanceCacheAsNeeded(std::vector<WorldNavpoint>(50));
    EXPECT_EQ(calculator.GetWaypointDistanceCache().size(), 50u);
    // 50 points still fit the array of 50. With 51 the new length is twice the route's, 2 * 51 =
    // 102, not twice the old array's, which would be 100.
    calculator.ExtendDistanceCacheAsNeeded(std::vector<WorldNavpoint>(51));
    EXPECT_EQ(calculator.GetWaypointDistanceCache().size(), 102u);
}

} // namespace

} // namespace gatewake
