/*
 * Names factions and spawns stations for them. AssignFactionName prefers the pilot's name for a
 * single-ship faction and falls back to the engine's name generator, while the pilot and group
 * routes meet in AssignFactionNameFromPilotName, which derives the short name. SpawnUnitForFaction
 * is separate from the naming and asks the station planner for a sector and position before it
 * creates anything.
 */
#include "game/ai/groups/AIGroup.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionExtensions.h"
#include "game/factions/ai/FactionAISettings.h"
#include "game/factions/setup/FactionNames.h"
#include "game/factions/spawning/FactionSpawner.h"
#include "game/universe/persons/Person.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/sectors/WorldHelper.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/worldgen/WorldStationSeeder.h"
#include "platform/core/Enum.h"
#include "platform/core/Log.h"

namespace gatewake {

void FactionSpawner::AssignFactionName(Faction& faction) {
    // The settings hold the single-ship preference that the next check depends on.
    faction.CreateAISettingsIfNull();
    if (FactionExtensions::PrefersSingleShip(faction) && TryAssignFactionNameFromPilotName(faction))
        return;
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    // Also reached by a single-ship faction with no pilot to be named after, so it still gets a
    // generated name.
    if (engine && engine->factionNames && engine->factionNames->TryGenerateAndAssignName(faction))
        return;
    Log::Error("Failed to assign name to: {0}. FactionType {1} ", faction.GetObjectName(),
               EnumName(faction.factionType));
}

bool FactionSpawner::TryAssignFactionNameFromPilotName(Faction& faction) {
    if (!FactionExtensions::PrefersSingleShip(faction))
        return false;
    const Ref<Person> person = FindSingleFactionPilot(faction);
    if (!person)
        return false;
    AssignFactionNameFromPilotName(faction, person->Name);
    return true;
}

Ref<Person> FactionSpawner::FindSingleFactionPilot(const Faction& faction) {
    const std::vector<Ref<Person>>& people = faction.GetPeople();
    return people.empty() ? nullptr : people.front();
}

// Only the first space splits the name: "Ann Mary Lee" becomes "A.Mary Lee". "A Lee" has its space
// at index 1, so the short name equals the full one.
void FactionSpawner::AssignFactionNameFromPilotName(Faction& faction, const std::string& pilotName) {
    faction.Name = pilotName;
    const std::size_t space = pilotName.find(' ');
    // "Ann Lee" is "A.Lee"; a name without a real first part stays whole.
    if (space != std::string::npos && space > 1)
        faction.ShortName = pilotName.substr(0, 1) + "." + pilotName.substr(space + 1);
    else
        faction.ShortName = pilotName;
}

void FactionSpawner::AssignFactionNameFromGroupName(Faction& faction, const AIGroup& group) {
    const Ref<AIUnitController> leader = group.GetLeader();
    const Ref<Person> person = leader ? leader->GetPerson() : nullptr;
    // A group without a leader, or a leader without a person, leaves the faction's names
    // unchanged.
    if (person)
        AssignFactionNameFromPilotName(faction, person->Name);
}

Ref<Unit> FactionSpawner::SpawnUnitForFaction(UnitClass& stationToBuild, Faction& faction) {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    if (!engine || !stationToBuild.UnitPrefab)
        return nullptr;
    // Sector and position are both settled before the spawn, so a failed search leaves no stray
    // station in the world.
    const Ref<Sector> sector = WorldStationSeeder::GetSectorForNewStation(*engine, faction, stationToBuild);
    if (!sector)
        return nullptr;
    const std::optional<Vec3> position = WorldStationSeeder::GetNewStationPosition(stationToBuild, *sector, faction);
    if (!position)
        return nullptr;
    const Ref<Unit> unit = WorldHelper::SpawnUnitAndInstallComponents(*stationToBuild.UnitPrefab, true, false);
    if (!unit)
        return nullptr;
    // The planner's position was found for this sector, so the parent, position and sector
    // assignments belong together.
    unit->GetGameObject().SetParent(&sector->GetGameObject());
    unit->GetTransform().SetPosition(*position);
    unit->SetSector(sector.Get());
    unit->SetFaction(&faction);
    return unit;
}

} // namespace gatewake
