#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

/// Deactivates its object a random time after each enabling.
class TimedDeactivator : public Component {
public:
    /// Seconds of game time; both ends can be drawn.
    float MinTime = 3;
    float MaxTime = 5;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void Update() override;

    double deadline = 0;
};

} // namespace gatewake
