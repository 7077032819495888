#include "game/ai/objectives/definitions/combat/AutonomousBountyHunterObjective.h"

#include "game/ai/objectives/AIActiveObjective.h"

namespace gatewake {

GATEWAKE_COMPONENT(AutonomousBountyHunterObjective);

Ref<AIActiveObjective> AutonomousBountyHunterObjective::createActiveObject() {
    return addActiveForm("AIActiveAutonomousBountyHunterObjective");
}

} // namespace gatewake
