/*
 * Drives comms stages through the calls a visible screen would make. ChangeStage records the
 * request, lets setStage swap the visible stage when it differs, then shows the stage, reads its
 * options and raises CommsStageShown last.
 */
#include "game/engine/interface/headless/HeadlessDialogController.h"

#include "game/scripting/comms/ICommsHandler.h"
#include "game/scripting/comms/ICommsStage.h"
#include "platform/core/Log.h"

#include <utility>

namespace gatewake {

namespace {

Ref<ICommsHandler> handlerOf(const CommsPtr<ICommsStage>& stage) {
    return stage ? stage->GetHandler() : nullptr;
}

} // namespace

void HeadlessDialogController::ChangeStage(CommsPtr<ICommsStage> newStage, bool pausedGame) {
    Changes.push_back({newStage.GetRef(), pausedGame});
    // Asking for the current stage again keeps the filter and history, yet the stage is still
    // shown and announced again below.
    if (newStage != stage)
        setStage(newStage);
    if (!newStage)
        return;
    newStage->Show(*this);
    newStage->GetOptions();
    CommsStageShown.Raise(*this, newStage);
}

void HeadlessDialogController::setStage(const CommsPtr<ICommsStage>& newStage) {
    // The member changes before any callback runs, so a stage or handler being hidden already sees
    // the new stage as current.
    const CommsPtr<ICommsStage> previous = std::exchange(stage, newStage);
    filter = nullptr;
    if (previous) {
        previous->SetVisible(false);
        if (const Ref<ICommsHandler> handler = handlerOf(previous))
            handler->Hide();
    }
    // History counts stages per handler: two stages of one handler give 2, and a third from
    // another handler starts again at 1.
    if (handlerOf(previous) != handlerOf(newStage))
        history.clear();
    if (!newStage)
        return;
    history.push_back(newStage);
    newStage->SetVisible(true);
    if (const Ref<ICommsHandler> handler = handlerOf(newStage))
        handler->Show();
}

Ref<ICommsHandler> HeadlessDialogController::GetCommsHandler() const {
    return handlerOf(stage);
}

void HeadlessDialogController::GoToHandlerDefaultStage() {
    if (const Ref<ICommsHandler> handler = GetCommsHandler())
        ChangeStage(handler->GetStage(), true);
    else
        Log::Error("CommsController: Cannot goto initial stage. No CommsHandler");
}

} // namespace gatewake
