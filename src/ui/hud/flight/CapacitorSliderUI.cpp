/*
 * Mirrors the player's capacitor charge into the slider on the same object. The HUD and the slider
 * are looked up once in Awake, while Update walks from the HUD to the capacitor afresh, so a
 * change of ship is picked up without any notice.
 */
#include "ui/hud/flight/CapacitorSliderUI.h"

#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/power/CapacitorComponent.h"
#include "game/universe/units/Unit.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Slider.h"
#include "ui/hud/HudScreenUI.h"

namespace gatewake {

GATEWAKE_COMPONENT(CapacitorSliderUI);

void CapacitorSliderUI::Describe(Fields& fields) {
    Component::Describe(fields);
}

void CapacitorSliderUI::Awake() {
    Hud = VarnObjectHelper::FindInParentsOrSelf<HudScreenUI>(&GetGameObject());
    if (!Hud)
        Hud = HudScreenUI::GetInstance();
    slider = GetComponent<Slider>();
}

void CapacitorSliderUI::Update() {
    const Ref<Unit> player = Hud ? Hud->GetPlayerUnit() : nullptr;
    const Ref<UnitComponentHolder> components = player ? player->GetComponents() : nullptr;
    if (!components || !slider)
        return;
    const Ref<CapacitorComponent> capacitor = components->Capacitor;
    // A ship without a capacitor reads as 0, whereas with no player unit or components the return
    // above leaves the last value standing.
    slider->SetValueSilently(capacitor ? capacitor->GetChargeNormalized() : 0);
}

} // namespace gatewake
