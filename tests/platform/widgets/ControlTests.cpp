/*
 * Taps, drags, scrolls and types into controls through input events and checks their values,
 * reports and layout. Three fixtures build the widgets on a canvas and gather what the tests
 * compare, such as the ValueChanged reports, whose order and number matter as much as the final
 * state. Screen coordinates grow upwards, so with a pivot of (0, 0) the corner given is the lower
 * left one. After a change made from code, layout is brought up to date by Widgets::Refresh or by
 * running a frame.
 */
#include "WidgetFixture.h"

#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextField.h"
#include "platform/widgets/Toggle.h"

namespace gatewake {
namespace {

class ToggleTest : public WidgetTest {
protected:
    // Call it after MakeCanvas, since the widget goes below root. The group is set as a plain
    // field here because the toggle has not been shown yet; a toggle that is already awake changes
    // group through SetGroup. Reports read as the name with "+" for on and "-" for off.
    Ref<Toggle> AddToggle(const std::string& name, Vec2 corner, const Ref<ToggleGroup>& group) {
        const Ref<Widget> widget = Add(root, name, Point(0, 0), {100, 44}, corner);
        widget->Pivot = Vec2(0, 0);
        AddTo<Image>(widget);
        const Ref<Toggle> toggle = AddTo<Toggle>(widget);
        toggle->Group = group;
        toggle->Checkmark = &Add(&widget->GetGameObject(), "Check")->GetGameObject();
        toggle->ValueChanged.Subscribe(*toggle, [this, name](bool on) { reports.push_back(name + (on ? "+" : "-")); });
        return toggle;
    }

