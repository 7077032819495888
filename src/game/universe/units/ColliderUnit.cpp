#include "game/universe/units/ColliderUnit.h"

#include "game/universe/units/Unit.h"
#include "platform/core/StaticReset.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/KeptFinds.h"

#include <cstdint>

namespace gatewake {

namespace {

/// Where a collider's search for its unit ended: the unit's object, or the root above the collider when none was
/// found. A change of components, children or parents anywhere between the collider and that object raises that
/// object's structure version, so the answer holds while the version stands.
struct FoundUnit {
    Ref<GameObject> searchEnd;
    std::uint32_t structureVersion = 0;
    Ref<Unit> unit;
};

RecordsByObject<FoundUnit> foundUnits;
KeptFinds<Ref<Unit>> unitsOn;

const StaticReset reset{[] {
    foundUnits.Clear();
    unitsOn.Clear();
}};

} // namespace

Ref<Unit> UnitOfCollider(const Collider& collider) {
    FoundUnit& found = foundUnits.Of(collider);
    if (const GameObject* searchEnd = found.searchEnd.Get())
        if (searchEnd->GetStructureVersion() == found.structureVersion)
            return found.unit;
    const Ref<Unit> unit = collider.GetComponentInParent<Unit>();
    GameObject& searchEnd = unit ? unit->GetGameObject() : *collider.GetGameObject().GetRoot();
    found = {&searchEnd, searchEnd.GetStructureVersion(), unit};
    return unit;
}

Ref<Unit> UnitOn(const GameObject& object) {
    return unitsOn.Of(object, [&] { return object.GetComponent<Unit>(); });
}

} // namespace gatewake
