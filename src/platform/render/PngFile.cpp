/*
 * Checks that the pixels fill the size, then has stb_image_write encode them.
 */
#include "platform/render/PngFile.h"

#include <stb_image_write.h>

namespace gatewake {

namespace {

constexpr int RgbaBytes = 4;

} // namespace

bool WritePng(const std::filesystem::path& file, int width, int height, std::span<const std::uint8_t> rgba) {
    // Widening `width` first keeps the product out of `int`; 2 by 2 pixels need 16 bytes.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * RgbaBytes)
        return false;
    return stbi_write_png(file.string().c_str(), width, height, RgbaBytes, rgba.data(), width * RgbaBytes) != 0;
}

} // namespace gatewake
