#pragma once

#include "game/scripting/comms/ICommsStageOptionGroup.h"
#include "platform/core/Object.h"

#include <string>
#include <utility>

namespace gatewake {

/// A topic of replies (cargo, diplomacy, intelligence) behind one entry of the reply list.
class CommsStageOptionGroup : public Object, public ICommsStageOptionGroup {
public:
    CommsStageOptionGroup() = default;
    explicit CommsStageOptionGroup(std::string displayText) : DisplayText(std::move(displayText)) {}

    std::string DisplayText;

    std::string GetDisplayText() const override { return DisplayText; }
    void SetDisplayText(std::string value) override { DisplayText = std::move(value); }
};

} // namespace gatewake
