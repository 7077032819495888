/*
 * Migrates a loaded game in place: `Fix` runs the steps in a set order on the one `EngineWQD`
 * instance. Sectors get their world positions first, since the later shifts read them from each
 * sector's transform. Stations are then spread out, asteroids, sector kinds and planets are made,
 * and `FixSectorBoundPositions` finally adds the sector position to the stored coordinates through
 * `shifted`. That addition leaves no mark on the data, so the migration must run once per load; a
 * second run would move the same positions again.
 */
#include "game/savegame/legacy/Pre160Fixer.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/AIGroupSpawner.h"
#include "game/ai/objectives/AIActiveExploreObjective.h"
#include "game/ai/objectives/AIActiveObjective.h"
#include "game/ai/objectives/AIActiveRoamLocationsObjective.h"
#include "game/ai/objectives/AIObjective.h"
#include "game/ai/objectives/definitions/combat/PatrolObjective.h"
#include "game/ai/objectives/definitions/movement/MoveToObjective.h"
#include "game/ai/objectives/economy/AIActiveScavengeObjective.h"
#include "game/ai/patrols/AIPatrolPath.h"
#include "game/ai/patrols/AIPatrolPathNodeBehaviour.h"
#include "game/economy/asteroids/Asteroid.h"
#include "game/economy/asteroids/AsteroidClass.h"
#include "game/economy/asteroids/AsteroidCluster.h"
#include "game/economy/asteroids/AsteroidType.h"
#include "game/economy/missions/Mission.h"
#include "game/economy/missions/MissionSpec.h"
#include "game/economy/missions/destroy/DestroyGroupMissionSpec.h"
#include "game/economy/missions/recovery/BreakdownMissionSpec.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/engine/settings/UniverseBoundsSettings.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionDiscovery.h"
#include "game/factions/bounties/FactionBountyBoard.h"
#include "game/factions/bounties/FactionBountyItem.h"
#include "game/factions/spawning/FactionStationRebuilder.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/navigation/JumpGate.h"
#include "game/universe/navigation/PhysicsNonOverlappingPositionFinder.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/player/PlayerWaypointController.h"
#include "game/universe/player/PlayerWaypointPath.h"
#include "game/universe/sectors/SceneTarget.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/sectors/SectorPositioner.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/util/collections/CollectionExtensions.h"
#include "game/worldgen/WorldPopulatorSettings.h"
#include "game/worldgen/sectors/SectorCreator.h"
#include "game/worldgen/sectors/WorldPopulator.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"

#include <algorithm>
#include <span>
#include <unordered_set>
#include <vector>

