/*
 * Shows a set of objects when the player's capacitor charge falls low and hides them after the
 * charge has stayed full for a while. Update compares the charge with the last one seen: a change
 * cancels a running wait and may show the objects, while an unchanged full charge starts the wait
 * and, once it is over, hides them. Awake and OnEnable take a fresh reading so that the first
 * Update has a value to compare.
 */
#include "ui/hud/flight/CapacitorControlUI.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/power/CapacitorComponent.h"
#include "game/universe/units/Unit.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "ui/hud/HudScreenUI.h"

namespace gatewake {

GATEWAKE_COMPONENT(CapacitorControlUI);

void CapacitorControlUI::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("HideableObjects", HideableObjects);
}

float CapacitorControlUI::GetCapacitorNormalizedValue() const {
    const Ref<EngineWQD> eng = hud ? hud->GetEng() : engine;
    const Ref<Unit> player = eng ? eng->GetPlayerUnit() : nullptr;
    const Ref<UnitComponentHolder> components = player ? player->GetComponents() : nullptr;
    const Ref<CapacitorComponent> capacitor = components ? components->Capacitor : nullptr;
    // A missing player, holder or capacitor counts as fully charged, which lets the objects hide.
    return capacitor ? capacitor->GetChargeNormalized() : 1;
}

void CapacitorControlUI::SetHideableObjectsActive(bool active) {
    for (const Ref<GameObject>& object : HideableObjects)
        if (object)
            object->SetActive(active);
}

void CapacitorControlUI::Awake() {
    engine = EngineWQD::GetInstance();
    hud = VarnObjectHelper::FindInParentsOrSelf<HudScreenUI>(&GetGameObject());
    if (!hud)
        hud = HudScreenUI::GetInstance();
    lastCapacitorValue = GetCapacitorNormalizedValue();
}

void CapacitorControlUI::OnEnable() {
    if (!hud)
        hud = HudScreenUI::GetInstance();
    lastCapacitorValue = GetCapacitorNormalizedValue();
}

void CapacitorControlUI::Update() {
    const float value = GetCapacitorNormalizedValue();
    if (value != lastCapacitorValue) {
        lastCapacitorValue = value;
        expire = false;
        const Ref<EngineWQD> eng = hud ? hud->GetEng() : engine;
        // Checked only when the charge has changed; with a threshold of 0.5, a fall from 0.6 to
        // 0.4 shows the objects.
        if (!visible && eng && value < eng->GetGameSettings().ShowCapacitorLowerThreshold) {
            SetHideableObjectsActive(true);
            visible = true;
        }
        return;
    }
    if (!expire) {
        if (value >= 1) {
            expire = true;
            expiryTime = Time::Now() + FullChargeWait;
        }
        return;
    }
    const Ref<EngineWQD> eng = hud ? hud->GetEng() : engine;
    // The wait stays armed if this test fails, so it is tried again on the next Update while the
    // charge does not change.
    if (Time::Now() > expiryTime && eng && value > eng->GetGameSettings().ShowCapacitorUpperThreshold) {
        expire = false;
        SetHideableObjectsActive(false);
        visible = false;
    }
}

} // namespace gatewake
