#include "support/TestSupport.h"

#include "game/util/scene/VarnObjectHelper.h"
#include "platform/content/Resources.h"
#include "platform/host/Host.h"
#include "platform/scene/Scenes.h"
#include "ui/framework/widgets/SampleCargoList.h"

#include <chrono>
#include <iostream>

namespace gatewake {
namespace {

constexpr int MeasuredFrames = 600;

// A measurement, not a check: run it with --gtest_also_run_disabled_tests on a release build.
TEST(SampleCargoListMeasure, DISABLED_MeasureAFrameOfTheListOfFiveHundredLotsWhenNothingChanges) {
    Host::SetDisplay({1280, 720, 0});
    MountContent();
    ASSERT_TRUE(Resources::Load("Scenes/Sample/ListSample"));
    Scenes::Load("Scenes/Sample/ListSample");
    RunFrames(10);
    const Ref<SampleCargoList> list = VarnObjectHelper::FindComponent<SampleCargoList>();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->GetActiveItems().size(), 500u);

    const auto start = std::chrono::steady_clock::now();
    RunFrames(MeasuredFrames);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    std::cout << "A still frame of the sample list of 500 lots takes " << elapsed.count() * 1000 / MeasuredFrames
              << " ms\n";
}

} // namespace
} // namespace gatewake
