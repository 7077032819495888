/*
 * Opens and closes rendering on OpenGL ES 3, and holds the one device whose programs, buffers,
 * textures and settings the drawing code reaches through GetDevice. Open checks the context, notes
 * what it can do, links the shaders and makes the shared objects; Close gives them back and keeps
 * only the chosen quality. GPU data registers itself in a list as it is built, so that Close can
 * release it too. Releases must run with the context current and while the device still counts as
 * open, as they do nothing afterwards.
 */
#include "platform/render/Renderer.h"

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/render/GpuData.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/Shaders.h"

#include <GLES3/gl3.h>

#include <cstring>
#include <stdexcept>

namespace gatewake {

namespace {

// SetQuality casts a name's index to Quality, so the names must stand in the order of the
// enumerators.
constexpr std::array<std::string_view, 3> QualityNames{"Low", "Medium", "High"};
constexpr int GlowTextureSize = 64;

RenderDevice device;

/// Every piece of GPU data that exists, so that closing can let go of it. Never destroyed: GPU data held in statics
/// (a module's shader programs) leaves it at the program's exit, in any order.
std::vector<GpuData*>& allGpuData() {
    static auto* const list = new std::vector<GpuData*>;
    return *list;
}

/// Quality is a choice of the player's and outlives the renderer, but not a test.
const StaticReset reset{[] {
    device.quality = Quality::High;
    device.framesDrawn = 0;
}};

// The length that GL reports counts the closing null, and is 0 when there is no log. One byte is
// then kept all the same, and the result is an empty string; going through c_str drops the null
// otherwise left at the end.
std::string readLog(unsigned object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
              : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::string text(static_cast<std::size_t>(std::max(length, 1)), '\0');
    isProgram ? glGetProgramInfoLog(object, length, nullptr, text.data())
              : glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.c_str();
}

unsigned compile(GLenum kind, const char* source, const std::string& defines) {
    const char* common = kind == GL_FRAGMENT_SHADER ? shaders::FragmentCommon : "";
    // The version directive has to come first in the source. Nothing is put between the parts, so
    // defines must end in a line break of their own, as "#define LIT\n" does.
    const std::string text = "#version 300 es\n" + defines + common + source;
    const char* pointer = text.c_str();
    const unsigned shader = glCreateShader(kind);
    glShaderSource(shader, 1, &pointer, nullptr);
    glCompileShader(shader);
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled)
        throw std::runtime_error("Renderer: a shader does not compile: " + readLog(shader, false));
    return shader;
}

/// A soft round glow with a thin horizontal streak, for lens flares.
unsigned makeGlowTexture() {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(GlowTextureSize) * GlowTextureSize * 4);
    for (int y = 0; y < GlowTextureSize; ++y)
        for (int x = 0; x < GlowTextureSize; ++x) {
            // Texel centres run from -0.984 to 0.984, evenly about the middle, so the glow is
            // symmetric and no texel falls on 0 itself.
            const double u = (x + 0.5) / GlowTextureSize * 2 - 1;
            const double v = (y + 0.5) / GlowTextureSize * 2 - 1;
            const double round = std::exp(-(u * u + v * v) * 9) + 0.6 * std::exp(-(u * u + v * v) * 60);
            // Rows 31 and 32, at v = ±0.016, keep 0.80 of the streak's strength, the next ones out
            // 0.14, and those beyond almost nothing. The factor in u fades it towards the left and
            // right edges, so that it does not end in a hard cut.
            const double streak = std::exp(-v * v * 900) * (1 - std::abs(u)) * 0.7;
            // Near the middle the sum passes 2, so it is clamped before it becomes a byte.
            const auto value = static_cast<std::uint8_t>(RoundToInt(Clamp01(round + streak) * 255));
            std::uint8_t* pixel = &pixels[static_cast<std::size_t>((y * GlowTextureSize) + x) * 4];
            // White throughout, with the shape in the alpha alone, so that filtering between
            // texels never darkens the colour.
            pixel[0] = pixel[1] = pixel[2] = 255;
            pixel[3] = value;
        }
    unsigned texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, GlowTextureSize, GlowTextureSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    // Only level 0 exists, and GL's default minifying filter reads mipmaps: without this the
    // texture would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

unsigned makeWhiteTexture() {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    unsigned texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return texture;
}

// A program added here must also join the list in Close, which deletes them one by one.
void linkPrograms() {
    device.litMesh = LinkProgram(shaders::MeshVertex, shaders::MeshFragment, "#define LIT\n");
    device.unlitMesh = LinkProgram(shaders::MeshVertex, shaders::MeshFragment);
    device.effect = LinkProgram(shaders::EffectVertex, shaders::EffectFragment);
    device.flat = LinkProgram(shaders::FlatVertex, shaders::FlatFragment);
    device.flatInWorld = LinkProgram(shaders::FlatVertex, shaders::FlatFragment, "#define CLIP\n");
    // The noise and the faces go before the source, as a define would.
    device.skyBake = LinkProgram(shaders::FullScreenVertex, shaders::SkyBakeFragment,
                                 std::string(shaders::NoiseCommon) + shaders::SkyFaceCommon);
    device.sky = LinkProgram(shaders::SkyVertex, shaders::SkyFragment, shaders::SkyFaceCommon);
    device.stars = LinkProgram(shaders::StarVertex, shaders::StarFragment);
    device.bright = LinkProgram(shaders::FullScreenVertex, shaders::BrightFragment);
    device.blur = LinkProgram(shaders::FullScreenVertex, shaders::BlurFragment);
    device.halvingBlur = LinkProgram(shaders::FullScreenVertex, shaders::HalvingBlurFragment);
    device.glow = LinkProgram(shaders::FullScreenVertex, shaders::GlowFragment);
    device.composite = LinkProgram(shaders::FullScreenVertex, shaders::CompositeFragment);
}

// The vertex arrays and buffers are only names here, without storage or attributes; emptyArray
// must stay without attributes, as the full-screen passes draw with it.
void createBuffers() {
    glGenVertexArrays(1, &device.emptyArray);
    glGenBuffers(1, &device.instanceBuffer);
    glGenVertexArrays(1, &device.streamArray);
    glGenBuffers(1, &device.streamVertices);
    glGenBuffers(1, &device.streamIndices);
    glGenVertexArrays(1, &device.flatArray);
    glGenBuffers(1, &device.flatVertices);
    glGenBuffers(1, &device.flatIndices);
    device.whiteTexture = makeWhiteTexture();
    device.glowTexture = makeGlowTexture();
}

void deleteProgram(ShaderProgram& program) {
    glDeleteProgram(program.id);
    // Clears the remembered uniform locations along with the id, since they hold for that one
    // linked program only.
    program = {};
}

} // namespace

