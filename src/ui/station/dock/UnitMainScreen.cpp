/*
 * Decides which of the two dock panels are visible and refreshes them when the player's situation
 * changes. Each update refreshes the ship panel while it is active, then compares the player's
 * current unit with the one remembered from the previous update. Only a difference asks for a
 * refresh of the whole screen, where visibility is worked out before the facilities panel is
 * filled.
 */
#include "ui/station/dock/UnitMainScreen.h"

#include "game/engine/interface/DockUI.h"
#include "game/universe/unitclasses/UnitType.h"
#include "game/universe/units/Unit.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "ui/station/dock/DockFacilitiesUI.h"
#include "ui/station/dock/ShipUI.h"

namespace gatewake {

GATEWAKE_COMPONENT(UnitMainScreen);

void UnitMainScreen::Describe(Fields& fields) {
    EngineScreenUI::Describe(fields);
    fields("ShipUI", shipUI, Optional);
    fields("DockFacilitiesUI", dockFacilitiesUI, Optional);
}

bool UnitMainScreen::ShouldShowShipUI() const {
    const Ref<DockUI> dock = GetDockUI();
    const Ref<Unit> unit = dock ? dock->GetPlayerCurrentUnit() : nullptr;
    // A missing dock leaves the unit null, so the later use of dock is reached only when there is
    // one.
    return unit && unit->GetUnitType() == UnitType::Ship && dock->IsPlayerUnitOwnedByPlayer();
}

void UnitMainScreen::RefreshShipUIAvailable() {
    if (shipUI)
        shipUI->GetGameObject().SetActive(ShouldShowShipUI());
}

void UnitMainScreen::RefreshDockUIAvailable() {
    if (dockFacilitiesUI)
        dockFacilitiesUI->GetGameObject().SetActive(ShouldShowDockUI());
}

void UnitMainScreen::refresh() {
    RefreshShipUIAvailable();
    RefreshDockUIAvailable();
    // Tested after the visibility calls, so a panel they have just switched on is filled in the
    // same pass.
    if (dockFacilitiesUI && dockFacilitiesUI->IsActiveAndEnabled())
        dockFacilitiesUI->Refresh();
}

void UnitMainScreen::update() {
    if (shipUI && shipUI->IsActiveAndEnabled())
        shipUI->Refresh();
    // Entering another docked ship, taking a taxi or buying a ship changes the unit without a new screen.
    const Ref<DockUI> dock = GetDockUI();
    const Ref<Unit> current = dock ? dock->GetPlayerCurrentUnit() : nullptr;
    if (current == playerCurrentUnit)
        return;
    // Remembered before refreshing, so the next update finds no difference. Null takes part in the
    // comparison too: leaving the unit causes one refresh, not one per update.
    playerCurrentUnit = current;
    Refresh();
}

void UnitMainScreen::onMadeCurrentPanel(bool /*navigatedForward*/) {
    Refresh();
}

} // namespace gatewake
