/*
 * Describes the wait time along with the fields of the base and creates the active objective that
 * carries the wait out.
 */
#include "game/ai/objectives/definitions/movement/WaitObjective.h"

#include "game/ai/objectives/AIActiveWaitObjective.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(WaitObjective);

void WaitObjective::Describe(Fields& fields) {
    AIObjective::Describe(fields);
    fields("WaitTime", WaitTime);
}

Ref<AIActiveObjective> WaitObjective::createActiveObject() {
    return addActiveForm<AIActiveWaitObjective>();
}

} // namespace gatewake
