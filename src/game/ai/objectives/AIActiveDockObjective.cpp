#include "game/ai/objectives/AIActiveDockObjective.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/objectives/DockObjective.h"
#include "game/universe/units/Unit.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(AIActiveDockObjective);

bool AIActiveDockObjective::IsValid() const {
    const Ref<Unit>& dock = dockObjective->TargetDock;
    return dock && dock->IsValidAndNotDestroyed() && !dock->IsUnderConstruction();
}

void AIActiveDockObjective::resetTargetPosition() {
    if (dockObjective->TargetDock)
        GetGroup()->SetTargetToDock(this, *dockObjective->TargetDock);
}

void AIActiveDockObjective::update(float /*elapsedTime*/) {
    // The group sets no target at a dock where all its ships already sit, so no arrival would ever come.
    if (GetGroup()->AllUnitsAtDock(*dockObjective->TargetDock))
        OnComplete();
}

void AIActiveDockObjective::onGroupReachedTarget() {
    OnComplete();
}

} // namespace gatewake
