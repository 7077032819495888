#include "game/universe/units/ColliderUnit.h"

#include "game/universe/units/Unit.h"
#include "platform/core/StaticReset.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/KeptFinds.h"
#include "platform/scene/KeptSearch.h"

namespace gatewake {

namespace {

/// Each collider's unit, kept with the objects from the collider's up to the unit's (or the root, when none was
/// found): what comes and goes below a ship beside that path, such as its shots and effects, keeps the answer.
KeptSearches<Ref<Unit>> foundUnits;
KeptFinds<Ref<Unit>> unitsOn;

const StaticReset reset{[] {
    foundUnits.Clear();
    unitsOn.Clear();
}};

} // namespace

Ref<Unit> UnitOfCollider(const Collider& collider) {
    return foundUnits.Of(collider).Of(
        [&](auto& meet) { return ComponentInParent<Unit>(collider.GetGameObject(), meet); });
}

Ref<Unit> UnitOn(const GameObject& object) {
    return unitsOn.Of(object, [&] { return object.GetComponent<Unit>(); });
}

} // namespace gatewake
