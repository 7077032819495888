/*
 * Checks the light faders by running frames past chosen moments of a fade: one fades intensity and
 * destroys its object, the other fades range and switches its object off.
 */
#include "support/TestSupport.h"

#include "game/combat/effects/decoration/LightFader.h"
#include "platform/render/Light.h"

namespace gatewake {

TEST(LightFader, TheIntensityFallsToHalfAtHalfTimeAndTheObjectIsDestroyedJustAfterTheEnd) {
    const Ref<GameObject> flash = GameObject::Create("Flash");
    const Ref<Light> light = flash->AddComponent<Light>();
    light->Intensity = 4;
    flash->AddComponent<LightIntensityFader>();
    RunSeconds(1.5);
    EXPECT_NEAR(light->Intensity, 2, 0.1);
    // No duration is set here, so the default of 3 s applies: the object still exists at 2.95 s
    // and is gone at 3.05 s.
    RunSeconds(1.45);
    EXPECT_TRUE(flash);
    RunSeconds(0.1);
    EXPECT_FALSE(flash);
}

TEST(LightFader, ARangeFaderThatDeactivatesRestartsFromTheCapturedRange) {
    const Ref<GameObject> glow = GameObject::Create("Glow");
    const Ref<Light> light = glow->AddComponent<Light>();
    light->Range = 60;
    const Ref<LightRangeFader> fader = glow->AddComponent<LightRangeFader>();
    fader->Duration = 1;
    fader->FaderOption = LightIntensityFaderOption::Deactivate;
    RunSeconds(1.1);
    EXPECT_FALSE(glow->IsActiveSelf());
    EXPECT_LT(light->Range, 6);

    glow->SetActive(true);
    RunFrames();
    // The tolerance leaves room for the fading done in the frame just run.
    EXPECT_NEAR(light->Range, 60, 2);
}

} // namespace gatewake
