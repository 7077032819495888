/*
 * Raises a button's PointerDown and PointerUp by hand and lets simulated time pass between them,
 * so that a tap can be told from a hold. SetUp stacks A, B and C: one step back leaves two
 * screens, and a return to the root leaves A alone. The count in rootAsked rises when A raises
 * NavigatingBack, which shows whether a release asked the root to go back too.
 */
#include "ui/framework/MessageBoxFixture.h"

#include "ui/framework/BackButtonController.h"

namespace gatewake {
namespace {

/// The navigator's back button, with its hold, over A, B and C.
class BackButtonControllerTest : public MessageBoxFixture {
protected:
    void SetUp() override {
        MessageBoxFixture::SetUp();
        hold = navigator->BackButton->GetGameObject().AddComponent<BackButtonController>();
        a = open<ScreenA>();
        open<ScreenB>();
        open<ScreenC>();
        RunSeconds(1);
        // The handler leaves its bool argument as it found it, so counting does not change how the
        // navigation goes.
        a->NavigatingBack.Subscribe(*a, [this](ScreenBase&, bool&) { ++rootAsked; });
    }

    Ref<BackButtonController> hold;
    Ref<ScreenA> a;
    int rootAsked = 0;
};

TEST_F(BackButtonControllerTest, ATapGoesBackOneScreen) {
    ASSERT_TRUE(isBackButtonShown());
    navigator->BackButton->PointerDown.Raise(0, Vec2());
    RunSeconds(0.5);
    navigator->BackButton->PointerUp.Raise(0, Vec2());
    EXPECT_EQ(stack().size(), 2u);
    EXPECT_FALSE(hold->IsPressed());
}

TEST_F(BackButtonControllerTest, AHoldGoesBackToTheRootWhileHeldAndItsReleaseDoesNothingMore) {
    navigator->BackButton->PointerDown.Raise(0, Vec2());
    // After 0.9 seconds all three screens still stand, and after 1.1 in all A is alone, so the
    // hold must take effect between the two.
    RunSeconds(0.9);
    EXPECT_EQ(stack().size(), 3u);
    RunSeconds(0.2);
    EXPECT_EQ(stack(), std::vector<Ref<ScreenBase>>{a});
    EXPECT_FALSE(isBackButtonShown());
    EXPECT_FALSE(hold->IsPressed()) << "hiding the button ended the press";
    navigator->BackButton->PointerUp.Raise(0, Vec2());
    EXPECT_EQ(stack(), std::vector<Ref<ScreenBase>>{a});
    EXPECT_EQ(rootAsked, 0) << "the root is not asked to go back";
}

TEST_F(BackButtonControllerTest, AHoldOnAButtonThatStaysShownGoesToTheRootOnce) {
    // Elsewhere than on the navigator's own button the hold goes on after the root is reached.
    const Ref<GameObject> other = GameObject::Create("OtherBack", navigator->GetGameObject());
    other->AddComponent<Widget>();
    const Ref<Button> button = other->AddComponent<Button>();
    const Ref<BackButtonController> otherHold = other->AddComponent<BackButtonController>();
    button->PointerDown.Raise(0, Vec2());
    RunSeconds(1.5);
    EXPECT_EQ(stack(), std::vector<Ref<ScreenBase>>{a});
    EXPECT_TRUE(otherHold->IsPressed());
    // Noted just before the release, so that the check below judges the release alone, whatever
    // the hold itself added.
    const int askedWhileHeld = rootAsked;
    button->PointerUp.Raise(0, Vec2());
    EXPECT_EQ(rootAsked, askedWhileHeld) << "a release after the hold does not go back again";
    EXPECT_FALSE(otherHold->IsPressed());
}

} // namespace
} // namespace gatewake
