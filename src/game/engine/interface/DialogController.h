#pragma once

#include "game/engine/interface/EngineScreen.h"
#include "game/scripting/comms/CommsPtr.h"
#include "game/scripting/comms/ICommsController.h"
#include "platform/core/Event.h"

#include <functional>

namespace gatewake {

class ICommsStage;

/// The comms dialog screen, which the engine loads hidden at start-up: the one controller of comms stages. A
/// conversation starts by handing a handler's stage to `ChangeStage`; the game is paused while a stage shows.
class DialogController : public EngineScreen, public ICommsController {
public:
    /// The controller and the stage just shown.
    using CommsStageShownHandler = std::function<void(DialogController&, CommsPtr<ICommsStage>)>;
    /// The controller and the stage just confirmed and finished.
    using CommsStageFinishedHandler = std::function<void(DialogController&, CommsPtr<ICommsStage>)>;

    /// After a stage has been shown, its options read.
    Event<DialogController&, CommsPtr<ICommsStage>> CommsStageShown;
    /// After a stage has been confirmed and finished.
    Event<DialogController&, CommsPtr<ICommsStage>> CommsStageFinished;

    using ICommsController::ChangeStage;
    /// Shows the stage, or with none leaves the screen; with `pausedGame` the game is paused exactly while a stage
    /// shows, without it the pause is left as it is.
    virtual void ChangeStage(CommsPtr<ICommsStage> newStage, bool pausedGame) = 0;
    /// The options of the shown stage have been revealed.
    virtual bool HasAttemptedToShowStageOptions() const = 0;
};

} // namespace gatewake
