/*
 * Shows a panel with the current order while the player's ship is on autopilot, and cancels the
 * autopilot on a click. Update asks the engine for the ship afresh each frame, so a change of ship
 * needs no event.
 */
#include "ui/hud/HudAutoPilotController.h"

#include "game/ai/OrdersHelper.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/HudScreen.h"
#include "game/universe/units/Unit.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"

namespace gatewake {

GATEWAKE_COMPONENT(HudAutoPilotController);

void HudAutoPilotController::Describe(Fields& fields) {
    fields("AutoPilotEnabledRoot", AutoPilotEnabledRoot);
    fields("CancelAutoPilotButton", CancelAutoPilotButton, Optional);
    fields("CurrentOrderText", CurrentOrderText, Optional);
    fields.Operation("CancelAutoPilot", [this] { CancelAutoPilot(); });
}

void HudAutoPilotController::Awake() {
    engine = EngineWQD::GetInstance();
    if (CancelAutoPilotButton)
        CancelAutoPilotButton->Clicked.Subscribe(*this, [this](MouseButton button) {
            // Clicked passes the mouse button along, and the others are ignored.
            if (button == MouseButton::Left)
                CancelAutoPilot();
        });
}

bool HudAutoPilotController::ShouldShowAutoPilot() const {
    const Ref<Unit> ship = engine ? engine->GetPlayerUnit() : nullptr;
    return ship && OrdersHelper::IsAutoPilotEnabled(ship.Get());
}

std::string HudAutoPilotController::GetCurrentOrderText() const {
    // Without an engine or a ship the text is empty.
    const Ref<Unit> ship = engine ? engine->GetPlayerUnit() : nullptr;
    return ship ? OrdersHelper::GetCurrentOrderText(*ship) : std::string();
}

void HudAutoPilotController::Update() {
    // The panel may wake before the engine of its world; it is taken again once there is one.
    if (!engine)
        engine = EngineWQD::GetInstance();
    if (!engine)
        return;
    // The order text is written before the panel is switched on, so it does not appear with an old
    // order. Update does not run on a hidden object, so this component has to sit outside the root
    // it switches.
    const bool shown = ShouldShowAutoPilot();
    if (shown && CurrentOrderText)
        CurrentOrderText->Text = GetCurrentOrderText();
    if (AutoPilotEnabledRoot)
        AutoPilotEnabledRoot->SetActive(shown);
}

void HudAutoPilotController::CancelAutoPilot() {
    const Ref<Unit> ship = engine ? engine->GetPlayerUnit() : nullptr;
    if (!ship)
        return;
    OrdersHelper::CancelAutoPilot(*ship);
    // The engine needs no test here, since the ship was obtained from it. Both the desired turn
    // and the automatic bearing are cleared, as either could go on steering the ship.
    if (const Ref<HudScreen> hud = engine->GetHud()) {
        hud->ClearDesiredTurn();
        hud->ClearAutoTurnDesiredBearing();
    }
}

} // namespace gatewake
