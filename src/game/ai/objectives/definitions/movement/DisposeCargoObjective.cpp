/*
 * Creates the active objective that carries out a cargo disposal order, which adds no settings.
 */
#include "game/ai/objectives/definitions/movement/DisposeCargoObjective.h"

#include "game/ai/objectives/AIActiveDisposeCargoObjective.h"

namespace gatewake {

GATEWAKE_COMPONENT(DisposeCargoObjective);

Ref<AIActiveObjective> DisposeCargoObjective::createActiveObject() {
    return addActiveForm<AIActiveDisposeCargoObjective>();
}

} // namespace gatewake
