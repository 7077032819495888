/*
 * Plays the assigned clip on a left click of the button on the same object.
 */
#include "ui/framework/widgets/ButtonSound.h"

#include "game/engine/controller/GameController.h"
#include "game/engine/sound/AudioHelper.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Button.h"

namespace gatewake {

GATEWAKE_COMPONENT(ButtonSound);

void ButtonSound::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("AudioClip", audioClip, Optional);
}

void ButtonSound::OnClick() {
    const Ref<GameController> controller = GameController::GetInstance();
    // The setting is read at each click, so a change takes effect at once. A missing controller or
    // clip means silence.
    if (!controller || !controller->PlayButtonSounds || !audioClip)
        return;
    AudioHelper::PlaySound(audioClip.Get(), 1, 1);
}

void ButtonSound::Awake() {
    button = GetComponent<Button>();
    // The button is used without a check, so this component needs a `Button` on its own object.
    button->Clicked.Subscribe(*this, [this](MouseButton clicked) {
        if (clicked == MouseButton::Left)
            OnClick();
    });
}

} // namespace gatewake
