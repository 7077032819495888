#pragma once

#include "platform/core/Ref.h"

#include <span>

namespace gatewake {

class AIGroup;
class EngineWQD;
class Sector;
class WorldPopulatorSettings;

/// Brings a game saved before 1.6.0 up to the current model, in place, once its file has been read: sectors get world
/// positions of their own and their kinds, loose asteroids become clusters, planets are added, crowded stations move
/// apart, and every position that was kept relative to its sector is moved with it.
class Pre160Fixer {
public:
    /// The whole migration, for a game of the scenario `scenarioId`.
    static void Fix(int scenarioId);

    static void SetMissionOwnersToPlayer(EngineWQD& engine);
    static void SetMissingStationNumbers(EngineWQD& engine);
    static void DestroyCompleteDynamicMissions(EngineWQD& engine);
    /// A station of a faction not the player's that stands too close to another moves to a free place, its own turrets
    /// with it, unless that place is too far. Turrets move only with their station, and a station's own turrets never
    /// crowd it.
    static void FixStationDistance(EngineWQD& engine);
    /// Loose asteroids become clusters of the kind of each sector's first asteroid.
    static void CreateAsteroidClusters(EngineWQD& engine, const WorldPopulatorSettings& settings);
    static void DeterminePlanetSectorsByTradeStations(EngineWQD& engine);
    /// Copies the planets of each sector's first template of the same name among `templates`.
    static void CopyTemplatePlanets(EngineWQD& engine, std::span<const Ref<Sector>> templates);
    static void AssignSectorRandomActiveSectorResource(EngineWQD& engine, const WorldPopulatorSettings& settings);

    // The positions that belong to a sector, each moved by the world position of its own sector.
    static void FixAIPatrolPaths(EngineWQD& engine);
    static void FixScavengeObjectives(AIGroup& group);
    static void FixPatrolObjectives(AIGroup& group);
    static void FixMoveToObjectives(AIGroup& group);
    static void FixPlayerCustomWaypointPosition(EngineWQD& engine);
    static void FixBountyLastKnownPositions(EngineWQD& engine);
    static void FixJumpGateManualTargetPositions(EngineWQD& engine);
    static void FixDestroyGroupMissionSpecs(EngineWQD& engine);
    /// Every shift above, then those of the breakdown offers, the stations waiting to be rebuilt and the spawners'
    /// objectives; a group's running objective picks its target anew once all of its positions are shifted.
    static void FixSectorBoundPositions(EngineWQD& engine);

    static void FixBadlyNamedRationFactories(EngineWQD& engine);
};

} // namespace gatewake
