#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class WorldBase;

/// Fires one random universe event at a time, at random intervals, while the scenario is playing. The events are
/// found on its object and below it.
class RandomUniverseEventsController : public Component {
public:
    /// Seconds of scenario time between two events, at most.
    float MaxTimeBetweenEvents = 720;
    /// Seconds of scenario time between two events, at least.
    float MinTimeBetweenEvents = 360;
    /// Scenario time (`EngineWQD::ScenarioElapsedTime`) of the next event; saved, and kept as read on a load.
    double NextEventTime = 0;

    void Describe(Fields& fields) override;

    /// Runs one randomly picked active event with notifications; with none active only the next time is drawn.
    void GenerateEvent();
    /// Now plus a random time between the least and the greatest interval.
    double GetNextEventTime() const;
    /// Sets `NextEventTime` to `GetNextEventTime`.
    void UpdateNextEventTime();

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    /// Schedules the first event somewhere within the greatest interval.
    void onWorldNewGame(WorldBase& sender);

    /// Found among the parents.
    Ref<WorldBase> world;
};

} // namespace gatewake
