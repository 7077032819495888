#pragma once

#include "support/TestSupport.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace gatewake {

/// An RGBA picture from the top row down, as `Renderer::ReadPixels` gives it.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    /// From the bottom left, as on the screen.
    Color At(int x, int y) const;
    /// The mean of a rectangle of pixels around the point.
    Color Around(int x, int y, int radius = 2) const;
    /// Writes the picture where `GATEWAKE_RENDER_SHOTS` points, to be looked at; nothing when it is not set.
    void Save(const std::string& name) const;
};

/// A hidden window's OpenGL ES 3 context, made once for the whole run, with the renderer open on it for each test.
class RenderTest : public testing::Test {
public:
    static constexpr int Width = 320;
    static constexpr int Height = 180;

    /// Runs a frame and draws it.
    static Picture Draw(int width = Width, int height = Height);
    static void MakeCurrent();
    static void ReleaseCurrent();

protected:
    void SetUp() override;
    void TearDown() override;
};

double Brightness(const Color& color);

MATCHER_P2(ColorNear, expected, tolerance, "is within " + testing::PrintToString(tolerance) + " of the colour") {
    return std::abs(arg.r - expected.r) <= tolerance && std::abs(arg.g - expected.g) <= tolerance &&
           std::abs(arg.b - expected.b) <= tolerance;
}

inline void PrintTo(const Color& color, std::ostream* out) {
    *out << "(" << color.r << ", " << color.g << ", " << color.b << ", " << color.a << ")";
}

} // namespace gatewake
