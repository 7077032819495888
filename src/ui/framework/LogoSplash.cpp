/*
 * Builds on the hooks of `Fader`: the start hook notes the game time, the update hook starts the
 * animation once the delay has passed, and the finish hook loads the target scene.
 */
#include "ui/framework/LogoSplash.h"

#include "platform/core/Time.h"
#include "platform/host/Input.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Scenes.h"

namespace gatewake {

GATEWAKE_COMPONENT(LogoSplash);

void LogoSplash::Describe(Fields& fields) {
    Fader::Describe(fields);
    fields("SkipWithMouse", SkipWithMouse);
    fields("StartDelay", StartDelay);
    fields("TargetSceneName", TargetSceneName);
}

void LogoSplash::OnStarted() {
    Fader::OnStarted();
    startTime = Time::Now();
}

void LogoSplash::OnUpdating() {
    Fader::OnUpdating();
    if (GetState() == SplashState::NotStarted) {
        if (Time::Now() - startTime > StartDelay)
            StartAnimation();
        // Until the animation has started, a held button does nothing; the update that starts it
        // returns here too, so a skip is possible from the next update at the earliest.
        return;
    }
    if (GetState() == SplashState::Started && SkipWithMouse && Input::IsButtonHeld(MouseButton::Left))
        FinishAnimation();
}

void LogoSplash::OnFinished() {
    Fader::OnFinished();
    Scenes::Load(TargetSceneName, SceneMode::Alone);
}

} // namespace gatewake
