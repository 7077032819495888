/*
 * Keeps an image's pixels in memory as tightly packed bytes and counts the changes to them.
 * Resizing and copying raise the version themselves, while single pixels written through SetPixel
 * need a call to Apply afterwards, so that many writes cost one upload.
 */
#include "platform/render/Texture.h"

#include "platform/render/GpuData.h"
#include "platform/scene/ComponentKind.h"

namespace gatewake {

GATEWAKE_COMPONENT(Texture);

namespace {

int bytesPerPixel(Texture::Format format) {
    return format == Texture::Format::Rgba8 ? 4 : 1;
}

} // namespace

Texture::Texture() = default;
Texture::~Texture() = default;

void Texture::SetNative(std::unique_ptr<Native> data) {
    native = std::move(data);
}

void Texture::Resize(int newWidth, int newHeight, Format newFormat) {
    // Negative sizes become zero, which leaves an image without pixels.
    width = std::max(newWidth, 0);
    height = std::max(newHeight, 0);
    format = newFormat;
    pixels.assign(static_cast<std::size_t>(width) * height * bytesPerPixel(format), 0);
    Apply();
}

void Texture::SetPixel(int x, int y, const Color& color) {
    if (x < 0 || y < 0 || x >= width || y >= height)
        return;
    // In an Rgba8 image 4 wide, the pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const std::size_t at = (static_cast<std::size_t>(y) * width + x) * bytesPerPixel(format);
    if (format == Format::Alpha8) {
        pixels[at] = Color::ChannelToByte(color.a);
        return;
    }
    pixels[at] = Color::ChannelToByte(color.r);
    pixels[at + 1] = Color::ChannelToByte(color.g);
    pixels[at + 2] = Color::ChannelToByte(color.b);
    pixels[at + 3] = Color::ChannelToByte(color.a);
}

Color Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height)
        return Color::Clear;
    const std::size_t at = (static_cast<std::size_t>(y) * width + x) * bytesPerPixel(format);
    if (format == Format::Alpha8)
        return Color::White.WithAlpha(pixels[at] / 255.f);
    return {pixels[at] / 255.f, pixels[at + 1] / 255.f, pixels[at + 2] / 255.f, pixels[at + 3] / 255.f};
}

void Texture::CopyFrom(const Texture& source) {
    // Without this, resizing an Alpha8 texture copied onto itself would wipe the pixels before
    // they were read.
    if (&source == this)
        return;
    if (source.format == Format::Rgba8) {
        width = source.width;
        height = source.height;
        format = Format::Rgba8;
        pixels = source.pixels;
        Apply();
        return;
    }
    // This already raises the version, so the loop needs no Apply of its own.
    Resize(source.width, source.height, Format::Rgba8);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            SetPixel(x, y, source.GetPixel(x, y));
}

} // namespace gatewake
