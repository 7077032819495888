#pragma once

#include "game/util/collections/IWeighted.h"
#include "game/worldgen/geometry/Line.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

#include <memory>
#include <utility>
#include <vector>

namespace gatewake {

class SceneNode;
class WorldBase;
class WorldGeneratorSettings;

/// One end of a two-way link of the sector graph, stored at the other end.
struct SceneConnection {
    Ref<SceneNode> TargetNode;

    /// The unit vector from the node toward the target.
    Vec3 GetDirection(const SceneNode& node) const;
};

/// A node of the sector graph, which becomes one sector.
class SceneNode : public Object {
public:
    /// On the universe map, in the horizontal plane.
    Vec3 Position;
    /// Copied to the sector.
    float GateDistanceMultiplier = 1;
    /// In the order made.
    std::vector<SceneConnection> Connections;

    bool ConnectionExistsAtDirection(const Vec3& targetDirection, float toleranceRadians) const;
    bool ConnectionExistsAtDirection(const SceneNode& targetNode, float tolerance) const;
};

/// Grows the graph of a new open universe from one node at the origin: nodes a random step apart joined by links that
/// never cross, each node with few links spread apart in angle. Every link becomes a pair of jump gates.
class WorldGenerator : public Component {
public:
    /// A node with its weight in the choice of the node to grow from.
    struct WeightedNode : IWeighted {
        Ref<SceneNode> Node;
        float Weight = 0;

        WeightedNode() = default;
        WeightedNode(Ref<SceneNode> node, float weight) : Node(std::move(node)), Weight(weight) {}

        float GetWeight() const override { return Weight; }
    };

    WorldGenerator();
    ~WorldGenerator() override;

    /// The graph itself, valid until the next `Generate` or `Clear`. `world` is not consulted.
    const std::vector<std::unique_ptr<SceneNode>>& Generate(WorldBase& world, const WorldGeneratorSettings& settings);
    void Clear();
    SceneNode& AddNode(const Vec3& position, const WorldGeneratorSettings& settings);
    SceneNode& GetNextNode(const std::vector<std::unique_ptr<SceneNode>>& nodes,
                           const WorldGeneratorSettings& settings) const;
    float WeightNodeBySnakinessSetting(const std::vector<std::unique_ptr<SceneNode>>& nodes, const SceneNode& node,
                                       float snakiness) const;
    /// None when no node may be linked to.
    Ref<SceneNode> GetSnapNode(const WorldGeneratorSettings& settings, const SceneNode& currentNode) const;
    bool CanSnapToNode(const WorldGeneratorSettings& settings, const SceneNode& currentNode,
                       const SceneNode& snappedNode) const;
    static bool AreConnected(const SceneNode& node1, const SceneNode& node2);
    static bool SectorIntersectsArea(const std::vector<Vec3>& sectorPositions, const Vec3& newPosition,
                                     float sectorRadius);
    /// Against every stored link, the test segment lengthened by `lengthAddition`.
    bool ConnectionIntersects(const Vec3& pos1, const Vec3& pos2, float lengthAddition) const;
    void ApplyConnection(SceneNode& node, SceneConnection connection);
    /// Degrees, 0 to 360, about the vertical axis.
    static float GetAngleOfToNode(const SceneNode& currentNode, const SceneNode& snappedNode);

private:
    /// In order of creation.
    std::vector<std::unique_ptr<SceneNode>> nodes;
    /// One segment a link, in the x-z plane, in order of creation.
    std::vector<Line> sectorLines;
};

} // namespace gatewake
