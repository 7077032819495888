#include "game/worldgen/events/RandomUniverseEventsController.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/world/WorldBase.h"
#include "game/util/collections/CollectionExtensions.h"
#include "game/worldgen/events/RandomUniverseEvent.h"
#include "platform/core/Random.h"
#include "platform/core/Scalar.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(RandomUniverseEventsController);

void RandomUniverseEventsController::Describe(Fields& fields) {
    fields("MaxTimeBetweenEvents", MaxTimeBetweenEvents);
    fields("MinTimeBetweenEvents", MinTimeBetweenEvents);
    fields.Ordered("MinTimeBetweenEvents", "MaxTimeBetweenEvents");
    fields("NextEventTime", NextEventTime);
}

void RandomUniverseEventsController::Awake() {
    world = GetComponentInParent<WorldBase>();
    if (world)
        world->NewGame.Subscribe(*this, &RandomUniverseEventsController::onWorldNewGame);
}

void RandomUniverseEventsController::OnDestroy() {
    if (world)
        world->NewGame.UnsubscribeAll(*this);
}

void RandomUniverseEventsController::onWorldNewGame(WorldBase& sender) {
    // The first find of a new game may come at once: the wait is drawn from nothing up to the longest interval.
    const Ref<EngineWQD> engine = sender.GetEngine();
    const double now = engine ? engine->ScenarioElapsedTime : 0;
    NextEventTime = now + Random::Shared().Value() * MaxTimeBetweenEvents;
}

void RandomUniverseEventsController::Update() {
    if (!world || !world->HasInitialised() || world->GetObjectiveState() != ScenarioState::Playing)
        return;
    const Ref<EngineWQD> engine = world->GetEngine();
    if (!engine || !(NextEventTime < engine->ScenarioElapsedTime))
        return;
    // One event a frame at most: time spent outside play is not made up afterwards.
    GenerateEvent();
}

void RandomUniverseEventsController::GenerateEvent() {
    const std::vector<Ref<RandomUniverseEvent>> events = GetComponentsInChildren<RandomUniverseEvent>();
    // With no event active nothing happens, but the timer still moves on, so that it does not try every frame.
    if (const Ref<RandomUniverseEvent> picked = CollectionExtensions::GetRandom(events))
        picked->Generate(false);
    UpdateNextEventTime();
}

double RandomUniverseEventsController::GetNextEventTime() const {
    const Ref<EngineWQD> engine = world ? world->GetEngine() : EngineWQD::GetInstance();
    const double now = engine ? engine->ScenarioElapsedTime : 0;
    return now + Lerp(MinTimeBetweenEvents, MaxTimeBetweenEvents, Random::Shared().Value());
}

void RandomUniverseEventsController::UpdateNextEventTime() {
    NextEventTime = GetNextEventTime();
}

} // namespace gatewake
