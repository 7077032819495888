#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

/// Developer switches that turn whole mechanisms of the simulation off.
class DebugSettings : public Component {
public:
    /// All damage from lasers, projectiles and explosions.
    bool DamageEnabled = true;
    bool AITargetScanEnabled = true;
    /// Automatic objectives for idle groups.
    bool AIGroupAutoObjectiveAssignEnabled = true;
    bool FactionAIUpdateEnabled = true;
    bool CountermeasureDisruptionEnabled = true;
    bool CountermeasureFindDisruptedMissile = true;
    /// Docking from any distance.
    bool IgnoreDockingDistance = false;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
