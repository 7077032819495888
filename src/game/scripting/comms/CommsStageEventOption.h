#pragma once

#include "game/scripting/comms/ICommsStageOption.h"
#include "game/scripting/comms/ICommsStageOptionGroup.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

#include <string>
#include <utility>

namespace gatewake {

/// A reply whose work is whatever its `Selected` handlers do: the dynamic comms build their dismiss and confirmation
/// replies from it.
class CommsStageEventOption : public Object, public ICommsStageOption {
public:
    /// Raised by `Select` with the reply itself and the controller.
    using SelectedHandler = Event<CommsStageEventOption&, ICommsController&>;

    CommsStageEventOption() = default;
    explicit CommsStageEventOption(std::string optionText) : OptionText(std::move(optionText)) {}

    std::string OptionText;
    /// Stored as set: selecting does not count.
    int NumberTimesSelected = 0;
    CommsPtr<ICommsStageOptionGroup> OptionGroup;
    SelectedHandler Selected;

    std::string GetOptionText() const override { return OptionText; }
    int GetNumberTimesSelected() const override { return NumberTimesSelected; }
    void SetNumberTimesSelected(int value) override { NumberTimesSelected = value; }
    /// Raises `Selected`; nothing happens without a handler.
    void Select(ICommsController& commsController) override;
    CommsPtr<ICommsStageOptionGroup> GetOptionGroup() const override { return OptionGroup; }
    void SetOptionGroup(CommsPtr<ICommsStageOptionGroup> value) override { OptionGroup = std::move(value); }
};

} // namespace gatewake
