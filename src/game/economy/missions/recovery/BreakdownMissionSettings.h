#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

/// How near the player and the towed ship must come in a ship recovery job, in the mission settings.
class BreakdownMissionSettings : public Component {
public:
    /// Surface to surface, from the player's ship to the broken-down one.
    float RequiredDistanceFromBreakdownUnit = 75;
    /// Surface to surface, from the broken-down ship to the station.
    float RequiredDistanceFromBase = 150;

    void Describe(Fields& fields) override;
};

/// What a ship recovery offer pays, in the offer settings.
class BreakdownMissionSpecSettings : public Component {
public:
    /// Credits before distance and size.
    float BaseReward = 300;
    /// Credits per unit of distance from the ship to the station.
    float RewardPerMetreTravelled = 0.5f;
    /// Added to 1 per unit of the ship's approximate size (0 to 1).
    float RewardUnitSizeMultiplier = 1;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
