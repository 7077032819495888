/*
 * Sends the group to dock at its home base and checks each tick whether all its units are there.
 * Arrival alone does not complete it.
 */
#include "game/ai/objectives/AIActiveRTBObjective.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/objectives/definitions/movement/ReturnToBaseObjective.h"
#include "game/universe/units/Unit.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(AIActiveRTBObjective);

Ref<ReturnToBaseObjective> AIActiveRTBObjective::GetRTBObjective() const {
    return GetObjectiveData().As<ReturnToBaseObjective>();
}

bool AIActiveRTBObjective::IsValid() const {
    // Losing the base during the flight ends the objective on the next tick, because the base
    // class checks this before each update.
    const Ref<Unit>& home = GetGroup()->HomeBaseUnit;
    return home && home->IsValidAndNotDestroyed() && !home->IsUnderConstruction();
}

void AIActiveRTBObjective::resetTargetPosition() {
    AIGroup& group = *GetGroup();
    if (group.HomeBaseUnit)
        group.SetTargetToDock(this, *group.HomeBaseUnit);
}

void AIActiveRTBObjective::update(float /*elapsedTime*/) {
    AIGroup& group = *GetGroup();
    if (!group.HomeBaseUnit) {
        OnInvalid();
        return;
    }
    if (group.AllUnitsAtDock(*group.HomeBaseUnit))
        OnComplete();
}

} // namespace gatewake
