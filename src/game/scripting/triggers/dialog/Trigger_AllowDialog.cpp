/*
 * Passes the question straight to the engine at each evaluation and keeps no state.
 */
#include "game/scripting/triggers/dialog/Trigger_AllowDialog.h"

#include "game/engine/core/EngineWQD.h"

namespace gatewake {

GATEWAKE_COMPONENT(Trigger_AllowDialog);

bool Trigger_AllowDialog::evaluate(EngineWQD& engine) {
    return engine.CanShowDialog();
}

} // namespace gatewake
