/*
 * Renders the frame anew, reads its pixels back and writes them out, with one width and height for
 * all three steps so that the buffer matches the picture.
 */
#include "platform/render/models/FramePicture.h"

#include "platform/host/Host.h"
#include "platform/render/PngFile.h"
#include "platform/render/Renderer.h"

namespace gatewake {

bool FramePicture::Save(const std::filesystem::path& file) {
    if (!Renderer::IsOpen())
        return false;
    const Display& display = Host::GetDisplay();
    Renderer::Render(display.width, display.height);
    const std::vector<std::uint8_t> pixels = Renderer::ReadPixels(display.width, display.height);
    return WritePng(file, display.width, display.height, pixels);
}

} // namespace gatewake
