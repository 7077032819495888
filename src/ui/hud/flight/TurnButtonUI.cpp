/*
 * Shifts the desired turn of the player's ship by a step on each run of the OnButtonPressed
 * operation, provided that the HUD allows player steering and the active unit is a ship.
 */
#include "ui/hud/flight/TurnButtonUI.h"

#include "game/combat/active/ActiveUnit.h"
#include "game/combat/active/ActiveUnitShip.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Button.h"
#include "ui/hud/HudScreenUI.h"

namespace gatewake {

GATEWAKE_COMPONENT(TurnButtonUI);

void TurnButtonUI::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("TurnMultiplier", TurnMultiplier);
    fields.Operation("OnButtonPressed", [this] { OnButtonPressed(); });
}

void TurnButtonUI::OnButtonPressed() {
    // Looks again on a press when Start found no HUD, so the button does not depend on the HUD
    // being created first.
    if (!Hud)
        Hud = HudScreenUI::GetInstance();
    if (!Hud || !Hud->AllowPlayerSteering)
        return;
    const Ref<Unit> player = Hud->GetPlayerUnit();
    const Ref<ActiveUnit> active = player ? player->GetActiveUnit() : nullptr;
    const Ref<ActiveUnitShip> ship = active ? active->GetActiveUnitShip() : nullptr;
    if (!ship)
        return;
    // Adds to the turn already asked for, so holding builds it up: multiplier -1, sensitivity 2
    // and a frame of 0.02 seconds change it by -0.04.
    ship->SetDesiredTurn(ship->GetDesiredTurn() + TurnMultiplier * Hud->TurnButtonSensitivity * Time::Delta());
}

void TurnButtonUI::Start() {
    button = GetComponent<Button>();
    Hud = HudScreenUI::GetInstance();
}

} // namespace gatewake
