#pragma once

#include "game/universe/unitclasses/StationPurpose.h"
#include "game/universe/unitclasses/UnitType.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

#include <optional>
#include <vector>

namespace gatewake {

class CargoClass;
class GameSettings;
class Sector;
class Unit;
class UnitClass;

/// Turns a deployable cargo class into a unit when it is taken out of a cargo bay in space. The unit's template is
/// the `RelatedPrefab` of the cargo class beside it.
class DeployableUnitCargoClass : public Component {
public:
    /// World units that a deployed unit keeps clear of other objects where it is placed.
    static constexpr float DeploySpacingFromObjects = 10;

    /// None when the object has no cargo class or its template holds no unit.
    Ref<Unit> GetUnitPrefab() const;
    /// The unit on the cargo class's related template, which a deployable becomes; none when it holds no unit.
    static Ref<Unit> GetUnitPrefab(const CargoClass& cargoClass);
    /// When refused, `blockingUnit` is the station or gate in the way; the cargo screen asks before it offers.
    bool CanDeploy(Sector& deploymentSector, const Vec3& deploymentPosition, Ref<Unit>& blockingUnit) const;
    /// `deployingUnit`, when given, lends its faction and gives up one unit of this cargo.
    void DeployUnit(Sector& scene, const Vec3& position, Unit* deployingUnit);
    /// The distance to the unit's surface (position less display radius) is below `requiredDistance`.
    static bool IsUnitBlockingDeployment(const Sector& deploymentSector, const Vec3& deploymentPosition,
                                         const Unit& unit, float requiredDistance);

    /// The clearance, in world units from an obstacle's surface, that a station template of display radius
    /// `templateRadius` and purpose `templatePurpose` needs from a station or jump gate; none when the obstacle can
    /// never be in its way (a defence station ignores other stations, and only stations and gates are obstacles).
    static std::optional<float> GetRequiredDistance(StationPurpose templatePurpose, float templateRadius,
                                                    UnitType obstacleType, StationPurpose obstaclePurpose,
                                                    const GameSettings& settings);
    /// `IsUnitBlockingDeployment` on an obstacle's position and display radius.
    static bool IsBlockingDeployment(const Vec3& obstaclePosition, float obstacleRadius, const Vec3& deploymentPosition,
                                     float requiredDistance);

private:
    /// The first of the sector's units of one type that is in the way of the template, in the sector's order.
    static Ref<Unit> findBlockingUnit(const Sector& deploymentSector, const Vec3& deploymentPosition,
                                      const UnitClass& templateClass, UnitType obstacleType,
                                      const std::vector<Ref<Unit>>* obstacles, const GameSettings& settings);
};

} // namespace gatewake
