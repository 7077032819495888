/*
 * Describes a patrol whose nodes are stored in the objective itself and looks them up by index.
 */
#include "game/ai/objectives/definitions/combat/PatrolObjective.h"

#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(PatrolObjective);

void PatrolObjective::Describe(Fields& fields) {
    PatrolObjectiveBase::Describe(fields);
    fields("IsLoop", IsLoop);
    fields("Nodes", Nodes);
}

// The pointer refers into `Nodes`, so changing the list can invalidate it.
const IPatrolPathNode* PatrolObjective::GetNodeAtIndex(int index) const {
    return IsValidIndex(index) ? &Nodes[static_cast<std::size_t>(index)] : nullptr;
}

} // namespace gatewake