RenderDevice& GetDevice() {
    return device;
}

// Asks GL once for each name and finds it in the list from then on. A uniform that the linker
// dropped is remembered too, as -1, which the glUniform calls ignore.
int ShaderProgram::Uniform(const char* name) const {
    for (const Place& place : places)
        if (place.name == name)
            return place.location;
    const int location = glGetUniformLocation(id, name);
    places.push_back({name, location});
    return location;
}

ShaderProgram LinkProgram(const char* vertex, const char* fragment, const std::string& defines) {
    const unsigned vertexShader = compile(GL_VERTEX_SHADER, vertex, defines);
    const unsigned fragmentShader = compile(GL_FRAGMENT_SHADER, fragment, defines);
    ShaderProgram program{glCreateProgram()};
    glAttachShader(program.id, vertexShader);
    glAttachShader(program.id, fragmentShader);
    glLinkProgram(program.id);
    // An attached shader is only marked for deletion, and goes when its program does.
    glDeleteShader(vertexShader);
    glDeleteShader(fragmentShader);
    GLint isLinked = 0;
    glGetProgramiv(program.id, GL_LINK_STATUS, &isLinked);
    if (!isLinked)
        throw std::runtime_error("Renderer: a shader program does not link: " + readLog(program.id, true));
    return program;
}

GpuData::GpuData() {
    allGpuData().push_back(this);
}

GpuData::~GpuData() {
    std::erase(allGpuData(), this);
}

// Goes through the live list, so a Release must not create or destroy GPU data.
void GpuData::ReleaseAll() {
    for (GpuData* data : allGpuData())
        data->Release();
}

void Texture::Native::Release() {
    if (!device.isOpen)
        return;
    glDeleteTextures(1, &texture);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &depth);
    // GL ignores a delete of name 0, so releasing twice is harmless.
    texture = framebuffer = depth = 0;
    version = ~0u;
}

void Mesh::Native::Release() {
    if (!device.isOpen)
        return;
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &vertices);
    glDeleteBuffers(1, &indices);
    vertexArray = vertices = indices = 0;
    version = ~0u;
}

void Sky::Native::Release() {
    if (!device.isOpen)
        return;
    glDeleteTextures(FaceCount, faces.data());
    glDeleteBuffers(1, &stars);
    glDeleteVertexArrays(1, &starArray);
    faces = {};
    stars = starArray = 0;
    // With the version and faces cleared, bakeNextFace allocates anew and starts from the first
    // face, and until then DrawSky and DrawStars draw nothing.
    version = ~0u;
    facesBaked = 0;
}

