#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace gatewake {

class Sky;

/// How much drawing the machine can afford. Bloom and the finer effects come from `Medium` up.
enum class Quality { Low, Medium, High };

/// Draws the cameras of the scene tree, and then the flat batches, into the current OpenGL ES 3 context.
/// Without it the game runs the same and nothing is drawn.
class Renderer {
public:
    /// Needs a current context. Throws a `std::runtime_error` with one clear line when it cannot draw there.
    static void Open();
    static void Close();
    static bool IsOpen();
    /// How many frames have been drawn: a frame can run without being drawn (a minimised window, a headless run).
    static std::uint64_t GetFramesDrawn();

    /// Draws the frame into the default framebuffer, of that size in pixels.
    static void Render(int width, int height);
    /// Bakes a sky that is about to be shown, a face of it in each frame drawn from now on, so that the frame that
    /// first shows it costs no more than another, and keeps the bake until then. What is left undone when it is shown
    /// is baked then.
    static void Prepare(Sky& sky);
    /// Waits until the device has drawn everything asked of it, so that a frame's time can be measured: the calls
    /// alone only queue the work.
    static void Finish();
    /// The frame last drawn, as RGBA rows from the top down.
    static std::vector<std::uint8_t> ReadPixels(int width, int height);

    static Quality GetQuality();
    static void SetQuality(Quality quality);
    /// "Low", "Medium" or "High"; false for another name.
    static bool SetQuality(std::string_view name);
    /// The names of the levels, lowest first; a level's index is its place here.
    static std::span<const std::string_view> GetQualityNames();
};

} // namespace gatewake
