#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <span>
#include <vector>

namespace gatewake {

/// An image that can be drawn, with a copy in memory that code may write. Pictures that are generated, glyph
/// atlases and what a camera renders into are all textures.
class Texture : public Component {
public:
    enum class Format { Rgba8, Alpha8 };
    enum class Filter { Linear, Nearest };
    enum class Wrap { Clamp, Repeat };

    Filter filter = Filter::Linear;
    Wrap wrap = Wrap::Clamp;

    Texture();
    ~Texture() override;

    /// Empties the pixels to transparent black.
    void Resize(int width, int height, Format format = Format::Rgba8);
    int GetWidth() const { return width; }
    int GetHeight() const { return height; }
    Vec2 GetSize() const { return Vec2(width, height); }
    Format GetFormat() const { return format; }

    /// Rows from the bottom up, 4 bytes a pixel for `Rgba8` and 1 for `Alpha8`. Call `Apply` after writing.
    std::span<std::uint8_t> GetPixels() { return pixels; }
    std::span<const std::uint8_t> GetPixels() const { return pixels; }
    /// Outside the image these do nothing and give `Color::Clear`.
    void SetPixel(int x, int y, const Color& color);
    Color GetPixel(int x, int y) const;
    /// Becomes an `Rgba8` copy of the source at its size, an `Alpha8` source as white of its alpha, ready to be sent.
    void CopyFrom(const Texture& source);

    /// The pixels are sent to the GPU before the texture is next drawn.
    void Apply() { ++version; }
    /// Goes up with every `Apply`, so that the renderer knows when to send the pixels again.
    std::uint32_t GetVersion() const { return version; }

    /// The renderer's own data; opaque to everyone else.
    struct Native;
    Native* GetNative() const { return native.get(); }
    void SetNative(std::unique_ptr<Native> data);

private:
    std::vector<std::uint8_t> pixels;
    int width = 0;
    int height = 0;
    Format format = Format::Rgba8;
    std::uint32_t version = 0;
    std::unique_ptr<Native> native;
};

} // namespace gatewake
