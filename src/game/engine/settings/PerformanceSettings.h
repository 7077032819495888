#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

/// The budgets that keep a frame's cost steady however large the universe is. Times are seconds of game time,
/// distances world units.
class PerformanceSettings : public Component {
public:
    /// Between hostile-target scans of AI pilots in the active sector.
    float AIScanActiveFrequency = 2;
    /// Outside the active sector the delay between target scans is drawn between these two.
    float AIScanInactiveMinFrequency = 8;
    float AIScanInactiveMaxFrequency = 16;
    /// Scanned units an AI pilot processes a second.
    float AIScanProcessedUnitsPerSecond = 20;
    float PassengerManagerTimeBetweenReplenish = 0.1f;
    int AITradeSearchSearchesPerFrame = 3;
    int AITradeSearchSearchesPerFramePlayer = 3;
    /// Every inactive unit should be ticked once within this time.
    float PreferredTimeBetweenUnitUpdates = 3;
    /// Every AI group should be ticked once within this time.
    float PreferredTimeBetweenGroupUpdates = 3;
    bool CreateImpactParticles = true;
    bool ShowShieldHitEffects = true;
    /// Between mine-laying solutions of active AI pilots.
    float AIActivePilotMineCalcInterval = 0.2f;
    /// Camera distance beyond which shield hits are not drawn.
    float MaxShieldHitDist = 200;
    /// Between two faction ticks.
    float TimeBetweenFactionUpdates = 0.1f;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
