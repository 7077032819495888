/*
 * Grows sector graphs from fixed random seeds and checks rules that must hold for each of them,
 * not exact layouts. expectSoundGraph does most of the work: it checks every node and its links,
 * gathers one segment a link, compares the segments in pairs for crossings, and asks reachable
 * whether the graph is in one piece. The seed is printed with a failure so that the same graph can
 * be grown again.
 */
#include "game/worldgen/sectors/NewUniverse.h"

#include "game/worldgen/geometry/Line.h"
#include "platform/core/Random.h"

#include <cstdio>
#include <set>

namespace gatewake {

namespace {

using WorldGeneratorTest = NewUniverse;

int linkCount(const std::vector<std::unique_ptr<SceneNode>>& nodes) {
    int ends = 0;
    for (const auto& node : nodes)
        ends += static_cast<int>(node->Connections.size());
    // A link is stored at both of its ends, so the sum counts it twice; three leaves round a hub
    // give 6 ends and 3 links.
    return ends / 2;
}

/// Every node reached from the first over links.
int reachable(const std::vector<std::unique_ptr<SceneNode>>& nodes) {
    // The walk starts at the front node, so the list must not be empty.
    std::set<const SceneNode*> seen{nodes.front().get()};
    std::vector<const SceneNode*> open{nodes.front().get()};
    while (!open.empty()) {
        const SceneNode* node = open.back();
        open.pop_back();
        // A node goes on the open list only when it is first put in the set, so the walk ends even
        // where links form a loop.
        for (const SceneConnection& link : node->Connections)
            if (seen.insert(link.TargetNode.Get()).second)
                open.push_back(link.TargetNode.Get());
    }
    return static_cast<int>(seen.size());
}

/// The map a player sees: links never cross, nodes keep their spacing, no node has too many gates, and every link
/// is stored at both ends.
void expectSoundGraph(const std::vector<std::unique_ptr<SceneNode>>& nodes, const WorldGeneratorSettings& settings,
                      int seed) {
    std::vector<std::pair<Vec2, Vec2>> segments;
    for (const auto& node : nodes) {
        EXPECT_LE(static_cast<int>(node->Connections.size()), settings.GetMaxConnections()) << seed;
        EXPECT_DOUBLE_EQ(node->Position.y, 0) << seed;
        EXPECT_GE(node->GateDistanceMultiplier, settings.GetMinGateDistanceMultiplier()) << seed;
        EXPECT_LE(node->GateDistanceMultiplier, settings.GetMaxGateDistanceMultiplier()) << seed;
        for (const SceneConnection& link : node->Connections) {
            EXPECT_TRUE(WorldGenerator::AreConnected(*link.TargetNode, *node)) << seed;
            // Exactly one link must lead back: none would be a one-way gate, and two would mean
            // the same pair was joined twice.
            const auto back = std::ranges::count_if(link.TargetNode->Connections, [&](const SceneConnection& other) {
                return other.TargetNode.Get() == node.get();
            });
            EXPECT_EQ(back, 1) << seed;
            // The loop meets each link from both ends; comparing addresses keeps one of the two,
            // so the crossing check sees a link as a single segment.
            if (node.get() < link.TargetNode.Get())
                segments.emplace_back(Vec2(node->Position.x, node->Position.z),
                                      Vec2(link.TargetNode->Position.x, link.TargetNode->Position.z));
        }
        for (const auto& other : nodes)
            if (other != node)
                EXPECT_GE(Distance(other->Position, node->Position), 2 * settings.GetMinSectorDistance()) << seed;
    }
    // Links of one node meet at its end, which rounding may put a hair inside: only links of four nodes can cross.
    const auto shareNode = [](const std::pair<Vec2, Vec2>& a, const std::pair<Vec2, Vec2>& b) {
        // Exact comparison is enough here, because both segments copy the end from the same node's
        // position.
        return a.first == b.first || a.first == b.second || a.second == b.first || a.second == b.second;
    };
    for (std::size_t i = 0; i < segments.size(); ++i)
        for (std::size_t j = i + 1; j < segments.size(); ++j)
            EXPECT_TRUE(
                shareNode(segments[i], segments[j]) ||
                !Line::IntersectionDist(segments[i].first, segments[i].second, segments[j].first, segments[j].second))
                << "links cross, seed " << seed;
    EXPECT_EQ(reachable(nodes), static_cast<int>(nodes.size())) << seed;
}

TEST_F(WorldGeneratorTest, GraphsOfEverySizeTheSetUpOffersAreConnectedUncrossedAndSpaced) {
    for (const int count : {5, 9, 30, 60}) {
        for (int seed = 1; seed <= 8; ++seed) {
            // The counts are all below 97, so no two of the 32 cases share a seed; size 5 with
            // seed 1 gives 102.
            Random::Shared().Seed(seed * 97 + count);
            const auto& nodes = growGraph(count);
            ASSERT_EQ(static_cast<int>(nodes.size()), count) << "seed " << seed;
            EXPECT_EQ(nodes.front()->Position, Vec3());
            expectSoundGraph(nodes, generatorSettings(), seed);
        }
    }
}

TEST_F(WorldGeneratorTest, WithoutSnappingTheGraphIsATreeAndOneNodeIsTheOriginAlone) {
    generatorSettings().SetSnapNodesEnabled(false);
    for (int seed = 1; seed <= 5; ++seed) {
        Random::Shared().Seed(seed);
        const auto& nodes = growGraph(12);
        // Twelve nodes with 11 links form a tree only if they are also connected, which
        // expectSoundGraph checks next.
        EXPECT_EQ(linkCount(nodes), static_cast<int>(nodes.size()) - 1);
        expectSoundGraph(nodes, generatorSettings(), seed);
    }
    const auto& single = growGraph(1);
    ASSERT_EQ(single.size(), 1u);
    EXPECT_TRUE(single.front()->Connections.empty());

    // The first step can only grow from the origin, a step length away.
    const auto& pair = growGraph(2);
    ASSERT_EQ(pair.size(), 2u);
    const double step = Distance(pair[0]->Position, pair[1]->Position);
    EXPECT_GE(step, generatorSettings().GetMinDistanceBetweenSectors() - 1e-3);
    EXPECT_LE(step, generatorSettings().GetMaxDistanceBetweenSectors() + 1e-3);
}

TEST_F(WorldGeneratorTest, BusyNodesWeighMoreUnlessTheGraphIsToSnake) {
    std::vector<std::unique_ptr<SceneNode>> nodes;
    nodes.reserve(4);
    for (int i = 0; i < 4; ++i)
        nodes.push_back(std::make_unique<SceneNode>());
    // A hub with three links and three leaves.
    for (int i = 1; i < 4; ++i) {
        nodes[0]->Connections.push_back({Ref<SceneNode>(nodes[i].get())});
        nodes[i]->Connections.push_back({Ref<SceneNode>(nodes[0].get())});
    }
    // The hub with three links weighs 1 + 15 * 2 / 3 = 11 and a leaf with one link weighs 1; a
    // last argument of 1 brings the hub down to a leaf's weight.
    EXPECT_FLOAT_EQ(generator->WeightNodeBySnakinessSetting(nodes, *nodes[0], 0), 1 + 15 * 2.0f / 3);
    EXPECT_FLOAT_EQ(generator->WeightNodeBySnakinessSetting(nodes, *nodes[1], 0), 1);
    EXPECT_FLOAT_EQ(generator->WeightNodeBySnakinessSetting(nodes, *nodes[0], 1), 1);
}

/// How meshed a universe of the default size is: links a node, averaged over many graphs.
TEST_F(WorldGeneratorTest, DISABLED_MeasureLinksOfNineSectors) {
    // The DISABLED_ prefix keeps GoogleTest from running this unless disabled tests are asked for;
    // it prints a figure and asserts nothing.
    int links = 0;
    for (int seed = 1; seed <= 200; ++seed) {
        Random::Shared().Seed(seed);
        // Equal lower and upper bounds fix the size at nine, so the figure does not mix sizes.
        generatorSettings().SetMinNumScenes(9);
        generatorSettings().SetMaxNumScenes(9);
        const auto& nodes = generator->Generate(*world, generatorSettings());
        for (const auto& node : nodes)
            links += static_cast<int>(node->Connections.size());
    }
    // The sum holds each link twice over 200 graphs, so dividing by 400 gives the mean number of
    // links in one graph.
    std::printf("mean links of nine sectors: %.2f\n", links / 400.0);
}

} // namespace

} // namespace gatewake
