#include "WidgetFixture.h"

#include "platform/widgets/Layout.h"

namespace gatewake {
namespace {

class LayoutTest : public WidgetTest {
protected:
    /// A layout of that kind on a widget of that size whose lower left corner is the canvas's.
    Ref<Layout> AddLayout(const Ref<GameObject>& canvas, Layout::Kind kind, Vec2 size) {
        const Ref<Widget> widget = Add(canvas, EnumName(kind), Point(0, 0), size);
        widget->Pivot = Vec2(0, 0);
        const Ref<Layout> layout = AddTo<Layout>(widget);
        layout->kind = kind;
        return layout;
    }
};

struct DisplayCase {
    int width;
    int height;
    double keptWidthAspect;
    double canvasWidth;
    double scale;
};

class CanvasScaling : public WidgetTest, public ::testing::WithParamInterface<DisplayCase> {};

// A canvas is 720 canvas pixels high and as wide as the display's shape, but never narrower than the shape it keeps
// the width of, 4:3 unless it says otherwise: a display narrower than that keeps that width and gives the canvas more
// height. Corners stay in the corners.
TEST_P(CanvasScaling, KeepsItsHeightAndAnchorsToTheEdges) {
    const DisplayCase& display = GetParam();
    SetDisplay(display.width, display.height);
    const Ref<GameObject> canvas = MakeCanvas(720);
    canvas->GetComponent<Canvas>()->KeptWidthAspect = display.keptWidthAspect;
    const Ref<Widget> corner = Add(canvas, "Corner", Point(1, 1), {100, 44}, {-8, -8});
    const Ref<Widget> bar = Add(canvas, "Bar", *Anchors::Named("StretchBottom"), {-16, 44}, {0, 8});
    Show();

    EXPECT_DOUBLE_EQ(canvas->GetComponent<Canvas>()->GetCanvasRect().width, display.canvasWidth);
    EXPECT_DOUBLE_EQ(canvas->GetComponent<Canvas>()->GetCanvasRect().height, display.height / display.scale);
    const double s = display.scale;
    EXPECT_THAT(corner->GetScreenRect(),
                IsRectNear(Rect{display.width - 108 * s, display.height - 52 * s, 100 * s, 44 * s}, 1e-6));
    EXPECT_THAT(bar->GetScreenRect(), IsRectNear(Rect{8 * s, 8 * s, display.width - 16 * s, 44 * s}, 1e-6));
}

constexpr double FourThree = 4.0 / 3;
constexpr double SixteenNine = 16.0 / 9;

INSTANTIATE_TEST_SUITE_P(
    Displays, CanvasScaling,
    ::testing::Values(DisplayCase{1280, 720, FourThree, 1280, 1}, DisplayCase{1024, 768, FourThree, 960, 768.0 / 720},
                      DisplayCase{2520, 1080, FourThree, 1680, 1.5}, DisplayCase{720, 1280, FourThree, 960, 0.75},
                      DisplayCase{1280, 6941, FourThree, 960, 1280.0 / 960},
                      // Keeping 16:9's width, a 4:3 display gets a taller canvas; a wider one is as before.
                      DisplayCase{1024, 768, SixteenNine, 1280, 0.8}, DisplayCase{1280, 720, SixteenNine, 1280, 1},
                      DisplayCase{2520, 1080, SixteenNine, 1680, 1.5}));

TEST_F(LayoutTest, TurnsAndMirrorsAboutThePivot) {
    const Ref<GameObject> canvas = MakeCanvas();
    const Ref<Widget> turned = Add(canvas, "Turned", Point(0, 0), {100, 20}, {200, 200});
    turned->Pivot = Vec2(0, 0);
    turned->GetTransform().SetLocalRotation(Quat::Euler(0, 0, 90));
    const Ref<Widget> mirrored = Add(canvas, "Mirrored", Point(0, 0), {100, 20}, {500, 200});
    mirrored->Pivot = Vec2(0, 0.5);
    mirrored->GetTransform().SetLocalScale({-1, 1, 1});
    Show();

    // A quarter turn stands the bar on its pivot, on one side or the other.
    const Rect upright = turned->GetScreenRect();
    EXPECT_NEAR(upright.width, 20, 1e-6);
    EXPECT_NEAR(upright.height, 100, 1e-6);
    EXPECT_TRUE(std::abs(upright.y - 200) < 1e-6 || std::abs(upright.Max().y - 200) < 1e-6);
    // A mirror in x flips the bar to the pivot's other side.
    EXPECT_THAT(mirrored->GetScreenRect(), IsRectNear(Rect{400, 190, 100, 20}, 1e-6));
    EXPECT_THAT(mirrored->ScreenToLocal({450, 200}), IsNear(Vec2(50, 0), 1e-6));
}

TEST_F(LayoutTest, RowsGiveSpareRoomToFlexibleChildrenAndSkipHiddenOnes) {
    const Ref<GameObject> canvas = MakeCanvas();
    const Ref<Layout> layout = AddLayout(canvas, Layout::Kind::Row, {400, 44});
    layout->Padding = Insets::All(8);
    GameObject& row = layout->GetGameObject();
    const Ref<Widget> fixed = Add(&row, "Fixed", Point(0, 0), {100, 10});
    const Ref<Widget> hidden = Add(&row, "Hidden", Point(0, 0), {100, 10});
    hidden->GetGameObject().SetActive(false);
    const Ref<Widget> grows = Add(&row, "Grows", Point(0, 0), {50, 10});
    grows->Flexible = {1, 0};
    Show();

    EXPECT_THAT(fixed->GetScreenRect(), IsRectNear(Rect{8, 8, 100, 28}, 1e-6));
    // 400 less padding, the fixed child and one gap.
    EXPECT_THAT(grows->GetScreenRect(), IsRectNear(Rect{116, 8, 276, 28}, 1e-6));
}

struct OverflowCase {
    std::vector<double> flexible;
    std::vector<double> widths;
};

// Three children that want 100 each in a row of 300 with two gaps of 8: they must shrink rather than spill.
TEST_F(LayoutTest, RowsThatOverflowShrinkFlexibleChildrenFirstAndNeverSpill) {
    const std::vector<OverflowCase> cases{
        {{0, 1, 0}, {100, 84, 100}},
        {{1, 1, 0}, {92, 92, 100}},
        {{0, 0, 0}, {284.0 / 3, 284.0 / 3, 284.0 / 3}},
    };
    for (const OverflowCase& overflow : cases) {
        SCOPED_TRACE(::testing::PrintToString(overflow.flexible));
        const Ref<GameObject> canvas = MakeCanvas();
        GameObject& row = AddLayout(canvas, Layout::Kind::Row, {300, 44})->GetGameObject();
        std::vector<Ref<Widget>> children;
        for (double flexible : overflow.flexible) {
            children.push_back(Add(&row, "Child", Point(0, 0), {100, 44}));
            children.back()->Flexible = {flexible, 0};
        }
        Show();

        for (std::size_t i = 0; i < children.size(); ++i)
            EXPECT_NEAR(children[i]->GetScreenRect().width, overflow.widths[i], 1e-6);
        EXPECT_NEAR(children.back()->GetScreenRect().Max().x, 300, 1e-6);
        canvas->SetActive(false);
    }
}

TEST_F(LayoutTest, ColumnsRunDownAndFitTheirHeightToWrappedText) {
    const Ref<GameObject> canvas = MakeCanvas();
    const Ref<Widget> column = Add(canvas, "Column", Point(0, 1), {200, 0}, {0, 0});
    column->Pivot = Vec2(0, 1);
    const Ref<Layout> layout = AddTo<Layout>(column);
    layout->FitHeight = true;
    const Ref<Widget> header = Add(&column->GetGameObject(), "Header", Point(0, 0), {0, 44});
    const Ref<Label> text = AddLabel(&column->GetGameObject(), "Text",
                                     "A long description that cannot fit on one line of two hundred pixels.");
    Show();

    const Rect top = header->GetScreenRect();
    EXPECT_THAT(top, IsRectNear(Rect{0, 720 - 44, 200, 44}, 1e-6));
    const Rect body = text->GetComponent<Widget>()->GetScreenRect();
    EXPECT_NEAR(body.Max().y, top.y - 8, 1e-6);
    EXPECT_GE(text->GetLayout().lineCount, 2);
    EXPECT_FALSE(text->GetLayout().isTruncated);
    EXPECT_NEAR(column->GetRect().height, 44 + 8 + body.height, 1e-6);
}

TEST_F(LayoutTest, GridsFillRowsInChildOrder) {
    const Ref<GameObject> canvas = MakeCanvas();
    const Ref<Layout> layout = AddLayout(canvas, Layout::Kind::Grid, {330, 200});
    layout->CellSize = {100, 50};
    layout->Spacing = 10;
    std::vector<Ref<Widget>> cells;
    cells.reserve(4);
    for (int i = 0; i < 4; ++i)
        cells.push_back(Add(&layout->GetGameObject(), Format("Cell{0}", i)));
    Show();

    // Three cells of 100 and two gaps fit in 330.
    EXPECT_THAT(cells[0]->GetScreenRect(), IsRectNear(Rect{0, 150, 100, 50}, 1e-6));
    EXPECT_THAT(cells[2]->GetScreenRect(), IsRectNear(Rect{220, 150, 100, 50}, 1e-6));
    EXPECT_THAT(cells[3]->GetScreenRect(), IsRectNear(Rect{0, 90, 100, 50}, 1e-6));
}

TEST_F(LayoutTest, WorldCanvasStandsAtItsPose) {
    const Ref<GameObject> canvas = MakeCanvas();
    Canvas& world = *canvas->GetComponent<Canvas>();
    world.InWorld = true;
    world.WorldSize = {128, 128};
    canvas->GetTransform().SetLocalPosition({10, 0, 5});
    Add(canvas, "Ring");
    Show();

    const FlatBatch& batch = *world.GetBatch();
    ASSERT_TRUE(batch.worldPose);
    EXPECT_THAT(batch.worldPose->position, IsNear(Vec3(10, 0, 5), 1e-9));
    EXPECT_DOUBLE_EQ(batch.worldUnitsPerPixel, world.WorldUnitsPerPixel / world.WorldSharpness);
    // A canvas in the world takes no clicks.
    EXPECT_FALSE(Widgets::HitTest({1, 1}));
}

} // namespace
} // namespace gatewake
