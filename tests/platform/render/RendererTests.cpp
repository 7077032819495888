#include "platform/render/RenderFixture.h"

#include "platform/content/Resources.h"
#include "platform/host/Host.h"
#include "platform/render/Camera.h"
#include "platform/render/DynamicGeometry.h"
#include "platform/render/FlatBatch.h"
#include "platform/render/FrameDraw.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshDrawCalls.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sky.h"
#include "platform/render/Texture.h"
#include "platform/scene/FrameLoop.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Widget.h"

#include <cmath>
#include <utility>
#include <vector>

namespace gatewake {

namespace {

constexpr int CentreX = RenderTest::Width / 2;
constexpr int CentreY = RenderTest::Height / 2;

/// A sun from the right, a dim sky, and a camera at `origin` that looks along z.
struct Stage {
    Ref<Camera> camera;
    Ref<Material> hull;
    Ref<Mesh> sphere;
    Vec3 origin;

    explicit Stage(const Vec3& at = {}, bool hasSky = false) : origin(at) {
        camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
        camera->GetTransform().SetPosition(origin);
        camera->clearFlags = hasSky ? ClearFlags::Sky : ClearFlags::Color;
        const Ref<Light> sun = GameObject::Create("Sun")->AddComponent<Light>();
        sun->GetTransform().SetRotation(Quat::LookRotation({-1, -0.3, 0.4}));
        sun->color = Color::FromRgb(0xFFF0DD);
        const Ref<Environment> environment = GameObject::Create("Sector")->AddComponent<Environment>();
        environment->Ambient = Color::FromRgb(0x202a40);
        if (hasSky) {
            environment->sky = Resources::Create<Sky>("Sky");
            environment->sky->SunDirection = {1, 0.3, -0.4};
            Environment::SetSky(environment->sky);
        }
        hull = Resources::Create<Material>("Hull");
        hull->color = Color::FromRgb(0x8899AA);
        MeshBuilder builder;
        builder.AddSphere({}, 1, 2);
        sphere = builder.BuildAsset("Sphere");
    }

