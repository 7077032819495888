/*
 * Builds tiny scenes out of objects and components, steps frames, and reads back flags, colours,
 * rectangles and scroll values to check the small widget controls and their helper functions.
 * Where pointer or layout matters, the scene gets a 1280 by 720 display and a canvas, so a centred
 * widget lies under the point (640, 360) at which the pointer events are aimed. Pointer events are
 * queued first and handled in the frames run afterwards, so frames must run before their effect is
 * checked. Several objects are assembled while inactive and switched on once their fields are set,
 * so that their components wake with the final set-up.
 */
#include "support/TestSupport.h"

#include "platform/host/Host.h"
#include "platform/host/Input.h"
#include "platform/render/FlatBatch.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/Widgets.h"
#include "ui/framework/widgets/ButtonExtensions.h"
#include "ui/framework/widgets/DisableSelectableHighlightOnMobile.h"
#include "ui/framework/widgets/GUITextureStretch.h"
#include "ui/framework/widgets/RectTransformExtensions.h"
#include "ui/framework/widgets/RepeatableButton.h"
#include "ui/framework/widgets/ScrollRectExtensions.h"
#include "ui/framework/widgets/ToggleActiveButtonUI.h"
#include "ui/framework/widgets/ToggleButton.h"
#include "ui/framework/widgets/TwoStateCheckBox.h"
#include "ui/framework/widgets/VarnUIExtensions.h"

namespace gatewake {
namespace {

TEST(ToggleButtonTest, ColoursItsTargetWhileActiveAndRestoresTheColourItHadAtCreation) {
    const Ref<GameObject> object = GameObject::Create("Autopilot");
    // The object stays inactive until the blue colour and ColorTarget are in place, so whatever
    // the toggle reads on waking is already final. The last check expects this blue back.
    object->SetActive(false);
    const Ref<Image> image = object->AddComponent<Image>();
    image->color = Color::Blue;
    const Ref<ToggleButton> toggle = object->AddComponent<ToggleButton>();
    toggle->ColorTarget = image;
    object->SetActive(true);
    toggle->SetIsActive(true);
    EXPECT_EQ(image->color, Color::Green);
    // Red is painted by hand while the toggle is already active, so the second SetIsActive(true)
    // must leave it alone: setting the same state again does not repaint. Switching off then gives
    // blue, the colour from before the activation, and not the red found at that moment.
    image->color = Color::Red;
    toggle->SetIsActive(true);
    EXPECT_EQ(image->color, Color::Red);
    toggle->SetIsActive(false);
    EXPECT_EQ(image->color, Color::Blue);
}

TEST(TwoStateCheckBoxTest, ShowsTheOnObjectWhenStartedAndSwapsWithItsState) {
    const Ref<GameObject> object = GameObject::Create("Check");
    const Ref<GameObject> on = GameObject::Create("On", object);
    const Ref<GameObject> off = GameObject::Create("Off", object);
    // Both objects begin in the opposite of the state expected after the first frame, on hidden
    // and off shown, so the checks can pass only if the box itself swaps them.
    on->SetActive(false);
    const Ref<TwoStateCheckBox> box = object->AddComponent<TwoStateCheckBox>();
    box->OnObject = on;
    box->OffObject = off;
    RunFrames(1);
    EXPECT_TRUE(on->IsActiveSelf());
    EXPECT_FALSE(off->IsActiveSelf());
    box->SetState(false);
    EXPECT_FALSE(on->IsActiveSelf());
    EXPECT_TRUE(off->IsActiveSelf());
}

TEST(ToggleActiveButtonUITest, EachClickFlipsItsTargetAndNoTargetDoesNothing) {
    const Ref<GameObject> panel = GameObject::Create("Panel");
    const Ref<ToggleActiveButtonUI> button = GameObject::Create("Button")->AddComponent<ToggleActiveButtonUI>();
    // No Target is set yet, so this click has to return quietly. The panel is created shown, which
    // is why the next click hides it and the one after shows it again.
    button->OnClick();
    button->Target = panel;
    button->OnClick();
    EXPECT_FALSE(panel->IsActiveSelf());
    button->OnClick();
    EXPECT_TRUE(panel->IsActiveSelf());
}

/// Counts the messages of a held button.
class PressCounter : public Component {
public:
    int presses = 0;
    // The operation name has to match the message that the held button sends to its object; with
    // another name presses would stay at 0.
    void Describe(Fields& fields) override {
        fields.Operation("OnButtonPressed", [this] { ++presses; });
    }
};

class RepeatableButtonTest : public testing::Test {
protected:
    // Builds a 100 by 60 button in the middle of the canvas. The counter sits on the same object
    // as the RepeatableButton, where its messages arrive, and the closing frame lets start-up and
    // layout happen before a test pushes input.
    void SetUp() override {
        Host::SetDisplay({1280, 720, 0});
        const Ref<GameObject> canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        button = GameObject::Create("Fire", canvas);
        Widget& widget = *button->AddComponent<Widget>();
        widget.anchors = *Anchors::Named("Centre");
        widget.Size = Vec2(100, 60);
        button->AddComponent<Image>();
        button->AddComponent<Button>();
        repeatable = button->AddComponent<RepeatableButton>();
        counter = button->AddComponent<PressCounter>();
        RunFrames(1);
    }

