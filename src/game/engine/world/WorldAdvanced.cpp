#include "game/engine/world/WorldAdvanced.h"

#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(WorldAdvanced);

void WorldAdvanced::Describe(Fields& fields) {
    World::Describe(fields);
    // TODO(worldgen): fields("RandomEventsController", RandomEventsController, Optional), once the random events
    // controller has a body to give its type
}

} // namespace gatewake
