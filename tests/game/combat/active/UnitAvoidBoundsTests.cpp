#include "support/TestSupport.h"

#include "game/combat/active/ActiveUnit.h"
#include "game/combat/active/UnitAvoidBounds.h"
#include "game/combat/damage/DestructableUnit.h"
#include "game/universe/units/Unit.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsListener.h"
#include "platform/scene/Lifetime.h"

namespace gatewake {

namespace {

/// A unit that can fly into the bounds: its collider is what the trigger meets.
struct Visitor {
    Ref<GameObject> object = GameObject::Create("Visitor");
    Ref<Unit> unit = object->AddComponent<Unit>();
    Ref<DestructableUnit> hull = object->AddComponent<DestructableUnit>();
    Ref<SphereCollider> collider = object->AddComponent<SphereCollider>();

    Visitor() { unit->Init(); }
};

} // namespace

TEST(UnitAvoidBoundsList, AUnitWithoutAPilotStaysListedButOneDestroyedOrGoneInsideIsDropped) {
    const Ref<GameObject> station = GameObject::Create("Station");
    const Ref<Unit> stationUnit = station->AddComponent<Unit>();
    const Ref<GameObject> formObject = GameObject::Create("Form", station);
    formObject->AddComponent<ActiveUnit>()->SetUnit(stationUnit.Get());
    const Ref<UnitAvoidBounds> bounds = formObject->AddComponent<UnitAvoidBounds>();
    PhysicsListener& trigger = *bounds;

    Visitor drifting;
    Visitor killed;
    Visitor removed;
    for (Visitor* visitor : {&drifting, &killed, &removed})
        trigger.OnTriggerEnter(*visitor->collider);
    trigger.OnTriggerEnter(*drifting.collider);
    ASSERT_EQ(bounds->GetUnitsInOurBounds().size(), 3u) << "a unit is listed once";

    // Neither leaves the volume by a trigger exit: one dies inside it, the other's object goes.
    killed.hull->Kill();
    Destroy(removed.object);
    RunSeconds(0.6);
    ASSERT_EQ(bounds->GetUnitsInOurBounds().size(), 1u);
    EXPECT_EQ(bounds->GetUnitsInOurBounds().front(), drifting.unit);
}

} // namespace gatewake
