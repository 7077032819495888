/*
 * Grows a flat graph by trial: a step draws a node by weight, a direction and a length, then links
 * the node to an existing one in snapping range or adds a new node at the drawn point. A step
 * whose checks fail is dropped, so the graph may end with fewer nodes than the drawn target.
 * `nodes` owns the graph and `sectorLines` repeats its links as flat segments for the crossing
 * tests, so the two must change together.
 */
#include "game/worldgen/WorldGenerator.h"

#include "game/util/collections/CollectionExtensions.h"
#include "game/util/maths/Geometry.h"
#include "game/worldgen/WorldGeneratorSettings.h"
#include "platform/core/Random.h"

#include <algorithm>
#include <cmath>

namespace gatewake {

GATEWAKE_COMPONENT(WorldGenerator);

namespace {

/// Growth gives up after this many steps, whether they added anything or not.
constexpr int MaxIterations = 1000;
/// The busiest node weighs this much more than a node with one link at snakiness 0.
constexpr float BusyNodeExtraWeight = 15;

float toRadians(float degrees) {
    return degrees * Geometry::Pi / 180;
}

Vec2 flat(const Vec3& position) {
    return {position.x, position.z};
}

} // namespace

Vec3 SceneConnection::GetDirection(const SceneNode& node) const {
    return (TargetNode->Position - node.Position).Normalized();
}

// The tolerance is the full width of a cone around the direction, so half of it counts to either
// side: at 22.5 degrees a link 11 degrees away blocks the direction and one 12 degrees away does
// not.
bool SceneNode::ConnectionExistsAtDirection(const Vec3& targetDirection, float toleranceRadians) const {
    for (const SceneConnection& connection : Connections) {
        const float angle = toRadians(static_cast<float>(Angle(connection.GetDirection(*this), targetDirection)));
        if (angle < toleranceRadians / 2)
            return true;
    }
    return false;
}

bool SceneNode::ConnectionExistsAtDirection(const SceneNode& targetNode, float tolerance) const {
    return ConnectionExistsAtDirection((targetNode.Position - Position).Normalized(), tolerance);
}

WorldGenerator::WorldGenerator() = default;
WorldGenerator::~WorldGenerator() = default;

const std::vector<std::unique_ptr<SceneNode>>& WorldGenerator::Generate(WorldBase&,
                                                                        const WorldGeneratorSettings& settings) {
    Clear();
    // The integer range leaves out its upper end, hence the 1 added: settings of 8 and 10 give 8,
    // 9 or 10.
    const int targetCount = Random::Shared().Range(settings.GetMinNumScenes(), settings.GetMaxNumScenes() + 1);
    AddNode(Vec3(), settings);
    const float gateTolerance = toRadians(settings.GetMinAngleBetweenGates());
    for (int iteration = 0; iteration < MaxIterations && static_cast<int>(nodes.size()) < targetCount; ++iteration) {
        SceneNode& current = GetNextNode(nodes, settings);
        // The weights do not leave out full nodes, so one may be drawn here and uses up a step.
        if (static_cast<int>(current.Connections.size()) >= settings.GetMaxConnections())
            continue;
        const Vec3 direction = Geometry::RandomXZUnitVector();
        if (current.ConnectionExistsAtDirection(direction, gateTolerance))
            continue;
        const float step =
            Random::Shared().Range(settings.GetMinDistanceBetweenSectors(), settings.GetMaxDistanceBetweenSectors());
        const Vec3 candidate = current.Position + direction * step;
        // A snap adds a link but no node, so it brings the target no closer and the drawn
        // candidate is dropped.
        if (settings.GetSnapNodesEnabled()) {
            if (const Ref<SceneNode> snapNode = GetSnapNode(settings, current)) {
                ApplyConnection(current, SceneConnection{snapNode});
                continue;
            }
        }
        std::vector<Vec3> positions;
        positions.reserve(nodes.size());
        for (const auto& node : nodes)
            positions.push_back(node->Position);
        if (SectorIntersectsArea(positions, candidate, settings.GetMinSectorDistance()) ||
            ConnectionIntersects(current.Position, candidate, settings.GetMinSectorDistance()))
            continue;
        // `current` stays valid when the vector grows, because the vector holds pointers and the
        // nodes themselves do not move.
        SceneNode& added = AddNode(candidate, settings);
        ApplyConnection(current, SceneConnection{Ref<SceneNode>(&added)});
    }
    return nodes;
}

// Segments left behind would block links of the next graph.
void WorldGenerator::Clear() {
    nodes.clear();
    sectorLines.clear();
}

SceneNode& WorldGenerator::AddNode(const Vec3& position, const WorldGeneratorSettings& settings) {
    auto node = std::make_unique<SceneNode>();
    node->Position = position;
    // A random point between the two limits: a draw of 0.5 between 0.75 and 1.25 gives 1.
    node->GateDistanceMultiplier =
        settings.GetMinGateDistanceMultiplier() +
        Random::Shared().Value() * (settings.GetMaxGateDistanceMultiplier() - settings.GetMinGateDistanceMultiplier());
    nodes.push_back(std::move(node));
    return *nodes.back();
}

SceneNode& WorldGenerator::GetNextNode(const std::vector<std::unique_ptr<SceneNode>>& nodes,
                                       const WorldGeneratorSettings& settings) const {
    // A single node is taken without weighing it: its weight would divide by a largest link count of 0.
    if (nodes.size() == 1)
        return *nodes.front();
    std::vector<WeightedNode> weighted;
    weighted.reserve(nodes.size());
    for (const auto& node : nodes)
        weighted.emplace_back(Ref<SceneNode>(node.get()),
                              WeightNodeBySnakinessSetting(nodes, *node, settings.GetSnakiness()));
    return *CollectionExtensions::GetRandomWeighted(weighted, -1).Node;
}

float WorldGenerator::WeightNodeBySnakinessSetting(const std::vector<std::unique_ptr<SceneNode>>& nodes,
                                                   const SceneNode& node, float snakiness) const {
    int mostConnections = 0;
    for (const auto& other : nodes)
        mostConnections = std::max(mostConnections, static_cast<int>(other->Connections.size()));
    if (mostConnections == 0)
        return 1;
    const float extraLinks = static_cast<float>(std::max(0, static_cast<int>(node.Connections.size()) - 1));
    // With 4 links on the busiest node and snakiness 0.2, that node weighs 1 + 15 * 0.8 * 3 / 4 =
    // 10, while a node with one link weighs 1. At snakiness 1 all weigh 1.
    return 1 + BusyNodeExtraWeight * (1 - snakiness) * extraLinks / static_cast<float>(mostConnections);
}

Ref<SceneNode> WorldGenerator::GetSnapNode(const WorldGeneratorSettings& settings, const SceneNode& currentNode) const {
    std::vector<Ref<SceneNode>> candidates;
    for (const auto& node : nodes)
        if (CanSnapToNode(settings, currentNode, *node))
            candidates.emplace_back(node.get());
    return CollectionExtensions::GetRandom(candidates);
}

// The link limit is tested for the snapped node alone; `Generate` has already tested the current
// one. The crossing test, which walks the stored links, comes last.
bool WorldGenerator::CanSnapToNode(const WorldGeneratorSettings& settings, const SceneNode& currentNode,
                                   const SceneNode& snappedNode) const {
    if (&snappedNode == &currentNode)
        return false;
    if (static_cast<int>(snappedNode.Connections.size()) >= settings.GetMaxConnections())
        return false;
    if (AreConnected(snappedNode, currentNode))
        return false;
    // Snakiness 0.2 with radii 75 and 130 gives 75 + 55 * 0.8 = 119. The clamp keeps the radius
    // between the two limits when snakiness lies outside 0 to 1.
    const float snapRadius =
        settings.GetMinSectorSnapRadius() + (settings.GetMaxSectorSnapRadius() - settings.GetMinSectorSnapRadius()) *
                                                std::clamp(1 - settings.GetSnakiness(), 0.0f, 1.0f);
    if (!(Distance(currentNode.Position, snappedNode.Position) < snapRadius))
        return false;
    const float tolerance = toRadians(settings.GetMinAngleBetweenGates());
    // The link leaves the two nodes in opposite directions, and each has its own links to keep
    // clear of.
    if (currentNode.ConnectionExistsAtDirection(snappedNode, tolerance) ||
        snappedNode.ConnectionExistsAtDirection(currentNode, tolerance))
        return false;
    return !ConnectionIntersects(currentNode.Position, snappedNode.Position, settings.GetMinSectorDistance());
}

bool WorldGenerator::AreConnected(const SceneNode& node1, const SceneNode& node2) {
    const auto links = [](const SceneNode& from, const SceneNode& to) {
        return std::ranges::any_of(
            from.Connections, [&](const SceneConnection& connection) { return connection.TargetNode.Get() == &to; });
    };
    return links(node1, node2) || links(node2, node1);
}

// Both sectors count as discs of this radius, so with 10 a distance of 19 is refused and exactly
// 20 passes.
bool WorldGenerator::SectorIntersectsArea(const std::vector<Vec3>& sectorPositions, const Vec3& newPosition,
                                          float sectorRadius) {
    return std::ranges::any_of(
        sectorPositions, [&](const Vec3& position) { return Distance(position, newPosition) < 2 * sectorRadius; });
}

// The order of the points matters, since the segment is lengthened past `pos2` only: a link of 100
// with an addition of 10 is tested over 110. This also refuses a node that would stop just short
// of a stored link.
bool WorldGenerator::ConnectionIntersects(const Vec3& pos1, const Vec3& pos2, float lengthAddition) const {
    const Vec2 a = flat(pos1);
    const Vec2 b = flat(pos2);
    const Vec2 end = a + (b - a).Normalized() * ((b - a).Length() + lengthAddition);
    // A stored link that ends where the tested one starts or ends can only meet it there, which never counts; with
    // rounding, though, the meeting point may fall a hair inside both and wrongly refuse a link of a busy node.
    const auto sharesEnd = [&](const Line& line) {
        return Line::IsSamePoint(line.GetP1(), a) || Line::IsSamePoint(line.GetP2(), a) ||
               Line::IsSamePoint(line.GetP1(), b) || Line::IsSamePoint(line.GetP2(), b);
    };
    return std::ranges::any_of(sectorLines, [&](const Line& line) {
        return !sharesEnd(line) && Line::IntersectionDist(a, end, line.GetP1(), line.GetP2()).has_value();
    });
}

// Checks nothing itself: the target must be set, and callers must already have tested link limits,
// angles and crossings. Both ends get an entry, but one segment is stored for the pair.
void WorldGenerator::ApplyConnection(SceneNode& node, SceneConnection connection) {
    SceneNode& target = *connection.TargetNode;
    node.Connections.push_back(connection);
    target.Connections.push_back(SceneConnection{Ref<SceneNode>(&node)});
    sectorLines.emplace_back(flat(node.Position), flat(target.Position));
}

float WorldGenerator::GetAngleOfToNode(const SceneNode& currentNode, const SceneNode& snappedNode) {
    const Vec3 direction = snappedNode.Position - currentNode.Position;
    // With x as the first argument, 0 points along +z and 90 along +x. A direction along -x comes
    // out as -90 and is turned into 270 below.
    const float degrees = static_cast<float>(std::atan2(direction.x, direction.z) * 180 / Geometry::Pi);
    return degrees < 0 ? degrees + 360 : degrees;
}

} // namespace gatewake
