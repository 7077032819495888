#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

/// The shape of a new universe's sector graph: how many sectors, how far apart, how many gates each and how
/// chain-like. The open universe's set-up sets the sector count and the snakiness before seeding.
class WorldGeneratorSettings : public Component {
public:
    void Describe(Fields& fields) override;

    bool GetSnapNodesEnabled() const { return snapNodesEnabled; }
    void SetSnapNodesEnabled(bool value) { snapNodesEnabled = value; }
    int GetMinNumScenes() const { return minNumScenes; }
    void SetMinNumScenes(int value) { minNumScenes = value; }
    int GetMaxNumScenes() const { return maxNumScenes; }
    void SetMaxNumScenes(int value) { maxNumScenes = value; }
    float GetSnakiness() const { return snakiness; }
    void SetSnakiness(float value) { snakiness = value; }
    float GetMinGateDistanceMultiplier() const { return minGateDistanceMultiplier; }
    void SetMinGateDistanceMultiplier(float value) { minGateDistanceMultiplier = value; }
    float GetMaxGateDistanceMultiplier() const { return maxGateDistanceMultiplier; }
    void SetMaxGateDistanceMultiplier(float value) { maxGateDistanceMultiplier = value; }
    int GetMaxConnections() const { return maxConnections; }
    void SetMaxConnections(int value) { maxConnections = value; }
    float GetMinAngleBetweenGates() const { return minAngleBetweenGates; }
    void SetMinAngleBetweenGates(float value) { minAngleBetweenGates = value; }
    float GetMinDistanceBetweenSectors() const { return minDistanceBetweenSectors; }
    void SetMinDistanceBetweenSectors(float value) { minDistanceBetweenSectors = value; }
    float GetMaxDistanceBetweenSectors() const { return maxDistanceBetweenSectors; }
    void SetMaxDistanceBetweenSectors(float value) { maxDistanceBetweenSectors = value; }
    float GetMinSectorSnapRadius() const { return minSectorSnapRadius; }
    void SetMinSectorSnapRadius(float value) { minSectorSnapRadius = value; }
    float GetMaxSectorSnapRadius() const { return maxSectorSnapRadius; }
    void SetMaxSectorSnapRadius(float value) { maxSectorSnapRadius = value; }
    float GetMinSectorDistance() const { return minSectorDistance; }
    void SetMinSectorDistance(float value) { minSectorDistance = value; }

private:
    /// Whether a growth step may link to an existing node instead of adding one.
    bool snapNodesEnabled = true;
    /// Target node count, both ends possible.
    int minNumScenes = 8;
    int maxNumScenes = 10;
    /// 0 to 1: 0 favours busy nodes and snaps from farther (meshed), 1 picks evenly and snaps close (chains).
    float snakiness = 0.2f;
    /// Range of a node's gate distance multiplier.
    float minGateDistanceMultiplier = 0.75f;
    float maxGateDistanceMultiplier = 1.25f;
    /// Most links a node may have.
    int maxConnections = 4;
    /// Degrees between the links of one node.
    float minAngleBetweenGates = 22.5f;
    /// Map units of one growth step, both ends possible.
    float minDistanceBetweenSectors = 100;
    float maxDistanceBetweenSectors = 150;
    /// Snap radius at snakiness 1 and at snakiness 0.
    float minSectorSnapRadius = 75;
    float maxSectorSnapRadius = 130;
    /// New nodes keep twice this from every node, and link tests reach this far beyond their end.
    float minSectorDistance = 10;
};

} // namespace gatewake
