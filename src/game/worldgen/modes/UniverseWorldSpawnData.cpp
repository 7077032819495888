/*
 * Turns one entry of a start type's ship list into a ship at the place of this marker. Spawn
 * applies faction attitudes and the player's virtue, creates the unit, places it and then adds
 * what the start type calls for. Placement depends on what the marker hangs under: below a unit
 * the ship is docked there or set just outside it, otherwise it starts at the marker's spot in the
 * sector. The same GameTypeInfo and index also decide whether this ship is the player's.
 */
#include "game/worldgen/modes/UniverseWorldSpawnData.h"

#include "game/combat/damage/DestructableUnit.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/scenarios/UniverseGameTypeInfo.h"
#include "game/engine/scenarios/UniverseScenarioData.h"
#include "game/engine/settings/CargoClasses.h"
#include "game/engine/world/WorldBase.h"
#include "game/factions/Faction.h"
#include "game/factions/setup/FactionSetup.h"
#include "game/universe/components/bays/ComponentBay.h"
#include "game/universe/components/bays/ComponentBayType.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/holder/ComponentBase.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/turrets/TractorTurretClass.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/sectors/WorldHelper.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/worldgen/modes/UniverseWorld.h"
#include "platform/core/Log.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(UniverseWorldSpawnData);

void UniverseWorldSpawnData::Describe(Fields& fields) {
    fields("GameTypeInfo", GameTypeInfo);
    fields("SpawnedUnitIndex", SpawnedUnitIndex);
    fields("PlayerVirtue", PlayerVirtue);
}

Ref<UniverseGameTypeSpawnUnit> UniverseWorldSpawnData::GetSpawnedUnitInfo() const {
    // The range is tested on the signed index, before the cast would turn a negative one into a
    // huge number. With three SpawnUnits, 0 to 2 give an entry, while -1 and 3 give null.
    if (!GameTypeInfo || SpawnedUnitIndex < 0 || SpawnedUnitIndex >= static_cast<int>(GameTypeInfo->SpawnUnits.size()))
        return nullptr;
    return GameTypeInfo->SpawnUnits[static_cast<std::size_t>(SpawnedUnitIndex)];
}

bool UniverseWorldSpawnData::IsPlayerSpawn() const {
    const Ref<UniverseGameTypeSpawnUnit> info = GetSpawnedUnitInfo();
    // Compares the entries themselves, so two entries of the same ship class are not confused. An
    // info that is not null implies that GameTypeInfo is set, which is why it is read without a
    // check.
    return info && info == GameTypeInfo->PlayerSpawnUnit;
}

Ref<Unit> UniverseWorldSpawnData::Spawn(WorldBase& world, UniverseScenarioData&) {
    // Comes before the index test, so a marker with a negative index can serve to set attitudes
    // alone.
    if (const Ref<FactionSetup> setup = GetComponent<FactionSetup>())
        setup->ApplyAttitudes();
    if (SpawnedUnitIndex < 0)
        return nullptr;
    // Null here means an index past the end of the list or no GameTypeInfo, as negative ones have
    // already left; unlike those, it is reported as an error.
    const Ref<UniverseGameTypeSpawnUnit> info = GetSpawnedUnitInfo();
    if (!info) {
        Log::Error("The unit index {0} is invalid for this game type", SpawnedUnitIndex);
        return nullptr;
    }
    const Ref<EngineWQD> engine = world.GetEngine();
    // Each marker that gets this far writes its own value, so with several of them the last one
    // spawned decides the faction's virtue.
    if (const Ref<Faction> local = engine ? engine->GetLocalFaction() : nullptr)
        local->Virtue = PlayerVirtue;
    const Ref<Unit> unit = CreatePlayerUnit(*info);
    if (!unit)
        return nullptr;
    // Faction and place come before the extras of the start type, which are added to a unit that
    // already belongs to the player's faction.
    SetupNewPlayerUnit(world, *unit, *info);
    ApplySpecificGameModes(world, *unit);
    return unit;
}

Ref<Unit> UniverseWorldSpawnData::CreatePlayerUnit(const UniverseGameTypeSpawnUnit& spawnUnit) const {
    if (!spawnUnit.unitClass || !spawnUnit.unitClass->UnitPrefab) {
        Log::Error("The start unit {0} has no class to spawn", spawnUnit.GetGameObject().GetName());
        return nullptr;
    }
    const Ref<Unit> unit = WorldHelper::SpawnUnitAndInstallComponents(*spawnUnit.unitClass->UnitPrefab, true, false);
    // Health is set as a share of the full value, so a multiplier of 0.5 starts the ship at half
    // health.
    if (unit && unit->GetDestructable())
        unit->GetDestructable()->SetHealthNormalized(spawnUnit.HealthMultiplier);
    return unit;
}

