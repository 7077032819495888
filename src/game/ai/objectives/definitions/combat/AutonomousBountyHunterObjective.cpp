/*
 * Supplies the running objective for autonomous bounty hunting; the definition adds no fields, so
 * it inherits its field description from the base.
 */
#include "game/ai/objectives/definitions/combat/AutonomousBountyHunterObjective.h"

#include "game/ai/objectives/AIActiveAutonomousBountyHunterObjective.h"
#include "game/universe/persons/Person.h"

namespace gatewake {

GATEWAKE_COMPONENT(AutonomousBountyHunterObjective);

Ref<AIActiveObjective> AutonomousBountyHunterObjective::createActiveObject() {
    return addActiveForm<AIActiveAutonomousBountyHunterObjective>();
}

} // namespace gatewake
