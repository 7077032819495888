#pragma once

#include "game/scripting/comms/ICommsStageOption.h"
#include "game/scripting/comms/ICommsStageOptionGroup.h"
#include "platform/core/Object.h"

#include <string>
#include <utility>

namespace gatewake {

/// The entry that opens a group of replies (or, with no target, returns to the top level) without changing the stage.
/// The comms screen makes these itself.
class CommsStageOptionTargetGroup : public Object, public ICommsStageOption {
public:
    std::string OptionText;
    int NumberTimesSelected = 0;
    /// The group this entry is listed under.
    CommsPtr<ICommsStageOptionGroup> OptionGroup;
    /// The group it opens; none returns to the top level.
    CommsPtr<ICommsStageOptionGroup> TargetOptionGroup;

    std::string GetOptionText() const override { return OptionText; }
    int GetNumberTimesSelected() const override { return NumberTimesSelected; }
    void SetNumberTimesSelected(int value) override { NumberTimesSelected = value; }
    /// Filters the controller's replies by `TargetOptionGroup` and lists them again.
    void Select(ICommsController& commsController) override;
    CommsPtr<ICommsStageOptionGroup> GetOptionGroup() const override { return OptionGroup; }
    void SetOptionGroup(CommsPtr<ICommsStageOptionGroup> value) override { OptionGroup = std::move(value); }
};

} // namespace gatewake
