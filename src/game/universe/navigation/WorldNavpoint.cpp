/*
 * Resolves a navigation point to a sector and position: a target object takes precedence over the
 * stored fields, so the answers follow it as it moves.
 */
#include "game/universe/navigation/WorldNavpoint.h"

#include "game/universe/sectors/SceneObject.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"

namespace gatewake {

// `sector` and `Position` stay at their defaults, so read such a point through the getters.
WorldNavpoint WorldNavpoint::FromUnit(Unit& unit) {
    WorldNavpoint navpoint;
    navpoint.TargetSceneObject = unit;
    return navpoint;
}

Ref<Sector> WorldNavpoint::GetTargetScene() const {
    return TargetSceneObject ? TargetSceneObject->GetSector() : sector;
}

Vec3 WorldNavpoint::GetTargetPosition() const {
    return TargetSceneObject ? TargetSceneObject->GetTransform().GetPosition() : Position;
}

Ref<Unit> WorldNavpoint::GetTargetRootSceneObject() const {
    // The cast gives none for a target that is not a unit.
    const Ref<Unit> unit = TargetSceneObject.As<Unit>();
    return unit ? unit->GetRootUnit() : Ref<Unit>();
}

bool WorldNavpoint::IsStaticTarget() const {
    return !TargetSceneObject || TargetSceneObject->IsStatic();
}

} // namespace gatewake
