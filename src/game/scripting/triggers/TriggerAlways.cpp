/*
 * Holds at every evaluation, so with `Invert` set it never does.
 */
#include "game/scripting/triggers/TriggerAlways.h"

namespace gatewake {

GATEWAKE_COMPONENT(TriggerAlways);

bool TriggerAlways::evaluate(EngineWQD&) {
    return true;
}

} // namespace gatewake
