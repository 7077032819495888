#pragma once

#include "game/engine/interface/DialogController.h"
#include "game/engine/interface/headless/HeadlessInterface.h"
#include "game/scripting/comms/CommsPtr.h"

#include <utility>
#include <vector>

namespace gatewake {

class ICommsStage;

/// The comms screen of a world without screens: it takes each stage as the screen does, telling the stage and its
/// handler that it shows and reading its replies, and records what it was asked, but shows nothing, chooses no reply
/// and never stops the game.
class HeadlessDialogController : public HeadlessScreen<DialogController> {
public:
    /// Each stage asked for, none for a close, with whether the game was to pause.
    struct Change {
        Ref<ICommsStage> Stage;
        bool PausedGame = false;
    };
    std::vector<Change> Changes;

    void ChangeStage(CommsPtr<ICommsStage> newStage) override { ChangeStage(std::move(newStage), true); }
    void ChangeStage(CommsPtr<ICommsStage> newStage, bool pausedGame) override;
    void Dismiss() override { ChangeStage(nullptr, true); }
    CommsPtr<ICommsStage> GetCommsStage() const override { return stage; }
    CommsPtr<ICommsStageOptionGroup> GetOptionGroupFilter() const override { return filter; }
    void SetOptionGroupFilter(CommsPtr<ICommsStageOptionGroup> value) override { filter = std::move(value); }
    Ref<ICommsHandler> GetCommsHandler() const override;
    int GetNumStagesShownFromCommsHandler() const override { return static_cast<int>(history.size()); }
    void RefreshStageOptions() override {}
    void GoToHandlerDefaultStage() override;
    bool HasAttemptedToShowStageOptions() const override { return stage != nullptr; }

private:
    /// Hides the stage before and its handler, and shows the new one and its handler.
    void setStage(const CommsPtr<ICommsStage>& newStage);

    CommsPtr<ICommsStage> stage;
    CommsPtr<ICommsStageOptionGroup> filter;
    /// The stages of the current handler's conversation.
    std::vector<CommsPtr<ICommsStage>> history;
};

} // namespace gatewake
