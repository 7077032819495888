#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class WorldBase;

/// Fires one random universe event at a time, at random intervals, while the scenario is playing. The events are
/// found below it.
class RandomUniverseEventsController : public Component {
public:
    /// Seconds of scenario time.
    float MaxTimeBetweenEvents = 720;
    float MinTimeBetweenEvents = 360;
    /// Scenario time of the next event; saved.
    double NextEventTime = 0;

    void Describe(Fields& fields) override;

    /// With notifications.
    void GenerateEvent();
    double GetNextEventTime() const;
    void UpdateNextEventTime();

private:
    void Awake() override;
    void Update() override;

    /// Schedules the first event.
    void onWorldNewGame(WorldBase& sender);

    /// Found among the parents.
    Ref<WorldBase> world;
};

} // namespace gatewake
