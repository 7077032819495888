/*
 * Registers the combat tuning component and describes its single reference as optional, so readers
 * must allow for none.
 */
#include "game/ai/pilots/AIUnitControllerCombatSettings.h"

#include "game/ai/pilots/AIUnitControllerCountermeasureSettings.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(AIUnitControllerCombatSettings);

void AIUnitControllerCombatSettings::Describe(Fields& fields) {
    fields("CountermeasureSettings", CountermeasureSettings, Optional);
}

} // namespace gatewake
