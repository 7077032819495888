/*
 * Passes a dialog stage, or none, to the engine's dialog controller. It keeps no id for the stage,
 * and outside a running game it does nothing.
 */
#include "game/scripting/actions/dialog/Action_ChangeDialogStage.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/DialogController.h"
#include "game/scripting/dialogs/DialogStage.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(Action_ChangeDialogStage);

void Action_ChangeDialogStage::Describe(Fields& fields) {
    EngineAction::Describe(fields);
    fields("Stage", Stage, Optional);
}

void Action_ChangeDialogStage::Execute() {
    const Ref<EngineWQD> game = engine();
    const Ref<DialogController> comms = game ? game->dialogController : nullptr;
    if (!comms)
        return;
    // An unset stage is a valid request, handed on as null to close the screen.
    comms->ChangeStage(Stage ? CommsPtr<ICommsStage>(*Stage) : nullptr, true);
}

} // namespace gatewake
