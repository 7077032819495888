#include "game/ai/objectives/AIActiveDockObjective.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/objectives/definitions/movement/DockObjective.h"
#include "game/universe/units/Unit.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(AIActiveDockObjective);

Ref<DockObjective> AIActiveDockObjective::GetDockObjective() const {
    return GetObjectiveData().As<DockObjective>();
}

bool AIActiveDockObjective::IsValid() const {
    const Ref<Unit>& dock = GetDockObjective()->TargetDock;
    return dock && dock->IsValidAndNotDestroyed() && !dock->IsUnderConstruction();
}

void AIActiveDockObjective::resetTargetPosition() {
    if (GetDockObjective()->TargetDock)
        GetGroup()->SetTargetToDock(this, *GetDockObjective()->TargetDock);
}

void AIActiveDockObjective::update(float /*elapsedTime*/) {
    // The group sets no target at a dock where all its ships already sit, so no arrival would ever come.
    if (GetGroup()->AllUnitsAtDock(*GetDockObjective()->TargetDock))
        OnComplete();
}

void AIActiveDockObjective::onGroupReachedTarget() {
    OnComplete();
}

} // namespace gatewake
