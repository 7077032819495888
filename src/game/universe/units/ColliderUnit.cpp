#include "game/universe/units/ColliderUnit.h"

#include "game/universe/units/Unit.h"
#include "platform/core/StaticReset.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/KeptFinds.h"

#include <utility>

namespace gatewake {

namespace {

/// Each collider's unit, kept with the object where the search for it ended: the unit's object, or the root above
/// the collider when none was found.
RecordsByObject<KeptSearchUp<Ref<Unit>>> foundUnits;
KeptFinds<Ref<Unit>> unitsOn;

const StaticReset reset{[] {
    foundUnits.Clear();
    unitsOn.Clear();
}};

} // namespace

Ref<Unit> UnitOfCollider(const Collider& collider) {
    return foundUnits.Of(collider).Of([&] {
        const Ref<Unit> unit = collider.GetComponentInParent<Unit>();
        return std::pair{unit, unit ? &unit->GetGameObject() : collider.GetGameObject().GetRoot().Get()};
    });
}

Ref<Unit> UnitOn(const GameObject& object) {
    return unitsOn.Of(object, [&] { return object.GetComponent<Unit>(); });
}

} // namespace gatewake
