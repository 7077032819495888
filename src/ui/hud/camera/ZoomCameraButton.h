#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

/// Moves the follow camera out and up together, or in and down, while its repeat button is held: `Change` a second
/// on the real-time clock, so that it also works while the game is paused.
class ZoomCameraButton : public Component {
public:
    /// Settings a second: positive moves out and up, negative in and down.
    float Change = 1;

    void Describe(Fields& fields) override;

    /// Called by the repeat button once a frame while it is held.
    void OnButtonPressed();
};

} // namespace gatewake
