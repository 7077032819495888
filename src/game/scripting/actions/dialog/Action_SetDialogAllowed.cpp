/*
 * Copies the Allowed flag onto a dialog when the action runs; with no dialog set, it does nothing.
 * No ids are kept.
 */
#include "game/scripting/actions/dialog/Action_SetDialogAllowed.h"

#include "game/scripting/dialogs/DialogBase.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(Action_SetDialogAllowed);

void Action_SetDialogAllowed::Describe(Fields& fields) {
    EngineAction::Describe(fields);
    fields("Dialog", Dialog, Optional);
    fields("Allowed", Allowed);
}

void Action_SetDialogAllowed::Execute() {
    if (Dialog)
        Dialog->AllowDialogToShow = Allowed;
}

} // namespace gatewake