namespace gatewake {

namespace {

/// The scenarios whose sectors take their planets from the sector templates of the same name.
constexpr int TemplatePlanetScenarios[] = {4000, 4050};
/// How far the station moved to make room may go; beyond that it stays where it was.
constexpr float MaxStationMove = 2000;
/// The turrets of a moved station that follow it stand nearer than this.
constexpr float StationTurretReach = 150;
/// The share of the least distance between stations within which another station counts as too close.
constexpr float CrowdingShare = 0.7f;
constexpr int PositionSearchIterations = 4;
constexpr const char* ObsoleteStationNames[] = {"Ration Factory A", "Ration Factory B", "Brewery A", "Brewery B"};

/// A position of a sector's space that was saved relative to the sector, in world space now that the sector has a
/// world position of its own; unchanged without a sector.
Vec3 shifted(const Vec3& position, const Sector* sector) {
    // With the sector at (1000, 0, 0), a saved (50, 0, 20) becomes (1050, 0, 20). Nothing records
    // that a position was shifted, so each stored one has to pass through here exactly once.
    return sector ? position + sector->GetTransform().GetPosition() : position;
}

// Gives a reference in either case: the sector's own list, or one shared empty list when the
// sector has none of that type. Callers can loop without a null check, but those that destroy
// units while looping take a copy first.
const std::vector<Ref<Unit>>& unitsOfType(const Sector& sector, UnitType type) {
    static const std::vector<Ref<Unit>> none;
    const std::vector<Ref<Unit>>* units = sector.GetUnitsByType(type);
    return units ? *units : none;
}

bool isTemplatePlanetScenario(int scenarioId) {
    return std::ranges::find(TemplatePlanetScenarios, scenarioId) != std::end(TemplatePlanetScenarios);
}

// Takes a pointer to the mask member, so that one null check serves the different masks. Without a
// controller the search covers all layers, which makes it stricter rather than blind.
LayerMask controllerMask(LayerMask GameController::* mask) {
    const Ref<GameController> controller = GameController::GetInstance();
    return controller ? (*controller).*mask : LayerMask::All;
}

bool isTurret(const Unit& unit) {
    const Ref<UnitClass> unitClass = unit.GetUnitClass();
    return unitClass && unitClass->IsTurret();
}

/// A station's own turrets stand by it on purpose, and move only with it.
bool isOwnTurret(const Unit& station, const Unit& other) {
    // Compares the faction references alone, so a turret without a faction counts as the own
    // turret of a station without one.
    return isTurret(other) && other.GetFaction() == station.GetFaction();
}

/// The first other station within the crowding distance of `station`, found by its collider.
Ref<Unit> findCrowdingStation(const Unit& station, float minDistance) {
    // The sphere has only a share of the required distance as its radius: with a least distance of
    // 1000 it reaches 700. It tests colliders, so a large station whose centre lies farther out
    // still counts when its collider reaches in. The hits land in a cache shared through
    // `EngineWQD`, so they are used up here and not kept.
    const int found = Physics::OverlapSphere(station.GetTransform().GetPosition(), CrowdingShare * minDistance,
                                             controllerMask(&GameController::StationsMask),
                                             std::span<Ref<Collider>>(EngineWQD::ColliderCache), Triggers::Ignore);
    // The second condition keeps the index inside the cache whatever count the search reports.
    for (int i = 0; i < found && i < EngineWQD::ColliderCacheSize; ++i) {
        const Ref<Collider> collider = EngineWQD::ColliderCache[i];
        const Ref<Unit> other = collider ? collider->GetComponent<Unit>() : nullptr;
        // The search starts at the station's own centre and can hit the station itself, hence the
        // comparison by address. Turrets of another faction and stations of the player pass this
        // test, so they can force a station to move although they are not moved for crowding
        // themselves.
        if (other && other.Get() != &station && other->IsValidAndNotDestroyed() && !isOwnTurret(station, *other))
            return other;
    }
    return nullptr;
}

// Picks the stations that may be moved. Turrets are left out because they follow their station in
// `makeRoomFor`, and the player's stations stay where the player knows them. A station without a
// faction may move.
bool shouldMakeRoom(const Unit& station) {
    if (!station.IsValidAndNotDestroyed() || isTurret(station))
        return false;
    const Ref<Faction> faction = station.GetFaction();
    if (faction && faction->IsPlayerFaction())
        return false;
    // A station without a collider, or with a mere trigger, takes up no solid space and is left in
    // place.
    const Ref<Collider> collider = station.GetComponent<Collider>();
    return collider && !collider->IsTrigger();
}

/// The turrets of the station's faction in its sector that stand within reach of it.
std::vector<Ref<Unit>> turretsNear(const Sector& sector, const Unit& station) {
    std::vector<Ref<Unit>> turrets;
    const Vec3 position = station.GetTransform().GetPosition();
    for (const Ref<Unit>& unit : unitsOfType(sector, UnitType::Station)) {
        if (!unit || unit.Get() == &station || !isOwnTurret(station, *unit))
            continue;
        // Measured from centre to centre, and strictly: a turret at exactly the reach stays
        // behind.
        if ((unit->GetTransform().GetPosition() - position).Length() < StationTurretReach)
            turrets.push_back(unit);
    }
    return turrets;
}

// Searches for a free place in two passes, then moves turrets and station by the result. The
// search asks for the full least distance although crowding is judged by a share of it: with 1000,
// a station with a neighbour at 650 is moved, one whose neighbour's collider begins at 800 is left
// alone.
void makeRoomFor(const Sector& sector, Unit& station, float minDistance) {
    const Vec3 position = station.GetTransform().GetPosition();
    const Vec3 clear = PhysicsNonOverlappingPositionFinder::Find(
        position, minDistance, controllerMask(&GameController::StationsAndWormholesMask), PositionSearchIterations);
    // The first pass keeps clear of stations and wormholes only. This one starts from its result
    // and looks for room against the wider mask of units, now with just the station's shield ring
    // as the radius.
    const Vec3 final = PhysicsNonOverlappingPositionFinder::Find(
        clear, UnitExtensions::GetShieldRingRadius(station), controllerMask(&GameController::NonOVerlappingUnitsMask),
        PositionSearchIterations);
    const Vec3 offset = final - position;
    // Written as a negated "less than" so that an offset that is not a number is refused too. A
    // move of exactly the limit is also refused, and then neither the station nor its turrets have
    // been touched.
    if (!(offset.Length() < MaxStationMove))
        return;
    // The turrets are looked up around the station's present position, so this has to come before
    // the station itself moves. Each takes the same offset, which keeps the formation, and then
    // its own search, which may nudge it off that exact place.
    for (const Ref<Unit>& turret : turretsNear(sector, station))
        turret->GetTransform().SetPosition(PhysicsNonOverlappingPositionFinder::Find(
            turret->GetTransform().GetPosition() + offset, UnitExtensions::GetShieldRingRadius(*turret),
            controllerMask(&GameController::NonOVerlappingUnitsMask), PositionSearchIterations));
    station.GetTransform().SetPosition(final);
}

// Each node is shifted by its own sector, since the nodes of one patrol may lie in different
// sectors.
void shiftPatrolNodes(PatrolObjective& patrol) {
    for (AIPatrolPathNode& node : patrol.Nodes)
        node.SetPosition(shifted(node.GetPosition(), node.GetSector().Get()));
}

// The target is optional; an objective without one has nothing to shift. The sector used is that
// of the target, not the one the group is in.
void shiftMoveTarget(MoveToObjective& moveTo) {
    if (moveTo.Target)
        moveTo.Target->Position = shifted(moveTo.Target->Position, moveTo.Target->sector.Get());
}

/// The group's queued definitions and its running one, each once: a definition may stand in both.
std::vector<Ref<AIObjective>> definitionsOf(const AIGroup& group) {
    // Collected into a list before anything is changed, because shifting the same definition
    // through both the queue and the running objective would add the sector's position twice: 50
    // in a sector at 1000 would end at 2050 instead of 1050.
    std::vector<Ref<AIObjective>> definitions;
    const auto addOnce = [&](const Ref<AIObjective>& definition) {
        if (definition && std::ranges::find(definitions, definition) == definitions.end())
            definitions.push_back(definition);
    };
    for (const Ref<AIObjective>& queued : group.ObjectiveQueue)
        addOnce(queued);
    if (const Ref<AIActiveObjective> running = group.GetActiveObjective())
        addOnce(running->GetObjectiveData());
    return definitions;
}

/// The definitions that spawners hand to the groups they make, which hold positions of their own.
void shiftSpawnerObjectives(EngineWQD& engine) {
    for (const Ref<AIGroupSpawner>& spawner : engine.GroupSpawners) {
        if (!spawner)
            continue;
        // Covers the two kinds of definition that are shifted for groups as well; other kinds are
        // passed over.
        for (const Ref<AIObjective>& objective : spawner->GetObjectives()) {
            if (auto* patrol = dynamic_cast<PatrolObjective*>(objective.Get()))
                shiftPatrolNodes(*patrol);
            else if (auto* moveTo = dynamic_cast<MoveToObjective*>(objective.Get()))
                shiftMoveTarget(*moveTo);
        }
    }
}

/// Where a roaming or exploring group was heading when the game was saved.
void shiftRunningTargets(AIGroup& group) {
    // Without a running objective both casts give null and nothing happens. Each kind is shifted
    // by the sector of its target, which need not be the one the group is in.
    const Ref<AIActiveObjective> running = group.GetActiveObjective();
    if (auto* roam = dynamic_cast<AIActiveRoamLocationsObjective*>(running.Get()))
        roam->SetCurrentTargetPosition(shifted(roam->GetCurrentTargetPosition(), roam->GetCurrentTargetScene().Get()));
    else if (auto* explore = dynamic_cast<AIActiveExploreObjective*>(running.Get()))
        explore->SetCurrentTargetPosition(
            shifted(explore->GetCurrentTargetPosition(), explore->GetCurrentTargetSector().Get()));
}

// Rebuilders are looked up among the children of the faction's object, inactive ones included, so
// that a switched-off rebuilder does not keep positions relative to the sector.
void shiftStationRebuilders(EngineWQD& engine) {
    for (const Ref<Faction>& faction : engine.Factions) {
        if (!faction)
            continue;
        for (const Ref<FactionStationRebuilder>& rebuilder :
             faction->GetGameObject().GetComponentsInChildren<FactionStationRebuilder>(Inactive::Include))
            for (FactionStationRebuilderStationInfo& station : rebuilder->StationsToRebuild())
                station.Position = shifted(station.Position, station.sector.Get());
    }
}

// Works on the offers listed by the engine, while `FixDestroyGroupMissionSpecs` walks those listed
// by each faction.
void shiftBreakdownDestinations(EngineWQD& engine) {
    for (const Ref<MissionSpec>& offer : engine.GetMissionSpecs())
        if (auto* breakdown = dynamic_cast<BreakdownMissionSpec*>(offer.Get()))
            breakdown->BreakdownDestinationPosition =
                shifted(breakdown->BreakdownDestinationPosition, breakdown->BreakdownDestinationSector.Get());
}

// Looks at the direct children of the template and clones those whose unit class is a planet;
// children without a unit or a class are skipped. The template itself is only read.
void copyPlanetsOf(const Sector& sectorTemplate, Sector& sector) {
    for (const Ref<GameObject>& child : sectorTemplate.GetGameObject().GetChildren()) {
        const Ref<Unit> templateUnit = child ? child->GetComponent<Unit>() : nullptr;
        const Ref<UnitClass> unitClass = templateUnit ? templateUnit->GetUnitClass() : nullptr;
        if (!unitClass || unitClass->unitType != UnitType::Planet)
            continue;
        const Ref<GameObject> clone = Instantiate(child, Ref<GameObject>(&sector.GetGameObject()));
        // Local values are copied, so the planet stands in its new sector as it does in the
        // template, wherever each of the two sectors lies in the world.
        clone->GetTransform().SetLocalPosition(child->GetTransform().GetLocalPosition());
        clone->GetTransform().SetLocalRotation(child->GetTransform().GetLocalRotation());
        // Initialised only after it has its parent and its place.
        if (const Ref<Unit> planet = clone->GetComponent<Unit>())
            planet->Init();
    }
}

} // namespace

// Does nothing without an engine. The order of the steps matters: sectors are placed before
// anything is measured or created in world space, sector kinds are settled before planets are
// made, and stored positions are shifted last.
void Pre160Fixer::Fix(int scenarioId) {
    const Ref<EngineWQD> engineRef = EngineWQD::GetInstance();
    if (!engineRef)
        return;
    EngineWQD& engine = *engineRef;
    GameSettings& settings = engine.GetGameSettings();

    for (const Ref<Faction>& faction : engine.Factions)
        if (faction)
            faction->GetDiscovery()->DiscoverAllOccupiedScenes();
    SetMissionOwnersToPlayer(engine);
    SetMissingStationNumbers(engine);
    DestroyCompleteDynamicMissions(engine);
    // Must precede `FixStationDistance` and `FixSectorBoundPositions`, which both work with the
    // world positions that result from it. Without bounds settings the sectors keep the positions
    // they have.
    if (settings.universeBoundsSettings)
        SectorPositioner::PositionSectors(engine.GetSectors(), *settings.universeBoundsSettings);
    FixStationDistance(engine);

    if (const Ref<WorldPopulatorSettings> populatorSettings = settings.worldPopulatorSettings) {
        // Runs before the trade station step because it marks sectors holding asteroids, and that
        // step touches only sectors still unspecified. A sector with both asteroids and a trade
        // station therefore stays an asteroid sector.
        CreateAsteroidClusters(engine, *populatorSettings);
        WorldPopulator::CreateAsteroids(engine, *populatorSettings);
        DeterminePlanetSectorsByTradeStations(engine);
        SectorCreator::DeterminePlanetSectors(*populatorSettings);
        // The two ways to get planets exclude each other: a template scenario copies them, any
        // other creates them and also draws a new background. In a template scenario without a
        // controller, no planets are added here.
        if (isTemplatePlanetScenario(scenarioId)) {
            if (const Ref<GameController> controller = GameController::GetInstance())
                CopyTemplatePlanets(engine, controller->GetAllSectors());
        } else {
            WorldPopulator::CreatePlanets(engine, *populatorSettings);
            AssignSectorRandomActiveSectorResource(engine, *populatorSettings);
        }
    }

    FixSectorBoundPositions(engine);
    FixBadlyNamedRationFactories(engine);
}

void Pre160Fixer::SetMissionOwnersToPlayer(EngineWQD& engine) {
    const Ref<Faction> playerFaction = engine.GetLocalFaction();
    for (const Ref<Mission>& mission : engine.GetMissions())
        if (mission)
            mission->SetOwnerFaction(playerFaction.Get());
}

// The numbering call fills in only what is not set, so stations that already carry a number keep
// it. Stations without a component holder are skipped.
void Pre160Fixer::SetMissingStationNumbers(EngineWQD& engine) {
    for (const Ref<Sector>& sector : engine.GetSectors()) {
        if (!sector)
            continue;
        for (const Ref<Unit>& station : unitsOfType(*sector, UnitType::Station)) {
            const Ref<UnitComponentHolder> holder = station ? station->GetComponents() : nullptr;
            if (holder && UnitExtensions::StationShouldBeNumbered(*station))
                holder->UpdateStationUnitClassNumberFromCurrentSceneIfNotSet();
        }
    }
}

// Only missions that are both dynamic and finished go; finished ones of other kinds stay.
void Pre160Fixer::DestroyCompleteDynamicMissions(EngineWQD& engine) {
    for (const Ref<Mission>& mission : engine.GetMissions())
        if (mission && mission->DynamicMission && mission->IsFinished())
            mission->CleanDestroy();
}

// Goes through the stations sector by sector. A station is moved only if it is allowed to move and
// something crowds it, so the costlier search for a free place is not made for the rest.
void Pre160Fixer::FixStationDistance(EngineWQD& engine) {
    const float minDistance = engine.GetGameSettings().MinDistanceBetweenStations;
    for (const Ref<Sector>& sector : engine.GetSectors()) {
        if (!sector)
            continue;
        // Moving a station changes no sector's list of stations, but a copy keeps the walk plain.
        const std::vector<Ref<Unit>> stations = unitsOfType(*sector, UnitType::Station);
        for (const Ref<Unit>& station : stations)
            if (station && shouldMakeRoom(*station) && findCrowdingStation(*station, minDistance))
                makeRoomFor(*sector, *station, minDistance);
    }
}

void Pre160Fixer::CreateAsteroidClusters(EngineWQD& engine, const WorldPopulatorSettings& settings) {
    for (const Ref<Sector>& sector : engine.GetSectors()) {
        if (!sector)
            continue;
        // A copy, since the asteroids are destroyed below while this list is still being walked
        // and the sector's own list may change with them.
        const std::vector<Ref<Unit>> asteroids = unitsOfType(*sector, UnitType::Asteroid);
        if (asteroids.empty())
            continue;
        // Set before the checks that follow, so a sector keeps this kind even when no cluster can
        // be made for it and its loose asteroids stay.
        sector->SetWorldGenerationSectorType(SectorType::Asteroid);
        const Ref<Asteroid> first = asteroids.front() ? asteroids.front()->GetAsteroid() : nullptr;
        const Ref<AsteroidClass> asteroidClass = first ? first->asteroidClass : nullptr;
        const Ref<AsteroidType> asteroidType = asteroidClass ? asteroidClass->asteroidType : nullptr;
        // The kind comes from the first asteroid alone. If its class or type is absent, or the
        // type has no cluster prefabs, the sector is passed over with its asteroids intact; they
        // are destroyed only once a template is in hand.
        if (!asteroidType || asteroidType->AsteroidClusterPrefabs.empty())
            continue;
        const Ref<AsteroidCluster> clusterTemplate =
            CollectionExtensions::GetRandom(asteroidType->AsteroidClusterPrefabs);
        if (!clusterTemplate)
            continue;
        for (const Ref<Unit>& asteroid : asteroids)
            if (asteroid)
                asteroid->DestroyGameObject();
        WorldPopulator::CreateSectorAsteroidClusters(*sector, settings, *clusterTemplate);
    }
}

// Derives the kind of a sector from its stations: one trade station is enough to make it a planet
// sector.
void Pre160Fixer::DeterminePlanetSectorsByTradeStations(EngineWQD& engine) {
    for (const Ref<Sector>& sector : engine.GetSectors()) {
        // A kind set earlier, such as the asteroid kind from `CreateAsteroidClusters`, is not
        // overwritten.
        if (!sector || sector->GetWorldGenerationSectorType() != SectorType::Unspecified)
            continue;
        const std::vector<Ref<Unit>>& stations = unitsOfType(*sector, UnitType::Station);
        const bool hasTradeStation = std::ranges::any_of(stations, [](const Ref<Unit>& station) {
            const Ref<UnitClass> unitClass = station ? station->GetUnitClass() : nullptr;
            return unitClass && unitClass->stationPurpose == StationPurpose::TradeStation;
        });
        if (hasTradeStation)
            sector->SetWorldGenerationSectorType(SectorType::Planet);
    }
}

// Sectors are matched to templates by exact name. A sector whose name matches none gets no planets
// from here, and a template can serve several sectors of the same name.
void Pre160Fixer::CopyTemplatePlanets(EngineWQD& engine, std::span<const Ref<Sector>> templates) {
    for (const Ref<Sector>& sector : engine.GetSectors()) {
        if (!sector)
            continue;
        const auto sameName = std::ranges::find_if(
            templates, [&](const Ref<Sector>& candidate) { return candidate && candidate->Name == sector->Name; });
        if (sameName != templates.end())
            copyPlanetsOf(**sameName, *sector);
    }
}

// Draws a background rotation for each sector, then asks for a template sector anew each time and
// takes only its resource name. If none is given, the old resource name stays beside the new
// rotation.
void Pre160Fixer::AssignSectorRandomActiveSectorResource(EngineWQD& engine, const WorldPopulatorSettings& settings) {
    for (const Ref<Sector>& sector : engine.GetSectors()) {
        if (!sector)
            continue;
        sector->SetBackgroundRotation(Random::Shared().Rotation());
        if (const Ref<Sector> sectorTemplate = SectorCreator::GetScenePrefab(settings))
            sector->ActiveSceneResourceName = sectorTemplate->ActiveSceneResourceName;
    }
}

// Calls each shift once, which is what keeps positions from being moved twice. A new kind of
// stored position that is relative to a sector needs its own shift here.
void Pre160Fixer::FixSectorBoundPositions(EngineWQD& engine) {
    FixAIPatrolPaths(engine);
    for (const Ref<AIGroup>& group : engine.AIGroups) {
        if (!group)
            continue;
        FixScavengeObjectives(*group);
        FixPatrolObjectives(*group);
        FixMoveToObjectives(*group);
        shiftRunningTargets(*group);
        // Once every position is shifted, so that the group heads for where it was going.
        if (const Ref<AIActiveObjective> running = group->GetActiveObjective())
            running->ResetTargetPosition();
    }
    shiftSpawnerObjectives(engine);
    FixPlayerCustomWaypointPosition(engine);
    FixBountyLastKnownPositions(engine);
    FixJumpGateManualTargetPositions(engine);
    FixDestroyGroupMissionSpecs(engine);
    shiftBreakdownDestinations(engine);
    shiftStationRebuilders(engine);
}

// These nodes are objects with a transform of their own, unlike the plain nodes held inside a
// `PatrolObjective`. Each is shifted by the sector it belongs to.
void Pre160Fixer::FixAIPatrolPaths(EngineWQD& engine) {
    for (const Ref<AIPatrolPath>& path : engine.GetPatrolPaths()) {
        if (!path)
            continue;
        for (const Ref<AIPatrolPathNodeBehaviour>& node : path->GetNodes())
            if (node)
                node->GetTransform().SetPosition(shifted(node->GetTransform().GetPosition(), node->GetSector().Get()));
    }
}

// The cargo position is shifted by the group's current sector, unlike the other targets, which are
// shifted by a sector stored with them.
void Pre160Fixer::FixScavengeObjectives(AIGroup& group) {
    if (auto* scavenge = dynamic_cast<AIActiveScavengeObjective*>(group.GetActiveObjective().Get()))
        scavenge->SetLastKnownCargoPosition(shifted(scavenge->GetLastKnownCargoPosition(), group.GetSector().Get()));
}

void Pre160Fixer::FixPatrolObjectives(AIGroup& group) {
    for (const Ref<AIObjective>& definition : definitionsOf(group))
        if (auto* patrol = dynamic_cast<PatrolObjective*>(definition.Get()))
            shiftPatrolNodes(*patrol);
}

void Pre160Fixer::FixMoveToObjectives(AIGroup& group) {
    for (const Ref<AIObjective>& definition : definitionsOf(group))
        if (auto* moveTo = dynamic_cast<MoveToObjective*>(definition.Get()))
            shiftMoveTarget(*moveTo);
}

// Leaves early if any link from the player to the waypoint is absent, so a game without a player
// or a custom waypoint passes through unchanged.
void Pre160Fixer::FixPlayerCustomWaypointPosition(EngineWQD& engine) {
    const Ref<GamePlayer> player = engine.GetLocalPlayer();
    const Ref<PlayerWaypointController> waypoints = player ? player->GetWaypointController() : nullptr;
    const Ref<PlayerWaypointPath> path = waypoints ? waypoints->CustomPath : nullptr;
    if (!path || !path->HasWaypoint())
        return;
    // Changed as a copy and handed back through `SetWaypoint`, rather than edited in place.
    PlayerWaypoint waypoint = *path->GetWaypoint();
    waypoint.Position = shifted(waypoint.Position, waypoint.sector.Get());
    path->SetWaypoint(std::move(waypoint));
}

// The last known position is optional. One that is absent stays absent instead of turning into the
// bare position of a sector.
void Pre160Fixer::FixBountyLastKnownPositions(EngineWQD& engine) {
    for (const Ref<Faction>& faction : engine.Factions) {
        const Ref<FactionBountyBoard> board = faction ? faction->GetBountyBoard() : nullptr;
        if (!board)
            continue;
        for (const std::unique_ptr<FactionBountyItem>& item : board->GetBountyItems())
            if (item && item->LastKnownPosition)
                item->LastKnownPosition = shifted(*item->LastKnownPosition, item->LastKnownScene.Get());
    }
}

// The target lies in the scene the gate leads to, so that scene's position is added and not the
// one of the gate's own sector. A gate without a manual target scene keeps its value.
void Pre160Fixer::FixJumpGateManualTargetPositions(EngineWQD& engine) {
    for (const Ref<Sector>& sector : engine.GetSectors()) {
        if (!sector)
            continue;
        for (const Ref<Unit>& unit : unitsOfType(*sector, UnitType::JumpGate))
            if (const Ref<JumpGate> gate = unit ? unit->GetComponent<JumpGate>() : nullptr)
                gate->ManualTargetPosition = shifted(gate->ManualTargetPosition, gate->GetManualTargetScene().Get());
    }
}

void Pre160Fixer::FixDestroyGroupMissionSpecs(EngineWQD& engine) {
    for (const Ref<Faction>& faction : engine.Factions) {
        if (!faction)
            continue;
        for (const Ref<MissionSpec>& offer : faction->GetMissionSpecs())
            if (auto* destroy = dynamic_cast<DestroyGroupMissionSpec*>(offer.Get()))
                destroy->TargetGroupParams.TargetPosition =
                    shifted(destroy->TargetGroupParams.TargetPosition, destroy->TargetGroupParams.TargetScene.Get());
    }
}

// Clears the names that match the obsolete list exactly, case included; "Brewery A" is cleared,
// "Brewery AB" is not. Units owned by the player are skipped, so a name the player sees on an own
// station stays.
void Pre160Fixer::FixBadlyNamedRationFactories(EngineWQD& engine) {
    for (const Ref<Unit>& unit : engine.GetUnits()) {
        if (!unit || unit->IsOwnedByPlayer())
            continue;
        if (std::ranges::find(ObsoleteStationNames, unit->UnitName) != std::end(ObsoleteStationNames))
            unit->UnitName.clear();
    }
}

} // namespace gatewake
