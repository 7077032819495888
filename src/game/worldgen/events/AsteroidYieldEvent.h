#pragma once

#include "game/worldgen/events/RandomUniverseEvent.h"

namespace gatewake {

class Asteroid;

/// A random asteroid somewhere sheds a pod of its ore. Never sends a message.
class AsteroidYieldEvent : public RandomUniverseEvent {
public:
    void Generate(bool silent) override;

    /// Any asteroid of any sector; none when there is none.
    Ref<Asteroid> FindRandomAsteroid() const;
};

} // namespace gatewake
