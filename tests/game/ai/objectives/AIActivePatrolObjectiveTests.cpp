/*
 * Checks how AIActivePatrolObjective chooses its first node, moves along the route and finishes.
 * The tests build a definition with known geometry, start its running form on a group and, where
 * progress matters, report arrivals by calling OnGroupReachedTarget instead of flying there.
 * Results are read from NodeIndex, PathDirection and the group's target.
 */
#include "game/ai/objectives/support/ObjectiveWorld.h"

#include "game/ai/objectives/AIActivePatrolObjective.h"
#include "game/ai/objectives/definitions/combat/AttackTargetObjective.h"
#include "game/ai/objectives/definitions/combat/PatrolObjective.h"

#include <vector>

namespace gatewake {
namespace {

/// A patrol of nodes 1000 apart along z in the home sector.
class PatrolRoute : public ObjectiveWorld {
protected:
    // The two flags are independent: ring joins the last node to the first, while looping makes
    // the patrol carry on after the last node instead of completing.
    Ref<PatrolObjective> makeRoute(int nodeCount, bool ring, bool looping) const {
        const Ref<PatrolObjective> route = makeDefinition<PatrolObjective>();
        route->IsLoop = ring;
        route->IsLooping = looping;
        for (int i = 0; i < nodeCount; ++i) {
            AIPatrolPathNode node;
            node.SetSector(home.Get());
            node.SetPosition({0, 0, 1000.0 * i});
            route->Nodes.push_back(node);
        }
        return route;
    }

    /// The node index after each of `arrivals` arrivals.
    static std::vector<int> visit(AIActivePatrolObjective& patrol, int arrivals) {
        std::vector<int> indexes;
        // A completed patrol loses its group, so the loop stops early and the result can be
        // shorter than the requested arrivals.
        for (int i = 0; i < arrivals && patrol.GetGroup(); ++i) {
            patrol.OnGroupReachedTarget();
            indexes.push_back(patrol.NodeIndex);
        }
        return indexes;
    }
};

TEST_F(PatrolRoute, StartsAtTheNearestNodeHeadingForTheLongerStretchOfALine) {
    // The nodes lie at 0 to 4000. From 1100, node 1 has three nodes ahead and one behind, so the
    // patrol goes up. From 1900, node 2 has two on either side and the tie goes down. From 4200,
    // node 4 is the end and only the way back is left.
    const struct {
        double z;
        int node;
        int direction;
    } cases[] = {{1100, 1, 1}, {1900, 2, -1}, {4200, 4, -1}};
    for (const auto& c : cases) {
        const Ref<AIGroup> group = makeGroup(makeFaction("Patrol").Get(), *home, {0, 0, c.z});
        const Ref<AIActivePatrolObjective> patrol = start<AIActivePatrolObjective>(*group, *makeRoute(5, false, true));
        EXPECT_EQ(patrol->NodeIndex, c.node) << c.z;
        EXPECT_EQ(patrol->PathDirection, c.direction) << c.z;
        EXPECT_EQ(group->GetTarget().GetTargetPosition(), Vec3(0, 0, 1000.0 * c.node)) << c.z;
    }
}

TEST_F(PatrolRoute, GoesRoundARingAndBackAndForthAlongALineTargetingTheEndTwice) {
    const Ref<AIGroup> lineGroup = makeGroup(makeFaction("Line").Get(), *home);
    const Ref<AIActivePatrolObjective> line = start<AIActivePatrolObjective>(*lineGroup, *makeRoute(4, false, true));
    ASSERT_EQ(line->NodeIndex, 0);
    // Arriving at an end node reverses the direction but keeps the index, so 3 and 0 each appear
    // twice in a row. Eight arrivals make one full cycle, and the ninth leads to node 1 again.
    EXPECT_EQ(visit(*line, 8), (std::vector<int>{1, 2, 3, 3, 2, 1, 0, 0}));
    EXPECT_EQ(visit(*line, 1), std::vector<int>{1});

    const Ref<AIGroup> ringGroup = makeGroup(makeFaction("Ring").Get(), *home);
    const Ref<AIActivePatrolObjective> ring = start<AIActivePatrolObjective>(*ringGroup, *makeRoute(4, true, true));
    // On a ring, the index wraps from 3 to 0 without reversing.
    EXPECT_EQ(visit(*ring, 5), (std::vector<int>{1, 2, 3, 0, 1}));
    EXPECT_EQ(ringGroup->GetTarget().GetTargetPosition(), Vec3(0, 0, 1000));
}

TEST_F(PatrolRoute, WithoutLoopingCompletesAtTheLastNodeOfEitherKindOfRoute) {
    for (const bool ring : {false, true}) {
        const Ref<AIGroup> group = makeGroup(makeFaction("Patrol").Get(), *home);
        const Ref<AIActivePatrolObjective> patrol = start<AIActivePatrolObjective>(*group, *makeRoute(3, ring, false));
        // From node 0, two arrivals only make node 2 the current target; the patrol completes on
        // the third, when node 2 itself is reached. A ring does not return to node 0 first.
        visit(*patrol, 2);
        ASSERT_TRUE(patrol->GetGroup()) << ring;
        EXPECT_EQ(patrol->NodeIndex, 2) << ring;
        patrol->OnGroupReachedTarget();
        EXPECT_FALSE(group->GetActiveObjective()) << ring;
    }
}

TEST_F(PatrolRoute, AnEmptyRouteIsInvalidFromTheStart) {
    const Ref<AIGroup> group = makeGroup(makeFaction("Patrol").Get(), *home);
    const Ref<AIActivePatrolObjective> patrol = start<AIActivePatrolObjective>(*group, *makeRoute(0, false, true));
    // -1 stands for having no node, and no target is activated for the group.
    EXPECT_EQ(patrol->NodeIndex, -1);
    EXPECT_FALSE(patrol->IsValid());
    EXPECT_FALSE(group->GetTarget().IsActive);
}

TEST_F(PatrolRoute, ReadsTheRouteOfTheDefinitionGivenLast) {
    const Ref<AIGroup> group = makeGroup(makeFaction("Patrol").Get(), *home);
    const Ref<AIActivePatrolObjective> patrol = start<AIActivePatrolObjective>(*group, *makeRoute(0, false, true));
    ASSERT_FALSE(patrol->IsValid());
    const Ref<PatrolObjective> longer = makeRoute(3, false, true);
    patrol->SetObjectiveData(longer.Get());
    EXPECT_EQ(patrol->GetPatrolObjective(), longer);
    // Index 2 exists only in the three-node route, so IsValid can pass only by consulting the new
    // definition and not the empty one from the start.
    patrol->NodeIndex = 2;
    EXPECT_TRUE(patrol->IsValid()) << "the last node of the longer route";
    patrol->SetObjectiveData(makeDefinition<AttackTargetObjective>().Get());
    EXPECT_FALSE(patrol->GetPatrolObjective()) << "a definition of another kind is no route";
}

} // namespace
} // namespace gatewake
