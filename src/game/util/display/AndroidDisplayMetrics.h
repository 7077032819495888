#pragma once

namespace gatewake {

/// The display's metrics, read from the host on request and kept until the next read. All 0 until then.
class AndroidDisplayMetrics {
public:
    /// Reads the current values afresh; it may be called as often as wanted.
    static void GetMetrics();

    /// Logical density factor.
    static float GetDensity();
    static void SetDensity(float value);
    static int GetDensityDPI();
    static void SetDensityDPI(int value);
    static int GetHeightPixels();
    static void SetHeightPixels(int value);
    static int GetWidthPixels();
    static void SetWidthPixels(int value);
    /// The density including the user's font scale.
    static float GetScaledDensity();
    static void SetScaledDensity(float value);
    /// Physical pixels an inch across.
    static float GetXDPI();
    static void SetXDPI(float value);
    /// Physical pixels an inch down.
    static float GetYDPI();
    static void SetYDPI(float value);

    /// Inches; 0 while the pixels an inch are unknown.
    static float GetPhysicalHeight();
    /// Inches; 0 while the pixels an inch are unknown.
    static float GetPhysicalWidth();

private:
    // Set to 0 again between games.
    static float density;
    static int densityDPI;
    static int heightPixels;
    static int widthPixels;
    static float scaledDensity;
    static float xDPI;
    static float yDPI;
};

} // namespace gatewake
