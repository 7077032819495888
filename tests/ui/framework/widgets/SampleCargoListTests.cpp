/*
 * Loads the sample list scene from the real content and checks how one lot's price reads in its
 * row and in the details. Selecting a lot fills the details, so the test compares both places
 * after a single selection. A second test, disabled by default, times frames in which nothing
 * changes.
 */
#include "support/TestSupport.h"

#include "game/util/scene/VarnObjectHelper.h"
#include "game/util/text/VarnRichTextHelper.h"
#include "platform/content/Resources.h"
#include "platform/host/Host.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Label.h"
#include "ui/framework/widgets/SampleCargoList.h"

#include <chrono>
#include <iostream>
#include <string>
#include <vector>

namespace gatewake {
namespace {

// Averaging over many frames evens out the differences between single ones.
constexpr int MeasuredFrames = 600;

TEST(SampleCargoListTest, CreditsReadAlikeAndInTheCreditsColourInTheListAndTheDetails) {
    Host::SetDisplay({1280, 720, 0});
    MountContent();
    Scenes::Load("Scenes/Sample/ListSample");
    RunFrames(2);
    const Ref<SampleCargoList> list = VarnObjectHelper::FindComponent<SampleCargoList>();
    ASSERT_TRUE(list);
    // The third lot. at() throws if the scene has fewer items.
    list->SetSelectedItem(list->GetActiveItems().at(2));

    const Color credits = Resources::FindColor("credits").value();
    const auto row = list->GetButton(list->GetSelectedItem()).As<SampleCargoRow>();
    // The cast gives an empty reference if the button is not a SampleCargoRow, so this is checked
    // before the labels are read.
    ASSERT_TRUE(row);
    EXPECT_EQ(row->PriceLabel->Text, "30.50 Cr");
    EXPECT_EQ(row->PriceLabel->color, credits);

    // Quantity, price and value, in the order added; 75 at 30.50 is 2,287.5, which goes to the even 2,288.
    std::vector<std::string> values;
    for (const Ref<Label>& label : list->Stats->ValuesContainer->GetComponentsInChildren<Label>())
        values.push_back(label->Text);
    EXPECT_EQ(values, (std::vector<std::string>{"75", VarnRichTextHelper::Color("30.50 Cr", credits),
                                                VarnRichTextHelper::Color("2,288 Cr", credits)}));
}

// A measurement, not a check: run it with --gtest_also_run_disabled_tests on a release build.
TEST(SampleCargoListMeasure, DISABLED_MeasureAFrameOfTheListOfFiveHundredLotsWhenNothingChanges) {
    Host::SetDisplay({1280, 720, 0});
    MountContent();
    // Checked by itself, so that absent content stops the test here and not as a missing list
    // later.
    ASSERT_TRUE(Resources::Load("Scenes/Sample/ListSample"));
    Scenes::Load("Scenes/Sample/ListSample");
    // Lets the first fill and layout finish, so that they are not part of the measured time.
    RunFrames(10);
    const Ref<SampleCargoList> list = VarnObjectHelper::FindComponent<SampleCargoList>();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->GetActiveItems().size(), 500u);

    const auto start = std::chrono::steady_clock::now();
    RunFrames(MeasuredFrames);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    // Seconds become milliseconds per frame: 1.2 s over 600 frames prints 2 ms.
    std::cout << "A still frame of the sample list of 500 lots takes " << elapsed.count() * 1000 / MeasuredFrames
              << " ms\n";
}

} // namespace
} // namespace gatewake
