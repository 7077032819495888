#include "support/TestSupport.h"

#include "game/engine/controller/GameController.h"
#include "game/engine/interface/UIController.h"
#include "platform/host/Host.h"
#include "platform/widgets/Canvas.h"
#include "ui/framework/ScreenBase.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/framework/widgets/PhysicalCanvasScaler.h"
#include "ui/framework/widgets/ScreenSizeToScale.h"
#include "ui/framework/widgets/UIScreenScaler.h"

namespace gatewake {
namespace {

/// Stands for the UI root, whose canvases the scaler sizes first.
class RootStandIn : public Component, public UIController {
public:
    // The scaler finds its navigator without this accessor, as the first test shows, so an empty
    // reference is enough.
    Ref<ScreenNavigator> GetScreenNavigator() const override { return {}; }
    Ref<HudQuickMsg> GetQuickMsg() const override { return {}; }
    void ShowMessageBox(std::string, MessageBoxButtons, MessageBoxDismissedHandler, MessageBoxIcon,
                        std::string) override {}
};

class UIScreenScalerTest : public testing::Test {
protected:
    void SetUp() override {
        const Ref<GameObject> root = GameObject::Create("UIRoot");
        rootCanvas = root->AddComponent<Canvas>();
        // Registered before the scaler is added, so that the root and its canvas are already known
        // when the scaler starts.
        UIController::SetInstance(root->AddComponent<RootStandIn>());
        navigator = root->AddComponent<UIScreenNavigator>();
        scaler = root->AddComponent<UIScreenScaler>();
    }

    /// A screen with a canvas of its own and one on an inactive panel.
    Ref<ScreenBase> makeScreen(std::string name) {
        const Ref<GameObject> object = GameObject::Create(std::move(name));
        object->AddComponent<Canvas>();
        const Ref<GameObject> hidden = GameObject::Create("Hidden", object);
        // Made inactive before its canvas is added, which gives a canvas that a search of active
        // objects alone would miss.
        hidden->SetActive(false);
        hidden->AddComponent<Canvas>();
        return object->AddComponent<ScreenBase>();
    }

    // Inactive canvases are included; without that the hidden panel would drop out and the result
    // would hold one height instead of two.
    static std::vector<float> heightsOf(const Component& screen) {
        std::vector<float> heights;
        for (const Ref<Canvas>& canvas : screen.GetComponentsInChildren<Canvas>(Inactive::Include))
            heights.push_back(canvas->ReferenceHeight);
        return heights;
    }

