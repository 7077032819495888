#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

/// What a courier job pays, in the mission settings.
class CourierMissionSettings : public Component {
public:
    /// Added to 1 for every unit of station distance between pickup and destination.
    float RewardMultiplierPerMetreTravelled = 0.00035f;
    /// Credits per unit of cargo volume.
    float RewardLoadMultiplier = 50;
    /// Credits before the load and the distance.
    int MinReward = 300;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
