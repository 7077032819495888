#include "platform/render/models/FramePicture.h"

#include "platform/host/Host.h"
#include "platform/render/Renderer.h"

#include <stb_image_write.h>

namespace gatewake {

namespace {

constexpr int RgbaBytes = 4;

} // namespace

bool FramePicture::Save(const std::filesystem::path& file) {
    if (!Renderer::IsOpen())
        return false;
    const Display& display = Host::GetDisplay();
    Renderer::Render(display.width, display.height);
    const std::vector<std::uint8_t> pixels = Renderer::ReadPixels(display.width, display.height);
    return stbi_write_png(file.c_str(), display.width, display.height, RgbaBytes, pixels.data(),
                          display.width * RgbaBytes) != 0;
}

} // namespace gatewake