    std::vector<std::string> reports;
};

TEST_F(ToggleTest, AGroupTurnsTheOldOneOffBeforeTheNewOneReports) {
    MakeCanvas();
    const Ref<ToggleGroup> group = root->AddComponent<ToggleGroup>();
    const Ref<Toggle> a = AddToggle("A", {0, 0}, group);
    const Ref<Toggle> b = AddToggle("B", {200, 0}, group);
    Show();

    // The toggles are 100 by 44 from their corners, so x = 50 hits A and x = 250 hits B, which
    // begins at 200.
    Tap({50, 20});
    Tap({250, 20});
    EXPECT_EQ(reports, (std::vector<std::string>{"A+", "A-", "B+"}));
    EXPECT_EQ(group->GetActiveToggle(), b);
    EXPECT_TRUE(b->Checkmark->IsActiveSelf());
    EXPECT_FALSE(a->Checkmark->IsActiveSelf());

    // Without switch-off, clicking the one that is on leaves it on.
    Tap({250, 20});
    EXPECT_TRUE(b->IsOn());
    // With switch-off allowed, the same tap turns B off and leaves the group with none on.
    group->AllowSwitchOff = true;
    Tap({250, 20});
    EXPECT_FALSE(group->GetActiveToggle());
    EXPECT_EQ(reports.back(), "B-");
}

TEST_F(ToggleTest, SettingFromCodeReportsOnlyARealChangeAndTheSilentSetterNone) {
    MakeCanvas();
    const Ref<ToggleGroup> group = root->AddComponent<ToggleGroup>();
    const Ref<Toggle> a = AddToggle("A", {0, 0}, group);
    const Ref<Toggle> b = AddToggle("B", {200, 0}, group);
    Show();

    a->SetOn(true);
    EXPECT_EQ(reports, std::vector<std::string>{"A+"}); // at once, inside the call
    // Already on, so nothing is reported.
    a->SetOn(true);
    // The group still keeps to one toggle: A goes off, and as silently as B came on.
    b->SetOnSilently(true);
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_FALSE(a->IsOn());
    group->ClearSilently();
    EXPECT_FALSE(group->GetActiveToggle());
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(ToggleTest, KeepsAValueSetBeforeItWasEverShown) {
    MakeCanvas();
    const Ref<Toggle> alone = AddToggle("Alone", {0, 0}, nullptr);
    // Set before Show, so waking must neither reset the value nor leave the checkmark out of step
    // with it.
    alone->SetOnSilently(true);
    Show();
    EXPECT_TRUE(alone->IsOn());
    EXPECT_TRUE(alone->Checkmark->IsActiveSelf());
}

TEST_F(ToggleTest, AToggleMovedToAGroupAfterWakingJoinsItAndLeavesTheOldOne) {
    MakeCanvas();
    const Ref<ToggleGroup> first = root->AddComponent<ToggleGroup>();
    const Ref<ToggleGroup> second = GameObject::Create("Second", root)->AddComponent<ToggleGroup>();
    const Ref<Toggle> a = AddToggle("A", {0, 0}, first);
    const Ref<Toggle> b = AddToggle("B", {200, 0}, nullptr);
    Show();

    a->SetOn(true);
    b->SetOn(true);
    // Both are on when B joins. The newcomer gives way, so that the group never holds two that are
    // on.
    b->SetGroup(first);
    EXPECT_FALSE(b->IsOn()); // the group already had one on
    EXPECT_THAT(first->GetToggles(), testing::ElementsAre(a, b));
    b->SetOn(true);
    EXPECT_FALSE(a->IsOn());

    // Moving takes B out of the first group's list as well as into the second's; a null group only
    // takes it out.
    b->SetGroup(second);
    EXPECT_THAT(first->GetToggles(), testing::ElementsAre(a));
    EXPECT_THAT(second->GetToggles(), testing::ElementsAre(b));
    b->SetGroup(nullptr);
    EXPECT_TRUE(second->GetToggles().empty());
}

class SliderTest : public WidgetTest {
protected:
    // Sets the range before Show, so the slider wakes with it. The track runs from x = 100 to 300,
    // which the pointer tests count on.
    Ref<Slider> MakeSlider(float min, float max, bool wholeNumbers) {
        MakeCanvas();
        const Ref<Widget> track = Add(root, "Track", Point(0, 0), {200, 44}, {100, 100});
        track->Pivot = Vec2(0, 0);
        const Ref<Slider> slider = AddTo<Slider>(track);
        slider->Min = min;
        slider->Max = max;
        slider->WholeNumbers = wholeNumbers;
        slider->Fill = Add(&track->GetGameObject(), "Fill");
        slider->ValueChanged.Subscribe(*slider, [this](float value) { values.push_back(value); });
        Show();
        return slider;
    }

    std::vector<float> values;
};

TEST_F(SliderTest, ClampsRoundsAndReportsRealChanges) {
    const Ref<Slider> slider = MakeSlider(10, 20, true);
    // With no value set, the slider stands at its lower bound.
    EXPECT_EQ(slider->GetValue(), 10);
    slider->SetValue(14.6f);
    slider->SetValue(15.4f); // rounds to the same whole number
    slider->SetValue(99);
    slider->SetValue(-5);
    slider->SetValueSilently(12);
    // 14.6 rounds to 15 and 15.4 does too, so it is not reported; 99 is clamped to 20 and -5 to
    // 10. The silent 12 is missing from the list but does count: (12 - 10) / 10 is 0.2.
    EXPECT_EQ(values, (std::vector<float>{15, 20, 10}));
    EXPECT_FLOAT_EQ(slider->GetNormalizedValue(), 0.2f);
    // Clamped to 1, the upper end, where the fill's right anchor reaches the whole track.
    slider->SetNormalizedValue(2);
    EXPECT_EQ(slider->GetValue(), 20);
    EXPECT_DOUBLE_EQ(slider->Fill->anchors.max.x, 1);
}

TEST_F(SliderTest, FollowsThePointerAlongItsTrack) {
    const Ref<Slider> slider = MakeSlider(0, 1, false);
    // (150 - 100) / 200 is 0.25, and x = 250 gives 0.75 in the same way.
    Pointer(PointerEvent::Kind::Down, {150, 120});
    EXPECT_NEAR(slider->GetValue(), 0.25, 1e-6);
    Pointer(PointerEvent::Kind::Move, {250, 120});
    EXPECT_NEAR(slider->GetValue(), 0.75, 1e-6);
    // Once pressed, the slider follows the pointer even off its track, and the value stops at the
    // upper bound.
    Pointer(PointerEvent::Kind::Move, {900, 500});
    Pointer(PointerEvent::Kind::Up, {900, 500});
    EXPECT_EQ(slider->GetValue(), 1);
}

class ScrollTest : public WidgetTest {
protected:
    /// A view of 300 by 200 at (100, 100) on a column of ten rows of 44, each a button. The column leaves 12 pixels
    /// on the right for a bar.
    void SetUp() override {
        WidgetTest::SetUp();
        MakeCanvas();
        const Ref<Widget> viewport = Add(root, "View", Point(0, 0), {300, 200}, {100, 100});
        viewport->Pivot = Vec2(0, 0);
        AddTo<Image>(viewport);
        view = AddTo<ScrollView>(viewport);
        // Stretched across the view, a width of -12 gives 300 - 12 = 288. The shift of -6 puts the
        // left edge back on the view's own, so the whole gap is on the right.
        const Ref<Widget> content =
            Add(&viewport->GetGameObject(), "Content", *Anchors::Named("StretchTop"), {-12, 0}, {-6, 0});
        const Ref<Layout> column = AddTo<Layout>(content);
        // The column takes its height from its rows, 10 times 44 or 440, which sets the range of
        // the scroll.
        column->FitHeight = true;
        column->Spacing = 0;
        for (int i = 0; i < 10; ++i) {
            const Ref<Widget> row = Add(&content->GetGameObject(), Format("Row{0}", i), Point(0, 0), {0, 44});
            AddTo<Image>(row);
            AddTo<Button>(row);
            rows.push_back(row);
        }
        view->Content = content;
        Show();
        RunFrames(1);
    }

    Ref<ScrollView> view;
    std::vector<Ref<Widget>> rows;
};

TEST_F(ScrollTest, StartsAtTheTopAndClipsWhatLiesOutside) {
    EXPECT_DOUBLE_EQ(view->GetRange().y, 440 - 200);
    EXPECT_DOUBLE_EQ(view->GetNormalizedPosition().y, 1);
    // The sixth row lies below the view: it is not shown and cannot be pressed.
    const Vec2 hiddenRow = CentreOf(rows[5]);
    EXPECT_LT(hiddenRow.y, 100);
    EXPECT_FALSE(Widgets::FindControlAt(hiddenRow));
    EXPECT_EQ(Widgets::FindControlAt(CentreOf(rows[0])).Get(), rows[0]->GetComponent<Button>().Get());
    // The first row hangs from the top: 300 - 44 is 256.
    EXPECT_THAT(rows[0]->GetScreenRect(), IsRectNear(Rect{100, 256, 288, 44}, 1e-6));

    // Scrolled, the content keeps its own place across the view.
    view->SetOffset({0, 44});
    Widgets::Refresh();
    EXPECT_THAT(rows[1]->GetScreenRect(), IsRectNear(Rect{100, 256, 288, 44}, 1e-6));
}

TEST_F(ScrollTest, WhatLiesInsideARowOutOfSightIsLaidOutOnlyWhenTheRowComesIntoView) {
    const Ref<Label> first = AddLabel(&rows[0]->GetGameObject(), "Caption", "First");
    const Ref<Label> last = AddLabel(&rows[9]->GetGameObject(), "Caption", "Last");
    Widgets::Refresh();
    EXPECT_TRUE(first->GetComponent<Widget>()->IsShown());
    EXPECT_FALSE(last->GetComponent<Widget>()->IsShown());
    EXPECT_TRUE(rows[9]->IsShown()); // the row itself is still placed

    // The full range: the last row now rests on the view's lower edge and the first has gone out
    // above it.
    view->SetOffset({0, 240});
    Widgets::Refresh();
    EXPECT_FALSE(first->GetComponent<Widget>()->IsShown());
    EXPECT_TRUE(last->GetComponent<Widget>()->IsShown());
    EXPECT_THAT(last->GetComponent<Widget>()->GetScreenRect(), IsRectNear(rows[9]->GetScreenRect(), 1e-6));
}

TEST_F(ScrollTest, DragsGlidesAndStopsAtTheEnd) {
    // Dragging upwards moves the content up with the pointer, which raises the offset.
    Drag({200, 150}, {0, 60});
    // The frame of the release already glides a little past the drag's 60.
    const double released = view->GetOffset().y;
    EXPECT_GE(released, 60);
    EXPECT_GT(view->GetVelocity().y, 0);
    RunFrames(5);
    EXPECT_GT(view->GetOffset().y, released); // glides on
    const double speed = view->GetVelocity().y;
    RunFrames(5);
    EXPECT_LT(view->GetVelocity().y, speed); // and slows down

    // Longer than the range of 240, so the offset must stop at the end, where the normalized
    // position is 0 and no speed is left.
    Drag({200, 150}, {0, 500});
    RunSeconds(2);
    EXPECT_DOUBLE_EQ(view->GetOffset().y, view->GetRange().y);
    EXPECT_DOUBLE_EQ(view->GetNormalizedPosition().y, 0);
    EXPECT_EQ(view->GetVelocity(), Vec2());
}

TEST_F(ScrollTest, ADragScrollsWithoutClickingTheButtonItBeganOnOrTheViewWhichATapStillClicks) {
    int buttonClicks = 0;
    int viewClicks = 0;
    const Ref<Button> first = rows[0]->GetComponent<Button>();
    first->Clicked.Subscribe(*first, [&](MouseButton) { ++buttonClicks; });
    view->Clicked.Subscribe(*view, [&](MouseButton) { ++viewClicks; });
    // The press lands on the button, but once it has become a drag it belongs to the view.
    Drag(CentreOf(rows[0]), {0, 40});
    EXPECT_EQ(buttonClicks, 0);
    EXPECT_GT(view->GetOffset().y, 0);

    // Beside the rows, where the bar would be, the press is on the view itself.
    const Vec2 bare{394, 150};
    ASSERT_EQ(Widgets::FindControlAt(bare).Get(), view.Get()) << "the fixture tests nothing";
    const double before = view->GetOffset().y;
    Drag(bare, {0, 40});
    EXPECT_GT(view->GetOffset().y, before);
    EXPECT_EQ(viewClicks, 0) << "a drag of the view clicked it";
    Tap(bare);
    EXPECT_EQ(viewClicks, 1);
}

TEST_F(ScrollTest, AnOffsetForContentAboutToGrowIsKeptWithinTheRangeOfItsNewSize) {
    // The second argument is the size the content is about to have. 600 - 200 allows 400, although
    // the present layout allows only 240; the 500 asked for next is cut to 400.
    view->SetOffset({0, 400}, {288, 600});
    EXPECT_DOUBLE_EQ(view->GetOffset().y, 400) << "clamped by the size of the last layout";
    view->SetOffset({0, 500}, {288, 600});
    EXPECT_DOUBLE_EQ(view->GetOffset().y, 400);
}

TEST_F(ScrollTest, TheWheelMovesByStepsAndTheTopIsOne) {
    // The wheel acts on what is under the pointer, so the pointer is first brought over the view.
    Pointer(PointerEvent::Kind::Move, {200, 150});
    Input::Push(WheelEvent{-2});
    RunFrames(1);
    // Holds only while two wheel steps fit into the range of 240.
    EXPECT_DOUBLE_EQ(view->GetOffset().y, 2 * view->WheelStep);
    // Turns back further than the two steps taken, so the offset stops at the top.
    Input::Push(WheelEvent{5});
    RunFrames(1);
    EXPECT_DOUBLE_EQ(view->GetNormalizedPosition().y, 1);
    view->SetNormalizedPosition({0, 0.5});
    // Half of the range of 240.
    EXPECT_DOUBLE_EQ(view->GetOffset().y, 120);
}

TEST_F(ScrollTest, TheBarShowsOnlyWhileThereIsSomethingToScroll) {
    const Ref<Widget> bar = Add(&view->GetGameObject(), "Bar", *Anchors::Named("StretchRight"), {6, 0});
    AddTo<Image>(bar);
    const Ref<Scrollbar> scrollbar = AddTo<Scrollbar>(bar);
    const Ref<Widget> thumb = Add(&bar->GetGameObject(), "Thumb");
    AddTo<Image>(thumb);
    scrollbar->Handle = thumb;
    view->VerticalBar = scrollbar;
    RunFrames(1);
    // The thumb's share of the bar is the view's height over the content's.
    EXPECT_FLOAT_EQ(scrollbar->GetThumbSize(), 200.f / 440);
    EXPECT_TRUE(bar->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(thumb->GetGameObject().IsActiveSelf());

    // Four rows fit the view: a bar with a thumb as long as itself would be drawn.
    for (int i = 4; i < 10; ++i)
        rows[i]->GetGameObject().SetActive(false);
    RunFrames(2);
    EXPECT_FLOAT_EQ(scrollbar->GetThumbSize(), 1);
    EXPECT_FALSE(bar->GetGameObject().IsActiveSelf());

    // A fifth row makes 220, which is 20 more than the view, so bar and thumb must both come back.
    rows[9]->GetGameObject().SetActive(true);
    RunFrames(2);
    EXPECT_TRUE(bar->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(thumb->GetGameObject().IsActiveSelf());
}

using TextFieldTest = WidgetTest;

TEST_F(TextFieldTest, TakesTypedCharactersUpToItsLimit) {
    MakeCanvas();
    const Ref<Widget> box = Add(root, "Name", Point(0, 0), {300, 44}, {100, 100});
    box->Pivot = Vec2(0, 0);
    AddTo<Image>(box);
    AddLabel(&box->GetGameObject(), "Text", "");
    const Ref<TextField> field = AddTo<TextField>(box);
    field->CharacterLimit = 5;
    field->Placeholder = "Pilot name";
    std::string submitted;
    field->Submitted.Subscribe(*field, [&](const std::string& text) { submitted = text; });
    Show();

    // The field has no focus yet, so the text is dropped and not kept for later.
    Input::Push(TextEvent{"ignored"});
    RunFrames(1);
    EXPECT_EQ(field->GetText(), "");
    Tap({150, 120});
    EXPECT_TRUE(field->HasFocus());
    Input::Push(TextEvent{"Zoë"});
    // Two places are left after "Zoë", so only "<b" gets in. The limit counts characters, not
    // bytes, and the bracket is kept as plain text.
    Input::Push(TextEvent{"<b>xyz"});
    RunFrames(1);
    EXPECT_EQ(field->GetText(), "Zoë<b"); // five characters, six bytes
    // Backspace takes off the "b" before Return submits, as events are handled in the order
    // pushed. Return also ends the focus, and with it the wish for text input.
    Input::Push(KeyEvent{Key::Backspace, true});
    Input::Push(KeyEvent{Key::Return, true});
    RunFrames(1);
    EXPECT_EQ(submitted, "Zoë<");
    EXPECT_FALSE(field->HasFocus());
    EXPECT_FALSE(Input::IsTextWanted());
}

} // namespace
} // namespace gatewake
