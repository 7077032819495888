#pragma once

#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

namespace gatewake {

class Sector;
class Unit;

/// Turns a deployable cargo class into a unit when it is taken out of a cargo bay in space. The unit's template is
/// the `RelatedPrefab` of the cargo class beside it.
class DeployableUnitCargoClass : public Component {
public:
    /// None when the object has no cargo class or its template holds no unit.
    Ref<Unit> GetUnitPrefab() const;
    /// When refused, `blockingUnit` is the station or gate in the way; the cargo screen asks before it offers.
    bool CanDeploy(Sector& deploymentSector, const Vec3& deploymentPosition, Ref<Unit>& blockingUnit) const;
    /// `deployingUnit`, when given, lends its faction and gives up one unit of this cargo.
    void DeployUnit(Sector& scene, const Vec3& position, Unit* deployingUnit);
    /// The distance to the unit's surface (position less display radius) is below `requiredDistance`.
    static bool IsUnitBlockingDeployment(const Sector& deploymentSector, const Vec3& deploymentPosition,
                                         const Unit& unit, float requiredDistance);
};

} // namespace gatewake