    // Queues one pointer event at the middle of the display, inside the button, and runs the frame
    // that handles it. That frame may already send a message, so tests read presses after the call
    // instead of assuming a count.
    void press(PointerEvent::Kind kind) {
        Input::Push(PointerEvent{kind, Vec2(640, 360)});
        RunFrames(1);
    }

    Ref<GameObject> button;
    Ref<RepeatableButton> repeatable;
    Ref<PressCounter> counter;
};

TEST_F(RepeatableButtonTest, SendsOneMessageAFrameWhileHeld) {
    press(PointerEvent::Kind::Down);
    EXPECT_TRUE(repeatable->IsPressed());
    // Read after the press frame, so the next five frames must account for exactly five more
    // messages.
    const int first = counter->presses;
    RunFrames(5);
    EXPECT_EQ(counter->presses, first + 5);
    press(PointerEvent::Kind::Up);
    EXPECT_FALSE(repeatable->IsPressed());
    const int released = counter->presses;
    RunFrames(5);
    EXPECT_EQ(counter->presses, released);
}

TEST_F(RepeatableButtonTest, DisablingStopsItUntilItIsPressedAgain) {
    press(PointerEvent::Kind::Down);
    // Deactivating drops the held state at once, with no frame in between. The pointer is never
    // released here, yet switching the object on again must not resume the messages.
    button->SetActive(false);
    EXPECT_FALSE(repeatable->IsPressed());
    button->SetActive(true);
    const int before = counter->presses;
    RunFrames(5);
    EXPECT_EQ(counter->presses, before);
}

/// The colour that the button's picture was last drawn in, with the pointer resting on it.
std::uint32_t drawnUnderThePointer(bool withoutHighlight) {
    Host::SetDisplay({1280, 720, 0});
    const Ref<GameObject> canvas = GameObject::Create("Canvas");
    const Ref<Canvas> surface = canvas->AddComponent<Canvas>();
    const Ref<GameObject> object = GameObject::Create("Button", canvas);
    // Nothing wakes until the image is blue and the optional component is present. The Highlights
    // check straight after activation therefore sees the component's effect without a frame.
    object->SetActive(false);
    Widget& widget = *object->AddComponent<Widget>();
    widget.anchors = *Anchors::Named("Centre");
    widget.Size = Vec2(100, 44);
    object->AddComponent<Image>()->color = Color::Blue;
    const Ref<Button> button = object->AddComponent<Button>();
    if (withoutHighlight)
        object->AddComponent<DisableSelectableHighlightOnMobile>();
    object->SetActive(true);
    EXPECT_EQ(button->Highlights, !withoutHighlight);
    RunFrames(1);
    Input::Push(PointerEvent{PointerEvent::Kind::Move, Vec2(640, 360)});
    RunFrames(2);
    // Guards the result: a pointer that missed the button would leave it blue and let the case
    // without highlight pass for the wrong reason.
    EXPECT_TRUE(button->IsHovered());
    // The button's image is the only picture on this canvas, so the first vertex of the batch
    // carries its colour.
    return surface->GetBatch()->GetVertices()[0].rgba;
}

// The second call is the counter-check. An ordinary button must differ from blue under the same
// pointer, which shows that the first result comes from the component and not from a hover that
// changes nothing.
TEST(DisableSelectableHighlightOnMobileTest, DrawsTheControlUnderThePointerInItsNormalColour) {
    EXPECT_EQ(drawnUnderThePointer(true), FlatBatch::Pack(Color::Blue));
    EXPECT_NE(drawnUnderThePointer(false), FlatBatch::Pack(Color::Blue));
}

// A menu's dimmer takes the clicks behind the menu but is no control to light up: under the pointer it once lifted
// toward white, a grey wash over the world behind the end screen.
TEST(DimmerTest, KeepsItsColourUnderThePointer) {
    // The bases named in the YAML below are looked up in the mounted content, so this has to come
    // before SpawnYaml.
    MountContent();
    Host::SetDisplay({1280, 720, 0});
    const Ref<GameObject> canvas =
        SpawnYaml("base: Widgets/Canvas\nchildren: [{name: Backdrop, base: Widgets/Dimmer}]");
    const Ref<GameObject> backdrop = canvas->Find("Backdrop");
    ASSERT_TRUE(backdrop && backdrop->GetComponent<ClickCatcher>());
    RunFrames(1);
    Input::Push(PointerEvent{PointerEvent::Kind::Move, Vec2(640, 360)});
    RunFrames(2);
    // The dimmer must really be hovered, or an unchanged colour would prove nothing.
    ASSERT_TRUE(backdrop->GetComponent<ClickCatcher>()->IsHovered());
    EXPECT_EQ(canvas->GetComponent<Canvas>()->GetBatch()->GetVertices()[0].rgba,
              FlatBatch::Pack(backdrop->GetComponent<Image>()->color));
}

TEST(GUITextureStretchTest, HangsThePictureOnTheWholeOfItsParent) {
    const Ref<GameObject> object = GameObject::Create("Backdrop");
    object->SetActive(false);
    Widget& widget = *object->AddComponent<Widget>();
    // Starts as a centred 10 by 10 box, so activation has to rewrite both the anchors and the
    // size. No frame is run before the checks.
    widget.anchors = *Anchors::Named("Centre");
    widget.Size = Vec2(10, 10);
    object->AddComponent<Image>();
    object->AddComponent<GUITextureStretch>();
    object->SetActive(true);
    EXPECT_EQ(widget.anchors, Anchors{});
    EXPECT_EQ(widget.Size, Vec2());
}

TEST(ButtonExtensionsTest, NoButtonShowsAsActivated) {
    const Ref<Button> button = GameObject::Create("Button")->AddComponent<Button>();
    // The call is accepted, yet the getter still answers false, so this pair of functions cannot
    // be used to remember a state.
    ButtonExtensions::SetButtonActivated(*button, true);
    EXPECT_FALSE(ButtonExtensions::GetButtonActivated(*button));
}

// One resize of a bar 100 wide, with the distance each screen edge should move, positive to the
// right. The pivot's own point stays still, so leftMove is -(newWidth - 100) × pivot.x and
// rightMove is (newWidth - 100) × (1 - pivot.x).
struct SizeCase {
    Vec2 pivot;
    double newWidth;
    double leftMove;
    double rightMove;
};

class RectTransformExtensionsTest : public testing::TestWithParam<SizeCase> {};

TEST_P(RectTransformExtensionsTest, ChangesTheWidthAboutThePivot) {
    // At this display size a widget unit comes out as one screen unit, which is why the moves in
    // SizeCase can be compared with screen rectangles directly. Another size could break that
    // match.
    Host::SetDisplay({1280, 720, 0});
    const SizeCase& test = GetParam();
    const Ref<GameObject> canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    const Ref<GameObject> object = GameObject::Create("Bar", canvas);
    Widget& widget = *object->AddComponent<Widget>();
    widget.anchors = *Anchors::Named("Centre");
    widget.Pivot = test.pivot;
    widget.Size = Vec2(100, 40);
    RunFrames(1);
    const Rect before = widget.GetScreenRect();
    EXPECT_DOUBLE_EQ(RectTransformExtensions::GetWidth(widget), 100);
    RectTransformExtensions::SetWidth(widget, test.newWidth);
    // The frame lets the layout take up the new width before the rectangle is read again.
    RunFrames(1);
    const Rect after = widget.GetScreenRect();
    EXPECT_NEAR(after.x - before.x, test.leftMove, 1e-6);
    EXPECT_NEAR(after.x + after.width - (before.x + before.width), test.rightMove, 1e-6);
    EXPECT_NEAR(after.height, before.height, 1e-6);
    RectTransformExtensions::SetHeight(widget, 60);
    RunFrames(1);
    EXPECT_DOUBLE_EQ(widget.GetRect().height, 60);
}

// Growing from 100 to 140 about the centre splits the 40 into -20 and 20, and about the left edge
// sends all 40 to the right. Shrinking to 60 about the right edge brings the left edge in by 40.
INSTANTIATE_TEST_SUITE_P(Pivots, RectTransformExtensionsTest,
                         testing::Values(SizeCase{{0.5, 0.5}, 140, -20, 20}, SizeCase{{0, 0.5}, 140, 0, 40},
                                         SizeCase{{1, 0.5}, 60, 40, 0}));

class ScrollExtensionsTest : public testing::Test {
protected:
    // A 200 by 200 frame over 600 by 1000 content leaves 400 of sideways and 800 of downward
    // travel, the factors used in the position test. The view object stays inactive until Content
    // and VerticalBar are linked, so the view wakes with both.
    void SetUp() override {
        Host::SetDisplay({1280, 720, 0});
        const Ref<GameObject> canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        const Ref<GameObject> viewObject = GameObject::Create("View", canvas);
        viewObject->SetActive(false);
        Widget& frame = *viewObject->AddComponent<Widget>();
        frame.anchors = *Anchors::Named("Centre");
        frame.Size = Vec2(200, 200);
        const Ref<GameObject> contentObject = GameObject::Create("Content", viewObject);
        const Ref<Widget> content = contentObject->AddComponent<Widget>();
        content->anchors = *Anchors::Named("TopLeft");
        content->Pivot = Vec2(0, 1);
        content->Size = Vec2(600, 1000);
        const Ref<GameObject> barObject = GameObject::Create("Bar", viewObject);
        barObject->AddComponent<Widget>();
        bar = barObject->AddComponent<Scrollbar>();
        view = viewObject->AddComponent<ScrollView>();
        view->Content = content;
        view->Horizontal = true;
        view->VerticalBar = bar;
        viewObject->SetActive(true);
        RunFrames(1);
    }

