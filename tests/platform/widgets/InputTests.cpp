/*
 * Builds canvases of buttons, images and labels, sends them pointer events at display positions,
 * and checks which control takes the press, the hold and the click. The tests call Show before the
 * first event, since a hit depends on where the layout put the widgets. Buttons made by AddButton
 * write their clicks into one shared list, so a test can compare both who was clicked and in which
 * order. The last two tests read Widgets::ListShown instead, which reports text on the display
 * with the control it belongs to.
 */
#include "WidgetFixture.h"

#include "platform/render/Camera.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace gatewake {
namespace {

class ClickTest : public WidgetTest {
protected:
    /// A button of 100 by 44 with its lower left corner there, counting its clicks by button.
    Ref<Button> AddButton(Ref<GameObject> parent, std::string name, Vec2 corner) {
        // With anchor and pivot both at zero, the corner is a plain canvas position: {100, 100}
        // covers x 100 to 200 and y 100 to 144, so a tap at {150, 120} lands inside.
        const Ref<Widget> widget = Add(parent, std::move(name), Point(0, 0), {100, 44}, corner);
        widget->Pivot = Vec2(0, 0);
        AddTo<Image>(widget);
        const Ref<Button> button = AddTo<Button>(widget);
        // The name is read back from the widget because the parameter was moved into Add above and
        // can no longer be relied on. The lambda keeps its own copy, as it runs long after this
        // method returns.
        button->Clicked.Subscribe(*button, [this, name = widget->GetObjectName()](MouseButton pressed) {
            clicks.push_back(name + ":" + EnumName(pressed));
        });
        return button;
    }

