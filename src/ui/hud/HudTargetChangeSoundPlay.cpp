/*
 * Compares the HUD's target with the remembered one on every update, so a change is noticed
 * whatever caused it.
 */
#include "ui/hud/HudTargetChangeSoundPlay.h"

#include "game/engine/controller/GameController.h"
#include "game/engine/sound/AudioHelper.h"
#include "game/universe/units/Unit.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Fields.h"
#include "ui/hud/HudScreenUI.h"

namespace gatewake {

GATEWAKE_COMPONENT(HudTargetChangeSoundPlay);

void HudTargetChangeSoundPlay::Describe(Fields& fields) {
    fields("AudioClip", AudioClip, Optional);
    fields("HudScreen", HudScreen);
}

void HudTargetChangeSoundPlay::Update() {
    if (!HudScreen)
        return;
    const Ref<Unit> target = HudScreen->GetCurrentTarget();
    if (target == lastTarget)
        return;
    const Ref<GameController> controller = GameController::GetInstance();
    if (target && AudioClip && controller && controller->PlayButtonSounds)
        AudioHelper::PlaySound(AudioClip.Get(), 1, 1);
    // Remembered even when no sound was played, so a target taken while sounds are off is not
    // announced late once they are switched on.
    lastTarget = target;
}

} // namespace gatewake
