#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class WorldBase;

/// Runs each event on its object and below it a random number of times, silently, at a new game, so that a fresh
/// universe already holds such finds.
class RandomUniverseEventsSeeder : public Component {
public:
    void Describe(Fields& fields) override;

    /// Each active event between its least and greatest seed count of times, in order.
    void Seed();

private:
    void Awake() override;
    void OnDestroy() override;

    void onWorldNewGame(WorldBase& sender);

    /// Found among the parents.
    Ref<WorldBase> world;
};

} // namespace gatewake
