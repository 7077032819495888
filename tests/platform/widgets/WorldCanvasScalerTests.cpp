#include "support/TestSupport.h"

#include "platform/render/Camera.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/WorldCanvasScaler.h"

#include <cmath>

namespace gatewake {

// Marks on an in-world canvas keep their world size at middle distances, and their size on screen from close by and
// from far off.
TEST(WorldCanvasScaler, HoldsTheCanvasPixelsBetweenTheirSizesOnScreen) {
    const Ref<GameObject> ring = GameObject::Create("Ring");
    const Ref<Canvas> canvas = ring->AddComponent<Canvas>();
    canvas->InWorld = true;
    const Ref<WorldCanvasScaler> scaler = ring->AddComponent<WorldCanvasScaler>();
    scaler->WorldUnitsPerPixel = 0.25;
    scaler->MinScreenPixels = 0.2;
    scaler->MaxScreenPixels = 0.6;
    const Ref<GameObject> eye = GameObject::Create("Main Camera");
    eye->AddComponent<Camera>()->FieldOfView = 60;
    // One screen pixel of a 720-line view at distance d spans this many world units.
    const auto worldPerScreenPixel = [](double distance) { return 2 * distance * std::tan(Pi / 6) / 720; };

    struct Case {
        double distance;
        double expected;
    };
    const Case cases[] = {
        {20, 0.6 * worldPerScreenPixel(20)},     // close: no larger than the most
        {400, 0.25},                             // in between: its own world size
        {5000, 0.2 * worldPerScreenPixel(5000)}, // far: no smaller than the least
    };
    for (const Case& c : cases) {
        eye->GetTransform().SetPosition({0, c.distance, 0});
        RunFrames(1);
        EXPECT_NEAR(canvas->WorldUnitsPerPixel, c.expected, 1e-9) << c.distance;
    }
}

} // namespace gatewake
