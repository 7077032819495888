#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace gatewake {

/// Writes RGBA rows, from the top row down as `Renderer::ReadPixels` gives them, as a PNG file. False when the file
/// cannot be written or the pixels do not fill the size.
bool WritePng(const std::filesystem::path& file, int width, int height, std::span<const std::uint8_t> rgba);

} // namespace gatewake
