/*
 * Creates the active objective that carries out an order to return to base.
 */
#include "game/ai/objectives/definitions/movement/ReturnToBaseObjective.h"

#include "game/ai/objectives/AIActiveRTBObjective.h"

namespace gatewake {

GATEWAKE_COMPONENT(ReturnToBaseObjective);

Ref<AIActiveObjective> ReturnToBaseObjective::createActiveObject() {
    return addActiveForm<AIActiveRTBObjective>();
}

} // namespace gatewake
