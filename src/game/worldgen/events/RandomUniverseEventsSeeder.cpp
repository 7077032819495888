/*
 * Turns a new game into a batch of silent event runs. Awake finds the world above this object and
 * subscribes to its NewGame event, whose handler calls Seed, and OnDestroy drops the subscription
 * again. Without a world above it the component does nothing by itself.
 */
#include "game/worldgen/events/RandomUniverseEventsSeeder.h"

#include "game/engine/world/WorldBase.h"
#include "game/worldgen/events/RandomUniverseEvent.h"
#include "platform/core/Random.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(RandomUniverseEventsSeeder);

void RandomUniverseEventsSeeder::Describe(Fields&) {}

void RandomUniverseEventsSeeder::Awake() {
    world = GetComponentInParent<WorldBase>();
    if (world)
        world->NewGame.Subscribe(*this, &RandomUniverseEventsSeeder::onWorldNewGame);
}

void RandomUniverseEventsSeeder::OnDestroy() {
    if (world)
        world->NewGame.UnsubscribeAll(*this);
}

void RandomUniverseEventsSeeder::onWorldNewGame(WorldBase&) {
    // The world raises its new game after its own set-up: the universe is seeded and the player exists.
    Seed();
}

void RandomUniverseEventsSeeder::Seed() {
    for (const Ref<RandomUniverseEvent>& event : GetComponentsInChildren<RandomUniverseEvent>()) {
        // The upper bound is passed one higher so that the greatest count can itself be drawn:
        // counts of 1 and 3 give Range(1, 4), so one, two or three runs.
        const int count = Random::Shared().Range(event->MinSeedCount, event->MaxSeedCount + 1);
        for (int i = 0; i < count; ++i)
            event->Generate(true);
    }
}

} // namespace gatewake