Texture::Native::~Native() {
    Release();
}

Mesh::Native::~Native() {
    Release();
}

Sky::Native::~Native() {
    Release();
}

void Renderer::Open() {
    if (device.isOpen)
        return;
    // GL gives null here when no context is current.
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!version)
        throw std::runtime_error("Renderer: there is no current OpenGL context to draw into");
    if (!std::strstr(version, "OpenGL ES 3"))
        throw std::runtime_error(std::string("Renderer: needs OpenGL ES 3, and the context is ") + version);
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    device.isSoftware = renderer && (std::strstr(renderer, "llvmpipe") || std::strstr(renderer, "softpipe"));
    // ES 3.0 cannot render to half floats without this extension; targets then fall back to bytes,
    // which cut light off at 1.
    device.hasFloatTargets = extensions && std::strstr(extensions, "GL_EXT_color_buffer_float");
    GLint textureSide = 0;
    GLint depthSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &textureSide);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &depthSide);
    // A target's colour texture and depth buffer share one size, so the smaller limit holds: 16384
    // and 8192 give 8192.
    device.maxTargetSide = std::min(textureSide, depthSide);
    linkPrograms();
    createBuffers();
    // Set last, so that a shader failing to compile or link leaves the renderer closed.
    device.isOpen = true;
    Log::Info("Renderer: {0}, {1}", renderer ? renderer : "unknown", version);
}

void Renderer::Close() {
    if (!device.isOpen)
        return;
    // The skies go first, while the device is open, so that any sky destroyed by this can still
    // delete its textures.
    ForgetSkies();
    GpuData::ReleaseAll();
    // GL ignores a null sync, so this also holds when no frame has set one.
    glDeleteSync(static_cast<GLsync>(device.lastFrameDone));
    ReleaseTarget(device.scene);
    for (RenderTarget& target : device.bloom)
        ReleaseTarget(target);
    for (ShaderProgram* program : {&device.litMesh, &device.unlitMesh, &device.effect, &device.flat,
                                   &device.flatInWorld, &device.skyBake, &device.sky, &device.stars, &device.bright,
                                   &device.blur, &device.halvingBlur, &device.glow, &device.composite})
        deleteProgram(*program);
    const unsigned arrays[] = {device.emptyArray, device.streamArray, device.flatArray};
    glDeleteVertexArrays(3, arrays);
    const unsigned buffers[] = {device.instanceBuffer, device.streamVertices, device.streamIndices, device.flatVertices,
                                device.flatIndices};
    glDeleteBuffers(5, buffers);
    const unsigned textures[] = {device.whiteTexture, device.glowTexture};
    glDeleteTextures(2, textures);
    const Quality quality = device.quality;
    // Clears isOpen and the frame count too; GPU data that is destroyed later then makes no GL
    // calls.
    device = {};
    device.quality = quality;
}

bool Renderer::IsOpen() {
    return device.isOpen;
}

std::uint64_t Renderer::GetFramesDrawn() {
    return device.framesDrawn;
}

void Renderer::Finish() {
    if (IsOpen())
        glFinish();
}

// Gives RGBA bytes with the top row first, or nothing when closed or for an empty size. The
// default framebuffer stays bound afterwards.
std::vector<std::uint8_t> Renderer::ReadPixels(int width, int height) {
    if (!device.isOpen || width <= 0 || height <= 0)
        return {};
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Rows must be packed tightly to fit the vector: under an alignment of 8, a row 3 pixels wide
    // would take 16 bytes instead of 12.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL reads from the bottom row up.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    // Swaps rows from the outside in. With 5 rows, 0 trades with 4 and 1 with 3, and the middle
    // one stays.
    for (int y = 0; y < height / 2; ++y) {
        std::uint8_t* top = &pixels[y * row];
        std::uint8_t* bottom = &pixels[(height - 1 - y) * row];
        std::swap_ranges(top, top + row, bottom);
    }
    return pixels;
}

Quality Renderer::GetQuality() {
    return device.quality;
}

void Renderer::SetQuality(Quality quality) {
    device.quality = quality;
}

// The match is exact, case included: "High" sets the quality at index 2, while "high" returns
// false and leaves the quality as it was.
bool Renderer::SetQuality(std::string_view name) {
    for (std::size_t i = 0; i < QualityNames.size(); ++i)
        if (QualityNames[i] == name) {
            device.quality = static_cast<Quality>(i);
            return true;
        }
    return false;
}

std::span<const std::string_view> Renderer::GetQualityNames() {
    return QualityNames;
}

} // namespace gatewake
