#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

/// Destroys its object in the first frame in which the pointer's main button is held or a finger is on the screen.
class DestroyOnScreenTouch : public Component {
private:
    void Update() override;
};

} // namespace gatewake
