/*
 * Answers the patrol queries by forwarding them to a shared path object, and reports an open path
 * with no nodes while none is set.
 */
#include "game/ai/objectives/definitions/combat/PatrolPathObjective.h"

#include "game/ai/patrols/AIPatrolPath.h"
#include "game/ai/patrols/AIPatrolPathNodeBehaviour.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(PatrolPathObjective);

void PatrolPathObjective::Describe(Fields& fields) {
    PatrolObjectiveBase::Describe(fields);
    fields("PatrolPath", PatrolPath, Optional);
}

bool PatrolPathObjective::IsPathALoop() const {
    return PatrolPath && PatrolPath->IsLoop;
}

int PatrolPathObjective::GetNodeCount() const {
    return PatrolPath ? PatrolPath->GetNodeCount() : 0;
}

const IPatrolPathNode* PatrolPathObjective::GetNodeAtIndex(int index) const {
    if (!IsValidIndex(index))
        return nullptr;
    // A valid index implies a path, since the count is 0 without one, so the path is not tested
    // again.
    return PatrolPath->GetNodeAtIndex(index).Get();
}

} // namespace gatewake
