/*
 * Checks that the display values are a snapshot taken by GetMetrics: a change to the host's
 * display shows after the next read. The values are static and both tests expect zeros before
 * their first read, so they must not carry over from one test to the other.
 */
#include "support/TestSupport.h"

#include "game/util/display/AndroidDisplayMetrics.h"
#include "platform/host/Host.h"

namespace gatewake {
namespace {

TEST(AndroidDisplayMetrics, ReadsTheHostsDisplay) {
    EXPECT_EQ(AndroidDisplayMetrics::GetHeightPixels(), 0) << "nothing before the first read";
    Host::SetDisplay({.width = 1080, .height = 1920, .density = 480});
    AndroidDisplayMetrics::GetMetrics();
    EXPECT_EQ(AndroidDisplayMetrics::GetHeightPixels(), 1920);
    EXPECT_EQ(AndroidDisplayMetrics::GetWidthPixels(), 1080);
    EXPECT_EQ(AndroidDisplayMetrics::GetDensityDPI(), 480);
    EXPECT_FLOAT_EQ(AndroidDisplayMetrics::GetYDPI(), 480);
    EXPECT_FLOAT_EQ(AndroidDisplayMetrics::GetXDPI(), 480);
    // Density is relative to Android's baseline of 160 dots an inch, so 480 gives 3. Physical size
    // is pixels over dots an inch: 1920 / 480 = 4 and 1080 / 480 = 2.25.
    EXPECT_FLOAT_EQ(AndroidDisplayMetrics::GetDensity(), 3);
    EXPECT_FLOAT_EQ(AndroidDisplayMetrics::GetScaledDensity(), 3);
    EXPECT_FLOAT_EQ(AndroidDisplayMetrics::GetPhysicalHeight(), 4);
    EXPECT_FLOAT_EQ(AndroidDisplayMetrics::GetPhysicalWidth(), 2.25f);

    Host::SetDisplay({.width = 800, .height = 600, .density = 96});
    AndroidDisplayMetrics::GetMetrics();
    EXPECT_FLOAT_EQ(AndroidDisplayMetrics::GetPhysicalHeight(), 6.25f) << "each read is afresh";
}

TEST(AndroidDisplayMetrics, UnknownDensityGivesNoSizeRatherThanNaN) {
    // A desktop that does not report its pixels an inch: 0/0 once reached the interface scale.
    EXPECT_EQ(AndroidDisplayMetrics::GetPhysicalHeight(), 0);
    // The pixel counts stay usable without a density; just the sizes that would divide by it fall
    // back to 0.
    Host::SetDisplay({.width = 1280, .height = 720, .density = 0});
    AndroidDisplayMetrics::GetMetrics();
    EXPECT_EQ(AndroidDisplayMetrics::GetHeightPixels(), 720);
    EXPECT_EQ(AndroidDisplayMetrics::GetPhysicalHeight(), 0);
    EXPECT_EQ(AndroidDisplayMetrics::GetPhysicalWidth(), 0);
    EXPECT_EQ(AndroidDisplayMetrics::GetDensity(), 0);
}

} // namespace
} // namespace gatewake
