/*
 * Times Widgets::Refresh on a scrolling list in which nothing changes, and prints the mean cost of
 * a pass without checking it against a limit.
 */
#include "WidgetFixture.h"

#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/ScrollView.h"

#include <chrono>

namespace gatewake {
namespace {

constexpr int Rows = 500;
constexpr int MeasuredFrames = 500;

using ListBenchmark = WidgetTest;

// A measurement, not a check: run it with --gtest_also_run_disabled_tests on a release build.
TEST_F(ListBenchmark, DISABLED_AStillListOfFiveHundredRowsIsCheapToLayOut) {
    MakeCanvas();
    const Ref<Widget> viewport = Add(root, "View", *Anchors::Named("Stretch"), {-32, -32});
    AddTo<Image>(viewport);
    const Ref<ScrollView> view = AddTo<ScrollView>(viewport);
    const Ref<Widget> content = Add(&viewport->GetGameObject(), "Content", *Anchors::Named("StretchTop"));
    const Ref<Layout> column = AddTo<Layout>(content);
    column->Spacing = 1;
    // The content grows to hold its rows: 500 of 44 pixels and 499 gaps of 1 make 22,499, far more
    // than the view's height, so most rows lie outside it.
    column->FitHeight = true;
    for (int i = 0; i < Rows; ++i) {
        const Ref<Widget> row = Add(&content->GetGameObject(), Format("Row{0}", i), {}, {0, 44});
        AddTo<Image>(row)->color = Theme::Raised;
        AddTo<Button>(row);
        AddLabel(&row->GetGameObject(), "Caption", Format("Freighter {0:000}  <b>12,400 cr</b>", i));
    }
    view->Content = content;
    // The first layout happens here, before the clock starts, so building the list does not count.
    Show();

    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < MeasuredFrames; ++frame)
        Widgets::Refresh();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    // Seconds become milliseconds for one pass: a total of 1 second over 500 frames prints 2.
    std::cout << "Laying out a still list of " << Rows << " rows takes " << elapsed.count() * 1000 / MeasuredFrames
              << " ms a frame\n";
}

} // namespace
} // namespace gatewake
