#include "game/ai/objectives/definitions/economy/AutonomousTransportPassengersObjective.h"

#include "game/ai/objectives/AIActiveObjective.h"

namespace gatewake {

GATEWAKE_COMPONENT(AutonomousTransportPassengersObjective);

Ref<AIActiveObjective> AutonomousTransportPassengersObjective::createActiveObject() {
    // TODO(economy): add an AIActiveAutonomousTransportPassengersObjective to this object and hand it this definition.
    return {};
}

} // namespace gatewake