    Ref<Canvas> rootCanvas;
    Ref<UIScreenNavigator> navigator;
    Ref<UIScreenScaler> scaler;
};

TEST_F(UIScreenScalerTest, FindsTheNavigatorAndScalesEachScreenAsItRegistersAndAllOnRequest) {
    // Created before the scaler has run a frame, so this screen covers the case of one that exists
    // before the scaler starts.
    const Ref<ScreenBase> early = makeScreen("Early");
    RunFrames(1);
    EXPECT_EQ(scaler->GetScreenNavigator(), navigator);
    const float height = GameController::GetInterfaceReferenceHeight();
    EXPECT_EQ(heightsOf(*early), (std::vector<float>{height, height}));
    EXPECT_EQ(rootCanvas->ReferenceHeight, height);

    const Ref<ScreenBase> late = makeScreen("Late");
    // No frame runs after the screen is made, so the scaling has to happen during registration
    // itself.
    EXPECT_EQ(heightsOf(*late), (std::vector<float>{height, height}));

    scaler->ScaleScreens(900);
    EXPECT_EQ(rootCanvas->ReferenceHeight, 900);
    EXPECT_EQ(heightsOf(*early), (std::vector<float>{900, 900}));
    EXPECT_EQ(heightsOf(*late), (std::vector<float>{900, 900}));
}

TEST_F(UIScreenScalerTest, AnotherNavigatorTakesOverTheRegistrations) {
    // Lets the scaler find its first navigator, so that the call below really replaces one.
    RunFrames(1);
    const Ref<UIScreenNavigator> other = GameObject::Create("Other")->AddComponent<UIScreenNavigator>();
    scaler->SetScreenNavigator(other);
    const Ref<ScreenBase> screen = makeScreen("Screen");
    // A marker height that shows whether a later event rescales the canvases: the old navigator's
    // event must leave 123, the new one's must replace it.
    for (const Ref<Canvas>& canvas : screen->GetComponentsInChildren<Canvas>(Inactive::Include))
        canvas->ReferenceHeight = 123;
    navigator->ScreenRegistered.Raise(*navigator, *screen);
    EXPECT_EQ(heightsOf(*screen), (std::vector<float>{123, 123}));
    other->ScreenRegistered.Raise(*other, *screen);
    // The parentheses matter: they make two equal heights, where braces would make a list of the
    // values 2 and the height.
    EXPECT_EQ(heightsOf(*screen), (std::vector<float>(2, GameController::GetInterfaceReferenceHeight())));
}

// A display height in pixels, its density in pixels per inch, where 0 means unknown, and the
// canvas scale that should result.
struct PhysicalCase {
    int height;
    float density;
    float expectedScale;
};

class PhysicalCanvasScalerTest : public testing::TestWithParam<PhysicalCase> {};

TEST_P(PhysicalCanvasScalerTest, KeepsTheInterfaceAtItsSizeInInches) {
    const PhysicalCase& test = GetParam();
    Host::SetDisplay({1920, test.height, test.density});
    const Ref<GameObject> object = GameObject::Create("Canvas");
    const Ref<Canvas> canvas = object->AddComponent<Canvas>();
    const Ref<PhysicalCanvasScaler> scaler = object->AddComponent<PhysicalCanvasScaler>();
    RunFrames(1);
    EXPECT_NEAR(scaler->GetDesiredCanvasScaleFactor(), test.expectedScale, 1e-3);
    EXPECT_NEAR(canvas->GetScale(), test.expectedScale, 1e-3);
}

// With a known density the scale is density * 2.347441 / 720. At 450 that is about 1.467, the same
// as 2.347441 * 1.5 / 2.4, where 2.4 is 1080 / 450 inches. With density 0 it falls back to height
// / 720, so 1080 gives 1.5.
INSTANTIATE_TEST_SUITE_P(Displays, PhysicalCanvasScalerTest,
                         testing::Values(PhysicalCase{720, 720 / 2.347441f, 1},
                                         PhysicalCase{720, 360 / 2.347441f, 0.5f},
                                         PhysicalCase{1080, 450, 2.347441f * 1.5f / 2.4f},
                                         PhysicalCase{1080, 0, 1.5f}));

TEST(PhysicalCanvasScalerResizeTest, FollowsAChangeOfTheDisplay) {
    Host::SetDisplay({1280, 720, 0});
    const Ref<GameObject> object = GameObject::Create("Canvas");
    const Ref<Canvas> canvas = object->AddComponent<Canvas>();
    object->AddComponent<PhysicalCanvasScaler>();
    RunFrames(1);
    // The scaler has already set a scale for 720, so this checks that it notices the change: 1080
    // / 720 is 1.5.
    Host::SetDisplay({1920, 1080, 0});
    RunFrames(1);
    EXPECT_NEAR(canvas->GetScale(), 1.5, 1e-3);
}

TEST(PhysicalCanvasScalerMobileTest, ADeviceThatDoesNotKnowItsDensityYetGetsTheScaleOfTheTarget) {
    Host::SetMobile(true);
    Host::SetDisplay({2400, 1080, 0});
    const Ref<PhysicalCanvasScaler> scaler = GameObject::Create("Canvas")->AddComponent<PhysicalCanvasScaler>();
    EXPECT_FLOAT_EQ(scaler->GetDesiredCanvasScaleFactor(), 1.5f);
    // No frame runs in between, so the factor must be worked out from the display at the time of
    // the call.
    Host::SetDisplay({2400, 1080, 450});
    EXPECT_NEAR(scaler->GetDesiredCanvasScaleFactor(), 2.347441f * 1.5f / 2.4f, 1e-4);
    // The mobile setting belongs to the host and not to this test's objects, so it is put back for
    // whatever runs next.
    Host::SetMobile(false);
}

TEST(ScreenSizeToScaleTest, KeepsTheScaleAtTheScreenSize) {
    Host::SetDisplay({1280, 720, 0});
    const Ref<GameObject> object = GameObject::Create("Backdrop");
    // The z scale of 3 differs from the default so that the test can tell that just x and y are
    // overwritten.
    object->GetTransform().SetLocalScale(Vec3(1, 1, 3));
    object->AddComponent<ScreenSizeToScale>();
    RunFrames(1);
    EXPECT_EQ(object->GetTransform().GetLocalScale(), Vec3(1280, 720, 3));
    Host::SetDisplay({1024, 768, 0});
    RunFrames(1);
    EXPECT_EQ(object->GetTransform().GetLocalScale(), Vec3(1024, 768, 3));
}

} // namespace
} // namespace gatewake
