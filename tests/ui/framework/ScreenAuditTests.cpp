/*
 * Builds small screens in code, runs ScreenAudit over them and looks for its messages in one
 * joined string, which is empty when the screen is sound. A table of cases covers size, edges, cut
 * text and overlaps, a single test repeats the audit at three display shapes, and the last fixture
 * covers scroll views. Unless a test changes the display, the canvas is 1280 by 720, and boxes are
 * placed from their parent's lower left corner with y growing upwards.
 */
#include "platform/widgets/WidgetFixture.h"

#include "platform/core/Strings.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/ScrollView.h"
#include "ui/framework/ScreenAudit.h"
#include "ui/framework/widgets/FollowsWorld.h"

#include <functional>

namespace gatewake {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

/// A widget whose lower left corner stands at `corner` from its parent's lower left.
Ref<Widget> AddBox(const Ref<GameObject>& parent, std::string name, Vec2 corner, Vec2 size) {
    const Ref<GameObject> object = GameObject::Create(std::move(name), parent);
    const Ref<Widget> widget = object->AddComponent<Widget>();
    // With both anchors on the same corner the box does not stretch with its parent, so Size is
    // its real size and the numbers in the cases can be read as plain coordinates.
    widget->anchors = {{0, 0}, {0, 0}};
    widget->Pivot = Vec2(0, 0);
    widget->Size = size;
    widget->SetPosition(corner);
    return widget;
}

Ref<Label> AddText(const Ref<GameObject>& parent, std::string name, Vec2 corner, Vec2 size, std::string text) {
    const Ref<Label> label = AddBox(parent, std::move(name), corner, size)->GetGameObject().AddComponent<Label>();
    label->Text = std::move(text);
    return label;
}

/// A button with its name as a caption across it.
Ref<Widget> AddButton(const Ref<GameObject>& parent, const std::string& name, Vec2 corner, Vec2 size) {
    const Ref<Widget> widget = AddBox(parent, name, corner, size);
    GameObject& object = widget->GetGameObject();
    object.AddComponent<Image>();
    object.AddComponent<Button>();
    // The caption is a child object, while the widget returned is the button's own, so callers can
    // still change how the whole button is laid out.
    const Ref<GameObject> caption = GameObject::Create("Caption", &object);
    caption->AddComponent<Widget>();
    const Ref<Label> label = caption->AddComponent<Label>();
    label->Text = name;
    label->Align = TextAlign::Centre;
    return widget;
}

class ScreenAuditTest : public WidgetTest {
protected:
    static std::string Audit() {
        // The tests build or change widgets and audit them without running a frame in between, so
        // the layout is brought up to date first. Otherwise the audit could judge old places.
        Widgets::Refresh();
        return Join(ScreenAudit::Run(), "\n");
    }
};

struct FaultCase {
    std::string_view name;
    // Adds the case's widgets to a canvas that already holds the title bar.
    std::function<void(const Ref<GameObject>& canvas)> build;
    /// Empty when the screen is sound.
    std::string_view fault;
};

// GoogleTest finds this by the argument's type and prints the case's name with a failure, not the
// bytes of the struct.
void PrintTo(const FaultCase& fault, std::ostream* out) {
    *out << fault.name;
}

class ScreenAuditFaults : public ScreenAuditTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(ScreenAuditFaults, ReportsWhatThePlayerWouldSee) {
    const FaultCase& fault = GetParam();
    const Ref<GameObject> canvas = MakeCanvas();
    // A sound title bar stands on every case's screen, so that only the case's own fault can be found.
    AddText(canvas, "Title", {8, 660}, {400, 44}, "Trade goods");
    AddButton(canvas, "Back", {1160, 660}, {112, 44});
    fault.build(canvas);
    Show();

