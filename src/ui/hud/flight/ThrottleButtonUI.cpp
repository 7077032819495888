/*
 * Adds a small step to the engine throttle on each run of the OnButtonPressed operation, which
 * Describe publishes by name for the scene to bind. Nothing moves unless the HUD allows player
 * throttle, the autopilot is off and the player unit has components.
 */
#include "ui/hud/flight/ThrottleButtonUI.h"

#include "game/engine/core/EngineWQD.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/units/Unit.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Button.h"
#include "ui/hud/HudScreenUI.h"

namespace gatewake {

GATEWAKE_COMPONENT(ThrottleButtonUI);

void ThrottleButtonUI::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("ThrottleMultiplier", ThrottleMultiplier);
    fields.Operation("OnButtonPressed", [this] { OnButtonPressed(); });
}

void ThrottleButtonUI::OnButtonPressed() {
    if (!Hud || !Hud->AllowPlayerThrottle)
        return;
    // The same rule as the throttle keys: the autopilot keeps the throttle while it flies.
    const Ref<EngineWQD> engine = Hud->GetEng();
    if (engine && engine->PlayerUnitAutoPilotEnabled())
        return;
    const Ref<Unit> player = Hud->GetPlayerUnit();
    const Ref<UnitComponentHolder> components = player ? player->GetComponents() : nullptr;
    if (!components)
        return;
    // Scaling by the frame time turns the step into a rate: with a multiplier of 1 and a
    // sensitivity of 0.5, two seconds of holding ask for 1 more in total, at any frame rate. A
    // multiplier of -1 asks for as much less.
    components->SetEngineThrottle(components->GetEngineThrottle() +
                                  ThrottleMultiplier * Hud->ThrottleButtonSensitivity * Time::Delta());
}

void ThrottleButtonUI::Awake() {
    Hud = VarnObjectHelper::FindInParentsOrSelf<HudScreenUI>(&GetGameObject());
}

void ThrottleButtonUI::Start() {
    button = GetComponent<Button>();
    // Falls back to the shared HUD only when the search through the parents in Awake found none.
    if (!Hud)
        Hud = HudScreenUI::GetInstance();
}

} // namespace gatewake
