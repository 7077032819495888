/*
 * Registers the component and describes its list of teams as one field.
 */
#include "game/engine/scenarios/SkirmishScenarioParams.h"

#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(SkirmishScenarioParams);

void SkirmishScenarioParams::Describe(Fields& fields) {
    fields("Teams", Teams);
}

} // namespace gatewake
