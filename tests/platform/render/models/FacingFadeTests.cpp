#include "support/TestSupport.h"

#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/models/FacingFade.h"

namespace gatewake {

// A gate's swirl faces along +z: the camera in front sees it whole, from behind it keeps only a trace, and from
// beside it shows in between; the tint follows the main camera as it moves round.
TEST(FacingFade, DimsTheFaceAsTheCameraGoesBehindIt) {
    const Ref<GameObject> swirl = GameObject::Create("Swirl");
    const Ref<MeshRenderer> renderer = swirl->AddComponent<MeshRenderer>();
    const Ref<FacingFade> fade = swirl->AddComponent<FacingFade>();
    fade->BehindBrightness = 0.1f;
    const Ref<GameObject> eye = GameObject::Create("Main Camera");
    eye->AddComponent<Camera>();

    struct Case {
        const char* where;
        Vec3 camera;
        float low;
        float high;
    };
    const Case cases[] = {
        {"in front, as a ship flying in sees it", {0, 0, 300}, 1, 1},
        {"behind and above, as the camera of a ship coming out sees it", {20, 30, -250}, 0.1f, 0.1f},
        {"edge on", {300, 0, 0}, 0.2f, 0.8f},
    };
    for (const Case& c : cases) {
        eye->GetTransform().SetPosition(c.camera);
        RunFrames(1);
        EXPECT_GE(renderer->Tint.r, c.low - 1e-5f) << c.where;
        EXPECT_LE(renderer->Tint.r, c.high + 1e-5f) << c.where;
        EXPECT_FLOAT_EQ(renderer->Tint.a, 1);
    }
    // Turned round, the gate faces a camera that was behind it.
    eye->GetTransform().SetPosition({0, 0, -300});
    swirl->GetTransform().SetRotation(Quat::Euler(0, 180, 0));
    RunFrames(1);
    EXPECT_FLOAT_EQ(renderer->Tint.r, 1);
}

} // namespace gatewake