    const std::string faults = Audit();
    // Sound cases need a branch of their own: an empty string is a part of any string, so
    // HasSubstr would pass whatever the audit found.
    if (fault.fault.empty())
        EXPECT_THAT(faults, IsEmpty());
    else
        EXPECT_THAT(faults, HasSubstr(fault.fault));
}

// Price spans 100 to 300 and Stock 140 to 340 at the same height, so they share 160 units. It has
// a name because the faded case below uses it again.
const auto overlapping = [](const Ref<GameObject>& canvas) {
    AddText(canvas, "Price", {100, 300}, {200, 44}, "Price 1,200");
    AddText(canvas, "Stock", {140, 300}, {200, 44}, "Stock 45");
};

// The numbers put each fault a little past its limit: Buy is 40 high against 44, Sell runs from
// 1200 to 1320 on a canvas 1280 wide, and Hint begins 12 below the bottom edge. The last argument
// makes the test names from the case names, so these must be unique and hold letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenAuditFaults,
    ::testing::Values(
        FaultCase{"AButtonTooLowToTap",
                  [](const Ref<GameObject>& canvas) { AddButton(canvas, "Buy", {100, 100}, {120, 40}); },
                  "Canvas/Buy is 40 high, less than the 44"},
        FaultCase{"AButtonPastTheRightEdge",
                  [](const Ref<GameObject>& canvas) { AddButton(canvas, "Sell", {1200, 100}, {120, 44}); },
                  "Canvas/Sell lies off the screen"},
        FaultCase{"TextClippedAtItsSide",
                  [](const Ref<GameObject>& canvas) {
                      const Ref<Label> label =
                          AddText(canvas, "Name", {100, 100}, {40, 44}, "Heavy freighter of the guild");
                      // With neither wrapping nor an ellipsis the text runs on past its 40 units
                      // and is cut mid-word, which is the fault wanted here.
                      label->Wrap = false;
                      label->Ellipsis = false;
                  },
                  "the text 'Heavy freighter of the guild' of Canvas/Name is cut"},
        FaultCase{"TextThatEndsInAnEllipsis",
                  [](const Ref<GameObject>& canvas) {
                      // The ellipsis is left on, and at 40 wide some of the name still stands
                      // before it, so shortening counts as sound.
                      AddText(canvas, "Name", {100, 100}, {40, 20}, "Heavy freighter of the guild")->Wrap = false;
                  },
                  ""},
        FaultCase{"TextSqueezedToAnEllipsis",
                  [](const Ref<GameObject>& canvas) {
                      // At 14 wide no letter fits beside the ellipsis, so the player could read
                      // nothing of the name.
                      AddText(canvas, "Name", {100, 100}, {14, 20}, "Heavy freighter")->Wrap = false;
                  },
                  "the text 'Heavy freighter' of Canvas/Name is cut: only an ellipsis is left of it"},
        FaultCase{"TextBelowTheBottomEdge",
                  [](const Ref<GameObject>& canvas) { AddText(canvas, "Hint", {100, -12}, {200, 30}, "Tap a row"); },
                  "the text 'Tap a row' of Canvas/Hint is cut: lies off the screen"},
        FaultCase{"TwoTextsOverPlaces", overlapping,
                  "the text 'Price 1,200' of Canvas/Price overlaps 'Stock 45' of Canvas/Stock"},
        FaultCase{"TextsSideBySide",
                  [](const Ref<GameObject>& canvas) {
                      AddText(canvas, "Price", {100, 300}, {200, 44}, "Price 1,200");
                      // Stock begins at 300, just where Price ends, so boxes that merely touch
                      // must not count as overlapping.
                      const Ref<Label> stock = AddText(canvas, "Stock", {300, 300}, {200, 44}, "45");
                      stock->Align = TextAlign::End;
                  },
                  ""},
        // A message box hides the screen behind it: that screen is faded, a dimmer lies over it and the box's panel
        // over that. A panel alone still lets the text behind it show through.
        FaultCase{"TextUnderAMessageBox",
                  [](const Ref<GameObject>& canvas) {
                      const Ref<Widget> behind = AddBox(canvas, "Behind", {0, 0}, {1280, 720});
                      // Hold lies at the same place as Message, so it would be reported if it
                      // still counted as visible. Half faded and under a 0.63 dimmer, plain
                      // blending leaves 0.5 x 0.37, about 0.19 of it, and the box's panel then
                      // covers that.
                      behind->GetGameObject().AddComponent<CanvasGroup>()->Alpha = 0.5f;
                      AddText(&behind->GetGameObject(), "Hold", {100, 300}, {200, 44}, "Cargo hold");
                      AddBox(canvas, "Dimmer", {0, 0}, {1280, 720})->GetGameObject().AddComponent<Image>()->color =
                          Theme::Panel.WithAlpha(0.63f);
                      AddBox(canvas, "Box", {80, 260}, {400, 200})->GetGameObject().AddComponent<Image>();
                      AddText(canvas, "Message", {100, 300}, {200, 44}, "Not enough credits");
                  },
                  ""},
        FaultCase{"TextUnderAPanelAlone",
                  [](const Ref<GameObject>& canvas) {
                      AddText(canvas, "Behind", {100, 300}, {200, 44}, "Cargo hold");
                      AddBox(canvas, "Panel", {0, 0}, {1280, 720})->GetGameObject().AddComponent<Image>();
                      AddText(canvas, "Message", {100, 300}, {200, 44}, "Not enough credits");
                  },
                  "'Cargo hold' of Canvas/Behind overlaps 'Not enough credits'"},
        // A bracket's marks go where its unit is drawn: past the edge and under a panel's text, as the unit does.
        FaultCase{"MarksThatFollowTheWorldOffTheEdgeAndUnderAText",
                  [](const Ref<GameObject>& canvas) {
                      const Ref<Widget> marks = AddBox(canvas, "Marks", {0, 0}, {1280, 720});
                      marks->GetGameObject().AddComponent<FollowsWorld>();
                      // Edge runs from 1270 to 1310, past the canvas, and Under shares 140 to 300
                      // with Price. Neither is reported, because FollowsWorld on their parent
                      // holds for its children too.
                      AddText(&marks->GetGameObject(), "Edge", {1270, 300}, {40, 20}, "T2");
                      AddText(&marks->GetGameObject(), "Under", {140, 300}, {200, 44}, "Stock 45");
                      AddText(canvas, "Price", {100, 300}, {200, 44}, "Price 1,200");
                  },
                  ""},
        FaultCase{"AMarkThatFollowsTheWorldStillFits",
                  [](const Ref<GameObject>& canvas) {
                      const Ref<Widget> marks = AddBox(canvas, "Marks", {0, 0}, {1280, 720});
                      marks->GetGameObject().AddComponent<FollowsWorld>();
                      // Following the world excuses where a mark lies, not whether its text fits:
                      // this one is far too long for 20 units and is still reported.
                      const Ref<Label> label =
                          AddText(&marks->GetGameObject(), "Build", {100, 100}, {20, 20}, "Under construction 42%");
                      label->Wrap = false;
                      label->Ellipsis = false;
                  },
                  "Canvas/Marks/Build is cut"},
        FaultCase{"AScreenFadedOut",
                  [](const Ref<GameObject>& canvas) {
                      const Ref<Widget> faded = AddBox(canvas, "Faded", {0, 0}, {1280, 720});
                      // An alpha of 0 on the parent hides all that hangs under it. Without that,
                      // this screen would have overlapping texts and a button both too low and
                      // past the right edge.
                      faded->GetGameObject().AddComponent<CanvasGroup>()->Alpha = 0;
                      overlapping(&faded->GetGameObject());
                      AddButton(&faded->GetGameObject(), "Tiny", {1270, 0}, {40, 20});
                  },
                  ""}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

// The same screen is sound at 16:9 and 21:9, but at 4:3 the canvas is 960 wide and a button placed from the left
// edge past that is lost.
TEST_F(ScreenAuditTest, JudgesAtTheDisplaysShape) {
    const Ref<GameObject> canvas = MakeCanvas();
    AddButton(canvas, "Fixed", {1000, 100}, {120, 44});
    Show();
    EXPECT_THAT(Audit(), IsEmpty());

    // The canvas keeps its height of 720, so its width becomes 720 x 2520 / 1080 = 1680. The
    // button ends at 1120 and fits here as it does in 1280, but at 4:3 it starts at 1000, beyond
    // the 960 there are.
    SetDisplay(2520, 1080);
    EXPECT_THAT(Audit(), IsEmpty());

    SetDisplay(1024, 768);
    EXPECT_THAT(Audit(), HasSubstr("Canvas/Fixed lies off the screen"));
}

class ScrollAuditTest : public ScreenAuditTest {
protected:
    /// A view of 300 by 200 at (100, 100) on a column of ten rows of 44, each a button.
    void SetUp() override {
        ScreenAuditTest::SetUp();
        MakeCanvas();
        viewport = AddBox(root, "View", {100, 100}, {300, 200});
        AddTo<Image>(viewport);
        view = AddTo<ScrollView>(viewport);
        content = Add(&viewport->GetGameObject(), "Content", *Anchors::Named("StretchTop"), {}, {});
        const Ref<Layout> column = AddTo<Layout>(content);
        // The content takes its height from its rows: ten of 44 make 440. The view shows 200 of
        // that, which leaves 240 to scroll.
        column->FitHeight = true;
        column->Spacing = 0;
        for (int i = 0; i < 10; ++i)
            AddButton(&content->GetGameObject(), Format("Row{0}", i), {}, {0, 44});
        view->Content = content;
    }

    Ref<Widget> viewport;
    Ref<ScrollView> view;
    Ref<Widget> content;
};

// Rows below the view's edge are not off the screen while the list can scroll to them, from either end.
TEST_F(ScrollAuditTest, PassesRowsTheListCanScrollTo) {
    Show();
    EXPECT_THAT(Audit(), IsEmpty());

    // Moves the list to its other end, where the first rows lie outside the view in place of the
    // last.
    view->SetNormalizedPosition({0, 0});
    EXPECT_THAT(Audit(), IsEmpty());
}

TEST_F(ScrollAuditTest, FindsWhatNoScrollingReaches) {
    // Past the content's end, and beside a list that only scrolls up and down.
    const Ref<Widget> below = AddButton(&content->GetGameObject(), "Below", {0, -60}, {120, 44});
    // Keeps the column from taking this button as an eleventh row, which would make the content
    // taller and the button reachable. As it is, it spans -60 to -16, wholly under the content's
    // lower edge.
    below->IgnoreLayout = true;
    const Ref<Widget> beside = AddButton(&content->GetGameObject(), "Beside", {250, -100}, {120, 44});
    beside->IgnoreLayout = true;
    // Hung from the content's top left, it lies level with the rows, so height is not its trouble.
    // It runs from 250 to 370 across a view 300 wide, and no sideways scrolling brings the rest
    // in.
    beside->anchors = {{0, 1}, {0, 1}};
    Show();

    const std::string faults = Audit();
    EXPECT_THAT(faults, HasSubstr("Canvas/View/Content/Below lies out of reach of the scroll view Canvas/View"));
    EXPECT_THAT(faults, HasSubstr("Canvas/View/Content/Beside lies out of reach of the scroll view Canvas/View"));
    EXPECT_THAT(faults, Not(HasSubstr("Row")));
}

// What hangs on the view itself, such as a bar, stays where it is when the content moves.
TEST_F(ScrollAuditTest, HoldsWhatIsBesideTheContentInTheView) {
    // It reaches from 170 to 214 in a view 200 high. As a child of the view and not of the
    // content, it does not move with the list, so the top 14 units can never be shown.
    AddButton(&viewport->GetGameObject(), "Pinned", {0, 170}, {120, 44});
    Show();
    EXPECT_THAT(Audit(), HasSubstr("Canvas/View/Pinned lies out of reach of the scroll view Canvas/View"));
}

} // namespace
} // namespace gatewake
