#pragma once

#include "game/scripting/comms/CommsPtr.h"

#include <string>

namespace gatewake {

class ICommsController;
class ICommsStageOptionGroup;

/// A reply that a comms stage offers. Replies are `Object`s, held by `CommsPtr<ICommsStageOption>`; the comms screen
/// keeps the reply and its stage alive until `Select` returns, however the reply changes the stage.
class ICommsStageOption {
public:
    virtual ~ICommsStageOption() = default;

    /// The text the player sees.
    virtual std::string GetOptionText() const = 0;
    /// How often the reply has been chosen, as the implementation counts it.
    virtual int GetNumberTimesSelected() const = 0;
    virtual void SetNumberTimesSelected(int value) = 0;
    /// The player has chosen this reply: it does its work and, as a rule, moves the controller on.
    virtual void Select(ICommsController& commsController) = 0;
    /// The group under whose entry the reply is listed; none lists it at the top level.
    virtual CommsPtr<ICommsStageOptionGroup> GetOptionGroup() const = 0;
    virtual void SetOptionGroup(CommsPtr<ICommsStageOptionGroup> value) = 0;
};

} // namespace gatewake
