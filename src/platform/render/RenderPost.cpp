#include "platform/render/RenderDevice.h"

#include <GLES3/gl3.h>

namespace gatewake {

namespace {

/// Light above this level spills into bloom.
constexpr float BloomThreshold = 0.8f;
/// The most light above the threshold that one pixel spills.
constexpr float BloomCeiling = 1.5f;
constexpr float BloomStrength = 1.2f;
/// The most light that the near and the wide glow add to a pixel together, each at most the ceiling: the glow that
/// the composite reads is kept in bytes as a share of it, none of it cut off, so that filtering it between texels
/// gives what filtering the light would.
constexpr float MostGlow = 2 * BloomCeiling * BloomStrength;

void drawFullScreen(const ShaderProgram& program, const RenderTarget& into) {
    glBindFramebuffer(GL_FRAMEBUFFER, into.framebuffer);
    glViewport(0, 0, into.width, into.height);
    glUseProgram(program.id);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void bindSource(int unit, unsigned texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

/// Blurs across from the source into the scratch target, and then up and down from there into the target.
void blurInto(const ShaderProgram& across, const RenderTarget& source, RenderTarget& scratch, RenderTarget& target) {
    glUseProgram(across.id);
    glUniform1i(across.Uniform("uSource"), 0);
    bindSource(0, source.color);
    glUniform2f(across.Uniform("uStep"), 1.f / static_cast<float>(target.width), 0);
    drawFullScreen(across, scratch);
    const ShaderProgram& program = GetDevice().blur;
    glUseProgram(program.id);
    glUniform1i(program.Uniform("uSource"), 0);
    bindSource(0, scratch.color);
    glUniform2f(program.Uniform("uStep"), 0, 1.f / static_cast<float>(target.height));
    drawFullScreen(program, target);
}

/// The light that spills from the scene, at a quarter of its size, as a share of the ceiling.
void spillBright(const RenderTarget& scene, const RenderTarget& into) {
    const ShaderProgram& program = GetDevice().bright;
    glUseProgram(program.id);
    glUniform1i(program.Uniform("uSource"), 0);
    glUniform2f(program.Uniform("uTexel"), 1.f / static_cast<float>(scene.width),
                1.f / static_cast<float>(scene.height));
    glUniform1f(program.Uniform("uThreshold"), BloomThreshold);
    glUniform1f(program.Uniform("uCeiling"), BloomCeiling);
    bindSource(0, scene.color);
    drawFullScreen(program, into);
}

/// Adds the near and the wide glow, each a share of the ceiling, at their strength, so that the full-size composite
/// reads a single glow of bytes, which a software renderer filters for less than light past white.
void combineGlows(const RenderTarget& near, const RenderTarget& wide, const RenderTarget& into) {
    const ShaderProgram& program = GetDevice().glow;
    glUseProgram(program.id);
    glUniform1i(program.Uniform("uNear"), 0);
    glUniform1i(program.Uniform("uWide"), 1);
    glUniform1f(program.Uniform("uScale"), BloomCeiling * BloomStrength / MostGlow);
    bindSource(0, near.color);
    bindSource(1, wide.color);
    drawFullScreen(program, into);
}

unsigned makeColorTexture(int width, int height, TargetRange range) {
    const RenderDevice& device = GetDevice();
    unsigned texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    if (device.hasFloatTargets && range == TargetRange::Light)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA16F, width, height, 0, GL_RGBA, GL_HALF_FLOAT, nullptr);
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

unsigned makeDepth(int width, int height, int samples) {
    unsigned depth = 0;
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    return depth;
}

} // namespace

void EnsureTarget(RenderTarget& target, int width, int height, bool hasDepth, int samples, TargetRange range) {
    if (target.framebuffer && target.width == width && target.height == height && target.samples == samples &&
        target.range == range)
        return;
    ReleaseTarget(target);
    target.width = width;
    target.height = height;
    target.samples = samples;
    target.range = range;
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    target.color = makeColorTexture(width, height, range);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color, 0);
    if (hasDepth && samples == 0) {
        target.depth = makeDepth(width, height, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
    }
    if (samples == 0)
        return;
    glGenFramebuffers(1, &target.multisampled);
    glBindFramebuffer(GL_FRAMEBUFFER, target.multisampled);
    glGenRenderbuffers(1, &target.multisampledColor);
    glBindRenderbuffer(GL_RENDERBUFFER, target.multisampledColor);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GetDevice().hasFloatTargets ? GL_RGBA16F : GL_RGBA8,
                                     width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target.multisampledColor);
    target.multisampledDepth = makeDepth(width, height, samples);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.multisampledDepth);
}

void ReleaseTarget(RenderTarget& target) {
    if (!target.framebuffer)
        return;
    const unsigned framebuffers[] = {target.framebuffer, target.multisampled};
    glDeleteFramebuffers(2, framebuffers);
    const unsigned renderbuffers[] = {target.depth, target.multisampledColor, target.multisampledDepth};
    glDeleteRenderbuffers(3, renderbuffers);
    glDeleteTextures(1, &target.color);
    target = {};
}

void ApplyBloom(int width, int height) {
    RenderDevice& device = GetDevice();
    RenderTarget& scene = device.scene;
    if (scene.multisampled) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, scene.multisampled);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, scene.framebuffer);
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    // A near glow at a quarter of the size and a wide one at an eighth, added together at a quarter.
    // Every step keeps bytes: what spills is kept as a share of the ceiling, which no blur can pass, and a software
    // renderer reads and filters bytes for far less than light past white.
    auto& [quarter, eighth, quarterScratch, eighthScratch, glow] = device.bloom;
    EnsureTarget(quarter, std::max(width / 4, 1), std::max(height / 4, 1), false, 0, TargetRange::Bytes);
    EnsureTarget(eighth, std::max(width / 8, 1), std::max(height / 8, 1), false, 0, TargetRange::Bytes);
    EnsureTarget(quarterScratch, quarter.width, quarter.height, false, 0, TargetRange::Bytes);
    EnsureTarget(eighthScratch, eighth.width, eighth.height, false, 0, TargetRange::Bytes);
    EnsureTarget(glow, quarter.width, quarter.height, false, 0, TargetRange::Bytes);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(device.emptyArray);
    spillBright(scene, quarter);
    blurInto(device.blur, quarter, quarterScratch, quarter);
    // The wide glow is the near one halved and blurred, the halving in the same pass as the first step of the blur.
    blurInto(device.halvingBlur, quarter, eighthScratch, eighth);
    combineGlows(quarter, eighth, glow);

    const ShaderProgram& program = device.composite;
    glUseProgram(program.id);
    glUniform1i(program.Uniform("uScene"), 0);
    glUniform1i(program.Uniform("uGlow"), 1);
    glUniform1f(program.Uniform("uMostGlow"), MostGlow);
    bindSource(0, scene.color);
    bindSource(1, glow.color);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    bindSource(1, 0);
    glActiveTexture(GL_TEXTURE0);
}

} // namespace gatewake
