#include "game/ai/objectives/AIActivePatrolObjective.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/objectives/PatrolObjectiveBase.h"
#include "game/ai/patrols/IPatrolPathNode.h"
#include "game/universe/sectors/Sector.h"
#include "platform/core/Log.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(AIActivePatrolObjective);

void AIActivePatrolObjective::onInit() {
    const Ref<AIGroup> group = GetGroup();
    if (!group || !group->GetSector())
        return;
    NodeIndex = patrolObjective->FindNearestNodeIndex(*group->GetSector(), group->GetTransform().GetPosition());
    if (NodeIndex >= 0 && !patrolObjective->IsPathALoop())
        PathDirection = NodeIndex < patrolObjective->GetNodeCount() / 2 ? 1 : -1;
}

bool AIActivePatrolObjective::IsValid() const {
    return patrolObjective->GetNodeCount() > 0 && patrolObjective->IsValidIndex(NodeIndex);
}

void AIActivePatrolObjective::resetTargetPosition() {
    if (!patrolObjective->IsValidIndex(NodeIndex))
        return;
    const IPatrolPathNode* node = patrolObjective->GetNodeAtIndex(NodeIndex);
    const Ref<Sector> sector = node ? node->GetSector() : nullptr;
    if (sector)
        GetGroup()->SetTargetToScenePos(this, *sector, node->GetPosition());
}

void AIActivePatrolObjective::onGroupReachedTarget() {
    const int count = patrolObjective->GetNodeCount();
    NodeIndex += PathDirection;
    if (NodeIndex < 0 || NodeIndex >= count) {
        if (!patrolObjective->IsLooping) {
            OnComplete();
            return;
        }
        const bool ring = patrolObjective->IsPathALoop();
        if (NodeIndex < 0) {
            NodeIndex = ring ? count - 1 : 0;
            if (!ring)
                PathDirection = -PathDirection;
        } else {
            if (!ring)
                PathDirection = -PathDirection;
            NodeIndex = ring ? 0 : count - 1;
        }
    }
    ResetTargetPosition();
}

void AIActivePatrolObjective::OnNodeChanged() {
    Log::Info("Change aipath node index to {0}", NodeIndex);
    ResetTargetPosition();
}

} // namespace gatewake
