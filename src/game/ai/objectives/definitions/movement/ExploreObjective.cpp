#include "game/ai/objectives/definitions/movement/ExploreObjective.h"

#include "game/ai/objectives/AIActiveObjective.h"

namespace gatewake {

GATEWAKE_COMPONENT(ExploreObjective);

Ref<AIActiveObjective> ExploreObjective::createActiveObject() {
    return addActiveForm("AIActiveExploreObjective");
}

} // namespace gatewake
