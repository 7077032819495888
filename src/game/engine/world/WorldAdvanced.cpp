/*
 * Describes the inherited world fields first, then adds an optional reference to the random events
 * controller.
 */
#include "game/engine/world/WorldAdvanced.h"

#include "game/worldgen/events/RandomUniverseEventsController.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(WorldAdvanced);

void WorldAdvanced::Describe(Fields& fields) {
    World::Describe(fields);
    fields("RandomEventsController", RandomEventsController, Optional);
}

} // namespace gatewake
