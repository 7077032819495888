/*
 * Holds one set of display readings in static fields shared by all callers. GetMetrics fills them
 * together from the host, and the getters return what was stored last without asking the host
 * again. Physical sizes are not stored but worked out from the pixel counts and densities at each
 * call, so a changed field shows in the next result.
 */
#include "game/util/display/AndroidDisplayMetrics.h"

#include "platform/core/Scalar.h"
#include "platform/core/StaticReset.h"
#include "platform/host/Host.h"

namespace gatewake {

namespace {

/// Pixels an inch of a display whose logical density factor is 1.
constexpr float BaselineDensityDpi = 160;

/// Inches; 0 while the pixels an inch are unknown, rather than 0/0.
float inches(int pixels, float pixelsAnInch) {
    // For example, 1920 pixels at 480 an inch give 4 inches.
    return pixelsAnInch > 0 ? static_cast<float>(pixels) / pixelsAnInch : 0;
}

} // namespace

float AndroidDisplayMetrics::density = 0;
int AndroidDisplayMetrics::densityDPI = 0;
int AndroidDisplayMetrics::heightPixels = 0;
int AndroidDisplayMetrics::widthPixels = 0;
float AndroidDisplayMetrics::scaledDensity = 0;
float AndroidDisplayMetrics::xDPI = 0;
float AndroidDisplayMetrics::yDPI = 0;

namespace {

// Goes through the public setters because the fields are private and this lambda is no member. A
// new field needs its own line here, or its value carries over into the next game.
const StaticReset reset{[] {
    AndroidDisplayMetrics::SetDensity(0);
    AndroidDisplayMetrics::SetDensityDPI(0);
    AndroidDisplayMetrics::SetHeightPixels(0);
    AndroidDisplayMetrics::SetWidthPixels(0);
    AndroidDisplayMetrics::SetScaledDensity(0);
    AndroidDisplayMetrics::SetXDPI(0);
    AndroidDisplayMetrics::SetYDPI(0);
}};

} // namespace

void AndroidDisplayMetrics::GetMetrics() {
    // The host knows one density for both directions, and no font scale of its own.
    const Display& display = Host::GetDisplay();
    // A negative or NaN density also fails this test and becomes 0, which makes the physical sizes
    // 0 as well.
    const float pixelsAnInch = display.density > 0 ? display.density : 0;
    // 480 pixels an inch give a factor of 3, and 240 give 1.5.
    SetDensity(pixelsAnInch / BaselineDensityDpi);
    // Only this value is rounded; the figures for each axis below keep the fraction.
    SetDensityDPI(RoundToInt(pixelsAnInch));
    SetHeightPixels(display.height);
    SetWidthPixels(display.width);
    // Reads back the density stored above, so it must come after SetDensity.
    SetScaledDensity(GetDensity());
    SetXDPI(pixelsAnInch);
    SetYDPI(pixelsAnInch);
}

float AndroidDisplayMetrics::GetDensity() {
    return density;
}

void AndroidDisplayMetrics::SetDensity(float value) {
    density = value;
}

int AndroidDisplayMetrics::GetDensityDPI() {
    return densityDPI;
}

void AndroidDisplayMetrics::SetDensityDPI(int value) {
    densityDPI = value;
}

int AndroidDisplayMetrics::GetHeightPixels() {
    return heightPixels;
}

void AndroidDisplayMetrics::SetHeightPixels(int value) {
    heightPixels = value;
}

int AndroidDisplayMetrics::GetWidthPixels() {
    return widthPixels;
}

void AndroidDisplayMetrics::SetWidthPixels(int value) {
    widthPixels = value;
}

float AndroidDisplayMetrics::GetScaledDensity() {
    return scaledDensity;
}

void AndroidDisplayMetrics::SetScaledDensity(float value) {
    scaledDensity = value;
}

float AndroidDisplayMetrics::GetXDPI() {
    return xDPI;
}

void AndroidDisplayMetrics::SetXDPI(float value) {
    xDPI = value;
}

float AndroidDisplayMetrics::GetYDPI() {
    return yDPI;
}

void AndroidDisplayMetrics::SetYDPI(float value) {
    yDPI = value;
}

float AndroidDisplayMetrics::GetPhysicalHeight() {
    // Height goes with the vertical density and width with the horizontal one, which matters once
    // the setters give them different values.
    return inches(heightPixels, yDPI);
}

float AndroidDisplayMetrics::GetPhysicalWidth() {
    return inches(widthPixels, xDPI);
}

} // namespace gatewake
