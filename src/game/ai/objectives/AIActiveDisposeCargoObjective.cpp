/*
 * Empties the hold of each ship the group's pilots fly, all within onInit, so the objective needs
 * no target and no later update.
 */
#include "game/ai/objectives/AIActiveDisposeCargoObjective.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/objectives/definitions/movement/DisposeCargoObjective.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/units/Unit.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(AIActiveDisposeCargoObjective);

Ref<DisposeCargoObjective> AIActiveDisposeCargoObjective::GetDisposeCargoObjective() const {
    return GetObjectiveData().As<DisposeCargoObjective>();
}

void AIActiveDisposeCargoObjective::onInit() {
    const Ref<AIGroup> group = GetGroup();
    if (group) {
        for (const Ref<AIUnitController>& pilot : group->GetControllers()) {
            // A pilot without a ship, or a ship without a hold, has nothing to dump.
            const Ref<Unit> unit = pilot ? pilot->GetPilottedUnit() : nullptr;
            const Ref<CargoBayComponent> cargoBay = unit ? unit->GetCargoBayComponent() : nullptr;
            if (cargoBay)
                cargoBay->RemoveAllCargo();
        }
    }
    // Stands outside the group check, so the order ends even with no group, no pilots or no holds.
    // Inside it, a missing group would leave the objective running with nothing to do.
    OnComplete();
}

} // namespace gatewake
