/*
 * Calls MakeActive on the single objective and then on those in the list, skipping null entries.
 * An objective named in both places gets the call twice.
 */
#include "game/scripting/actions/missions/Action_ActivateObjective.h"

#include "game/economy/missions/MissionObjective.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(Action_ActivateObjective);

void Action_ActivateObjective::Describe(Fields& fields) {
    EngineAction::Describe(fields);
    fields("Objective", Objective, Optional);
    fields("Objectives", Objectives);
}

void Action_ActivateObjective::Execute() {
    if (Objective)
        Objective->MakeActive();
    for (const Ref<MissionObjective>& objective : Objectives)
        if (objective)
            objective->MakeActive();
}

} // namespace gatewake
