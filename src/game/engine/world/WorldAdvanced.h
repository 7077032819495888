#pragma once

#include "game/engine/world/World.h"

namespace gatewake {

class RandomUniverseEventsController;

/// A universe's world that also carries the random universe events.
class WorldAdvanced : public World {
public:
    Ref<RandomUniverseEventsController> RandomEventsController;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
