#pragma once

#include "game/scripting/comms/CommsPtr.h"
#include "platform/core/Ref.h"

#include <vector>

namespace gatewake {

class ICommsController;
class ICommsHandler;
class ICommsMessage;
class ICommsStageOption;

/// One screenful of a conversation: a message and the replies offered. Stages are `Object`s, held by
/// `CommsPtr<ICommsStage>`. The comms screen calls, for a stage that becomes current, `SetVisible(true)`, then
/// `Show`, then `GetOptions` once; on a confirmation without a reply the message's `Confirm`, then `Finish`; and
/// `SetVisible(false)` when another stage takes its place.
class ICommsStage {
public:
    virtual ~ICommsStage() = default;

    /// None is an authoring error, which the comms screen reports.
    virtual CommsPtr<ICommsMessage> GetMessage() const = 0;
    /// The party this stage belongs to; none for a stage whose party cannot be found.
    virtual Ref<ICommsHandler> GetHandler() const = 0;
    /// The replies offered, in display order; read once each time the stage is shown.
    virtual std::vector<CommsPtr<ICommsStageOption>> GetOptions() = 0;
    /// The stage becomes (true) or stops being (false) the comms screen's current stage.
    virtual void SetVisible(bool visible) = 0;
    /// Called after `SetVisible(true)` and before `GetOptions`.
    virtual void Show(ICommsController& commsController) = 0;
    /// The player has confirmed the message without choosing a reply; the stage decides what comes next, as a rule
    /// by `ChangeStage` or `Dismiss` on the controller.
    virtual void Finish(ICommsController& commsController) = 0;
};

} // namespace gatewake
