#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

/// When AI pilots launch decoys against missiles locked on them. Each pair of bounds is interpolated by the pilot's
/// combat efficiency; times are seconds of game time, distances world units.
class AIUnitControllerCountermeasureSettings : public Component {
public:
    /// Missile age needed before a decoy, for a pilot of efficiency 1.
    float MinMissileLifetimeLower = 0.25f;
    /// The same for efficiency 0.
    float MaxMissileLifetimeUpper = 1.5f;
    bool DeploymentEnabled = true;
    /// After a decoy, the wait before the next check is drawn between these two.
    float MinDeployCooldownTime = 2;
    float MaxDeployCooldownTime = 6;
    /// The missile must be nearer than this, for efficiency 0.
    float MaxDeploymentRangeUpper = 280;
    /// The same for efficiency 1.
    float MaxDeploymentRangeLower = 125;
    /// Chance a check goes on, for efficiency 0 and 1.
    float MinDeploymentProbability = 0.25f;
    float MaxDeploymentProbability = 1;
    /// Between checks.
    float UpdateInterval = 1;
    bool UpdateEnabled = true;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