    Ref<ScrollView> view;
    Ref<Scrollbar> bar;
};

TEST_F(ScrollExtensionsTest, ScrollsToPositionsCountedFromTheStartOnBothAxes) {
    // A position p becomes a normalized 1 - p on both axes. Offsets count from the left and from
    // the top, while a normalized y of 1 is the top, so 0.25 gives 0.75 × 400 = 300 sideways but
    // 0.25 × 800 = 200 downward.
    ScrollRectExtensions::ScrollToPosition(*view, 0);
    EXPECT_EQ(view->GetNormalizedPosition(), Vec2(1, 1));
    ScrollRectExtensions::ScrollToPosition(*view, 0.25f);
    EXPECT_EQ(view->GetOffset(), Vec2(0.75 * 400, 0.25 * 800));
}

TEST_F(ScrollExtensionsTest, ResettingPutsAVerticalBarAtTheTop) {
    // Moves the view 500 of its 800 down, and the assertion makes sure the bar has left the top,
    // so that the reset has something to undo. Afterwards bar and view are both checked without
    // another frame.
    view->SetOffset(Vec2(0, 500));
    RunFrames(1);
    ASSERT_LT(bar->GetValue(), 1);
    ScrollRectExtensions::ResetScrollPosition(*view);
    EXPECT_FLOAT_EQ(bar->GetValue(), 1);
    EXPECT_EQ(view->GetOffset().y, 0);
}

TEST(VarnUIExtensionsTest, ResetsAHorizontalBarToItsLeftEnd) {
    const Ref<GameObject> object = GameObject::Create("Bar");
    object->AddComponent<Widget>();
    const Ref<Scrollbar> bar = object->AddComponent<Scrollbar>();
    // A horizontal bar starts at value 0, whereas the vertical bar of the scroll tests has its top
    // at 1. The direction is therefore set before the reset, and 0.7 lies away from both ends.
    bar->Vertical = false;
    bar->SetValue(0.7f);
    VarnUIExtensions::ResetScrollValue(*bar);
    EXPECT_EQ(bar->GetValue(), 0);
}

} // namespace
} // namespace gatewake
