/*
 * Steps a node index along the definition's route each time the group arrives, and turns that
 * index into a scene position for the group. onInit picks the starting node and direction, and the
 * base class then resets the target, which reads them. An index outside the route makes IsValid
 * fail, and the next tick ends the objective.
 */
#include "game/ai/objectives/AIActivePatrolObjective.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/objectives/definitions/combat/PatrolObjectiveBase.h"
#include "game/ai/patrols/IPatrolPathNode.h"
#include "game/universe/sectors/Sector.h"
#include "platform/core/Log.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(AIActivePatrolObjective);

Ref<PatrolObjectiveBase> AIActivePatrolObjective::GetPatrolObjective() const {
    return patrolDefinition.Of(GetObjectiveData());
}

void AIActivePatrolObjective::onInit() {
    const Ref<AIGroup> group = GetGroup();
    if (!group || !group->GetSector())
        return;
    NodeIndex = GetPatrolObjective()->FindNearestNodeIndex(*group->GetSector(), group->GetTransform().GetPosition());
    // On an open line the group sets off towards the farther end: with 6 nodes, a start at index 2
    // goes up and one at 3 goes down. A ring keeps its direction.
    if (NodeIndex >= 0 && !GetPatrolObjective()->IsPathALoop())
        PathDirection = NodeIndex < GetPatrolObjective()->GetNodeCount() / 2 ? 1 : -1;
}

bool AIActivePatrolObjective::IsValid() const {
    return GetPatrolObjective()->GetNodeCount() > 0 && GetPatrolObjective()->IsValidIndex(NodeIndex);
}

void AIActivePatrolObjective::resetTargetPosition() {
    if (!GetPatrolObjective()->IsValidIndex(NodeIndex))
        return;
    const IPatrolPathNode* node = GetPatrolObjective()->GetNodeAtIndex(NodeIndex);
    const Ref<Sector> sector = node ? node->GetSector() : nullptr;
    if (sector)
        GetGroup()->SetTargetToScenePos(this, *sector, node->GetPosition());
}

void AIActivePatrolObjective::onGroupReachedTarget() {
    const int count = GetPatrolObjective()->GetNodeCount();
    NodeIndex += PathDirection;
    // On a looping line of 4 nodes, stepping up from 3 gives 4, which becomes 3 with direction -1;
    // a ring goes to 0 instead. Without looping, either end completes the patrol.
    if (NodeIndex < 0 || NodeIndex >= count) {
        if (!GetPatrolObjective()->IsLooping) {
            OnComplete();
            return;
        }
        const bool ring = GetPatrolObjective()->IsPathALoop();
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