void UniverseWorldSpawnData::SetupNewPlayerUnit(WorldBase& world, Unit& unit,
                                                const UniverseGameTypeSpawnUnit& spawnUnit) const {
    const Ref<EngineWQD> engine = world.GetEngine();
    const Ref<GamePlayer> player = engine ? engine->GetLocalPlayer() : nullptr;
    unit.SetFaction(engine ? engine->GetLocalFaction().Get() : nullptr);
    // Compares addresses, which works because Spawn passes the list entry on by reference; a copy
    // of the entry would not match.
    if (player && GameTypeInfo && GameTypeInfo->PlayerSpawnUnit.Get() == &spawnUnit)
        if (const Ref<Person> person = player->GetPerson())
            person->SetCurrentUnit(&unit);

    // A host unit takes precedence over the sector it lies in. Docking is tried first, and only
    // when that fails is the ship put at the host's undocking position, which is the one case that
    // needs the host's sector.
    if (const Ref<Unit> host = GetComponentInParent<Unit>()) {
        const Ref<Sector> sector = host->GetSector();
        const Ref<UnitComponentHolder> holder = unit.GetComponents();
        if (holder && holder->TryDockInUnit(host.Get()))
            return;
        if (!sector)
            return;
        // The parent changes first, so that the position and rotation set afterwards hold whatever
        // the change does to the transform.
        unit.GetGameObject().SetParent(&sector->GetGameObject());
        unit.GetTransform().SetPosition(UnitExtensions::GetUndockPosition(*host, unit, 1.0f));
        unit.GetTransform().SetRotation(UnitExtensions::GetUndockRotation(*host, unit));
        unit.SetSector(sector.Get());
        return;
    }
    // Reached only when the marker has no unit above it.
    if (const Ref<Sector> sector = GetComponentInParent<Sector>()) {
        // Ships fly in the plane: a marker above or below it still starts its ship on it.
        Vec3 position = GetTransform().GetPosition();
        position.y = 0;
        unit.GetGameObject().SetParent(&sector->GetGameObject());
        unit.GetTransform().SetPosition(position);
        unit.GetTransform().SetRotation(GetTransform().GetRotation());
        unit.SetSector(sector.Get());
        return;
    }
    Log::Error("Unable to determine to spawn unit in {0}", GetGameObject().GetName());
}

// Runs for each unit a marker spawns, not just the player's. The fleet start is absent here
// because it needs all ships in place, so UniverseWorld handles it after the last marker.
void UniverseWorldSpawnData::ApplySpecificGameModes(WorldBase& world, Unit& unit) const {
    if (!GameTypeInfo)
        return;
    if (GameTypeInfo->GameType == UniverseGameType::RefineryOwner)
        SetupRefineryOwnerGameType(unit);
    else if (GameTypeInfo->GameType == UniverseGameType::Scavenger)
        SetupScavenengerGameType(world, unit);
}

void UniverseWorldSpawnData::SetupRefineryOwnerGameType(Unit& unit) const {
    const Ref<GameController> controller = GameController::GetInstance();
    const Ref<CargoClass> parts =
        controller && controller->cargoClasses ? controller->cargoClasses->RefineryPartsCargoClass : nullptr;
    if (!parts) {
        Log::Error("Cannot setup refinery owner game type. Refinery parts not defined");
        return;
    }
    // Adds a single unit of the parts; a ship without a cargo bay simply goes without.
    if (const Ref<CargoBayComponent> bay = unit.GetCargoBayComponent())
        bay->AddToCargo(*parts, 1);
}

void UniverseWorldSpawnData::SetupScavenengerGameType(WorldBase& world, Unit& unit) const {
    // The tractor class is a field of UniverseWorld, so in a world of another kind the cast gives
    // null and the ship is treated as if no class had been set.
    const auto* universe = dynamic_cast<const UniverseWorld*>(&world);
    const Ref<TractorTurretClass> tractor = universe ? universe->ScavengerModeTractorTurretClass : nullptr;
    if (!tractor) {
        Log::Warning("Cannot install a tractor beam on the player's ship because world hasn't defined a tractor "
                     "beam type");
        return;
    }
    const Ref<UnitComponentHolder> holder = unit.GetComponents();
    if (holder)
        for (const Ref<ComponentBay>& bay : holder->GetBays()) {
            // The first bay of the tractor type settles it: the method returns after that bay even
            // when nothing could be installed in it. The last warning is therefore reached only
            // when the ship has no such bay or no component holder.
            if (!bay || !bay->bayType || bay->bayType->bayType != BayType::TractorBeam)
                continue;
            if (const Ref<ComponentBase> installed = bay->InstallComponent(*tractor))
                installed->SetUserPowered(true);
            return;
        }
    Log::Warning("Cannot install a tractor beam on the player's ship because couldn't find the right bay type");
}

} // namespace gatewake
