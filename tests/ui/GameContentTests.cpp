#include "support/TestSupport.h"

#include "platform/content/Resources.h"

namespace gatewake {

// Here rather than beside the loader's tests, because the game's content names components of every floor.
TEST(GameContent, HasNoFault) {
    MountContent();
    const Resources::Report report = Resources::Validate();
    EXPECT_GE(report.files, 2);
    EXPECT_THAT(report.errors, testing::IsEmpty());
}

} // namespace gatewake
