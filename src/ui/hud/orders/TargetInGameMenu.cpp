/*
 * Offers scanning, cargo transfer and a waypoint on whatever the HUD currently targets. Update
 * looks the target up every frame, hands it to the waypoint button and lights the other two by the
 * same conditions that their click handlers test again. The handlers repeat the tests because
 * target and player can change between the last update and the click.
 */
#include "ui/hud/orders/TargetInGameMenu.h"

#include "game/engine/core/EngineWQD.h"
#include "game/universe/sectors/WorldHelper.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Button.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/hud/HudScreenUI.h"
#include "ui/station/ToggleWaypointButtonController.h"

namespace gatewake {

GATEWAKE_COMPONENT(TargetInGameMenu);

void TargetInGameMenu::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("ToggleWaypointButtonController", ToggleWaypointButtonController, Optional);
    fields("CargoTransferButton", CargoTransferButton, Optional);
    fields("ScanTargetButton", ScanTargetButton, Optional);
    // The two click handlers are exposed by name as operations; this class does not subscribe them
    // to the buttons itself.
    fields.Operation("ScanTargetButtonOnClick", [this] { ScanTargetButtonOnClick(); });
    fields.Operation("CargoTransferButtonClick", [this] { CargoTransferButtonClick(); });
}

// Prefers the HUD above this panel and falls back to the shared instance. No HUD and no target
// both give null.
Ref<Unit> TargetInGameMenu::target() const {
    Ref<HudScreenUI> hud = GetComponentInParent<HudScreenUI>();
    if (!hud)
        hud = HudScreenUI::GetInstance();
    return hud ? hud->GetCurrentTarget() : nullptr;
}

// Accepts null, so callers can pass the HUD's target on unchecked.
bool TargetInGameMenu::CanScan(const Unit* target) {
    return target && target->IsValidAndNotDestroyed() && UnitExtensions::IsStationOrShip(*target);
}

void TargetInGameMenu::Update() {
    const Ref<Unit> current = target();
    // Null is passed on too, so the waypoint button drops its target when the HUD has none.
    if (ToggleWaypointButtonController)
        ToggleWaypointButtonController->CurrentTarget = current;
    if (ScanTargetButton)
        ScanTargetButton->Interactable = CanScan(current.Get());
    if (CargoTransferButton) {
        const Ref<EngineWQD> engine = EngineWQD::GetInstance();
        const Ref<Unit> player = engine ? engine->GetPlayerUnit() : nullptr;
        CargoTransferButton->Interactable =
            player && current && WorldHelper::CanTransferCargoToUnit(player.Get(), current.Get());
    }
}

void TargetInGameMenu::ScanTargetButtonOnClick() {
    const Ref<Unit> current = target();
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<Unit> player = engine ? engine->GetPlayerUnit() : nullptr;
    // A player found here also proves that the engine exists, which is why the engine is used
    // below without a test of its own.
    if (!CanScan(current.Get()) || !player)
        return;
    // The scan is reported before the screen opens, and also when there is no navigator to open
    // it.
    engine->OnShipScanned(*current, *player);
    if (const Ref<UIScreenNavigator> screens = UIScreenNavigator::GetInstance())
        ScreenNavigatorExtensions::ShowShipScanScreen(*screens, *current);
}

void TargetInGameMenu::CargoTransferButtonClick() {
    const Ref<Unit> current = target();
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<Unit> player = engine ? engine->GetPlayerUnit() : nullptr;
    const Ref<UIScreenNavigator> navigator = UIScreenNavigator::GetInstance();
    // The null tests stand first because the transfer check should only run with both units at
    // hand.
    if (!player || !current || !WorldHelper::CanTransferCargoToUnit(player.Get(), current.Get()) || !navigator)
        return;
    ScreenNavigatorExtensions::ShowCargoTransferScreen(*navigator, *player, *current);
}

} // namespace gatewake
