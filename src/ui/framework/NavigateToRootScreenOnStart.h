#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class ScreenBase;

/// Makes the screen on its own object the root screen as soon as a navigator exists, once, and then ends.
class NavigateToRootScreenOnStart : public Component {
private:
    void Awake() override;
    void Update() override;

    Ref<ScreenBase> screen;
};

} // namespace gatewake
