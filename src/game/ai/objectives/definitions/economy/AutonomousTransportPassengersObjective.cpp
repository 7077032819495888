/*
 * Supplies the running objective for autonomous passenger transport; there are no settings of its
 * own to describe, so the inherited description serves.
 */
#include "game/ai/objectives/definitions/economy/AutonomousTransportPassengersObjective.h"

#include "game/ai/objectives/economy/AIActiveAutonomousTransportPassengersObjective.h"

namespace gatewake {

GATEWAKE_COMPONENT(AutonomousTransportPassengersObjective);

Ref<AIActiveObjective> AutonomousTransportPassengersObjective::createActiveObject() {
    return addActiveForm<AIActiveAutonomousTransportPassengersObjective>();
}

} // namespace gatewake
