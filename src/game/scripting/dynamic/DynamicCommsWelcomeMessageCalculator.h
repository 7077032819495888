#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace gatewake {

class ICommsController;

/// Writes the welcome of a faction pilot's first stage, on the engine.
class DynamicCommsWelcomeMessageCalculator : public Component {
public:
    /// A first welcome when the conversation has just opened, a repeat one when it came back to its first stage; empty
    /// when the settings give no text for the faction's standing.
    std::string GetMessage(ICommsController& commsController) const;
};

} // namespace gatewake
