/*
 * Finds the point where a new station goes, once its class and sector are chosen.
 * GetNewStationPosition sends refineries to asteroid clusters, labs to the rim, defence stations
 * next to the station they guard, other bandit stations next to their own faction's, and the rest
 * into the space within the gates' distance. Overlap queries write their hits to
 * EngineWQD::ColliderCache, which is shared, so the hits must be read before another query runs.
 * An empty result makes GetPossibleStationsToBuild drop the class.
 */
#include "game/economy/asteroids/AsteroidCluster.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/universe/navigation/JumpGate.h"
#include "game/universe/navigation/PhysicsNonOverlappingPositionFinder.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/sectors/SectorExtensions.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/util/maths/Geometry.h"
#include "game/worldgen/WorldPopulatorSettings.h"
#include "game/worldgen/WorldStationSeeder.h"
#include "platform/core/Quat.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

#include <algorithm>
#include <limits>
#include <span>

namespace gatewake {

namespace {

/// Radius of the free spot searched for a defence station.
constexpr float DefenceStationClearance = 50;
constexpr int PositionFinderIterations = 4;
/// The band, in multiples of the farthest gate's distance, in which edge-of-sector stations stand.
constexpr float EdgeOfSectorMinDistance = 1.7f;
constexpr float EdgeOfSectorMaxDistance = 1.85f;
/// The band of ordinary stations, in multiples of the gate distance.
constexpr float StationMaxDistance = 0.8f;
/// Above this virtue a faction keeps away from bandit stations even in peace.
constexpr float AvoidBanditsMinVirtue = 0.4f;

float minDistanceBetweenStations() {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    return engine ? engine->GetGameSettings().MinDistanceBetweenStations : 250.0f;
}

// Yields a default mask when there is no game controller, which spares the callers a null test.
LayerMask stationsMask() {
    const Ref<GameController> controller = GameController::GetInstance();
    return controller ? controller->StationsMask : LayerMask{};
}

LayerMask nonOverlappingMask() {
    const Ref<GameController> controller = GameController::GetInstance();
    return controller ? controller->NonOVerlappingUnitsMask : LayerMask{};
}

/// The free radius searched around a new station's centre: the clearance between stations and the station's own
/// radius, so that the clearance lies between its hull and the others'. The stations' distance check measures from
/// each station's centre to the other's hull, and a clearance taken from the new centre alone leaves a small station
/// within it of a large neighbour.
float clearanceFor(const UnitClass& unitClass) {
    // With a clearance of 250 and a ring radius of 120 the search radius is 370.
    return minDistanceBetweenStations() + unitClass.GetShieldRingRadius();
}

Vec3 sectorPosition(const Sector& sector) {
    return sector.GetTransform().GetPosition();
}

} // namespace

// The purpose is looked at before the faction type, so a bandit refinery, lab or defence station
// is placed like any other faction's. Only the remaining purposes reach the bandit rule.
std::optional<Vec3> WorldStationSeeder::GetNewStationPosition(const UnitClass& unitClass, Sector& sector,
                                                              Faction& faction) {
    switch (unitClass.stationPurpose) {
    case StationPurpose::Refinery:
        return GetNewRefineryPosition(sector, unitClass);
    case StationPurpose::Lab:
        return GetNewStationPositionOfEdgeOfSector(sector, unitClass);
    case StationPurpose::Defence:
        return GetNewDefensiveStationPosition(faction, sector);
    default:
        break;
    }
    if (faction.factionType == FactionType::Bandit)
        return GetNewStationPositionForBandits(unitClass, sector, faction);
    // A band from 0 to 0.8 of the gate distance keeps ordinary stations nearer to the centre than
    // the gates.
    return SectorExtensions::GetRandomSafeDeploymentPosition(sector, 0, StationMaxDistance, clearanceFor(unitClass),
                                                             nonOverlappingMask());
}

// ---- Refineries ----

bool WorldStationSeeder::AsteroidClusterContainsRefinery(const AsteroidCluster& cluster) {
    // Looks for a refinery of whichever owner within the spacing used between clusters, or 1500
    // units without populator settings. At 1500, a refinery set up around RefineryClusterDistance
    // (600) from its cluster falls well inside the sphere.
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<WorldPopulatorSettings> populator = engine ? engine->GetGameSettings().worldPopulatorSettings : nullptr;
    const float radius = populator ? populator->MinDistanceBetweenAsteroidClusters : 1500.0f;
    const int count = Physics::OverlapSphere(cluster.GetTransform().GetPosition(), radius, stationsMask(),
                                             std::span<Ref<Collider>>(EngineWQD::ColliderCache), Triggers::Ignore);
    for (int i = 0; i < count; ++i) {
        const Ref<Collider> collider = EngineWQD::ColliderCache[i];
        // The collider may sit on a child object of the unit, hence the search through the
        // parents.
        const Ref<Unit> unit = collider ? collider->GetComponentInParent<Unit>() : nullptr;
        if (unit && UnitExtensions::GetStationPurpose(*unit) == StationPurpose::Refinery)
            return true;
    }
    return false;
}

// Picks the free cluster nearest to the sector's centre, and the first one on a tie. Null means
// that no cluster without a refinery is left.
Ref<AsteroidCluster> WorldStationSeeder::GetBestAsteroidClusterForRefinery(Sector& sector) {
    const Vec3 origin = sectorPosition(sector);
    Ref<AsteroidCluster> best;
    double bestDistance = std::numeric_limits<double>::max();
    for (const Ref<Unit>& unit : SectorExtensions::GetUnitsOfType(sector, UnitType::AsteroidCluster)) {
        const Ref<AsteroidCluster> cluster = unit ? unit->GetComponent<AsteroidCluster>() : nullptr;
        if (!cluster || AsteroidClusterContainsRefinery(*cluster))
            continue;
        const double distance = (cluster->GetTransform().GetPosition() - origin).Length();
        if (distance < bestDistance) {
            best = cluster;
            bestDistance = distance;
        }
    }
    return best;
}

std::optional<Vec3> WorldStationSeeder::GetNewRefineryPosition(Sector& sector, const UnitClass& unitClass) {
    if (!SectorExtensions::HasAsteroidClusters(sector))
        return std::nullopt;
    // Having clusters is not enough: all of them may already have a refinery, and then the class
    // drops out although CanSpawnStationInSector admitted the sector.
    const Ref<AsteroidCluster> cluster = GetBestAsteroidClusterForRefinery(sector);
    if (!cluster)
        return std::nullopt;
    const Vec3 wanted =
        cluster->GetTransform().GetPosition() + Geometry::RandomXZUnitVector() * RefineryClusterDistance;
    return PhysicsNonOverlappingPositionFinder::Find(wanted, clearanceFor(unitClass), nonOverlappingMask(),
                                                     PositionFinderIterations);
}

// ---- Defence ----

int WorldStationSeeder::GetDefensiveTurretCountAroundUnit(const Unit& unit, float maxDistance) {
    const int count = Physics::OverlapSphere(unit.GetTransform().GetPosition(), maxDistance, stationsMask(),
                                             std::span<Ref<Collider>>(EngineWQD::ColliderCache), Triggers::Include);
    const Ref<Faction> faction = unit.GetFaction();
    int turrets = 0;
    for (int i = 0; i < count; ++i) {
        const Ref<Collider> collider = EngineWQD::ColliderCache[i];
        const Ref<Unit> other = collider ? collider->GetComponentInParent<Unit>() : nullptr;
        // The query can also return the unit's own colliders. Destroyed stations and those of
        // other factions give this unit no defence, so they are passed over.
        if (!other || other == &unit || !other->IsValidAndNotDestroyed() || other->GetFaction() != faction)
            continue;
        if (UnitExtensions::GetStationPurpose(*other) == StationPurpose::Defence)
            ++turrets;
    }
    return turrets;
}

std::optional<Vec3> WorldStationSeeder::GetNewDefensiveStationPosition(const Faction& faction, const Sector& sector) {
    const Ref<Unit> station = GetBestStationToDefendInSector(faction, sector);
    // The class is needed for its ring radius below, so a station without one has no position to
    // offer.
    if (!station || !station->GetUnitClass())
        return std::nullopt;
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const float multiplier = engine ? engine->GetGameSettings().TurretBuildDistanceRadiusMultiplier : 1.5f;
    // A ring radius of 100 and a multiplier of 1.5 aim 150 units away. The turret has to end up
    // within DefendedStationRadius (500) to be counted by GetDefensiveTurretCountAroundUnit;
    // beyond it, the station would go on asking for more.
    const Vec3 wanted = station->GetTransform().GetPosition() +
                        Geometry::RandomXZUnitVector() * station->GetUnitClass()->GetShieldRingRadius() * multiplier;
    return PhysicsNonOverlappingPositionFinder::Find(wanted, DefenceStationClearance, stationsMask(),
                                                     PositionFinderIterations);
}

// ---- The edge of a sector ----

bool WorldStationSeeder::SectorPositionWithinAngleOfWormhole(const Sector& sector, const Vec3& position,
                                                             float maxAngle) {
    // Directions are taken from the sector's own centre: sectors stand far apart in the world, and from the world
    // origin every point of a distant sector lies in much the same direction.
    const Vec3 centre = sectorPosition(sector);
    const Vec3 toPosition = position - centre;
    // A point at the centre has no direction to look along, so it counts as facing no gate.
    if (toPosition.SqrLength() < 1e-6)
        return false;
    const Quat towardPosition = Quat::LookRotation(toPosition, Vec3::Up);
    for (const Ref<Unit>& gate : SectorExtensions::GetUnitsOfType(sector, UnitType::JumpGate)) {
        if (!gate)
            continue;
        const Vec3 toGate = gate->GetTransform().GetPosition() - centre;
        if (toGate.SqrLength() < 1e-6)
            continue;
        // When both directions are horizontal, the angle between the rotations is the angle
        // between the directions. For a limit of 30, a gate 25 degrees off matches, and one at
        // exactly 30 does not.
        if (Angle(towardPosition, Quat::LookRotation(toGate, Vec3::Up)) < maxAngle)
            return true;
    }
    return false;
}

Vec3 WorldStationSeeder::GetNewStationPositionOfEdgeOfSector(Sector& sector, const UnitClass& unitClass) {
    // Starts at 1, so gates can only push the band outwards. Gates with 0.9 and 1.2 give 1.2, and
    // a band from 2.04 to 2.22.
    float multiplier = 1;
    for (const Ref<Unit>& gate : SectorExtensions::GetUnitsOfType(sector, UnitType::JumpGate))
        if (const Ref<JumpGate> component = gate ? gate->GetJumpGateComponent() : nullptr)
            multiplier = std::max(multiplier, component->DistanceMultiplier);
    Vec3 position;
    // Each try asks for a new point. When all eight face a gate the last one is kept, so the
    // station still gets a position. In a sector without gates the first point is returned.
    for (int i = 0; i < EdgeOfSectorPositionTries; ++i) {
        position = SectorExtensions::GetRandomSafeDeploymentPosition(sector, EdgeOfSectorMinDistance * multiplier,
                                                                     EdgeOfSectorMaxDistance * multiplier,
                                                                     clearanceFor(unitClass), nonOverlappingMask());
        if (!SectorPositionWithinAngleOfWormhole(sector, position, EdgeOfSectorGateAngle))
            return position;
    }
    return position;
}

// ---- Bandits ----

bool WorldStationSeeder::CanGroupStationsTogether(const UnitClass& unitClass1, const UnitClass& unitClass2) {
    // Two shipyards are kept apart, a shipyard and a repair station may stand together, and so may
    // two factories, which fall to the default.
    switch (unitClass1.stationPurpose) {
    case StationPurpose::Refinery:
    case StationPurpose::TradeStation:
    case StationPurpose::Shipyard:
    case StationPurpose::Equipment:
    case StationPurpose::Repair:
        return unitClass2.stationPurpose != unitClass1.stationPurpose;
    default:
        return true;
    }
}

Vec3 WorldStationSeeder::GetNewStationPositionForBandits(const UnitClass& unitClass, Sector& sector,
                                                         const Faction& faction) {
    const std::vector<Ref<Unit>>* stations = faction.GetUnitsByType(UnitType::Station);
    if (stations) {
        // Takes the first fitting station in the faction's list, not the nearest. With a clearance
        // of 250 and ring radii of 100 and 150, the centres end up 500 apart.
        for (const Ref<Unit>& station : *stations) {
            // Only a station of the chosen sector: one elsewhere would put the new one far outside its own sector.
            if (!station || !station->IsValidAndNotDestroyed() || station->GetSector() != &sector)
                continue;
            const Ref<UnitClass> stationClass = station->GetUnitClass();
            if (!stationClass || stationClass->stationPurpose == StationPurpose::Defence ||
                !CanGroupStationsTogether(unitClass, *stationClass))
                continue;
            // The clearance lies between the two hulls.
            return station->GetTransform().GetPosition() +
                   Geometry::RandomXZUnitVector() * (clearanceFor(unitClass) + stationClass->GetShieldRingRadius());
        }
    }
    // Reached when the faction has no live station in this sector, as with its first one, or none
    // that may stand with the class.
    return GetNewStationPositionOfEdgeOfSector(sector, unitClass);
}

// ---- Hostile neighbours ----

bool WorldStationSeeder::HostileStationsWithinDistanceOfPosition(const Faction& faction, const Sector& sector,
                                                                 const Vec3& position, float distance) {
    // Squared distances avoid a square root per station: 1500 becomes 2250000, and a station at
    // exactly that distance is no obstacle.
    const double maxSqr = static_cast<double>(distance) * distance;
    for (const Ref<Unit>& station : SectorExtensions::GetUnitsOfType(sector, UnitType::Station)) {
        if (!station || !station->IsValidAndNotDestroyed())
            continue;
        const Ref<Faction> owner = station->GetFaction();
        // Has to come before the owner's faction type is read. A station without an owner does not
        // keep others away.
        if (!owner)
            continue;
        const bool hostile = station->IsHostileTo(&faction) ||
                             (owner->factionType == FactionType::Bandit && faction.Virtue > AvoidBanditsMinVirtue);
        if (hostile && SqrDistance(station->GetTransform().GetPosition(), position) < maxSqr)
            return true;
    }
    return false;
}

} // namespace gatewake
