#include "game/engine/RunningWorld.h"

#include "game/combat/effects/CameraSpectator.h"
#include "game/worldgen/modes/WinScenario.h"
#include "platform/core/Log.h"
#include "ui/menus/UIWinScreen.h"

namespace gatewake {

namespace {

constexpr int VictoryId = 120;

} // namespace

// The victory scene has no player: it only watches the flagship under its win screen, and ending its cinematic must
// not look for a player's ship to hand the screens back to. Here among the menus, since the scene holds their screen.
TEST_F(RunningWorld, TheVictorySceneShowsItsWinScreenOverItsFlagshipWithoutAPlayer) {
    const int errorsBefore = Log::CountErrors();
    ASSERT_NO_FATAL_FAILURE(startWorld(VictoryId, "VictoryWorld"));
    const Ref<WinScenario> victory = world.As<WinScenario>();
    ASSERT_TRUE(victory && victory->spectateUnit);
    const Ref<UIWinScreen> winScreen = Ref<Object>(dynamic_cast<Object*>(victory->WinUI.Get())).As<UIWinScreen>();
    ASSERT_TRUE(winScreen);
    EXPECT_TRUE(winScreen->GetGameObject().IsActiveInHierarchy());
    EXPECT_TRUE(winScreen->ForceShowBackButton());
    RunFrames(60 * 20);
    const Ref<CameraSpectator> spectator = engine->GetCameraSpectator();
    ASSERT_TRUE(spectator);
    EXPECT_TRUE(spectator->IsEnabled());
    EXPECT_EQ(spectator->GetTarget(), Ref<GameObject>(&victory->spectateUnit->GetGameObject()));
    EXPECT_FALSE(engine->GetPlayerUnit());
    EXPECT_EQ(Log::CountErrors(), errorsBefore);
}

} // namespace gatewake
