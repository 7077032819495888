#pragma once

#include "game/universe/navigation/WorldNavpointTargetType.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"

#include <utility>

namespace gatewake {

class SceneObject;
class Sector;
class Unit;

/// One point of a path through the sectors: a position in a sector, or an object to reach or fly through.
struct WorldNavpoint {
    Ref<Sector> sector;
    /// World space.
    Vec3 Position;
    /// A gate unit to fly through or a unit to reach; none for a bare position.
    Ref<SceneObject> TargetSceneObject;
    WorldNavpointTargetType TargetType = WorldNavpointTargetType::None;
    /// World units within which the point counts as reached.
    float ArrivalThreshold = 0;

    WorldNavpoint() = default;
    WorldNavpoint(Ref<Sector> sector, const Vec3& position) : sector(std::move(sector)), Position(position) {}

    /// A point whose only field is the unit.
    static WorldNavpoint FromUnit(Unit& unit);

    Ref<Sector> GetTargetScene() const;
    /// The target object's current world position when there is one.
    Vec3 GetTargetPosition() const;
    /// The outermost carrier of a unit target; none when the target is not a unit.
    Ref<Unit> GetTargetRootSceneObject() const;
    /// True without a target object.
    bool IsStaticTarget() const;
};

} // namespace gatewake
