/*
 * Draws effects in front of a black camera and judges them by the pixels that come out. The
 * fixture sets up the camera before each test, so whatever light a frame holds comes from the
 * effects a test has added. One test compares the mean brightness of a frame before and after a
 * blast, a beam and a glow are added; the other samples one point in each quarter of a flat sprite
 * while its material's cutoff rises. The pictures are saved as well, so that a failure can be
 * looked at.
 */
#include "platform/render/RenderFixture.h"

#include "platform/content/Resources.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/effects/Beam.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/render/effects/Sprite.h"

namespace gatewake {

namespace {

/// A black view along z from the origin.
class EffectPicture : public RenderTest {
protected:
    // The base fixture goes first, since the camera is added to the scene it prepares.
    void SetUp() override {
        RenderTest::SetUp();
        camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
        camera->clearFlags = ClearFlags::Color;
        camera->Background = Color::Black;
    }

    /// The mean brightness of a frame, from 0 to 1.
    static double drawAndMeasure(const std::string& name) {
        const Picture picture = Draw();
        picture.Save(name);
        double sum = 0;
        for (std::size_t i = 0; i < picture.pixels.size(); i += 4)
            sum += picture.pixels[i] + picture.pixels[i + 1] + picture.pixels[i + 2];
        // Four bytes make a pixel and three of them are summed, alpha being left out, so a white
        // frame gives 3 * 255 a pixel and comes to 1.
        return sum / (static_cast<double>(picture.pixels.size()) / 4 * 3 * 255.0);
    }

    Ref<Camera> camera;
};

} // namespace

TEST_F(EffectPicture, AdditiveEffectsBrightenTheFrame) {
    const double dark = drawAndMeasure("effects-none");

    const Ref<GameObject> blast = GameObject::Create("Blast");
    blast->GetTransform().SetPosition({0, 0, 30});
    const Ref<ParticleSystem> fireball = blast->AddComponent<ParticleSystem>();
    fireball->Shape = EmitterShape::Sphere;
    fireball->Radius = 1;
    // With no steady rate the burst at time 0 is the sole source, so the number of particles does
    // not hang on how long the test runs.
    fireball->Rate = 0;
    fireball->Bursts = {{0, 40}};
    fireball->StartSpeed = {1, 4};
    fireball->StartSize = {2, 4};
    fireball->StartLife = {1, 2};
    fireball->StartColor = {Color::FromRgb(0xFFB040), Color::FromRgb(0xFF5020)};
    fireball->ColorOverLife = {Color::White, Color::White.WithAlpha(0)};
    fireball->look.texture = EffectTexture::Smoke;
    // As a child of the blast it needs no position of its own and sprays from the same point, 30
    // units ahead of the camera.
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

    // Long enough for the bursts to spread, yet well within the fireball's shortest life of 1
    // second, so its particles are still out when the frame is measured.
    RunSeconds(0.3);
    const double lit = drawAndMeasure("effects-blast");
    EXPECT_GT(lit, dark + 0.01);
}

TEST_F(EffectPicture, AFlatSpriteIsCutRadiallyByItsMaterial) {
    // Seen from above with the world's forward at the top of the screen, as a turn marker round a ship is.
    camera->GetTransform().SetPosition({0, 10, 0});
    // The view runs along the world's up axis, so up cannot tell how the picture is turned;
    // forward is given in its place.
    camera->GetTransform().SetRotation(Quat::LookRotation(-Vec3::Up, Vec3::Forward));
    const Ref<GameObject> marker = GameObject::Create("Turn Marker");
    marker->GetTransform().SetRotation(Quat::Euler(90, 0, 0));
    marker->GetTransform().SetLocalScale(Vec3::One * 2);
    const Ref<Sprite> sprite = marker->AddComponent<Sprite>();
    // Turned to the camera, the sprite would lose the rotation that lays it flat.
    sprite->FacesCamera = false;
    sprite->Size = {4, 4};
    const Ref<Material> fill = Resources::Create<Material>("Fill");
    fill->shading = Shading::Unlit;
    fill->blend = Blend::Additive;
    sprite->look.material = fill;

    struct Case {
        float cutoff;
        // Upper right, lower right, lower left, upper left: clockwise from the top.
        std::array<bool, 4> shown;
    };
    // What stays is the sweep of 1 - cutoff clockwise from the top: 0.75 leaves a quarter, the
    // upper right, and 1 leaves nothing.
    const Case cases[] = {{0, {true, true, true, true}},
                          {0.5f, {true, true, false, false}},
                          {0.75f, {true, false, false, false}},
                          {1, {false, false, false, false}}};
    // The points lie on the diagonals, as far as they can be from the edges of the cut, which run
    // along the axes. Height counts upwards in the picture, so a positive second offset is the
    // upper half.
    const int reach = Height / 5;
    const std::array<std::pair<int, int>, 4> quarters{
        {{reach, reach}, {reach, -reach}, {-reach, -reach}, {-reach, reach}}};
    for (const Case& c : cases) {
        // The sprite holds a reference to this same material, so the next draw shows the new
        // cutoff without setting it again.
        fill->Cutoff = c.cutoff;
        const Picture picture = Draw();
        picture.Save("flat-sprite-cut-" + std::to_string(RoundToInt(c.cutoff * 100)));
        for (int i = 0; i < 4; ++i) {
            const Color seen = picture.At(Width / 2 + quarters[i].first, Height / 2 + quarters[i].second);
            EXPECT_EQ(Brightness(seen) > 0.5, c.shown[i]) << "cutoff " << c.cutoff << ", quarter " << i;
        }
    }
}

} // namespace gatewake