    // Clicks in the order they came, written as name and mouse button, such as "Fire:Left".
    std::vector<std::string> clicks;
};

TEST_F(ClickTest, ClicksWhereAPressAndAReleaseMeet) {
    const Ref<GameObject> canvas = MakeCanvas();
    const Ref<Button> button = AddButton(canvas, "Fire", {100, 100});
    std::vector<std::string> pointerEvents;
    button->PointerDown.Subscribe(*button,
                                  [&](int pointer, Vec2) { pointerEvents.push_back(Format("down{0}", pointer)); });
    button->PointerUp.Subscribe(*button, [&](int pointer, Vec2) { pointerEvents.push_back(Format("up{0}", pointer)); });
    Show();

    Tap({150, 120});
    Tap({150, 120}, PointerEvent::Mouse, MouseButton::Right);
    // Released elsewhere: no click, but the press still ends.
    Pointer(PointerEvent::Kind::Down, {150, 120});
    Pointer(PointerEvent::Kind::Up, {400, 400});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Fire:Left", "Fire:Right"}));
    // Two taps and one press released outside make three downs and three ups. The release at {400,
    // 400} still reaches the button that was pressed, though it adds nothing to the clicks.
    EXPECT_EQ(pointerEvents.size(), 6u);
    EXPECT_FALSE(button->IsPressed());
}

TEST_F(ClickTest, CoveredHiddenAndDisabledControlsTakeNoClick) {
    const Ref<GameObject> canvas = MakeCanvas();
    AddButton(canvas, "Covered", {100, 100});
    // The cover has an image but no control, and that is enough to stop a tap. It starts at x 130,
    // so {140, 120} meets it while {105, 105} meets the button below.
    AddTo<Image>(Add(canvas, "Cover", Point(0, 0), {60, 60}, {130, 100}));
    const Ref<Button> hidden = AddButton(canvas, "Hidden", {300, 100});
    hidden->GetGameObject().SetActive(false);
    AddButton(canvas, "Under", {500, 100});
    // Lies exactly over "Under". The later sibling is on top, so a tap here would reach "Under"
    // only if a disabled control let it pass.
    const Ref<Button> disabled = AddButton(canvas, "Disabled", {500, 100});
    disabled->Interactable = false;
    Show();

    Tap({140, 120}); // under the cover's middle
    Tap({350, 120});
    Tap({550, 120});
    EXPECT_TRUE(clicks.empty());
    // A disabled control still stops the click from reaching what lies under it.
    EXPECT_EQ(Widgets::HitTest({550, 120}), &disabled->GetWidget());
    // HitTest names the topmost widget whatever its state, while FindControlAt wants a control
    // that can be used, and does not fall back to the one underneath.
    EXPECT_FALSE(Widgets::FindControlAt({550, 120}));
    Tap({105, 105}); // the corner that the cover leaves free
    EXPECT_EQ(clicks, std::vector<std::string>{"Covered:Left"});
}

TEST_F(ClickTest, CanvasGroupsLockFadeAndLetClicksThrough) {
    const Ref<GameObject> canvas = MakeCanvas();
    const Ref<Widget> panel = Add(canvas, "Panel");
    const Ref<CanvasGroup> group = AddTo<CanvasGroup>(panel);
    group->Alpha = 0.5f;
    group->Interactable = false;
    const Ref<Button> inside = AddButton(&panel->GetGameObject(), "Inside", {100, 100});
    Show();

    // The button's own Interactable was never touched; the answer comes from the group on its
    // parent.
    EXPECT_FALSE(inside->IsInteractable());
    Tap({150, 120});
    group->Interactable = true;
    RunFrames(1);
    // Alpha is still 0.5 here, so this click also shows that fading a group does not lock it.
    Tap({150, 120});
    EXPECT_EQ(clicks, std::vector<std::string>{"Inside:Left"});

    group->BlocksClicks = false;
    RunFrames(1);
    // Nothing is hit although the button is still shown and interactable: the group takes its
    // whole content out of the hit test.
    EXPECT_FALSE(Widgets::HitTest({150, 120}));
}

TEST_F(ClickTest, TheClickCatcherGetsOnlyWhatNoWidgetTakes) {
    const Ref<GameObject> canvas = MakeCanvas();
    // Added first, so it lies beneath the menu and the panel and gets a tap where neither of them
    // is.
    const Ref<Widget> back = Add(canvas, "Back");
    const Ref<ClickCatcher> catcher = AddTo<ClickCatcher>(back);
    int caught = 0;
    catcher->Clicked.Subscribe(*catcher, [&](MouseButton) { ++caught; });
    AddButton(canvas, "Menu", {100, 100});
    AddTo<Image>(Add(canvas, "Panel", Point(0, 0), {100, 100}, {600, 300}));
    Show();

    Tap({150, 120});
    // The panel covers x 600 to 700 and y 300 to 400. It has no control, yet it takes the tap, so
    // neither count changes.
    Tap({650, 350});
    Tap({900, 600});
    EXPECT_EQ(caught, 1);
    EXPECT_EQ(clicks, std::vector<std::string>{"Menu:Left"});
}

TEST_F(ClickTest, LaterCanvasesLieOnTop) {
    const Ref<GameObject> lower = MakeCanvas();
    lower->GetComponent<Canvas>()->Order = 5;
    AddButton(lower, "Lower", {100, 100});
    Show();
    const Ref<GameObject> upper = MakeCanvas();
    upper->GetComponent<Canvas>()->Order = 10;
    AddButton(upper, "Upper", {100, 100});
    Show();

    Tap({150, 120});
    // The order drops from 10 to 0, below the lower canvas's 5, so the same tap now goes to the
    // other button. It is Order that decides here, as the upper canvas is still the one made last.
    upper->GetComponent<Canvas>()->Order = 0;
    RunFrames(1);
    Tap({150, 120});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Upper:Left", "Lower:Left"}));
}

TEST_F(ClickTest, SeveralFingersHoldSeveralButtonsAtOnce) {
    const Ref<GameObject> canvas = MakeCanvas();
    const Ref<Button> left = AddButton(canvas, "Left", {100, 100});
    const Ref<Button> right = AddButton(canvas, "Right", {800, 100});
    Show();

    Pointer(PointerEvent::Kind::Down, {150, 120}, 1);
    Pointer(PointerEvent::Kind::Down, {850, 120}, 2);
    // A second pointer on the left button, which finger 1 already holds. The button stays pressed
    // until both have let go.
    Pointer(PointerEvent::Kind::Down, {160, 120}, PointerEvent::Mouse);
    EXPECT_TRUE(left->IsPressed());
    EXPECT_TRUE(right->IsPressed());
    RunSeconds(0.5);
    // The bound is a little under the half second that was run, so the check does not hang on
    // exact frame times.
    EXPECT_GE(right->GetHeldSeconds(), 0.45);

    Pointer(PointerEvent::Kind::Up, {150, 120}, 1);
    EXPECT_TRUE(left->IsPressed()); // the mouse still holds it
    Pointer(PointerEvent::Kind::Up, {160, 120}, PointerEvent::Mouse);
    // A cancel ends the press as a release does, but gives no click: "Right" is missing from the
    // list below, while the left button has one click for each of its two pointers.
    Pointer(PointerEvent::Kind::Cancel, {850, 120}, 2);
    EXPECT_FALSE(left->IsPressed());
    EXPECT_FALSE(right->IsPressed());
    EXPECT_EQ(clicks, (std::vector<std::string>{"Left:Left", "Left:Left"}));
}

TEST_F(ClickTest, HidingAHeldButtonEndsItsPressWithoutAClick) {
    const Ref<GameObject> canvas = MakeCanvas();
    const Ref<Button> button = AddButton(canvas, "Back", {100, 100});
    Show();
    Pointer(PointerEvent::Kind::Down, {150, 120});
    button->GetGameObject().SetActive(false);
    // No frame runs between hiding and this check, so switching the object off must itself end the
    // press.
    EXPECT_FALSE(button->IsPressed());
    button->GetGameObject().SetActive(true);
    RunFrames(1);
    // The button is shown again under a pointer that never let go. The old press must not come
    // back to life, or this release would count as a click.
    Pointer(PointerEvent::Kind::Up, {150, 120});
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ClickTest, ListsWhatIsShownWithItsState) {
    const Ref<GameObject> canvas = MakeCanvas();
    const Ref<Button> button = AddButton(canvas, "Dock", {100, 100});
    AddLabel(&button->GetGameObject(), "Caption", "<b>Dock</b>");
    button->Interactable = false;
    Show();

    const std::vector<ShownWidget> shown = Widgets::ListShown();
    // The label's text is "<b>Dock</b>", but the list holds it as the player reads it, without the
    // tags.
    const auto caption = std::ranges::find_if(shown, [](const ShownWidget& each) { return each.text == "Dock"; });
    ASSERT_NE(caption, shown.end());
    // The label has no control of its own, so its entry carries the button above it, and that
    // button's state.
    EXPECT_EQ(caption->control, button);
    EXPECT_EQ(caption->state, "disabled");
    EXPECT_TRUE(Widgets::IsShowing("Button"));
    button->GetGameObject().SetActive(false);
    RunFrames(1);
    EXPECT_FALSE(Widgets::IsShowing("Button"));
}

TEST_F(ClickTest, ListsWorldCanvasTextWhereTheMainCameraSeesIt) {
    const Ref<GameObject> camera = GameObject::Create("Main Camera");
    camera->AddComponent<Camera>()->FieldOfView = 60;
    const Ref<GameObject> canvas = MakeCanvas();
    Canvas& world = *canvas->GetComponent<Canvas>();
    world.InWorld = true;
    world.WorldSize = {128, 128};
    // 128 canvas pixels at 0.01 units make the canvas 1.28 units wide and high.
    world.WorldUnitsPerPixel = 0.01;
    canvas->GetTransform().SetLocalPosition({0, 0, 10});
    AddLabel(canvas, "North", "N");
    Show();

    const auto findNorth = [] {
        const std::vector<ShownWidget> shown = Widgets::ListShown();
        const auto north = std::ranges::find_if(shown, [](const ShownWidget& each) { return each.text == "N"; });
        return north == shown.end() ? std::nullopt : std::optional<ShownWidget>(*north);
    };
    // 1.28 units across at 10 ahead fill 1.28 / 10 / tan(30°) of half the display's 720 pixels, from its middle.
    const double side = 1.28 / 10 / std::tan(std::numbers::pi / 6) * 360;
    // Half the view's height 10 units ahead is 10 * tan(30°), about 5.77 units, for 360 pixels, so
    // the side is about 79.8 pixels. The rectangle starts at the display's middle because the
    // canvas has its lower left corner at its position.
    const std::optional<ShownWidget> north = findNorth();
    ASSERT_TRUE(north);
    EXPECT_THAT(north->screenRect, IsRectNear(Rect{640, 360, side, side}, 1e-6));
    EXPECT_FALSE(north->isClickable);
    EXPECT_FALSE(Widgets::HitTest(north->screenRect.Centre()));

    // Out of the camera's view, and behind it.
    canvas->GetTransform().SetLocalPosition({100, 0, 10});
    RunFrames(1);
    EXPECT_FALSE(findNorth());
    // Dividing by a negative depth would still give a place on the display, so text behind the
    // camera has to be ruled out by its depth.
    canvas->GetTransform().SetLocalPosition({0, 0, -10});
    RunFrames(1);
    EXPECT_FALSE(findNorth());
}

} // namespace
} // namespace gatewake
