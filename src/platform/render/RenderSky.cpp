#include "platform/core/Random.h"
#include "platform/core/StaticReset.h"
#include "platform/render/FlatBatch.h"
#include "platform/render/GpuData.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sky.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <vector>

namespace gatewake {

namespace {

/// Pixels along a face of the baked cube: enough for the dust lanes to stay crisp on a tall screen, and a bake of
/// about 40 ms on a software renderer, well inside the 70 ms that a change of sector may take. The stars are drawn
/// apart as points.
constexpr int SkyFaceSize = 640;
constexpr int MaxHues = 3;
/// Most stars are faint: brightness is a random value to this power.
constexpr float StarFaintness = 5;
/// The screen height, in pixels, at which stars have their plain size.
constexpr float StarReferenceHeight = 720;
/// Bakes kept at once besides those of skies prepared, of about 10 MB each: the sky shown.
constexpr int MaxBakedSkies = 1;
/// Skies prepared and not yet shown that keep their bakes: the one behind the gate the player is passing.
constexpr int MaxPreparedSkies = 1;

struct Star {
    float direction[3];
    std::uint32_t rgba;
};

/// Stars from bluish white to warm, with a few bright ones.
std::vector<Star> makeStars(const Sky& sky) {
    Random random(static_cast<std::uint64_t>(sky.Seed) * 7919 + 17);
    std::vector<Star> stars(static_cast<std::size_t>(std::max(sky.StarCount, 0)));
    for (Star& star : stars) {
        const Vec3 direction = random.OnUnitSphere();
        star.direction[0] = static_cast<float>(direction.x);
        star.direction[1] = static_cast<float>(direction.y);
        star.direction[2] = static_cast<float>(direction.z);
        const float brightness = 0.22f + 0.78f * std::pow(random.Value(), StarFaintness);
        const Color tone = Lerp(Color::FromRgb(0xBFD4FF), Color::FromRgb(0xFFE2C0), random.Value());
        const float light = Clamp01(brightness * sky.StarBrightness);
        star.rgba = FlatBatch::Pack((tone * light).WithAlpha(brightness));
    }
    return stars;
}

void allocateFaces(Sky::Native& native) {
    if (!native.faces[0])
        glGenTextures(Sky::Native::FaceCount, native.faces.data());
    for (const unsigned face : native.faces) {
        glBindTexture(GL_TEXTURE_2D, face);
        // Four bytes a texel, with the sun's brightness past white kept in the alpha as a scale (see the bake
        // shader): half the memory of half floats, which a software renderer also spends on the packed float formats.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, SkyFaceSize, SkyFaceSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
}

void bakeFace(const Sky& sky, const Sky::Native& native, int face) {
    const RenderDevice& device = GetDevice();
    const ShaderProgram& program = device.skyBake;
    glUseProgram(program.id);
    float hues[MaxHues * 3] = {};
    const int hueCount = std::min<int>(static_cast<int>(sky.NebulaColors.size()), MaxHues);
    for (int i = 0; i < MaxHues; ++i) {
        const Color hue = sky.NebulaColors.empty() ? Color::Black : sky.NebulaColors[std::min(i, hueCount - 1)];
        float* rgb = &hues[static_cast<std::size_t>(i) * 3];
        rgb[0] = hue.r;
        rgb[1] = hue.g;
        rgb[2] = hue.b;
    }
    glUniform3fv(program.Uniform("uHues"), MaxHues, hues);
    glUniform1i(program.Uniform("uHueCount"), hueCount);
    glUniform1f(program.Uniform("uCoverage"), Clamp01(sky.NebulaCoverage));
    glUniform1f(program.Uniform("uBrightness"), sky.NebulaBrightness);
    glUniform1f(program.Uniform("uDust"), Clamp01(sky.DustDarkness));
    const Vec3 sun = sky.SunDirection.Normalized();
    glUniform3f(program.Uniform("uSunDirection"), static_cast<float>(sun.x), static_cast<float>(sun.y),
                static_cast<float>(sun.z));
    glUniform3f(program.Uniform("uSunColor"), sky.SunColor.r, sky.SunColor.g, sky.SunColor.b);
    glUniform1f(program.Uniform("uSunSize"), sky.SunSize);
    glUniform1f(program.Uniform("uHaloSize"), sky.HaloSize);
    // Far apart in the noise, so that each seed gives its own shapes.
    Random random(static_cast<std::uint64_t>(sky.Seed));
    glUniform3f(program.Uniform("uSeed"), random.Range(0.f, 100.f), random.Range(0.f, 100.f), random.Range(0.f, 100.f));
    // The galaxy's band runs round the great circle about this axis.
    const Vec3 band = random.OnUnitSphere();
    glUniform3f(program.Uniform("uBandNormal"), static_cast<float>(band.x), static_cast<float>(band.y),
                static_cast<float>(band.z));

    unsigned framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, SkyFaceSize, SkyFaceSize);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(device.emptyArray);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           native.faces[static_cast<std::size_t>(face)], 0);
    glUniform1i(program.Uniform("uFace"), face);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    glBindVertexArray(0);
}

void uploadStars(const Sky& sky, Sky::Native& native) {
    const std::vector<Star> stars = makeStars(sky);
    if (!native.starArray) {
        glGenVertexArrays(1, &native.starArray);
        glGenBuffers(1, &native.stars);
    }
    glBindVertexArray(native.starArray);
    glBindBuffer(GL_ARRAY_BUFFER, native.stars);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(stars.size() * sizeof(Star)), stars.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Star), reinterpret_cast<void*>(offsetof(Star, direction)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Star), reinterpret_cast<void*>(offsetof(Star, rgba)));
    glBindVertexArray(0);
    native.starCount = static_cast<int>(stars.size());
}

