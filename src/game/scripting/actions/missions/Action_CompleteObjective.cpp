/*
 * Passes Success to the objective's Complete, true for won and false for failed. With no objective
 * set, the action does nothing.
 */
#include "game/scripting/actions/missions/Action_CompleteObjective.h"

#include "game/economy/missions/MissionObjective.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(Action_CompleteObjective);

void Action_CompleteObjective::Describe(Fields& fields) {
    EngineAction::Describe(fields);
    fields("Objective", Objective, Optional);
    fields("Success", Success);
}

void Action_CompleteObjective::Execute() {
    if (Objective)
        Objective->Complete(Success);
}

} // namespace gatewake
