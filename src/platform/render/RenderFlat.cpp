/*
 * Readies textures for the GPU and draws batches of flat textured triangles, either on the screen
 * or placed in the world. PrepareTexture copies a texture's pixels over when their version has
 * changed, while PrepareRenderTarget gives a texture a framebuffer to draw into; both keep their
 * GL names in the texture's native data. DrawFlatBatch sends a batch's vertices and indices once,
 * then draws run by run, with that run's texture and clip. The calls act on the GL context's
 * shared state, so the order of binds matters.
 */
#include "platform/render/FlatBatch.h"
#include "platform/render/GpuData.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

namespace gatewake {

namespace {

/// Far enough out that a batch without a clip is never cut.
constexpr float NoClip = 1e9f;

Texture::Native& nativeOf(Texture& texture) {
    if (!texture.GetNative())
        texture.SetNative(std::make_unique<Texture::Native>());
    return *texture.GetNative();
}

// Acts on the texture bound to GL_TEXTURE_2D, so the caller binds first. Filter and wrap are not
// tracked by the pixels' upload: PrepareTexture calls this whenever it hands out a texture of its
// own, so a change to them shows without sending the pixels again.
void setSampling(const Texture& texture) {
    const GLint filter = texture.filter == Texture::Filter::Linear ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = texture.wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void upload(const Texture& texture, Texture::Native& native) {
    if (!native.texture)
        glGenTextures(1, &native.texture);
    glBindTexture(GL_TEXTURE_2D, native.texture);
    // Rows are tightly packed. With the default alignment of 4, a one-byte image 5 texels wide
    // would be read as 8 bytes a row and come out sheared.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Both the pixels and OpenGL begin with the bottom row.
    if (texture.GetFormat() == Texture::Format::Alpha8) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.GetWidth(), texture.GetHeight(), 0, GL_RED, GL_UNSIGNED_BYTE,
                     texture.GetPixels().data());
        // Read as white with the texel as its alpha, as `Texture::GetPixel` reads it.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.GetWidth(), texture.GetHeight(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texture.GetPixels().data());
    }
    native.width = texture.GetWidth();
    native.height = texture.GetHeight();
    native.version = texture.GetVersion();
}

/// In the world the shader clips, in the batch's pixels.
void clipInShader(const ShaderProgram& program, const std::optional<Rect>& clip) {
    if (clip)
        glUniform4f(program.Uniform("uClip"), static_cast<float>(clip->x), static_cast<float>(clip->y),
                    static_cast<float>(clip->Max().x), static_cast<float>(clip->Max().y));
    else
        glUniform4f(program.Uniform("uClip"), -NoClip, -NoClip, NoClip, NoClip);
}

/// On the screen the batch's pixels are the screen's, and a scissor keeps the pixels that the shader's clip would:
/// those whose centres lie inside the rectangle.
void clipByScissor(const std::optional<Rect>& clip) {
    if (!clip) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // Pixel i has its centre at i + 0.5, so the first one inside an edge is the ceiling of edge -
    // 0.5. A clip from 10.6 to 20.5 gives 11 and 20, so pixels 11 to 19 are kept; a centre exactly
    // on the upper edge falls outside. The width and height stop at zero because glScissor rejects
    // negative sizes.
    const auto firstInside = [](double edge) { return static_cast<int>(std::ceil(edge - 0.5)); };
    const int left = firstInside(clip->x);
    const int bottom = firstInside(clip->y);
    glEnable(GL_SCISSOR_TEST);
    glScissor(left, bottom, std::max(firstInside(clip->Max().x) - left, 0),
              std::max(firstInside(clip->Max().y) - bottom, 0));
}

} // namespace

unsigned PrepareTexture(const Texture* texture) {
    // A missing or empty texture is replaced by the shared white one. This path returns the name
    // without binding it, so callers bind the result themselves.
    if (!texture || texture->GetWidth() <= 0 || texture->GetHeight() <= 0)
        return GetDevice().whiteTexture;
    Texture::Native& native = nativeOf(const_cast<Texture&>(*texture));
    // A render target's contents come from drawing, and an upload of its pixels would overwrite
    // them.
    if (!native.framebuffer && native.version != texture->GetVersion())
        upload(*texture, native);
    glBindTexture(GL_TEXTURE_2D, native.texture);
    setSampling(*texture);
    return native.texture;
}

void PrepareRenderTarget(Texture& texture) {
    Texture::Native& native = nativeOf(texture);
    // Built on the first use and again when the size changes. Release has to run before the names
    // below are overwritten.
    if (!native.framebuffer || native.width != texture.GetWidth() || native.height != texture.GetHeight()) {
        native.Release();
        glGenTextures(1, &native.texture);
        glBindTexture(GL_TEXTURE_2D, native.texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.GetWidth(), texture.GetHeight(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        setSampling(texture);
        glGenFramebuffers(1, &native.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, native.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, native.texture, 0);
        glGenRenderbuffers(1, &native.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, native.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, texture.GetWidth(), texture.GetHeight());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, native.depth);
        native.width = texture.GetWidth();
        native.height = texture.GetHeight();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, native.framebuffer);
}

void DrawFlatBatch(const FlatBatch& batch, const float transform[16], bool isInWorld) {
    if (batch.GetRuns().empty())
        return;
    RenderDevice& device = GetDevice();
    const ShaderProgram& program = isInWorld ? device.flatInWorld : device.flat;
    glUseProgram(program.id);
    glUniformMatrix4fv(program.Uniform("uTransform"), 1, GL_FALSE, transform);
    glUniform1i(program.Uniform("uTexture"), 0);
    // The element buffer binding belongs to the vertex array, so the array is bound before the
    // indices are.
    glBindVertexArray(device.flatArray);
    glBindBuffer(GL_ARRAY_BUFFER, device.flatVertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.GetVertices().size_bytes()), batch.GetVertices().data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, device.flatIndices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.GetIndices().size_bytes()),
                 batch.GetIndices().data(), GL_STREAM_DRAW);
    using Vertex = FlatBatch::Vertex;
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, rgba)));
    glEnable(GL_BLEND);
    // Alpha is added with a factor of one, so that the target gathers coverage: 0.5 over an empty
    // 0 gives 0.5, where the colour's factor would give 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    // In the world a batch is hidden by what stands in front of it, but hides nothing itself.
    glDepthMask(GL_FALSE);
    if (!isInWorld)
        glDisable(GL_DEPTH_TEST);
    glActiveTexture(GL_TEXTURE0);
    for (const FlatBatch::Run& run : batch.GetRuns()) {
        if (run.indexCount <= 0)
            continue;
        glBindTexture(GL_TEXTURE_2D, PrepareTexture(run.texture));
        if (isInWorld)
            clipInShader(program, run.clip);
        else
            clipByScissor(run.clip);
        // The offset is in bytes: a run whose first index is 6 begins at byte 24.
        glDrawElements(GL_TRIANGLES, run.indexCount, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<std::size_t>(run.firstIndex) * sizeof(std::uint32_t)));
    }
    // In the world the scissor belongs to the camera's viewport and has to stay on for what that
    // camera draws next.
    if (!isInWorld)
        glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

} // namespace gatewake
