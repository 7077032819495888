#include "support/TestSupport.h"

#include "game/util/scene/VarnObjectHelper.h"
#include "platform/content/Resources.h"
#include "platform/scene/Scenes.h"
#include "ui/framework/UIRoot.h"
#include "ui/hud/QuickMsgDisplay.h"
#include "ui/hud/QuickMsgUI.h"

#include <filesystem>

namespace gatewake {

namespace {

/// The content files of the game's folder, found without the loader: what a player's install holds.
int countContentFiles() {
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Resources::GetDefaultFolder())) {
        const std::filesystem::path ending = entry.path().extension();
        if (entry.is_regular_file() && (ending == ".yaml" || ending == ".txt"))
            ++count;
    }
    return count;
}

} // namespace

// Here rather than beside the loader's tests, because the game's content names components of every floor.
TEST(GameContent, HasNoFault) {
    MountContent();
    const Resources::Report report = Resources::Validate();
    EXPECT_GT(report.files, 0);
    EXPECT_EQ(report.files, countContentFiles()) << "every file that the game may load is checked";
    EXPECT_THAT(report.errors, testing::IsEmpty());
}

// Every notice of the game goes through the root's quick messages.
TEST(GameContent, TheInterfaceRootShowsQuickMessages) {
    MountContent();
    Scenes::Load("Scenes/ui_controller");
    RunFrames(2);
    const Ref<UIRoot> root = VarnObjectHelper::FindComponent<UIRoot>();
    ASSERT_TRUE(root);
    const Ref<QuickMsgDisplay> quickMsg = root->GetQuickMsg().As<QuickMsgDisplay>();
    ASSERT_TRUE(quickMsg);
    quickMsg->AddMessage("Docking refused");
    RunSeconds(1);
    EXPECT_TRUE(quickMsg->MessageItems[0]->GetGameObject().IsActiveInHierarchy());
}

} // namespace gatewake
