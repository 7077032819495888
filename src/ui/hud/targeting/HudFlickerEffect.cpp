/*
 * Watches the player's hull fraction frame by frame and, when it drops while already low, switches
 * the flicker object on by chance. That object's active flag is the flicker state, and a stored
 * end time switches it off again.
 */
#include "ui/hud/targeting/HudFlickerEffect.h"

#include "game/combat/damage/DestructableUnit.h"
#include "game/universe/units/Unit.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "ui/framework/widgets/FlickerPanelsAlpha.h"
#include "ui/hud/HudScreenUI.h"

namespace gatewake {

GATEWAKE_COMPONENT(HudFlickerEffect);

void HudFlickerEffect::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("FlickerController", FlickerController);
    fields("HudFlickerEffectThreshold", HudFlickerEffectThreshold);
    fields("HudFlickerProbabilityOnDamage", HudFlickerProbabilityOnDamage);
    fields("FlickerDuration", FlickerDuration);
}

bool HudFlickerEffect::IsFlickering() const {
    return FlickerController && FlickerController->GetGameObject().IsActiveSelf();
}

void HudFlickerEffect::Awake() {
    hud = VarnObjectHelper::FindInParentsOrSelf<HudScreenUI>(&GetGameObject());
    if (!hud)
        hud = HudScreenUI::GetInstance();
}

// With the default threshold of 0.15, a drop from 0.16 to 0.14 has a 40 percent chance to flicker,
// while one from 0.30 to 0.20 has none. A repair merely raises the remembered condition.
void HudFlickerEffect::Update() {
    if (IsFlickering()) {
        // Ends the flicker it started, so that the HUD does not flicker for good, also after a repair.
        if (Time::Now() >= flickerEndTime)
            FlickerController->GetGameObject().SetActive(false);
        // The remembered condition stands still during a flicker, so damage taken meanwhile is
        // compared in the first update after it.
        return;
    }
    if (!hud || hud->GetFadingState() != ScreenFadeState::None)
        return;
    const Ref<Unit> player = hud->GetPlayerUnit();
    const Ref<DestructableUnit> destructable = player ? player->GetDestructable() : nullptr;
    // Without a player hull the last condition is kept for the next comparison.
    if (!destructable)
        return;
    const float condition = destructable->GetHealthNormalized();
    if (condition < lastKnownCondition && condition < HudFlickerEffectThreshold &&
        Random::Cosmetic().Value() < HudFlickerProbabilityOnDamage)
        startFlicker();
    lastKnownCondition = condition;
}

void HudFlickerEffect::startFlicker() {
    if (!FlickerController)
        return;
    flickerEndTime = Time::Now() + FlickerDuration;
    FlickerController->GetGameObject().SetActive(true);
}

} // namespace gatewake
