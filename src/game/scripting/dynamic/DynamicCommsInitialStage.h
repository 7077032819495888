#pragma once

#include "game/scripting/dynamic/DynamicCommsStage.h"

#include <string>

namespace gatewake {

/// "Nevermind" on the first stage: ends the conversation.
class DismissStageOption : public DynamicCommsStageOption {
public:
    using DynamicCommsStageOption::DynamicCommsStageOption;

    void Select(ICommsController& commsController) override;
};

/// The first stage of every conversation with a faction's pilot: a welcome that fits how the faction stands with the
/// player, and the topics on offer (hiring, diplomacy, cargo, intelligence).
class DynamicCommsInitialStage : public DynamicCommsStage {
public:
    void Show(ICommsController& commsController) override;

    /// The welcome text, from the engine's calculator; empty without one.
    std::string GetIntroMessage(ICommsController& commsController) const;
};

} // namespace gatewake