    Ref<MeshRenderer> Add(const Vec3& offset, double radius = 1, Ref<Material> material = {}) {
        const Ref<GameObject> object = GameObject::Create("Ball");
        object->GetTransform().SetPosition(origin + offset);
        object->GetTransform().SetLocalScale(Vec3::One * radius);
        const Ref<MeshRenderer> renderer = object->AddComponent<MeshRenderer>();
        renderer->mesh = sphere;
        renderer->SetMaterial(material ? material : hull);
        return renderer;
    }
};

double largestDifference(const Picture& a, const Picture& b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        largest = std::max(largest, std::abs(a.pixels[i] - b.pixels[i]));
    return largest / 255.0;
}

Ref<Texture> makeTexture(int width, int height, Texture::Format format = Texture::Format::Rgba8) {
    const Ref<Texture> texture = Resources::Create<Texture>("Picture");
    texture->Resize(width, height, format);
    return texture;
}

} // namespace

TEST_F(RenderTest, LightsAHullFromTheSunSideOverTheSky) {
    Renderer::SetQuality(Quality::Medium);
    Stage stage({}, true);
    stage.Add({0, 0, 4});
    const Picture picture = Draw();
    picture.Save("lit-sphere");
    const double lit = Brightness(picture.Around(CentreX + 25, CentreY));
    const double shaded = Brightness(picture.Around(CentreX - 25, CentreY));
    const double sky = Brightness(picture.Around(10, 10));
    EXPECT_GT(lit, shaded + 0.15);
    EXPECT_GT(shaded, sky);
    EXPECT_LT(sky, 0.35);
}

TEST_F(RenderTest, FarFromTheOriginLooksTheSame) {
    Renderer::SetQuality(Quality::Low);
    const auto drawAt = [](const Vec3& origin) {
        Stage stage(origin);
        stage.Add({0.3, 0.2, 6});
        stage.Add({-1.5, -0.4, 9}, 1.5);
        const Picture picture = Draw();
        FrameLoop::Reset();
        return picture;
    };
    const Picture near = drawAt({});
    const Picture far = drawAt({48000, 1200, 16000 * 3});
    EXPECT_LT(largestDifference(near, far), 0.05);
}

TEST_F(RenderTest, CamerasStackByDepthAndMasksPickLayers) {
    Renderer::SetQuality(Quality::Low);
    Stage stage;
    stage.camera->clearFlags = ClearFlags::DepthOnly;
    stage.camera->Depth = 1;
    stage.camera->CullingMask = LayerMask::Of(Layer::Default);
    const Ref<Camera> background = GameObject::Create("Background")->AddComponent<Camera>();
    background->clearFlags = ClearFlags::Color;
    background->Background = Color::Red;
    background->Depth = -1;
    background->CullingMask = {};
    stage.Add({0, 0, 4});
    const Ref<MeshRenderer> hidden = stage.Add({2.5, 0, 4});
    hidden->GetGameObject().SetLayer(static_cast<Layer>(5));
    const Ref<Camera> inset = GameObject::Create("Inset")->AddComponent<Camera>();
    inset->Viewport = {0, 0, 0.25, 0.25};
    inset->clearFlags = ClearFlags::Color;
    inset->Background = Color::Blue;
    inset->Depth = 2;

    const Picture picture = Draw();
    picture.Save("stacked");
    EXPECT_THAT(picture.At(Width - 5, Height - 5), ColorNear(Color::Red, 0.01));
    EXPECT_THAT(picture.At(5, 5), ColorNear(Color::Blue, 0.01));
    EXPECT_GT(picture.At(CentreX, CentreY).b, 0.2f);
    // The ball on layer 5 is not in the main camera's mask, so the red shows through.
    EXPECT_THAT(picture.At(CentreX + 70, CentreY), ColorNear(Color::Red, 0.01));
}

TEST_F(RenderTest, AModelOnItsOwnLayerHasItsOwnCameraAndLightInsideAScreen) {
    Renderer::SetQuality(Quality::Medium);
    const Layer modelLayer = static_cast<Layer>(8);
    Stage stage;
    stage.camera->Background = Color::Black;
    stage.camera->CullingMask = LayerMask::Of(Layer::Default);
    stage.Add({0, 0, 4});
    const Ref<Camera> model = GameObject::Create("Model Camera")->AddComponent<Camera>();
    model->clearFlags = ClearFlags::Color;
    model->Background = Color::Green;
    model->CullingMask = LayerMask::Of(modelLayer);
    model->TargetTexture = makeTexture(64, 64);
    stage.Add({0, 0, 4})->GetGameObject().SetLayer(modelLayer);
    const Ref<Light> showroom = GameObject::Create("Showroom Light")->AddComponent<Light>();
    showroom->Kind = LightKind::Point;
    showroom->color = Color::Red;
    showroom->Intensity = 3;
    showroom->Range = 10;
    showroom->CullingMask = LayerMask::Of(modelLayer);
    showroom->GetTransform().SetPosition({0, 0, 1});
    FlatBatch panel;
    panel.AddQuad({0, 0, 64, 64}, Color::White, model->TargetTexture.Get());

    const Picture picture = Draw();
    picture.Save("render-to-texture");
    EXPECT_THAT(picture.At(2, 2), ColorNear(Color::Green, 0.01));
    // The model in the panel has the showroom's red light, and the same ball in the scene does not.
    const Color inPanel = picture.Around(32, 32);
    const Color inScene = picture.Around(CentreX, CentreY);
    EXPECT_GT(inPanel.r, inPanel.b + 0.2f);
    EXPECT_LT(inScene.r, inScene.b);
    EXPECT_GT(Brightness(inScene), 0.1);
}

// Each group of meshes is drawn with the point lights that reach it: a ball beside a red light takes its colour though
// the nearer ball of its group is out of the light's range, those out of range do not, and a blended ball drawn after
// a group without the light has the light again.
TEST_F(RenderTest, APointLightReddensWhatItReachesAndNothingElse) {
    Renderer::SetQuality(Quality::Low);
    Stage stage;
    stage.camera->Background = Color::Black;
    const Ref<Light> lamp = GameObject::Create("Lamp")->AddComponent<Light>();
    lamp->Kind = LightKind::Point;
    lamp->color = Color::Red;
    lamp->Intensity = 3;
    lamp->Range = 4;
    lamp->GetTransform().SetPosition({-3, 0, 6});
    stage.Add({3, 0, 7.5});
    stage.Add({-3, 0, 8});
    const Ref<Material> dark = Resources::Create<Material>("Dark hull");
    dark->color = stage.hull->color;
    stage.Add({3, -2.5, 8}, 1, dark);
    const Ref<Material> glass = Resources::Create<Material>("Glass");
    glass->color = stage.hull->color.WithAlpha(0.9f);
    glass->blend = Blend::Alpha;
    stage.Add({-3, -2.5, 8}, 1, glass);

    const Picture picture = Draw();
    picture.Save("point-light");
    const Color lit = picture.Around(102, CentreY);
    EXPECT_GT(lit.r, lit.b + 0.2f);
    for (const auto& [x, y] : {std::pair{222, CentreY}, {218, 41}}) {
        const Color unlit = picture.Around(x, y);
        EXPECT_LT(unlit.r, unlit.b) << x << ", " << y;
        EXPECT_GT(Brightness(unlit), 0.04) << x << ", " << y;
    }
    // The top of the blended ball, toward the light.
    const Color blended = picture.Around(102, 54);
    EXPECT_GT(blended.r, blended.b + 0.1f);
}

TEST_F(RenderTest, FlatBatchesTintGlyphsClipAndFadeOverEverything) {
    Renderer::SetQuality(Quality::Medium);
    Stage stage;
    stage.camera->Background = Color::White;
    const Ref<Texture> glyph = makeTexture(2, 1, Texture::Format::Alpha8);
    glyph->filter = Texture::Filter::Nearest;
    glyph->SetPixel(0, 0, Color::White);
    glyph->Apply();
    FlatBatch text;
    text.AddQuad({0, 0, 40, 20}, Color::Green, glyph.Get());
    text.PushClip({100, 0, 10, 10});
    text.AddQuad({100, 0, 40, 40}, Color::Blue);
    text.PopClip();
    FlatBatch fader;
    fader.order = 10;
    fader.AddQuad({0, 0, Width, Height}, Color::Black.WithAlpha(0.5f));

    const Picture picture = Draw();
    picture.Save("flat");
    EXPECT_THAT(picture.At(10, 10), ColorNear(Color(0, 0.5f, 0, 1), 0.02));
    EXPECT_THAT(picture.At(30, 10), ColorNear(Color::Grey, 0.02));
    EXPECT_THAT(picture.At(105, 5), ColorNear(Color(0, 0, 0.5f, 1), 0.02));
    EXPECT_THAT(picture.At(105, 15), ColorNear(Color::Grey, 0.02));
    fader.isVisible = false;
    EXPECT_THAT(Draw().At(CentreX, CentreY), ColorNear(Color::White, 0.01));
}

// A clip keeps the pixels whose centres lie inside it, wherever its edges fall between them.
TEST_F(RenderTest, AClipOnTheScreenKeepsThePixelsWhoseCentresLieInside) {
    Renderer::SetQuality(Quality::Low);
    Stage stage;
    stage.camera->Background = Color::Black;
    FlatBatch panel;
    panel.PushClip({100.4, 50.6, 9.2, 8.8});
    panel.AddQuad({90, 40, 40, 40}, Color::White);
    panel.PopClip();

    const Picture picture = Draw();
    // Kept from the first centre past the low edge up to the last centre short of the high edge.
    for (const auto& [x, y, isKept] :
         {std::tuple(99, 55, false), std::tuple(100, 55, true), std::tuple(109, 55, true), std::tuple(110, 55, false),
          std::tuple(105, 50, false), std::tuple(105, 51, true), std::tuple(105, 58, true), std::tuple(105, 59, false)})
        EXPECT_THAT(picture.At(x, y), ColorNear(isKept ? Color::White : Color::Black, 0.02)) << x << ", " << y;
}

// A rounded panel is its fill and its one-pixel line, each drawn as a mask in nine pieces: whatever pieces are left
// out where the line's mask is clear, the line shows along every side and the fill alone within, at the smallest
// corner and a common one.
TEST_F(RenderTest, ARoundedPanelShowsItsLineAlongEverySideAndOnlyItsFillWithin) {
    Renderer::SetQuality(Quality::Low);
    Host::SetDisplay({Width, Height, 0});
    Stage stage;
    stage.camera->Background = Color::Black;
    const Ref<GameObject> root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>()->ReferenceHeight = Height;
    const Ref<Widget> widget = GameObject::Create("Panel", root)->AddComponent<Widget>();
    widget->anchors = {{0.5, 0.5}, {0.5, 0.5}};
    widget->Size = {100, 60};
    const Ref<Image> panel = widget->GetGameObject().AddComponent<Image>();
    panel->shape = Image::Shape::Rounded;
    panel->color = Color::Blue;
    panel->Outline = Color::Red;
    const Color line(1, 0, 0, 1);
    const Color fill(0, 0, 1, 1);
    for (const float radius : {1.f, 6.f}) {
        SCOPED_TRACE(radius);
        panel->CornerRadius = radius;
        const Picture picture = Draw();
        picture.Save("rounded-panel");
        // The panel spans 110 to 210 across and 60 to 120 up.
        EXPECT_THAT(picture.At(110, CentreY), ColorNear(line, 0.05));
        EXPECT_THAT(picture.At(209, CentreY), ColorNear(line, 0.05));
        EXPECT_THAT(picture.At(CentreX, 60), ColorNear(line, 0.05));
        EXPECT_THAT(picture.At(CentreX, 119), ColorNear(line, 0.05));
        for (const auto& [x, y] : {std::pair{CentreX, CentreY},
                                   {112, CentreY},
                                   {207, CentreY},
                                   {CentreX, 62},
                                   {CentreX, 117},
                                   {118, 68},
                                   {201, 111}})
            EXPECT_THAT(picture.At(x, y), ColorNear(fill, 0.02)) << x << ", " << y;
    }
}

TEST_F(RenderTest, EffectsAddLightAndBloomFromMediumUp) {
    Stage stage;
    const Ref<Material> glow = Resources::Create<Material>("Glow");
    glow->shading = Shading::Unlit;
    glow->blend = Blend::Additive;
    glow->color = Color(1, 0.6f, 0.2f, 1);
    glow->Emission = Color(4, 2.4f, 0.8f, 1);
    DynamicGeometry flame;
    flame.Origin = {0, 0, 10};
    flame.AddBillboard({0, 0, 10}, {0.4, 0.4}, 0, Color::White);
    const auto drawFlame = [&] {
        FrameLoop::RunFrame(TestFrameSeconds);
        FrameDraw::Geometry(flame, *glow);
        Renderer::Render(Width, Height);
        return Picture{Width, Height, Renderer::ReadPixels(Width, Height)};
    };
    Renderer::SetQuality(Quality::Low);
    const Picture plain = drawFlame();
    Renderer::SetQuality(Quality::Medium);
    const Picture bloomed = drawFlame();
    bloomed.Save("bloom");
    EXPECT_GT(plain.At(CentreX, CentreY).r, 0.95f);
    EXPECT_LT(Brightness(plain.At(CentreX + 12, CentreY)), 0.01);
    EXPECT_GT(Brightness(bloomed.At(CentreX + 12, CentreY)), 0.03);
    // A display larger than the GPU's targets is still drawn, without the bloom that would need one.
    GetDevice().maxTargetSide = Width - 1;
    const Picture unbloomed = drawFlame();
    EXPECT_GT(unbloomed.At(CentreX, CentreY).r, 0.95f);
    EXPECT_LT(Brightness(unbloomed.At(CentreX + 12, CentreY)), 0.01);
    // Drawn for one frame only.
    FrameLoop::RunFrame(TestFrameSeconds);
    Renderer::Render(Width, Height);
    EXPECT_LT(Brightness(Picture{Width, Height, Renderer::ReadPixels(Width, Height)}.At(CentreX, CentreY)), 0.01);
}

TEST_F(RenderTest, AlphaMaterialsShowWhatLiesBehind) {
    Renderer::SetQuality(Quality::Low);
    Stage stage;
    stage.camera->Background = Color::Red;
    const Ref<MeshRenderer> ball = stage.Add({0, 0, 4});
    const Ref<Material> own = ball->GetOwnMaterial();
    own->blend = Blend::Alpha;
    own->shading = Shading::Unlit;
    own->color = Color::Blue.WithAlpha(0.25f);
    EXPECT_THAT(Draw().At(CentreX, CentreY), ColorNear(Color(0.75f, 0, 0.25f, 1), 0.02));
}

// Copies of a material look the same and are drawn as one, opaque or blended; a copy changed in one field keeps its
// own look.
TEST_F(RenderTest, MaterialsThatLookAlikeAreDrawnAsOneAndAChangedCopyKeepsItsOwnLook) {
    Renderer::SetQuality(Quality::Low);
    Stage stage;
    stage.camera->Background = Color::Black;
    struct Ball {
        Vec3 at;
        Ref<Material> material;
        Color seen;
    };
    std::vector<Ball> balls;
    // A row of opaque balls above and one of blended balls below, each nearer than the one to its right.
    for (const auto& [blend, y] : {std::pair{Blend::Opaque, 1.5}, {Blend::Alpha, -1.5}}) {
        const Ref<Material> red = Resources::Create<Material>("Red");
        red->shading = Shading::Unlit;
        red->blend = blend;
        red->color = Color::Red;
        const Ref<Material> green = red->MakeCopy("Green");
        green->color = Color::Green;
        const Ref<Material> glowing = red->MakeCopy("Glowing");
        glowing->Emission = Color::Blue;
        balls.push_back({{-3, y, 9}, red, Color::Red});
        balls.push_back({{-1, y, 9.5}, green, Color::Green});
        balls.push_back({{1, y, 10}, red->MakeCopy("Red copy"), Color::Red});
        balls.push_back({{3, y, 10.5}, glowing, Color(1, 0, 1, 1)});
    }
    for (const Ball& ball : balls)
        stage.Add(ball.at, 0.6, ball.material);
    const Picture picture = Draw();
    picture.Save("look-alike-materials");
    // The camera's vertical view is 60 degrees.
    const double pixelsPerSlope = Height / 2.0 / std::tan(30 * DegreesToRadians);
    for (const Ball& ball : balls) {
        const int x = RoundToInt(Width / 2.0 + ball.at.x / ball.at.z * pixelsPerSlope);
        const int y = RoundToInt(Height / 2.0 + ball.at.y / ball.at.z * pixelsPerSlope);
        EXPECT_THAT(picture.At(x, y), ColorNear(ball.seen, 0.02))
            << ball.material->GetObjectName() << (ball.material->IsTransparent() ? " blended" : " opaque");
    }
}

// Copies of a material on one mesh take one call, opaque or blended, and a copy changed in one field a call of its
// own: four rows' worth of calls where each material would take one.
TEST_F(RenderTest, CopiesOfAMaterialOnOneMeshAreDrawnByOneCall) {
    Renderer::SetQuality(Quality::Low);
    Stage stage;
    for (const auto& [blend, y] : {std::pair{Blend::Opaque, 1.5}, {Blend::Alpha, -1.5}}) {
        const Ref<Material> red = Resources::Create<Material>("Red");
        red->shading = Shading::Unlit;
        red->blend = blend;
        red->color = Color::Red;
        const Ref<Material> green = red->MakeCopy("Green");
        green->color = Color::Green;
        // From far to near, as the blended ones are drawn: the three reds lie next to each other in that order too.
        stage.Add({-3, y, 10.5}, 0.6, red);
        stage.Add({-1, y, 10}, 0.6, red->MakeCopy("Red copy"));
        stage.Add({1, y, 9.5}, 0.6, red->MakeCopy("Another red copy"));
        stage.Add({3, y, 9}, 0.6, green);
    }
    Draw();
    const int before = CountMeshDrawCalls();
    Draw();
    EXPECT_EQ(CountMeshDrawCalls() - before, 4);
}

TEST(Renderer, OpeningWithoutAContextSaysSo) {
    RenderTest::MakeCurrent();
    RenderTest::ReleaseCurrent();
    EXPECT_THROW(Renderer::Open(), std::runtime_error);
    EXPECT_FALSE(Renderer::IsOpen());
    // Without a renderer the frame is simply not drawn.
    Renderer::Render(64, 64);
    EXPECT_TRUE(Renderer::ReadPixels(64, 64).empty());
}

TEST(Renderer, QualityLevelsHaveNames) {
    EXPECT_EQ(Renderer::GetQualityNames().size(), 3u);
    EXPECT_TRUE(Renderer::SetQuality("Medium"));
    EXPECT_EQ(Renderer::GetQuality(), Quality::Medium);
    EXPECT_FALSE(Renderer::SetQuality("Ultra"));
    EXPECT_EQ(Renderer::GetQuality(), Quality::Medium);
}

} // namespace gatewake
