/*
 * Checks that a canvas group fades from clear to opaque over its fade time, measured on a clock
 * that ignores the game's time scale.
 */
#include "support/TestSupport.h"

#include "game/combat/effects/decoration/FadeCanvasGroup.h"
#include "platform/core/Time.h"
#include "platform/widgets/Canvas.h"

namespace gatewake {

TEST(FadeCanvasGroup, StartsClearAndIsFullyShownAfterItsFadeEvenWhileTheGameIsPaused) {
    const Ref<GameObject> banner = GameObject::Create("Banner");
    banner->SetActive(false);
    const Ref<CanvasGroup> group = banner->AddComponent<CanvasGroup>();
    const Ref<FadeCanvasGroup> fade = banner->AddComponent<FadeCanvasGroup>();
    fade->FadeInTime = 1;
    banner->SetActive(true);
    EXPECT_EQ(group->Alpha, 0);

    Time::SetScale(0);
    RunSeconds(0.5);
    EXPECT_NEAR(group->Alpha, 0.5, 0.05);
    EXPECT_EQ(fade->GetState(), FadeCanvasGroup::FadeCanvasGroupState::In);
    // That makes 1.1 s in all, just past the fade time of 1 s.
    RunSeconds(0.6);
    EXPECT_EQ(group->Alpha, 1);
    EXPECT_EQ(fade->GetState(), FadeCanvasGroup::FadeCanvasGroupState::Displaying);
    // The time scale is global, so leaving it at 0 would stop game time for the tests that follow.
    Time::SetScale(1);
}

} // namespace gatewake
