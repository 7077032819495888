#include "support/TestSupport.h"

#include "game/util/scene/VarnObjectHelper.h"
#include "platform/content/Resources.h"
#include "platform/scene/Scenes.h"
#include "ui/framework/UIRoot.h"
#include "ui/hud/QuickMsgDisplay.h"
#include "ui/hud/QuickMsgUI.h"

namespace gatewake {

// Here rather than beside the loader's tests, because the game's content names components of every floor.
TEST(GameContent, HasNoFault) {
    MountContent();
    const Resources::Report report = Resources::Validate();
    EXPECT_GE(report.files, 2);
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
