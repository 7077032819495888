/*
 * Creates the active objective that carries out a roaming order; the definition has no fields
 * beyond those of its base.
 */
#include "game/ai/objectives/definitions/movement/AutonomousRoamLocationsObjective.h"

#include "game/ai/objectives/AIActiveRoamLocationsObjective.h"
#include "game/universe/sectors/Sector.h"

namespace gatewake {

GATEWAKE_COMPONENT(AutonomousRoamLocationsObjective);

Ref<AIActiveObjective> AutonomousRoamLocationsObjective::createActiveObject() {
    return addActiveForm<AIActiveRoamLocationsObjective>();
}

} // namespace gatewake
