/*
 * Presents one step of an authored dialog, taking its message and replies from the active objects
 * below it. `Show` can redirect where the dialog's next conversation starts, while `Finish` picks
 * what follows in this one. A selected reply changes the stage itself and does not pass through
 * `Finish`.
 */
#include "game/scripting/dialogs/DialogStage.h"

#include "game/scripting/comms/ICommsController.h"
#include "game/scripting/dialogs/DialogBase.h"
#include "game/scripting/dialogs/DialogMessage.h"
#include "game/scripting/dialogs/DialogOption.h"
#include "platform/scene/ComponentKind.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(DialogStage);

void DialogStage::Describe(Fields& fields) {
    fields("UniqueId", UniqueId);
    fields("NextDialogStage", NextDialogStage, Optional);
    fields("ChangeDialogEntry", ChangeDialogEntry);
    fields("NewDialogEntry", NewDialogEntry, Optional);
    fields("Dialog", dialog, Optional);
}

void DialogStage::Awake() {
    FindDialog();
}

void DialogStage::FindDialog() {
    // A dialog named by content or found earlier is kept.
    if (!dialog)
        dialog = GetComponentInParent<DialogBase>(Inactive::Include);
}

CommsPtr<ICommsMessage> DialogStage::GetMessage() const {
    const Ref<DialogMessage> message = GetGameObject().GetComponentInChildren<DialogMessage>(Inactive::Skip);
    if (!message)
        return nullptr;
    return *message;
}

Ref<ICommsHandler> DialogStage::GetHandler() const {
    return dialog;
}

std::vector<CommsPtr<ICommsStageOption>> DialogStage::GetOptions() {
    std::vector<CommsPtr<ICommsStageOption>> options;
    // An inactive reply is not offered, so deactivating its object withholds it; the list is
    // rebuilt on each call.
    for (const Ref<DialogOption>& option : GetComponentsInChildren<DialogOption>(Inactive::Skip))
        options.emplace_back(*option);
    return options;
}

void DialogStage::SetVisible(bool visible) {
    GetGameObject().SetActive(visible);
    if (visible)
        FindDialog();
}

void DialogStage::Show(ICommsController& commsController) {
    (void)commsController;
    ++NumTimesShown;
    // Only the entry moves; the conversation in progress goes on from this stage.
    if (ChangeDialogEntry && dialog)
        dialog->EntryDialogStage = NewDialogEntry;
}

void DialogStage::Finish(ICommsController& commsController) {
    // Listeners run before `NextDialogStage` is read, so one that changes it decides where the
    // conversation goes.
    FinishedShowing.Raise(*this);
    if (NextDialogStage)
        commsController.ChangeStage(*NextDialogStage);
    else
        commsController.ChangeStage(nullptr);
}

} // namespace gatewake
