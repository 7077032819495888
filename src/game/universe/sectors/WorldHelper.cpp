/*
 * Copies templates into live units and pilots, decides whether the player may move cargo or board,
 * searches for stations and gates, and finds points along routes. The spawning functions build on
 * each other: the safe-position and controller variants call the plainer ones, and a fresh copy is
 * initialised before it is changed further. The first route function fills a shared static
 * waypoint list and hands it to the second, which measures the legs and walks them, so two calls
 * must not overlap.
 */
#include "game/universe/sectors/WorldHelper.h"

#include "game/ai/pilots/AIUnitController.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/factions/bounties/FactionBountyBoard.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/navigation/JumpGate.h"
#include "game/universe/navigation/PathFinder.h"
#include "game/universe/navigation/PhysicsNonOverlappingPositionFinder.h"
#include "game/universe/navigation/StationDistanceCalculator.h"
#include "game/universe/persons/Person.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "platform/core/Scalar.h"
#include "platform/core/StaticReset.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Lifetime.h"

namespace gatewake {

std::vector<WorldNavpoint> WorldHelper::waypoints;
const StaticReset WorldHelper::staticReset{[] { waypoints.clear(); }};

namespace {

/// The display radius of the class of the unit's outermost carrier.
float rootRadiusOf(const Unit& unit) {
    return UnitExtensions::GetShieldRingRadius(*unit.GetRootUnit());
}

bool isUsableByPlayer(const Unit& unit) {
    return unit.IsOwnedByPlayer() && !unit.IsUnderConstruction();
}

} // namespace

// ---- Spawning ----

Ref<Unit> WorldHelper::SpawnUnitAndInstallComponents(const Unit& unitTemplate, bool addCargoLoadout,
                                                     bool isUnderConstruction) {
    const Ref<GameObject> copy = Instantiate(Ref<GameObject>(unitTemplate.GetGameObject()));
    const Ref<Unit> unit = copy->GetComponent<Unit>();
    unit->Init();
    const Ref<UnitComponentHolder> holder = unit->GetComponents();
    if (holder) {
        // Default components go in before construction starts and before cargo is loaded, so both
        // steps act on a unit that is already fitted out. A unit without a holder is still
        // returned, and both flags are then ignored.
        holder->InstallDefaultComponents();
        if (isUnderConstruction)
            holder->StartConstruction();
    }
    if (addCargoLoadout && holder)
        holder->AddDefaultCargoLoadout();
    return unit;
}

Ref<Unit> WorldHelper::SpawnUnitAndInstallComponentsAtSafePosition(const Unit& unitTemplate, Sector& scene,
                                                                   const Vec3& worldPosition, float spacingFromObjects,
                                                                   bool addCargoLoadout, bool isUnderConstruction) {
    // The search runs before the copy exists, so the new unit cannot be found as an obstacle to
    // itself. The radius therefore comes from the template: 40 plus a spacing of 10 asks for 50
    // units of room.
    const Vec3 position = PhysicsNonOverlappingPositionFinder::Find(
        worldPosition, UnitExtensions::GetShieldRingRadius(unitTemplate) + spacingFromObjects,
        GameController::GetInstance()->NonOVerlappingUnitsMask, FreePositionRings);
    const Ref<Unit> unit = SpawnUnitAndInstallComponents(unitTemplate, addCargoLoadout, isUnderConstruction);
    unit->SetSector(&scene);
    unit->GetTransform().SetPosition(position);
    // This follows SetSector because the number depends on the unit's current sector.
    if (UnitExtensions::StationShouldBeNumbered(*unit))
        if (const Ref<UnitComponentHolder> holder = unit->GetComponents())
            holder->UpdateStationUnitClassNumberFromCurrentSceneIfNotSet();
    return unit;
}

Ref<Person> WorldHelper::SpawnRandomizedPilot(const Person& personTemplate) {
    const Ref<GameObject> copy = Instantiate(Ref<GameObject>(personTemplate.GetGameObject()));
    const Ref<Person> person = copy->GetComponent<Person>();
    person->Init();
    // Randomising comes after Init, so nothing that Init sets can overwrite the new name.
    person->RandomizeGenderAndName();
    person->DestroyGameObjectOnKill = true;
    return person;
}

Ref<AIUnitController> WorldHelper::SpawnController(const Person* personTemplate, UnitComponentHolder* unit) {
    if (!personTemplate)
        return {};
    const Ref<Person> person = SpawnRandomizedPilot(*personTemplate);
    // The controller sits on the person's own object, not on the unit's. Without a unit the pilot
    // is still created, but stays unassigned.
    const Ref<AIUnitController> controller = person->GetGameObject().GetOrAddComponent<AIUnitController>();
    controller->Init();
    if (unit)
        unit->SetPilot(person.Get());
    return controller;
}

// ---- The player's checks ----

bool WorldHelper::CanTransferCargoToUnit(const Unit* playerUnit, const Unit* targetUnit) {
    if (!targetUnit || !targetUnit->IsValidAndNotDestroyed() || targetUnit == playerUnit)
        return false;
    if (!isUsableByPlayer(*targetUnit) || !targetUnit->GetCargoBayComponent())
        return false;
    if (!playerUnit || !isUsableByPlayer(*playerUnit) || !playerUnit->GetCargoBayComponent())
        return false;
    const GameSettings& settings = *GameController::GetInstance()->gameSettings;
    // This setting waives both the distance and the local faction test below, but not the
    // ownership, construction and cargo bay tests above.
    if (settings.CanTransferCargoFromAnyDistance)
        return true;
    const float distance = static_cast<float>(
        Distance(playerUnit->GetTransform().GetPosition(), targetUnit->GetTransform().GetPosition()));
    // The gap runs between the edges of the display radii, not the centres: units 500 apart with
    // radii of 100 and 50 leave 350. The player's side uses its outermost carrier, so a docked
    // ship is measured from the edge of its host. Overlapping units give a negative gap, which
    // passes.
    const float gap = distance - UnitExtensions::GetShieldRingRadius(*targetUnit) - rootRadiusOf(*playerUnit);
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    return gap < settings.TransferCargoDistance && engine && targetUnit->GetFaction() == engine->GetLocalFaction();
}

bool WorldHelper::CanEnterUnit(const Unit* currentUnit, const Unit* unit, float distance) {
    if (!currentUnit || !currentUnit->IsValidAndNotDestroyed())
        return false;
    if (!unit || unit->IsPlayerCurrentUnit() || !unit->IsValidAndNotDestroyed() || !isUsableByPlayer(*unit))
        return false;
    // Containers are refused here even when the player owns them.
    if (!UnitExtensions::IsStationOrShip(*unit) || unit->GetUnitClass()->shipType != ShipType::Normal)
        return false;
    const GameSettings& settings = *GameController::GetInstance()->gameSettings;
    // With this setting on, neither the distance nor the component holder is looked at.
    if (settings.CanEntershipFromAnyDistance)
        return true;
    const float gap = distance - UnitExtensions::GetShieldRingRadius(*unit) - rootRadiusOf(*currentUnit);
    return gap < settings.EnterShipDistance && unit->GetComponents();
}

// ---- Nearest things ----

Ref<Unit> WorldHelper::FindNearestStationOrWormhole(const Sector& scene, const Vec3& groupPosition) {
    // Sectors lie far apart in one space, so the sphere finds only what is around the point.
    const int found =
        Physics::OverlapSphere(groupPosition, NearestStationSearchRadius,
                               GameController::GetInstance()->StationsAndWormholesMask, EngineWQD::ColliderCache);
    // The second bound keeps the loop inside the shared collider cache, whatever count the query
    // reports.
    for (int i = 0; i < found && i < EngineWQD::ColliderCacheSize; ++i) {
        const Ref<Collider> collider = EngineWQD::ColliderCache[i];
        const Ref<Unit> unit = collider ? collider->GetComponent<Unit>() : Ref<Unit>();
        // The first valid unit in the query's order is returned, without comparing distances.
        if (unit && unit->IsValidAndNotDestroyed())
            return unit;
    }
    // Reached when the sphere held no valid unit; the gates of the sector are then compared at any
    // distance.
    const std::vector<Ref<Unit>>* gates = scene.GetUnitsByType(UnitType::JumpGate);
    if (!gates)
        return {};
    Ref<Unit> nearest;
    double nearestDistance = 0;
    for (const Ref<Unit>& gate : *gates) {
        if (!gate)
            continue;
        const double distance = Distance(gate->GetTransform().GetPosition(), groupPosition);
        // The null test admits the first gate whatever its distance, so the initial 0 never takes
        // part in a comparison.
        if (!nearest || distance < nearestDistance) {
            nearest = gate;
            nearestDistance = distance;
        }
    }
    return nearest;
}

Ref<JumpGate> WorldHelper::GetNearestWormhole(const Sector& scene, const Vec3& position, float& nearestDist) {
    Ref<JumpGate> nearest;
    nearestDist = MaxFloat;
    for (const SceneNeighbor& link : scene.GetNeighbors()) {
        const Ref<JumpGate> gate = link.ConnectingGate;
        // A link may have no gate, or a gate without a unit; both are skipped like a destroyed
        // gate.
        const Ref<Unit> gateUnit = gate ? gate->GetUnit() : Ref<Unit>();
        if (!gateUnit || !gateUnit->IsValidAndNotDestroyed())
            continue;
        const auto distance = static_cast<float>(Distance(gate->GetTransform().GetPosition(), position));
        if (distance < nearestDist) {
            nearest = gate;
            nearestDist = distance;
        }
    }
    return nearest;
}

Ref<Unit> WorldHelper::FindNearestStableWormholeUnit(const Sector& scene, const Vec3& position,
                                                     float& nearestDistance) {
    // Set before the early return so that the output is defined on every path. Callers have to
    // test the returned unit, since 0 is also the distance of a gate exactly at the position.
    nearestDistance = 0;
    const std::vector<Ref<Unit>>* gates = scene.GetUnitsByType(UnitType::JumpGate);
    if (!gates)
        return {};
    Ref<Unit> nearest;
    for (const Ref<Unit>& gateUnit : *gates) {
        const JumpGate* gate = gateUnit ? gateUnit->GetJumpGateComponent().Get() : nullptr;
        if (!gate || gate->IsUnstable)
            continue;
        const auto distance = static_cast<float>(Distance(gateUnit->GetTransform().GetPosition(), position));
        if (!nearest || distance < nearestDistance) {
            nearest = gateUnit;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// ---- Routes ----

bool WorldHelper::Lerp(const Sector& startScene, const Vec3& startPosition, const Sector& endScene,
                       const Vec3& endPosition, PathFinder& pathfinder, float lerp, Ref<Sector>& scene,
                       Vec3& position) {
    waypoints.clear();
    // The outputs are cleared before the inputs are used, so `position` must not be the same
    // object as either end point.
    scene = nullptr;
    position = Vec3::Zero;
    if (!pathfinder.GetWaypoints(startScene, startPosition, endScene, endPosition, waypoints))
        return false;
    return Lerp(startPosition, startScene, waypoints, lerp, scene, position);
}

bool WorldHelper::Lerp(const Vec3& startPosition, const Sector& startScene, const std::vector<WorldNavpoint>& route,
                       float lerp, Ref<Sector>& scene, Vec3& position) {
    position = Vec3::Zero;
    scene = nullptr;
    const float t = Clamp01(lerp);
    if (route.empty())
        return false;
    // The engine's calculator lends its leg array; without one the legs are measured into an array of their own.
    std::vector<float> ownLegs;
    std::span<float> legs;
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    if (const Ref<StationDistanceCalculator> calculator = engine ? engine->DistanceCalculator : nullptr) {
        // The cache is extended before its span is taken, so the span has a slot for each waypoint
        // of this route.
        calculator->ExtendDistanceCacheAsNeeded(route);
        legs = calculator->GetWaypointDistanceCache();
    } else {
        ownLegs.resize(route.size());
        legs = ownLegs;
    }
    // This call also fills `legs`, where entry i is the length from the previous point to waypoint
    // i; the walk below reads those lengths.
    const float wanted = t * StationDistanceCalculator::CalculateWaypointsDistance(startPosition, route, legs);

    Vec3 previous = startPosition;
    // The route hands its sectors out; the start is one of them.
    Ref<Sector> current = const_cast<Sector*>(&startScene);
    float covered = 0;
    std::size_t i = 0;
    // With legs of 100, 0 and 300 and a fraction of 0.5, 200 is wanted: the first two legs are
    // passed, and the point lies a third of the way along the last. The comparison is strict, so a
    // distance that ends exactly on a waypoint stays in the sector before it. If rounding carries
    // the walk past the last leg, the result is the last waypoint.
    while (i < route.size() && wanted > covered + legs[i]) {
        previous = route[i].Position;
        current = route[i].GetTargetScene();
        covered += legs[i];
        ++i;
    }
    scene = current;
    // A zero leg is a jump, or a point on top of the one before: the point stays where the leg begins.
    if (i < route.size() && legs[i] > 0)
        position = gatewake::Lerp(previous, route[i].Position, (wanted - covered) / legs[i]);
    else
        position = previous;
    return true;
}

// ---- Other ----

float WorldHelper::GetApproximateUnitSize(const UnitClass& unitClass) {
    // A sale cost of 775000 gives 0.5; 25000 or less gives 0, and 1525000 or more gives 1.
    return Clamp01((static_cast<float>(unitClass.SaleCost) - SmallestUnitSaleCost) / UnitSaleCostRange);
}

bool WorldHelper::ShouldShowBountyBoard(const Faction& faction) {
    const Ref<FactionBountyBoard> board = faction.GetBountyBoard();
    return board && board->HasAnyBounty();
}

} // namespace gatewake
