/*
 * Runs a timed splash from two shared values, the state and the game time at which it was set.
 * `Update` finishes the splash once fade and wait have passed, and `LateUpdate` works out tint and
 * place afresh from the same values. Every state change goes through `SetState`, which restarts
 * the time.
 */
#include "ui/framework/widgets/Fader.h"

#include "platform/core/Time.h"
#include "platform/host/Host.h"
#include "platform/render/Texture.h"
#include "platform/scene/Fields.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(Fader);

void Fader::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("EndColor", EndColor);
    fields("FadeDuration", FadeDuration);
    fields("InitialColor", InitialColor);
    fields("StartAnimOnInitialise", StartAnimOnInitialise);
    fields("StretchMode", StretchMode);
    fields("Texture", texture, Optional);
    fields("WaitTime", WaitTime);
    fields.Operation("StartAnimation", [this] { StartAnimation(); });
    fields.Operation("FinishAnimation", [this] { FinishAnimation(); });
}

void Fader::StartAnimation() {
    SetState(SplashState::Started);
}

void Fader::FinishAnimation() {
    SetState(SplashState::Finished);
}

void Fader::SetState(SplashState newState) {
    state = newState;
    stateChangeTime = Time::Now();
    if (newState != SplashState::Finished)
        return;
    // The state is already `Finished` here, so the hook and the subscribers both read the new
    // state.
    OnFinished();
    Finished.Raise(*this);
}

Rect Fader::GetDrawPosition() const {
    const Display& display = Host::GetDisplay();
    if (StretchMode == TextureStretchMode::FitScreen || !texture)
        return {0, 0, double(display.width), double(display.height)};
    // Centred: a texture 200 wide on a display 1000 wide starts at 400, and one larger than the
    // display overhangs equally on both sides.
    const Vec2 size = texture->GetSize();
    return {display.width * 0.5 - size.x * 0.5, display.height * 0.5 - size.y * 0.5, size.x, size.y};
}

void Fader::SetDrawColor(float elapsedTime) {
    // The cap holds the end colour through the wait: with a fade of 1, 0.5 seconds gives 0.5 and
    // 1.5 seconds gives 1.
    const float t = state == SplashState::Finished ? 1 : std::min(elapsedTime / FadeDuration, 1.f);
    drawColor = Lerp(InitialColor, EndColor, t);
}

void Fader::Start() {
    if (StartAnimOnInitialise)
        SetState(SplashState::Started);
    OnStarted();
}

void Fader::Update() {
    OnUpdating();
    if (state == SplashState::Started && Time::Now() - stateChangeTime > FadeDuration + WaitTime)
        SetState(SplashState::Finished);
}

void Fader::LateUpdate() {
    // Also clears the overlay in the very frame in which `Update` finished the splash.
    if (!texture || state != SplashState::Started) {
        overlay.Clear();
        return;
    }
    SetDrawColor(float(Time::Now() - stateChangeTime));
    overlay.Draw(GetDrawPosition(), *texture, drawColor);
}

void Fader::OnDisable() {
    overlay.Clear();
}

} // namespace gatewake
