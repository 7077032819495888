#include "game/worldgen/events/RandomUniverseEvent.h"

#include "game/engine/world/WorldBase.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(RandomUniverseEvent);

void RandomUniverseEvent::Describe(Fields& fields) {
    fields("MinSeedCount", MinSeedCount);
    fields("MaxSeedCount", MaxSeedCount);
    fields("World", World, Optional);
}

void RandomUniverseEvent::Awake() {
    if (!World)
        World = GetComponentInParent<WorldBase>();
}

void RandomUniverseEvent::Generate(bool) {}

} // namespace gatewake
