#pragma once

#include "game/engine/scenarios/UniverseGameType.h"
#include "platform/core/Quat.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"

#include <optional>
#include <vector>

namespace gatewake {

class EngineWQD;
class Sector;
class Unit;
class UniverseGameTypeInfo;
class WorldPopulatorSettings;

/// Gives every start type of the open universe a place to start: one marker per starting unit, in a row beside a
/// fitting station in the start type's virtue range, or near the centre of a random sector.
class SpawnPointSeeder {
public:
    /// Where a start type begins.
    struct SpawnPlace {
        Ref<Sector> sector;
        Vec3 Position;
        /// The markers' heading: away from the station beside which they stand, so that a start does not face its
        /// own station's hull.
        Quat Rotation = Quat::Identity;
    };

    /// World units between the markers of one start type, along x.
    static constexpr float MarkerSpacing = 30;
    /// Clearance sought beside a station, beyond 1.5 times its shield ring.
    static constexpr float StationClearance = 70;
    static constexpr float ShieldRingFactor = 1.5f;
    /// Clearance sought near a sector's centre when no station fits.
    static constexpr float SectorCentreClearance = 100;
    static constexpr int PlacementIterations = 4;

    /// Markers for every listed start type that has none yet.
    static void CreateSpawnPoints(EngineWQD& engine, const WorldPopulatorSettings& settings);
    /// Start types with an active marker anywhere in the universe, in the order first met.
    static std::vector<Ref<UniverseGameTypeInfo>> FindExistingSpawnGameTypes();
    /// None only when the engine has no sector.
    static std::optional<SpawnPlace> GetGameTypeSpawnPosition(EngineWQD& engine,
                                                              const UniverseGameTypeInfo& gameTypeInfo);
    /// Behind a fitting station, clear of its shield ring; none without a station.
    static std::optional<SpawnPlace> GetPositionNearStationWithVirtue(EngineWQD& engine, UniverseGameType gameType,
                                                                      float minVirtue, float maxVirtue);
    /// A dockable non-defence station of a faction in the virtue range, preferring the start type's kind.
    static Ref<Unit> GetStationWithVirtue(EngineWQD& engine, UniverseGameType gameType, float minVirtue,
                                          float maxVirtue);
};

} // namespace gatewake
