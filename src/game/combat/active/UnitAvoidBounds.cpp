/*
 * Keeps a list of the units inside a trigger volume and asks their controllers to keep clear. A
 * unit is listed and its controller asked on entry; Update then repeats the request at intervals
 * to those near enough, and drops entries that are destroyed or whose controller no longer
 * qualifies. Everything hangs on the unit of the parent ActiveUnit: while there is none, entries
 * and exits are ignored and no requests go out.
 */
#include "game/combat/active/UnitAvoidBounds.h"

#include "game/combat/active/ActiveUnit.h"
#include "game/universe/units/ColliderUnit.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitController.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Fields.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(UnitAvoidBounds);

void UnitAvoidBounds::Describe(Fields& fields) {
    fields("InnerRadius", InnerRadius);
    fields("OuterRadius", OuterRadius);
}

void UnitAvoidBounds::Awake() {
    FindActiveUnit();
}

void UnitAvoidBounds::FindActiveUnit() {
    activeUnit = GetComponentInParent<ActiveUnit>();
}

Ref<Unit> UnitAvoidBounds::GetCollidingUnit(Collider& other) const {
    if (!ownUnit())
        return nullptr;
    return UnitOfCollider(other);
}

void UnitAvoidBounds::OnTriggerEnter(Collider& other) {
    if (!ownUnit())
        return;
    const Ref<Unit> unit = GetCollidingUnit(other);
    // A unit already listed, for instance through another of its colliders, gets neither a second
    // entry nor another request here.
    if (!unit || std::find(unitsInOurBounds.begin(), unitsInOurBounds.end(), unit) != unitsInOurBounds.end())
        return;
    unitsInOurBounds.push_back(unit);
    if (const Ref<UnitController> controller = unit->GetController())
        RequestControllerLeaveOurArea(*controller);
}

void UnitAvoidBounds::OnTriggerExit(Collider& other) {
    if (const Ref<Unit> unit = GetCollidingUnit(other))
        std::erase(unitsInOurBounds, unit);
}

void UnitAvoidBounds::Update() {
    if (!ownUnit())
        return;
    const double now = Time::Now();
    if (now <= nextRequest)
        return;
    // Counted from now rather than from the time that was due, so a long frame is followed by one
    // round and not by several catching up.
    nextRequest = now + RequestInterval;
    // The index moves on only when an entry stays. Erasing shifts the next unit into the same
    // slot, and advancing as well would skip it.
    for (std::size_t i = 0; i < unitsInOurBounds.size();) {
        const Ref<Unit> unit = unitsInOurBounds[i];
        // A unit destroyed inside the volume reports no exit, so it goes here or it would be read for ever.
        if (!unit || unit->IsDestroyed()) {
            unitsInOurBounds.erase(unitsInOurBounds.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const Ref<UnitController> controller = unit->GetController();
        // A unit without a controller stays listed, so it is asked in a later round if it has one
        // by then.
        if (!controller) {
            ++i;
            continue;
        }
        if (!IsControllerStillValid(controller.Get())) {
            unitsInOurBounds.erase(unitsInOurBounds.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const Ref<Unit> piloted = controller->GetPilottedUnit();
        // The piloted unit was found to exist by IsControllerStillValid just above. One beyond
        // OuterRadius is not asked but stays listed, so it is asked again should it come nearer.
        if (Distance(GetTransform().GetPosition(), piloted->GetTransform().GetPosition()) < OuterRadius)
            RequestControllerLeaveOurArea(*controller);
        ++i;
    }
}

bool UnitAvoidBounds::IsControllerStillValid(const UnitController* controller) const {
    if (!controller)
        return false;
    const Ref<Unit> piloted = controller->GetPilottedUnit();
    const Ref<Unit> unit = ownUnit();
    return piloted && !piloted->IsDestroyed() && unit && piloted->GetSector() == unit->GetSector() &&
           !piloted->IsDocked();
}

void UnitAvoidBounds::RequestControllerLeaveOurArea(UnitController& controller) {
    if (const Ref<Unit> unit = ownUnit())
        controller.RequestAvoidUnit(*unit, InnerRadius, OuterRadius);
}

Ref<Unit> UnitAvoidBounds::ownUnit() const {
    return activeUnit ? activeUnit->GetUnit() : nullptr;
}

} // namespace gatewake
