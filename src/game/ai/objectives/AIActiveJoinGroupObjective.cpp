#include "game/ai/objectives/AIActiveJoinGroupObjective.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/objectives/JoinGroupObjective.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(AIActiveJoinGroupObjective);

bool AIActiveJoinGroupObjective::IsValid() const {
    return static_cast<bool>(joinGroupObjective->TargetGroup);
}

void AIActiveJoinGroupObjective::resetTargetPosition() {
    if (!joinGroupObjective->TargetGroup)
        return;
    AIGroup& group = *GetGroup();
    group.SetTargetToGroup(this, *joinGroupObjective->TargetGroup);
    if (joinGroupObjective->ArrivalThreshold > 0)
        group.GetTarget().ArrivalThreshold = joinGroupObjective->ArrivalThreshold;
}

void AIActiveJoinGroupObjective::onGroupReachedTarget() {
    if (joinGroupObjective->TargetGroup)
        GetGroup()->SetPilotsGroup(joinGroupObjective->TargetGroup.Get());
}

} // namespace gatewake
