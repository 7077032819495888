/*
 * Steers a group towards the group named in its definition, and on arrival moves its pilots over.
 * The order is valid only while that other group exists.
 */
#include "game/ai/objectives/AIActiveJoinGroupObjective.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/objectives/definitions/movement/JoinGroupObjective.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(AIActiveJoinGroupObjective);

Ref<JoinGroupObjective> AIActiveJoinGroupObjective::GetJoinGroupObjective() const {
    return GetObjectiveData().As<JoinGroupObjective>();
}

bool AIActiveJoinGroupObjective::IsValid() const {
    return static_cast<bool>(GetJoinGroupObjective()->TargetGroup);
}

void AIActiveJoinGroupObjective::resetTargetPosition() {
    if (!GetJoinGroupObjective()->TargetGroup)
        return;
    AIGroup& group = *GetGroup();
    group.SetTargetToGroup(this, *GetJoinGroupObjective()->TargetGroup);
    // Written after the target is set, so the definition's distance has the last word. Zero or
    // less means the definition gives none, and the group's target keeps its own threshold.
    if (GetJoinGroupObjective()->ArrivalThreshold > 0)
        group.GetTarget().ArrivalThreshold = GetJoinGroupObjective()->ArrivalThreshold;
}

void AIActiveJoinGroupObjective::onGroupReachedTarget() {
    if (GetJoinGroupObjective()->TargetGroup)
        GetGroup()->SetPilotsGroup(GetJoinGroupObjective()->TargetGroup.Get());
}

} // namespace gatewake
