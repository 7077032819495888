#pragma once

namespace gatewake {

/// Rescales the interface's screens, which the game asks for when the interface scale changes.
class ScreenScaler {
public:
    virtual ~ScreenScaler() = default;

    /// Scales every registered screen to `GameController::GetInterfaceReferenceHeight()`.
    virtual void ScaleScreens() = 0;
};

} // namespace gatewake