/// Skies asked for by `Prepare`, baked in turn, the latest at the back. Each keeps its bake until it is shown.
std::vector<Ref<Sky>> prepared;
/// Skies whose bakes are kept, the one used last at the back.
std::vector<Ref<Sky>> baked;

/// Lets go of the bakes of the skies used longest ago, so that a long flight through many sectors does not keep
/// one for each; the sky shown and those prepared stay.
void forgetOldBakes() {
    std::erase_if(baked, [](const Ref<Sky>& sky) { return !sky; });
    const Ref<Sky> shown = Environment::GetSky();
    for (auto sky = baked.begin(); std::ssize(baked) > MaxBakedSkies && sky != baked.end();) {
        if (*sky == shown || std::ranges::find(prepared, *sky) != prepared.end()) {
            ++sky;
            continue;
        }
        if (Sky::Native* native = (*sky)->GetNative())
            native->Release();
        sky = baked.erase(sky);
    }
}

void markUsed(Sky& sky) {
    const Ref<Sky> used(&sky);
    if (baked.empty() || baked.back() != used) {
        std::erase(baked, used);
        baked.push_back(used);
    }
    // Also when it was the latest already: the sky it took over from was kept while it was prepared, and goes now.
    forgetOldBakes();
}

/// Starts the bake of the sky's present version, or goes on with it; false once every face is done.
bool bakeNextFace(Sky& sky) {
    if (!sky.GetNative())
        sky.SetNative(std::make_unique<Sky::Native>());
    Sky::Native& native = *sky.GetNative();
    if (native.IsBaked(sky))
        return false;
    // Older bakes go first, so that the new one can take their memory.
    markUsed(sky);
    if (native.version != sky.GetVersion() || !native.faces[0]) {
        native.version = sky.GetVersion();
        native.facesBaked = 0;
        allocateFaces(native);
        uploadStars(sky, native);
    }
    bakeFace(sky, native, native.facesBaked++);
    return true;
}

const StaticReset reset{[] { ForgetSkies(); }};

} // namespace

void BakeSkyIfChanged(Sky& sky) {
    // Shown, a prepared sky is kept as the one shown.
    std::erase(prepared, Ref<Sky>(&sky));
    while (bakeNextFace(sky)) {
    }
    markUsed(sky);
}

void BakePreparedSkyFace() {
    std::erase_if(prepared, [](const Ref<Sky>& sky) { return !sky; });
    for (const Ref<Sky>& sky : prepared)
        if (bakeNextFace(*sky))
            return;
}

void PrepareSky(Sky& sky) {
    const Ref<Sky> wanted(&sky);
    if (std::ranges::find(prepared, wanted) != prepared.end())
        return;
    prepared.push_back(wanted);
    // A sky prepared long ago and never shown lets its bake go.
    if (std::ssize(prepared) > MaxPreparedSkies)
        prepared.erase(prepared.begin());
}

void ForgetSkies() {
    prepared.clear();
    baked.clear();
}

void Renderer::Prepare(Sky& sky) {
    if (IsOpen())
        PrepareSky(sky);
}

void DrawSky(const Sky& sky, const float viewProjection[16], float distance) {
    const Sky::Native* native = sky.GetNative();
    if (!native || !native->faces[0])
        return;
    RenderDevice& device = GetDevice();
    // Behind everything that is drawn after it, so that it needs no depth test: a software renderer saves the test
    // at every pixel, for the few that a mesh then draws over.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glUseProgram(device.sky.id);
    glUniformMatrix4fv(device.sky.Uniform("uViewProjection"), 1, GL_FALSE, viewProjection);
    glUniform1f(device.sky.Uniform("uDistance"), distance);
    glUniform1i(device.sky.Uniform("uSky"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(device.emptyArray);
    // A face wholly out of view costs only its two triangles.
    for (int face = 0; face < Sky::Native::FaceCount; ++face) {
        glBindTexture(GL_TEXTURE_2D, native->faces[static_cast<std::size_t>(face)]);
        glUniform1i(device.sky.Uniform("uFace"), face);
        glDrawArrays(GL_TRIANGLES, 0, 6);
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

void DrawStars(const Sky& sky, const float viewProjection[16], float pixelHeight) {
    const Sky::Native* native = sky.GetNative();
    if (!native || !native->faces[0])
        return;
    RenderDevice& device = GetDevice();
    // The stars lie on the far plane, which the cleared depth still holds where nothing is drawn.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    glUseProgram(device.stars.id);
    glUniformMatrix4fv(device.stars.Uniform("uViewProjection"), 1, GL_FALSE, viewProjection);
    // Stars keep their size in pixels on a tall screen as on a small one.
    glUniform1f(device.stars.Uniform("uPointScale"), std::max(pixelHeight / StarReferenceHeight, 1.f));
    glBindVertexArray(native->starArray);
    glDrawArrays(GL_POINTS, 0, native->starCount);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

} // namespace gatewake
