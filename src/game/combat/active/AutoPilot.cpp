/*
 * Both components look up a neighbour on their own object once, in Awake, and hand out that stored
 * reference afterwards.
 */
#include "game/combat/active/AutoPilot.h"

#include "game/ai/groups/AIGroup.h"
#include "game/universe/units/UnitController.h"

namespace gatewake {

GATEWAKE_COMPONENT(AutoPilot);
GATEWAKE_COMPONENT(AutoPilotGroup);

void AutoPilot::Awake() {
    controller = GetComponent<UnitController>();
}

void AutoPilotGroup::Awake() {
    group = GetComponent<AIGroup>();
}

} // namespace gatewake
