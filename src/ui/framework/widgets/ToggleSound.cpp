/*
 * Subscribes to the toggle on its own object and plays the clip when the value changes, once the
 * fade, on-only, sound setting and clip tests have passed in turn.
 */
#include "ui/framework/widgets/ToggleSound.h"

#include "game/engine/controller/GameController.h"
#include "game/engine/sound/AudioHelper.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Toggle.h"
#include "ui/framework/ScreenBase.h"

namespace gatewake {

GATEWAKE_COMPONENT(ToggleSound);

void ToggleSound::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("AudioClip", audioClip, Optional);
    fields("PlayWhenOnOnly", PlayWhenOnOnly);
}

void ToggleSound::OnValueChanged(bool value) {
    // A screen sets its toggles while it fades in or out, and those are not the player's clicks.
    const Ref<ScreenBase> screen = GetComponentInParent<ScreenBase>();
    // A toggle with no screen above it skips the fade test and can still sound.
    if (screen && screen->GetFadingState() != ScreenFadeState::None)
        return;
    if (PlayWhenOnOnly && !value)
        return;
    const Ref<GameController> controller = GameController::GetInstance();
    if (!controller || !controller->PlayButtonSounds || !audioClip)
        return;
    AudioHelper::PlaySound(audioClip.Get(), 1, 1);
}

// The toggle is used without a test, so one must sit on the same object.
void ToggleSound::Awake() {
    toggle = GetComponent<Toggle>();
    toggle->ValueChanged.Subscribe(*this, &ToggleSound::OnValueChanged);
}

} // namespace gatewake
