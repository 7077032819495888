#include "support/TestSupport.h"

#include "platform/host/Host.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/effects/Beam.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/render/effects/Sprite.h"

#include <SDL2/SDL.h>

#include <stb/stb_image_write.h>

namespace gatewake {

namespace {

constexpr int Width = 320;
constexpr int Height = 180;

/// A hidden window's OpenGL ES 3 context, made once for the whole run; null where the machine has none.
SDL_Window* openWindow() {
    static SDL_Window* window = []() -> SDL_Window* {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            return nullptr;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_Window* made = SDL_CreateWindow("effects", 0, 0, Width, Height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (made && !SDL_GL_CreateContext(made))
            return nullptr;
        return made;
    }();
    return window;
}

class EffectPicture : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(openWindow()) << "no OpenGL ES 3 context: " << SDL_GetError();
        SDL_GL_MakeCurrent(openWindow(), SDL_GL_GetCurrentContext());
        Host::SetDisplay({Width, Height, 0});
        Renderer::Open();
        const Ref<GameObject> eye = GameObject::Create("Main Camera");
        const Ref<Camera> camera = eye->AddComponent<Camera>();
        camera->clearFlags = ClearFlags::Color;
        camera->Background = Color::Black;
    }

    void TearDown() override { Renderer::Close(); }

    /// The mean brightness of a frame, from 0 to 1; written where `GATEWAKE_RENDER_SHOTS` points when it is set.
    static double drawAndMeasure(const std::string& name) {
        RunFrames(1);
        Renderer::Render(Width, Height);
        const std::vector<std::uint8_t> pixels = Renderer::ReadPixels(Width, Height);
        if (const char* folder = std::getenv("GATEWAKE_RENDER_SHOTS")) {
            const std::string file = (std::filesystem::path(folder) / (name + ".png")).string();
            stbi_write_png(file.c_str(), Width, Height, 4, pixels.data(), Width * 4);
        }
        double sum = 0;
        for (std::size_t i = 0; i < pixels.size(); i += 4)
            sum += pixels[i] + pixels[i + 1] + pixels[i + 2];
        return sum / (pixels.size() / 4 * 3 * 255.0);
    }
};

} // namespace

TEST_F(EffectPicture, AdditiveEffectsBrightenTheFrame) {
    const double dark = drawAndMeasure("effects-none");

    const Ref<GameObject> blast = GameObject::Create("Blast");
    blast->GetTransform().SetPosition({0, 0, 30});
    const Ref<ParticleSystem> fireball = blast->AddComponent<ParticleSystem>();
    fireball->Shape = EmitterShape::Sphere;
    fireball->Radius = 1;
    fireball->Rate = 0;
    fireball->Bursts = {{0, 40}};
    fireball->StartSpeed = {1, 4};
    fireball->StartSize = {2, 4};
    fireball->StartLife = {1, 2};
    fireball->StartColor = {Color::FromRgb(0xFFB040), Color::FromRgb(0xFF5020)};
    fireball->ColorOverLife = {Color::White, Color::White.WithAlpha(0)};
    fireball->look.texture = EffectTexture::Smoke;
    const Ref<GameObject> sparks = GameObject::Create("Sparks", blast);
    const Ref<ParticleSystem> spray = sparks->AddComponent<ParticleSystem>();
    spray->Shape = EmitterShape::Point;
    spray->Rate = 0;
    spray->Bursts = {{0, 60}};
    spray->StartSpeed = {8, 20};
    spray->StartSize = 0.3f;
    spray->Drag = 1;
    spray->Stretch = 0.05f;
    spray->StartColor = Color::FromRgb(0xFFE0A0);
    spray->look.texture = EffectTexture::Spark;

    const Ref<GameObject> turret = GameObject::Create("Turret");
    const Ref<Beam> beam = turret->AddComponent<Beam>();
    beam->SetPoints({-12, -4, 25}, {4, 2, 32});
    beam->SetColors(Color::FromRgb(0x40FF80, 0.8f), Color::FromRgb(0x40FF80));
    const Ref<Sprite> glow = GameObject::Create("Engine")->AddComponent<Sprite>();
    glow->GetTransform().SetPosition({10, 4, 30});
    glow->Size = {5, 5};
    glow->color = Color::FromRgb(0x60A0FF);

    RunSeconds(0.3);
    const double lit = drawAndMeasure("effects-blast");
    EXPECT_GT(lit, dark + 0.01);
}

} // namespace gatewake
