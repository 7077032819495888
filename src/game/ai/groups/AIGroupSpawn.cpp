/*
 * Builds a playable group from its description: a place is found, the group object is created
 * there, then each ship entry is instantiated, placed, fitted out and given a pilot. A missing
 * sector is the one failure checked here that gives up the whole group; a bad ship or pilot is
 * logged and the loop goes on, so the result may hold fewer members than the description lists.
 * Whether the ships dock is settled once, before the first is made. Pilots join last, when their
 * ship is already placed and equipped.
 */
#include "game/ai/groups/AIGroupSpawn.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/AIGroupSpawnParams.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/ai/pilots/AIUnitControllerProfile.h"
#include "game/factions/Faction.h"
#include "game/universe/components/bays/UnitHangar.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/Person.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/sectors/WorldHelper.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/Lifetime.h"

namespace gatewake {

namespace {

/// Where the group is built: the dock's sector and place when the dock still exists, else the target.
struct SpawnPlace {
    Ref<Sector> sector;
    Vec3 position;
};

// An existing dock wins outright: if it is in no sector, TargetScene is not tried instead and the
// spawn ends without a group.
SpawnPlace findSpawnPlace(const AIGroupSpawnParams& params) {
    if (const Unit* dock = params.TargetDock.Get())
        return {dock->GetSector(), dock->GetTransform().GetPosition()};
    return {params.TargetScene, params.TargetPosition};
}

bool hasShipTemplate(const AIGroupSpawnShipParams& ship) {
    return ship.unitClass && ship.unitClass->UnitPrefab;
}

/// The hull types of the entries that make a ship; the others spawn nothing and take no bay.
std::vector<ShipHullType> collectHullTypes(const AIGroupSpawnParams& params) {
    std::vector<ShipHullType> hullTypes;
    for (const AIGroupSpawnShipParams& ship : params.Ships)
        if (hasShipTemplate(ship))
            hullTypes.push_back(ship.unitClass->HullType);
    return hullTypes;
}

/// True when the ships stay in space: always without a dock, and with one unless every ship gets a bay.
bool shouldPlaceInSpace(const AIGroupSpawnParams& params) {
    const Unit* dock = params.TargetDock.Get();
    if (!dock)
        return true;
    const Ref<UnitHangar> hangar = UnitExtensions::GetHangar(dock);
    if (!hangar)
        return true;
    // The hangar is asked about all hulls together, so the group is not deliberately split between
    // bays and space. If three ships are listed and only two fit, all three stay outside.
    return !hangar->CanUnitsFitInHangar(collectHullTypes(params));
}

void placeShip(const AIGroupSpawnParams& params, Unit& ship, Sector& sector, bool placeInSpace) {
    Unit* dock = params.TargetDock.Get();
    if (!dock || placeInSpace) {
        ship.SetSector(&sector);
        return;
    }
    const Ref<UnitComponentHolder> holder = ship.GetComponents();
    // The fit was checked beforehand, but docking a single ship can still be refused, and a ship
    // without a component holder cannot try.
    if (holder && holder->TryDockInUnit(dock))
        return;
    Log::Error("Failed to spawn unit at dock: {0}", ship);
    // A ship that could not dock waits in space beside the dock rather than in no sector at all.
    if (!ship.GetSector())
        ship.SetSector(&sector);
}

void seatPilot(const AIGroupSpawnParams& params, AIGroup& group, const AIGroupSpawnShipParams& entry, Unit& ship) {
    const Ref<AIUnitController> pilot =
        WorldHelper::SpawnController(entry.PilotPrefab.Get(), ship.GetComponents().Get());
    // The ship has been placed by now and stays in the world without a pilot.
    if (!pilot) {
        Log::Warning("{0}: AIGroupSpawner failed to spawn controller", group);
        return;
    }
    pilot->Init();
    if (Faction* faction = params.faction.Get())
        pilot->SetCombatEfficiencyFromFactionRange(*faction);
    if (const Ref<AIUnitControllerProfile> profile = pilot->GetProfile())
        profile->RestrictedWeaponPreference = Random::Shared().Value();
    // Joining goes through the pilot, which adds itself to the group. It comes last so that the
    // group receives a pilot whose skill and weapon preference are already set.
    pilot->SetAIGroup(&group);
}

} // namespace

Ref<AIGroup> AIGroupSpawn::SpawnGroupFromParams(const AIGroupSpawnParams& params) {
    const SpawnPlace place = findSpawnPlace(params);
    if (!place.sector) {
        // A mission's target dock may have been destroyed since the description was made.
        Log::Warning("{0}: AIGroupSpawner has no sector to spawn the group in", params.GroupPrefab);
        return nullptr;
    }
    // The group starts at height 0 even when the dock lies above or below that plane.
    const Vec3 groupPosition{place.position.x, 0, place.position.z};
    const Ref<AIGroup> group =
        Instantiate(params.GroupPrefab, groupPosition, Quat::Identity, Ref<GameObject>(&place.sector->GetGameObject()));
    // The group is initialised and has its faction before the first pilot joins it.
    group->Init();
    group->SetFaction(params.faction.Get());
    group->HomeBaseUnit = params.HomeBase;

    const bool placeInSpace = shouldPlaceInSpace(params);
    const Vec3 rowStart = group->GetTransform().GetPosition();
    for (std::size_t i = 0; i < params.Ships.size(); ++i) {
        const AIGroupSpawnShipParams& entry = params.Ships[i];
        // The offset follows the entry's index, not the number of ships made, so a skipped entry
        // leaves a gap: if the second of three fails, the others stand at 0 and 100.
        const Vec3 position = rowStart + Vec3{ShipSpacing * static_cast<double>(i), 0, 0};
        const Ref<Unit> ship = SpawnUnitFromParams(entry, position, Quat::Identity);
        if (!ship) {
            Log::Warning("{0}: AIGroupSpawner failed to spawn unit", *group);
            continue;
        }
        placeShip(params, *ship, *place.sector, placeInSpace);
        if (const Ref<UnitComponentHolder> holder = ship->GetComponents())
            holder->InstallDefaultComponents();
        // This one designation is shared by the whole group; the individual ShipName was already
        // given to the component holder in SpawnUnitFromParams.
        if (!params.ShipDesignation.empty())
            ship->UnitName = params.ShipDesignation;
        seatPilot(params, *group, entry, *ship);
    }
    return group;
}

Ref<Unit> AIGroupSpawn::SpawnUnitFromParams(const AIGroupSpawnShipParams& params, const Vec3& position,
                                            const Quat& rotation) {
    // Tested before anything is created, so a refused entry leaves no object behind.
    if (!hasShipTemplate(params))
        return nullptr;
    const Ref<Unit> unit = Instantiate(params.unitClass->UnitPrefab, position, rotation);
    unit->Init();
    const Ref<UnitComponentHolder> holder = unit->GetComponents();
    // Cargo and name both live on the component holder; a unit without one is still returned, just
    // without them.
    if (holder && params.AddCargoLoadout)
        holder->AddDefaultCargoLoadout();
    if (holder && !params.ShipName.empty())
        holder->SetShipName(params.ShipName);
    return unit;
}

} // namespace gatewake
