/*
 * Drives a label through four states on the game clock. `SetText` enters `Building`, `Update` adds
 * the letters that are due until the text is complete, and `Show` and `FadeOut` then each run
 * until a shared expiry time, after which `None` hides the label. State changes go through
 * `SetState`, which runs the entry action, switches the label's object on or off and raises the
 * event.
 */
#include "ui/framework/widgets/RollingTextUI.h"

#include "game/engine/sound/AudioHelper.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Label.h"
#include "ui/framework/widgets/GraphicExtensions.h"

#include <cmath>

namespace gatewake {

GATEWAKE_COMPONENT(RollingTextUI);

void RollingTextUI::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("AudioClip", audioClip, Optional);
    fields("AudioSource", audioSource, Optional);
    fields("CharsPerSecond", CharsPerSecond);
    fields("CurrentText", currentText);
    fields("FadeOutTime", FadeOutTime);
    fields("Label", label, Optional);
    fields("PlayOnAwake", PlayOnAwake);
    fields("ShowExpiry", ShowExpiry);
    fields("ShowTime", ShowTime);
    fields.Operation("Clear", [this] { Clear(); });
    fields.Operation("FinishBuilding", [this] { FinishBuilding(); });
}

void RollingTextUI::SetState(ShowMessageState value) {
    // Taking the current state again neither restarts its timer nor raises the event.
    if (value == state)
        return;
    const ShowMessageState oldState = state;
    state = value;
    // Runs before the event, so that listeners find the new state's timer and counters already
    // set.
    enterState();
    label->GetGameObject().SetActive(state != ShowMessageState::None);
    StateChanged.Raise(*this, oldState);
}

void RollingTextUI::enterState() {
    const double now = Time::Now();
    switch (state) {
    case ShowMessageState::None:
        label->Text.clear();
        currentCharCount = 0;
        break;
    case ShowMessageState::Building:
        lastLetterPrint = now;
        // An earlier fade can leave the label nearly transparent, so each new text starts opaque.
        GraphicExtensions::SetAlpha(*label, 1);
        currentCharCount = 0;
        break;
    case ShowMessageState::Show:
        curExpiryTime = now + ShowTime;
        break;
    case ShowMessageState::FadeOut:
        curExpiryTime = now + FadeOutTime;
        break;
    }
}

void RollingTextUI::Clear() {
    SetState(ShowMessageState::None);
    label->Text.clear();
}

void RollingTextUI::SetText(std::string text) {
    // Passing through `None` lets a text set during `Building` start afresh, since going from
    // `Building` to `Building` would be ignored. Listeners see both changes.
    Clear();
    if (text.empty())
        return;
    currentText = std::move(text);
    SetState(ShowMessageState::Building);
}

void RollingTextUI::SetLabelText() {
    if (CountCharacters(currentText) >= currentCharCount)
        label->Text = std::string(FirstCharacters(currentText, currentCharCount));
}

void RollingTextUI::FinishBuilding() {
    currentCharCount = CountCharacters(currentText);
    SetState(ShowMessageState::Show);
    SetLabelText();
}

void RollingTextUI::Awake() {
    if (!label)
        Log::Warning("RollingTextUI missing Label Component ({0})", GetGameObject().GetPath());
    if (PlayOnAwake)
        SetText(currentText);
}

void RollingTextUI::Update() {
    const double now = Time::Now();
    switch (state) {
    case ShowMessageState::Building:
        typeLetters(now);
        break;
    case ShowMessageState::Show:
        if (ShowExpiry && now > curExpiryTime)
            SetState(ShowMessageState::FadeOut);
        break;
    case ShowMessageState::FadeOut:
        // The fade's start is worked back from its end: with a `FadeOutTime` of 2 entered at 10,
        // the expiry is 12, and at 10.5 the alpha is 1 - 0.5 / 2 = 0.75. Past the expiry the state
        // changes instead, so the alpha does not go below 0.
        if (now > curExpiryTime)
            SetState(ShowMessageState::None);
        else
            GraphicExtensions::SetAlpha(*label, float(1 - (now - (curExpiryTime - FadeOutTime)) / FadeOutTime));
        break;
    case ShowMessageState::None:
        break;
    }
}

void RollingTextUI::typeLetters(double now) {
    // Whole letters due since the last step: at 20 a second a letter takes 0.05 s, so 0.12 s gives
    // 2. With less than one due, `lastLetterPrint` stays put and short frames add up.
    const int letters = int(std::floor((now - lastLetterPrint) / (1 / CharsPerSecond)));
    if (letters < 1)
        return;
    // What the step leaves over is dropped: typing keeps its pace from this frame on.
    lastLetterPrint = now;
    currentCharCount += letters;
    // The test is strict, so a text of 5 letters typed one at a time is fully visible after the
    // fifth step but leaves `Building` only at the sixth.
    if (currentCharCount > CountCharacters(currentText))
        FinishBuilding();
    else
        SetLabelText();
    playTypingSound();
}

void RollingTextUI::playTypingSound() {
    if (audioClip)
        AudioHelper::PlaySound(audioClip.Get(), 1, 1);
    else if (audioSource)
        audioSource->Play();
}

} // namespace gatewake
