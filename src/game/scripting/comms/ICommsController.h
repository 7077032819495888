#pragma once

#include "game/scripting/comms/CommsPtr.h"
#include "platform/core/Ref.h"

namespace gatewake {

class ICommsHandler;
class ICommsStage;
class ICommsStageOptionGroup;

/// What shows comms stages to the player: the comms screen.
class ICommsController {
public:
    virtual ~ICommsController() = default;

    /// Makes `newStage` the current stage and shows it, with the game paused while a stage shows; none closes the
    /// comms screen and resumes the game.
    virtual void ChangeStage(CommsPtr<ICommsStage> newStage) = 0;
    /// Closes the comms screen, as `ChangeStage` with none.
    virtual void Dismiss() = 0;
    virtual CommsPtr<ICommsStage> GetCommsStage() const = 0;
    /// The group whose replies are listed; none lists the top level.
    virtual CommsPtr<ICommsStageOptionGroup> GetOptionGroupFilter() const = 0;
    virtual void SetOptionGroupFilter(CommsPtr<ICommsStageOptionGroup> value) = 0;
    /// The current stage's handler; none without a stage.
    virtual Ref<ICommsHandler> GetCommsHandler() const = 0;
    /// The stages shown since the current handler's conversation began; a stage of another handler starts the count
    /// again.
    virtual int GetNumStagesShownFromCommsHandler() const = 0;
    /// Lists the current stage's replies again, filtered by the group filter.
    virtual void RefreshStageOptions() = 0;
    /// Changes to the current handler's first stage; without a handler logs "CommsController: Cannot goto initial
    /// stage. No CommsHandler".
    virtual void GoToHandlerDefaultStage() = 0;
};

} // namespace gatewake
