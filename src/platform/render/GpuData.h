#pragma once

// What the renderer keeps on the GPU for an asset. The names are those of OpenGL objects, 0 for none; they are
// deleted with their asset, or all at once when the renderer closes.

#include "platform/render/Mesh.h"
#include "platform/render/Sky.h"
#include "platform/render/Texture.h"

#include <array>
#include <cstdint>

namespace gatewake {

/// Joins every piece of GPU data in one list, so that closing the renderer can let go of it all.
struct GpuData {
    GpuData();
    GpuData(const GpuData&) = delete;
    GpuData& operator=(const GpuData&) = delete;
    virtual ~GpuData();
    /// Deletes the OpenGL objects while the context is current.
    virtual void Release() = 0;

    /// Called by `Renderer::Close`.
    static void ReleaseAll();
};

struct Texture::Native : GpuData {
    unsigned texture = 0;
    /// For a camera's target: the framebuffer and its depth.
    unsigned framebuffer = 0;
    unsigned depth = 0;
    int width = 0;
    int height = 0;
    /// The texture's version last sent; a render target is never sent.
    std::uint32_t version = ~0u;

    ~Native() override;
    void Release() override;
};

struct Mesh::Native : GpuData {
    unsigned vertexArray = 0;
    unsigned vertices = 0;
    unsigned indices = 0;
    std::uint32_t version = ~0u;

    ~Native() override;
    void Release() override;
};

struct Sky::Native : GpuData {
    /// All six faces make a cube: a face of a bake is drawn at a time.
    static constexpr int FaceCount = 6;

    /// A texture for each face, rather than a cube map: a software renderer filters a plain texture of bytes in far
    /// fewer steps than a cube map, whose filtering reaches across the edges of its faces.
    std::array<unsigned, FaceCount> faces{};
    unsigned stars = 0;
    unsigned starArray = 0;
    int starCount = 0;
    /// The sky's version being baked, and how many of its faces are done.
    std::uint32_t version = ~0u;
    int facesBaked = 0;

    bool IsBaked(const Sky& sky) const { return version == sky.GetVersion() && facesBaked == FaceCount; }

    ~Native() override;
    void Release() override;
};

} // namespace gatewake
