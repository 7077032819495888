#pragma once

// The renderer's state between frames, shared by its source files. It names OpenGL objects by number so that no
// OpenGL header is needed here.

#include "platform/core/Color.h"
#include "platform/render/Renderer.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace gatewake {

class Camera;
class DynamicGeometry;
class FlatBatch;
class Material;
class Mesh;
class Sky;
class Texture;

/// A linked shader program and the places of its uniforms, looked up once.
struct ShaderProgram {
    /// A uniform's name and its place in the program.
    struct Place {
        std::string name;
        int location;
    };

    unsigned id = 0;
    /// The places asked for so far: a frame sets the same few again for every draw, and the driver's own look-up
    /// costs more than a glance along this list.
    mutable std::vector<Place> places;

    int Uniform(const char* name) const;
};

/// What the colour of a target holds: light past white where the GPU can keep it, or a byte a channel.
enum class TargetRange { Light, Bytes };

/// An offscreen picture with depth, for the scene before bloom and for the bloom's own steps.
struct RenderTarget {
    unsigned framebuffer = 0;
    unsigned color = 0;
    unsigned depth = 0;
    /// A multisampled framebuffer that is resolved into `framebuffer`; 0 without.
    unsigned multisampled = 0;
    unsigned multisampledColor = 0;
    unsigned multisampledDepth = 0;
    int width = 0;
    int height = 0;
    int samples = 0;
    TargetRange range = TargetRange::Light;
};

/// The shared scene lighting of a camera's view, relative to the camera.
struct SceneLighting {
    // Room for a fourth channel, which the shaders do not read.
    float sunDirection[4] = {0, 1, 0, 0};
    float sunColor[4] = {0, 0, 0, 0};
    float ambient[4] = {0, 0, 0, 0};
    int pointCount = 0;
    std::array<float, 32> pointPositions{};
    std::array<float, 24> pointColors{};
    float fog[4] = {0, 0, 0, 0};
};

struct RenderDevice {
    static constexpr int MaxPointLights = 8;

    bool isOpen = false;
    Quality quality = Quality::High;
    /// Frames drawn since the program started; a frame that is run but not drawn does not count.
    std::uint64_t framesDrawn = 0;
    bool isSoftware = false;
    bool hasFloatTargets = false;
    /// Pixels a side of the largest texture and depth buffer that this GPU makes: the most that a target drawn into
    /// before the screen, as bloom needs, may be.
    int maxTargetSide = 0;

    ShaderProgram litMesh;
    ShaderProgram unlitMesh;
    ShaderProgram effect;
    ShaderProgram flat;
    ShaderProgram flatInWorld;
    ShaderProgram skyBake;
    ShaderProgram sky;
    ShaderProgram stars;
    ShaderProgram bright;
    ShaderProgram blur;
    ShaderProgram halvingBlur;
    ShaderProgram glow;
    ShaderProgram composite;

    unsigned emptyArray = 0;
    unsigned whiteTexture = 0;
    unsigned glowTexture = 0;
    unsigned instanceBuffer = 0;
    unsigned streamArray = 0;
    unsigned streamVertices = 0;
    unsigned streamIndices = 0;
    unsigned flatArray = 0;
    unsigned flatVertices = 0;
    unsigned flatIndices = 0;

    RenderTarget scene;
    std::array<RenderTarget, 5> bloom;
    /// Signalled once the frame drawn last is done: a `GLsync`.
    void* lastFrameDone = nullptr;
    /// How many of the programs and states that a scene may need later have been readied since the renderer opened.
    int warmUpSteps = 0;

    /// Instance data of the frame: a model matrix and a tint, 20 floats each.
    std::vector<float> instances;
};

RenderDevice& GetDevice();

enum class Blend;
/// Sets blending and depth writes for a blend. An opaque draw leaves the same blend function behind wherever it is
/// made: blending is off, yet a software device builds its code anew for whatever blend was left set.
void SetBlend(Blend blend);

// The steps of a frame, each in its own source file.
void BakeSkyIfChanged(Sky& sky);
/// Bakes one face of the first sky that `Renderer::Prepare` asked for and that is not yet baked.
void BakePreparedSkyFace();
void PrepareSky(Sky& sky);
/// Drops the lists of prepared and baked skies, as the renderer closes.
void ForgetSkies();
/// The baked sky over the whole view, before anything else is drawn: its faces at the distance from the camera,
/// which lies inside its near and far planes.
void DrawSky(const Sky& sky, const float viewProjection[16], float distance);
/// The sky's stars, after the opaque meshes, which hide them.
void DrawStars(const Sky& sky, const float viewProjection[16], float pixelHeight);
void DrawFlatBatch(const FlatBatch& batch, const float transform[16], bool isInWorld);
/// Binds the texture to the active unit, uploaded if it changed; the white texture for none. An alpha-only texture
/// reads as white with its alpha.
unsigned PrepareTexture(const Texture* texture);
void PrepareRenderTarget(Texture& texture);
void ApplyBloom(int width, int height);
void EnsureTarget(RenderTarget& target, int width, int height, bool hasDepth, int samples,
                  TargetRange range = TargetRange::Light);
void ReleaseTarget(RenderTarget& target);
ShaderProgram LinkProgram(const char* vertex, const char* fragment, const std::string& defines = {});

} // namespace gatewake
