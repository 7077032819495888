#pragma once

#include "game/scripting/comms/ICommsStage.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

#include <vector>

namespace gatewake {

class DialogBase;

/// One screenful of an authored conversation: the first message below it and the replies of its active subtree.
class DialogStage : public Component, public ICommsStage {
public:
    /// Raised when the player confirms the message without choosing a reply, before the next stage shows.
    using FinishedShowingHandler = Event<DialogStage&>;

    /// In the world's registry of dialog stages.
    int UniqueId = 0;
    /// Follows a confirmation without a reply; none ends the conversation.
    Ref<DialogStage> NextDialogStage;
    /// When set, showing this stage makes `NewDialogEntry` the dialog's entry stage.
    bool ChangeDialogEntry = false;
    /// May be none, which empties the dialog's entry.
    Ref<DialogStage> NewDialogEntry;
    /// Not saved.
    int NumTimesShown = 0;
    FinishedShowingHandler FinishedShowing;

    void Describe(Fields& fields) override;

    /// The nearest dialog on this object or above it, unless content named one; as at creation, and again when the
    /// stage becomes visible without a dialog.
    void FindDialog();
    Ref<DialogBase> GetDialog() const { return dialog; }

    /// The first message of the stage's active subtree, in hierarchy order.
    CommsPtr<ICommsMessage> GetMessage() const override;
    /// The stage's dialog.
    Ref<ICommsHandler> GetHandler() const override;
    /// The replies on this object and its active descendants, in hierarchy order.
    std::vector<CommsPtr<ICommsStageOption>> GetOptions() override;
    /// Activates or deactivates the stage's object.
    void SetVisible(bool visible) override;
    /// Counts the showing and, with `ChangeDialogEntry`, moves the dialog's entry.
    void Show(ICommsController& commsController) override;
    /// Raises `FinishedShowing`, then changes to `NextDialogStage`.
    void Finish(ICommsController& commsController) override;

private:
    void Awake() override;

    Ref<DialogBase> dialog;
};

} // namespace gatewake
