/*
 * Answers questions about a sector on behalf of the local player and faction: discovery, property,
 * contents and waypoints. It also picks random positions for placing objects. The functions keep
 * no state of their own but read the sector's unit lists, the local faction and the waypoint
 * controller, and the yes-or-no questions answer no where one of these is absent. The waypoint
 * questions build on a test of a single path, which is applied to the custom path and to each
 * mission path until one matches.
 */
#include "game/universe/sectors/SectorExtensions.h"

#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionDiscovery.h"
#include "game/universe/navigation/PhysicsNonOverlappingPositionFinder.h"
#include "game/universe/player/PlayerWaypointController.h"
#include "game/universe/player/PlayerWaypointPath.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "game/util/maths/Maths.h"
#include "platform/core/Random.h"

#include <algorithm>

namespace gatewake {

namespace {

// Plays the part for a newly placed object that `Sector::SeparationRings` plays for an overlapping
// ship.
constexpr int DeploymentPositionRings = 4;

/// The local player's waypoint controller; none outside a running world.
Ref<PlayerWaypointController> waypointController() {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    return engine ? engine->WaypointController : Ref<PlayerWaypointController>();
}

} // namespace

const std::vector<Ref<Unit>>& SectorExtensions::GetUnitsOfType(const Sector& sector, UnitType type) {
    // Static, so that a reference to it stays valid after the return when the sector has no list
    // of that type. Otherwise the caller gets the sector's live list, which changes as units come
    // and go.
    static const std::vector<Ref<Unit>> none;
    const std::vector<Ref<Unit>>* units = sector.GetUnitsByType(type);
    return units ? *units : none;
}

bool SectorExtensions::IsDiscoveredByLocalFaction(const Sector& sector) {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    if (!engine || !engine->GetLocalFaction())
        return false;
    const Ref<FactionDiscovery> discovery = engine->GetLocalFaction()->GetDiscovery();
    return discovery && discovery->IsSectorDiscovered(sector);
}

bool SectorExtensions::ContainsPlayerProperty(const Sector& sector) {
    // The faction comes from the sector's own engine and not from the running instance, so an
    // unbound sector answers no.
    const Ref<EngineWQD> engine = sector.GetEngine();
    const Ref<Faction> localFaction = engine ? engine->GetLocalFaction() : Ref<Faction>();
    if (!localFaction)
        return false;
    // Searches the faction's units and not the sector's lists, so a unit of any type counts as
    // property as long as it is not destroyed.
    return std::ranges::any_of(localFaction->GetUnits(), [&](const Ref<Unit>& unit) {
        return unit && unit->IsValidAndNotDestroyed() && unit->GetSector() == &sector;
    });
}

bool SectorExtensions::HasPlanets(const Sector& sector) {
    // Before `Init` the missing list counts as 0, so the answer is no.
    return sector.GetCountOfUnitType(UnitType::Planet) > 0;
}

bool SectorExtensions::HasAsteroidClusters(const Sector& sector) {
    return sector.GetCountOfUnitType(UnitType::AsteroidCluster) > 0;
}

bool SectorExtensions::HasStationsHostileToFaction(const Sector& sector, const Faction& faction) {
    return std::ranges::any_of(GetUnitsOfType(sector, UnitType::Station), [&](const Ref<Unit>& station) {
        // A station without an owner is passed over. Hostility is asked of the owner towards the
        // given faction, not the other way round.
        const Faction* owner = station ? station->GetFaction().Get() : nullptr;
        return owner && owner->IsHostileTo(&faction);
    });
}

// The size of the ship list; the ships themselves are not tested.
int SectorExtensions::GetValidShipCount(const Sector& sector) {
    return sector.GetCountOfUnitType(UnitType::Ship);
}

// ---- The local player's waypoints ----

bool SectorExtensions::ContainsPlayerWaypointTarget(const Sector& sector, const PlayerWaypointPath& path) {
    // The waypoint is optional, so `HasPath` is asked before it is dereferenced.
    return path.HasPath() && path.GetWaypoint()->GetTargetSector() == &sector;
}

bool SectorExtensions::ContainsPlayerCustomWaypointTarget(const Sector& sector) {
    const Ref<PlayerWaypointController> controller = waypointController();
    return controller && controller->CustomPath && ContainsPlayerWaypointTarget(sector, *controller->CustomPath);
}

bool SectorExtensions::ContainsPlayerMissionWaypointTarget(const Sector& sector) {
    const Ref<PlayerWaypointController> controller = waypointController();
    if (!controller)
        return false;
    return std::ranges::any_of(controller->GetMissionPaths(), [&](const Ref<PlayerWaypointPath>& path) {
        return path && ContainsPlayerWaypointTarget(sector, *path);
    });
}

bool SectorExtensions::ContainsPlayerWaypointTarget(const Sector& sector) {
    return ContainsPlayerCustomWaypointTarget(sector) || ContainsPlayerMissionWaypointTarget(sector);
}

bool SectorExtensions::IsOnPlayerWaypointPath(const Sector& sector, const PlayerWaypointPath& path) {
    // Any point on the path counts, so a sector that is merely passed through matches too, whereas
    // `ContainsPlayerWaypointTarget` compares only the waypoint's own sector.
    return path.HasPath() && std::ranges::any_of(path.GetWaypoints(), [&](const WorldNavpoint& navpoint) {
               return navpoint.sector == &sector;
           });
}

bool SectorExtensions::IsOnPlayerWaypointPath(const Sector& sector) {
    const Ref<PlayerWaypointController> controller = waypointController();
    if (!controller)
        return false;
    if (controller->CustomPath && IsOnPlayerWaypointPath(sector, *controller->CustomPath))
        return true;
    return std::ranges::any_of(controller->GetMissionPaths(), [&](const Ref<PlayerWaypointPath>& path) {
        return path && IsOnPlayerWaypointPath(sector, *path);
    });
}

Vec3 SectorExtensions::GetRandomSafeDeploymentPosition(const Sector& sector, float minGateDistanceMultiplier,
                                                       float maxGateDistanceMultiplier, float objectRadius,
                                                       LayerMask layerMask) {
    const float gateDistance = sector.GetActualGateDistance();
    // The multipliers are shares of the gate distance: with a gate distance of 1000 and
    // multipliers 0.5 and 0.8, the distance drawn lies between 500 and 800.
    const float distance =
        Random::Shared().Range(gateDistance * minGateDistanceMultiplier, gateDistance * maxGateDistanceMultiplier);
    const Vec3 wanted = sector.GetTransform().GetPosition() + Maths::RandomXZDirection() * distance;
    // The search may shift the position to find room for `objectRadius`, so the result can lie
    // somewhat outside the range drawn above.
    return PhysicsNonOverlappingPositionFinder::Find(wanted, objectRadius, layerMask, DeploymentPositionRings);
}

} // namespace gatewake
