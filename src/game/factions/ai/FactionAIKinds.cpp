/*
 * Supplies the unit purposes of the patroller and station builder AIs, and brings the station
 * builder's ship into a sector. Spawning picks a random point around the sector, creates a group
 * there, then the unit, and last a pilot who joins that group. Each step relies on the one before
 * it, so a failure stops the sequence early.
 */
#include "game/ai/groups/AIGroup.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/factions/ai/FactionAIMiner.h"
#include "game/factions/ai/FactionAINavy.h"
#include "game/factions/ai/FactionAIPatroller.h"
#include "game/factions/ai/FactionAIStationBuilder.h"
#include "game/factions/setup/FactionSettings.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/navigation/PhysicsNonOverlappingPositionFinder.h"
#include "game/universe/persons/Person.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/sectors/WorldHelper.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Random.h"
#include "platform/scene/Lifetime.h"

#include <cmath>
#include <numbers>

namespace gatewake {

GATEWAKE_COMPONENT(FactionAIMiner);
GATEWAKE_COMPONENT(FactionAINavy);
GATEWAKE_COMPONENT(FactionAIPatroller);
GATEWAKE_COMPONENT(FactionAIStationBuilder);

std::optional<UnitPurpose> FactionAIPatroller::GetSpecificUnitPurpose() const {
    return UnitPurpose::Warship | UnitPurpose::Stealth;
}

std::optional<UnitPurpose> FactionAIStationBuilder::GetSpecificUnitPurpose() const {
    // This is an optional that holds None, not an empty one, so a caller testing for a value finds
    // one.
    return UnitPurpose::None;
}

Vec3 FactionAIStationBuilder::GetStationBuilderDeploymentPosition(Sector& sector) const {
    const float angle = Random::Shared().Range(0.0f, 2 * std::numbers::pi_v<float>);
    // The point lies on a flat ring around the sector's position, at the sector's own height:
    // angle 0 offsets it along +x, a quarter turn along +z. A multiplier of 2 and a gate distance
    // of 1000 would give a radius of 2000.
    const Vec3 point =
        sector.GetTransform().GetPosition() +
        Vec3{std::cos(angle), 0, std::sin(angle)} * (DeploymentGateDistances * sector.GetActualGateDistance());
    const LayerMask mask =
        GameController::GetInstance() ? GameController::GetInstance()->NonOVerlappingUnitsMask : LayerMask{};
    return PhysicsNonOverlappingPositionFinder::Find(point, DeploymentClearance, mask, 4);
}

// The template passed in is ignored; the ship comes from the station builder prefab in the faction
// settings. Returns null when the prefab, engine, group or unit is unavailable.
Ref<Unit> FactionAIStationBuilder::SpawnStationBuilder(Unit* unitTemplate, Sector& sector) {
    (void)unitTemplate;
    const Ref<GameObject> builderTemplate = Faction::GetFactionSettings().StationBuilderUnitPrefab;
    const Ref<Unit> unitPrefab = builderTemplate ? builderTemplate->GetComponent<Unit>() : nullptr;
    const Ref<EngineWQD> running = GetEngine();
    if (!unitPrefab || !running)
        return nullptr;
    // Computed once and used for both group and unit, since a second call would draw a different
    // random angle.
    const Vec3 position = GetStationBuilderDeploymentPosition(sector);
    const Ref<AIGroup> group = SpawnGroup(sector, position, nullptr);
    if (!group)
        return nullptr;
    const Ref<Unit> unit = WorldHelper::SpawnUnitAndInstallComponents(*unitPrefab, true, false);
    if (!unit) {
        // An empty group would stand there for good: only losing its last pilot ends it.
        Destroy(Ref<GameObject>(group->GetGameObject()));
        return nullptr;
    }
    // Sector, position and faction are set before the pilot is spawned, so the pilot's Init runs
    // with a unit that is already placed and owned.
    unit->SetSector(&sector);
    unit->GetTransform().SetPosition(position);
    unit->SetFaction(GetFaction().Get());
    const Ref<Person> pilotTemplate =
        running->GenericPilotPrefab ? running->GenericPilotPrefab->GetComponent<Person>() : nullptr;
    if (const Ref<AIUnitController> pilot =
            WorldHelper::SpawnController(pilotTemplate.Get(), unit->GetComponents().Get())) {
        pilot->Init();
        pilot->SetAIGroup(group.Get());
    }
    return unit;
}

} // namespace gatewake
