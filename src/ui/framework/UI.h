#pragma once

namespace gatewake {

/// Sizes and input codes that the interface shares, and what it asks of the device.
class UI {
public:
    static constexpr int ButtonWidth = 400;
    static constexpr int ButtonHeight = 120;
    static constexpr int ScreenBorder = 10;
    static constexpr float PreferredScreenWidth = 800;
    static constexpr float PreferredScreenHeight = 480;
    // Touches are counted below zero, apart from the mouse's own buttons.
    static constexpr int TouchLeftButton = -1;
    static constexpr int TouchRightButton = -2;
    static constexpr int TouchMiddleButton = -3;
    static constexpr int VarnLeftButton = 0;
    static constexpr int VarnMiddleButton = 2;
    static constexpr int VarnRightButton = 1;
    /// Pixels of the smaller screen side at and below which the scaling is 1.
    static constexpr float ScreenScalingBase = 480;

    /// At least 1: the smaller side of the screen in pixels over `ScreenScalingBase`.
    static float GetScreenScaling();
    static bool IsMobileDevice();
    static void QuitToMainMenu();
};

} // namespace gatewake
