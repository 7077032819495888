#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

/// Keeps its object at the main camera's position, when there is a main camera.
class PositionAtCamera : public Component {
private:
    void Update() override;
};

} // namespace gatewake
