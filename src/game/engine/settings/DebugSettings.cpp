/*
 * Lets scene data flip the developer switches; the defaults leave the simulation running in full
 * and docking distance enforced.
 */
#include "game/engine/settings/DebugSettings.h"

#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(DebugSettings);

void DebugSettings::Describe(Fields& fields) {
    fields("DamageEnabled", DamageEnabled);
    fields("AITargetScanEnabled", AITargetScanEnabled);
    fields("AIGroupAutoObjectiveAssignEnabled", AIGroupAutoObjectiveAssignEnabled);
    fields("FactionAIUpdateEnabled", FactionAIUpdateEnabled);
    fields("CountermeasureDisruptionEnabled", CountermeasureDisruptionEnabled);
    fields("CountermeasureFindDisruptedMissile", CountermeasureFindDisruptedMissile);
    // Runs opposite to the switches above: true lifts a rule, so it defaults to false.
    fields("IgnoreDockingDistance", IgnoreDockingDistance);
}

} // namespace gatewake
