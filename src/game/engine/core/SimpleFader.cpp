/*
 * Runs a timed full-screen overlay: the texture shows in its start color, blends to the end color,
 * then disappears and the completion event is raised. Update moves the state on by elapsed time,
 * and LateUpdate draws what that state calls for.
 */
#include "game/engine/core/SimpleFader.h"

#include "platform/core/Time.h"
#include "platform/host/Host.h"
#include "platform/render/Texture.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Lifetime.h"

namespace gatewake {

GATEWAKE_COMPONENT(SimpleFader);

void SimpleFader::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("DestroyOnComplete", DestroyOnComplete);
    fields("EndColor", EndColor);
    fields("FadeDuration", FadeDuration);
    fields("PlayOnAwake", PlayOnAwake);
    fields("StartColor", StartColor);
    fields("Texture", texture, Optional);
    fields("UseRealTime", UseRealTime);
    fields("WaitDuration", WaitDuration);
    fields.Operation("StartFade", [this] { StartFade(); });
}

// Resetting the time here makes each phase count from zero, so setting Showing again restarts the
// wait.
void SimpleFader::SetState(FadeState value) {
    state = value;
    elapsedTime = 0;
}

void SimpleFader::StartFade() {
    SetState(FadeState::Showing);
}

float SimpleFader::GetDeltaTime() const {
    return UseRealTime ? Time::RealDelta() : Time::Delta();
}

void SimpleFader::OnFadeComplete() {
    SetState(FadeState::Faded);
    // Raised before the object is destroyed, so subscribers still receive a living fader.
    FadeComplete.Raise(*this);
    if (DestroyOnComplete)
        Destroy(Ref<GameObject>(&GetGameObject()));
}

void SimpleFader::Awake() {
    if (PlayOnAwake)
        SetState(FadeState::Showing);
}

void SimpleFader::Update() {
    elapsedTime += GetDeltaTime();
    if (state == FadeState::Fading && elapsedTime > FadeDuration)
        OnFadeComplete();
    else if (state == FadeState::Showing && elapsedTime > WaitDuration)
        SetState(FadeState::Fading);
}

void SimpleFader::LateUpdate() {
    if (!texture || (state != FadeState::Showing && state != FadeState::Fading)) {
        overlay.Clear();
        return;
    }
    // One second into a two-second fade gives 0.5, halfway between the two colors.
    const Color tint =
        state == FadeState::Showing ? StartColor : Lerp(StartColor, EndColor, elapsedTime / FadeDuration);
    const Display& display = Host::GetDisplay();
    overlay.Draw({0, 0, double(display.width), double(display.height)}, *texture, tint);
}

void SimpleFader::OnDisable() {
    overlay.Clear();
}

} // namespace gatewake
