/*
 * Decides whether the unit a deployable cargo class becomes may stand at a position, and puts it
 * there. CanDeploy turns each station, then each jump gate, into a required clearance and compares
 * that with the distance to the obstacle's surface. DeployUnit spawns the unit without repeating
 * this test, so a caller that needs the clearances kept asks CanDeploy first. Both find the
 * template through the cargo class on the same object.
 */
#include "game/economy/cargo/DeployableUnitCargoClass.h"

#include "game/economy/cargo/CargoClass.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/sectors/WorldHelper.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentKind.h"

namespace gatewake {

GATEWAKE_COMPONENT(DeployableUnitCargoClass);

Ref<Unit> DeployableUnitCargoClass::GetUnitPrefab() const {
    const Ref<CargoClass> cargoClass = GetComponent<CargoClass>();
    return cargoClass ? GetUnitPrefab(*cargoClass) : nullptr;
}

Ref<Unit> DeployableUnitCargoClass::GetUnitPrefab(const CargoClass& cargoClass) {
    const GameObject* related = cargoClass.RelatedPrefab.Get();
    return related ? related->GetComponent<Unit>() : nullptr;
}

bool DeployableUnitCargoClass::CanDeploy(Sector& deploymentSector, const Vec3& deploymentPosition,
                                         Ref<Unit>& blockingUnit) const {
    blockingUnit = nullptr;
    const Unit* unitPrefab = GetUnitPrefab().Get();
    const UnitClass* templateClass = unitPrefab ? unitPrefab->GetUnitClass().Get() : nullptr;
    // Clearances apply to station templates alone. A template that is missing, has no unit class
    // or is another type of unit passes here, so true does not prove that there is something to
    // deploy.
    if (!templateClass || templateClass->unitType != UnitType::Station)
        return true;
    const GameSettings& settings = EngineWQD::GetInstance()->GetGameSettings();
    // Stations are tested before gates.
    for (const UnitType obstacleType : {UnitType::Station, UnitType::JumpGate}) {
        // The blocker goes straight into the caller's reference. It is empty again after a scan
        // that finds nothing, so a true result leaves no blocking unit behind.
        blockingUnit = findBlockingUnit(deploymentSector, deploymentPosition, *templateClass, obstacleType,
                                        deploymentSector.GetUnitsByType(obstacleType), settings);
        if (blockingUnit)
            return false;
    }
    return true;
}

void DeployableUnitCargoClass::DeployUnit(Sector& scene, const Vec3& position, Unit* deployingUnit) {
    // Without a unit in the template there is nothing to deploy, and the cargo stays in the bay.
    const Unit* unitPrefab = GetUnitPrefab().Get();
    if (!unitPrefab) {
        Log::Error("Cannot deploy {0}: its template holds no unit", GetObjectName());
        return;
    }
    const UnitClass* templateClass = unitPrefab->GetUnitClass().Get();
    const bool isStation = templateClass && templateClass->unitType == UnitType::Station;
    // The spawn may settle on a place near the requested position, using the spacing as its
    // margin. The last argument is true for stations and false for all other units.
    const Ref<Unit> unit = WorldHelper::SpawnUnitAndInstallComponentsAtSafePosition(
        *unitPrefab, scene, position, DeploySpacingFromObjects, true, isStation);
    // The cargo is paid for after the spawn, so a failed spawn costs nothing. Without a deploying
    // unit the new unit stays in the world, but gets no faction here and no bay is charged.
    if (!deployingUnit || !unit)
        return;
    unit->SetFaction(deployingUnit->GetFaction().Get());
    // The cargo class cannot be missing here, because the template found above was reached through
    // it. The amount of -1 takes one unit out of the bay.
    if (const Ref<CargoBayComponent> bay = deployingUnit->GetCargoBayComponent())
        bay->AddToCargo(*GetComponent<CargoClass>(), -1);
}

bool DeployableUnitCargoClass::IsUnitBlockingDeployment(const Sector&, const Vec3& deploymentPosition, const Unit& unit,
                                                        float requiredDistance) {
    return IsBlockingDeployment(unit.GetTransform().GetPosition(), UnitExtensions::GetDisplayRadius(&unit),
                                deploymentPosition, requiredDistance);
}

// The obstacle's own radius is left out, as the distance is later measured from its surface. With
// a template radius of 40 and a dockable-station setting of 100, a trading station needs 140 from
// a dockable station and 40 from a defence station, while a defence station template gets no limit
// from either.
std::optional<float> DeployableUnitCargoClass::GetRequiredDistance(StationPurpose templatePurpose, float templateRadius,
                                                                   UnitType obstacleType,
                                                                   StationPurpose obstaclePurpose,
                                                                   const GameSettings& settings) {
    // Gates keep every station away, defence stations included.
    if (obstacleType == UnitType::JumpGate)
        return templateRadius + settings.CargoDeployMinDistanceFromWormhole;
    if (obstacleType != UnitType::Station || templatePurpose == StationPurpose::Defence)
        return std::nullopt;
    // A defence station offers no docking, so it needs no room for traffic.
    if (obstaclePurpose == StationPurpose::Defence)
        return templateRadius;
    return templateRadius + settings.CargoDeployMinDistanceFromDockableStations;
}

bool DeployableUnitCargoClass::IsBlockingDeployment(const Vec3& obstaclePosition, float obstacleRadius,
                                                    const Vec3& deploymentPosition, float requiredDistance) {
    // The comparison is strict, so an obstacle exactly at the required distance does not block. An
    // obstacle of radius 50 whose centre is 120 away has its surface at 70: it blocks a
    // requirement of 80 but not one of 70. Inside the obstacle the difference is negative, which
    // blocks any requirement of zero or more.
    return Distance(obstaclePosition, deploymentPosition) - obstacleRadius < requiredDistance;
}

Ref<Unit> DeployableUnitCargoClass::findBlockingUnit(const Sector& deploymentSector, const Vec3& deploymentPosition,
                                                     const UnitClass& templateClass, UnitType obstacleType,
                                                     const std::vector<Ref<Unit>>* obstacles,
                                                     const GameSettings& settings) {
    if (!obstacles)
        return nullptr;
    const float templateRadius = UnitExtensions::GetDisplayRadius(&templateClass);
    for (const Ref<Unit>& obstacle : *obstacles) {
        const Unit* unit = obstacle.Get();
        const UnitClass* unitClass = unit ? unit->GetUnitClass().Get() : nullptr;
        // An obstacle without a unit class counts as a station with no special purpose, so it gets
        // the larger, dockable clearance.
        const StationPurpose obstaclePurpose = unitClass ? unitClass->stationPurpose : StationPurpose::None;
        const std::optional<float> required =
            GetRequiredDistance(templateClass.stationPurpose, templateRadius, obstacleType, obstaclePurpose, settings);
        // Whether there is a requirement depends on the template's purpose and the obstacle type,
        // which stay the same throughout the loop. None for one obstacle therefore means none for
        // the rest, and the scan can end.
        if (!required)
            return nullptr;
        if (unit && IsUnitBlockingDeployment(deploymentSector, deploymentPosition, *unit, *required))
            return obstacle;
    }
    return nullptr;
}

} // namespace gatewake
