#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

/// Keeps its object's scale equal to the screen's size in pixels.
class ScreenSizeToScale : public Component {
public:
    void Apply();

private:
    void Update() override;

    /// The screen size last applied, in pixels.
    int x = 0;
    int y = 0;
};

} // namespace gatewake
