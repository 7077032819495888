/*
 * Creates the active objective that carries out an exploration order; the definition holds no
 * fields beyond those of its base.
 */
#include "game/ai/objectives/definitions/movement/ExploreObjective.h"

#include "game/ai/objectives/AIActiveExploreObjective.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"

namespace gatewake {

GATEWAKE_COMPONENT(ExploreObjective);

Ref<AIActiveObjective> ExploreObjective::createActiveObject() {
    return addActiveForm<AIActiveExploreObjective>();
}

} // namespace gatewake
