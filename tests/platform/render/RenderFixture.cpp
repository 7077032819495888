/*
 * Gives the render tests an OpenGL ES context without a visible window, and turns a drawn frame
 * into a `Picture` they can probe. The context is made on first use and outlives each test, while
 * the renderer is opened in `SetUp` and closed in `TearDown`. `Draw` runs a frame before rendering
 * it and reads the pixels back at the same size.
 */
#include "platform/render/RenderFixture.h"

#include "platform/host/Host.h"
#include "platform/render/Renderer.h"

#include <SDL2/SDL.h>

#include <stb/stb_image_write.h>

namespace gatewake {

namespace {

/// Big enough for the largest picture a test draws.
constexpr int ContextWidth = 1280;
constexpr int ContextHeight = 720;

struct Context {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

// A failed attempt is kept too: later calls get the same null context rather than a retry, and
// `MakeCurrent` reports it.
Context& openContext() {
    static Context context = [] {
        // The final 0 lets a driver already set in the environment win. SDL reads the variable as
        // video starts, so it comes first.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        Context made;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            return made;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        made.window =
            SDL_CreateWindow("render tests", 0, 0, ContextWidth, ContextHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (made.window)
            made.context = SDL_GL_CreateContext(made.window);
        return made;
    }();
    return context;
}

} // namespace

Color Picture::At(int x, int y) const {
    // Turns y over, as the rows are stored from the top: in a picture 180 high, y = 5 is row 174.
    // Nothing is checked here, so the point must lie inside.
    const std::size_t at = (static_cast<std::size_t>(height - 1 - y) * width + x) * 4;
    return {pixels[at] / 255.f, pixels[at + 1] / 255.f, pixels[at + 2] / 255.f, pixels[at + 3] / 255.f};
}

Color Picture::Around(int x, int y, int radius) const {
    Color sum = Color::Clear;
    int count = 0;
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            // Past an edge the border pixel counts again, so the default radius always averages 25
            // samples.
            sum = sum + At(Clamp(x + dx, 0, width - 1), Clamp(y + dy, 0, height - 1));
            ++count;
        }
    return sum * (1.f / static_cast<float>(count));
}

void Picture::Save(const std::string& name) const {
    const char* folder = std::getenv("GATEWAKE_RENDER_SHOTS");
    if (!folder)
        return;
    const std::string file = (std::filesystem::path(folder) / (name + ".png")).string();
    stbi_write_png(file.c_str(), width, height, 4, pixels.data(), width * 4);
}

double Brightness(const Color& color) {
    return (color.r + color.g + color.b) / 3.0;
}

void RenderTest::MakeCurrent() {
    Context& context = openContext();
    ASSERT_TRUE(context.context) << "no OpenGL ES 3 context: " << SDL_GetError();
    SDL_GL_MakeCurrent(context.window, context.context);
}

void RenderTest::ReleaseCurrent() {
    SDL_GL_MakeCurrent(openContext().window, nullptr);
}

void RenderTest::SetUp() {
    MakeCurrent();
    Host::SetDisplay({Width, Height, 0});
    Renderer::Open();
}

void RenderTest::TearDown() {
    Renderer::Close();
}

Picture RenderTest::Draw(int width, int height) {
    RunFrames(1);
    Renderer::Render(width, height);
    return {width, height, Renderer::ReadPixels(width, height)};
}

} // namespace gatewake
