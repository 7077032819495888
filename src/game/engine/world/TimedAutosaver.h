#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

/// Autosaves after the playing time that the player's autosave settings give.
class TimedAutosaver : public Component {
private:
    void Update() override;
};

} // namespace gatewake
