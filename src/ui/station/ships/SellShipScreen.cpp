/*
 * Offers to buy the player's current ship and carries out the sale when the button is pressed. A
 * refresh reads the ship from the dock, has it valued against the factions of the player and the
 * dock's root unit, and stores both ship and price. Confirming hands that stored pair to the trade
 * helper and then clears it, so a refresh has to come before a confirmation.
 */
#include "ui/station/ships/SellShipScreen.h"

#include "game/economy/trade/ShipTradeHelper.h"
#include "game/engine/core/EngineResources.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/DockUI.h"
#include "game/factions/Faction.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/util/text/TextFormattingHelper.h"
#include "platform/core/Format.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/framework/widgets/WidgetExtensions.h"
#include "ui/station/dock/DockWidgets.h"

namespace gatewake {

GATEWAKE_COMPONENT(SellShipScreen);

void ScreenNavigatorExtensions::ShowSellShipScreen(UIScreenNavigator& uiController) {
    uiController.Open<SellShipScreen>();
}

void SellShipScreen::Describe(Fields& fields) {
    EngineScreenUI::Describe(fields);
    fields("ShipImage", ShipImage, Optional);
    fields("ConfirmSaleButton", ConfirmSaleButton, Optional);
    fields("SellShipLabel", SellShipLabel, Optional);
}

void SellShipScreen::awake() {
    EngineScreenUI::awake();
    DockWidgets::BindClick(*this, ConfirmSaleButton, [this] { ConfirmSale(); });
}

void SellShipScreen::refresh() {
    EngineScreenUI::refresh();
    const Ref<EngineWQD> engine = GetEng();
    const Ref<DockUI> dock = GetDockUI();
    const Ref<Unit> root = dock ? dock->GetPlayerRootUnit() : nullptr;
    // Without a root unit there is no dealer faction to value the ship for, so the stored offer
    // and the sentence stay as they were.
    if (!engine || !root)
        return;
    unitBeingSold = dock->GetPlayerCurrentUnit();
    // The price is stored and not computed again on confirmation, so the amount handed to the sale
    // is the one the sentence shows.
    saleCredits = ShipTradeHelper::GetTradeInCost(*engine, unitBeingSold.Get(), engine->GetLocalFaction().Get(),
                                                  root->GetFaction().Get());
    const Ref<UnitClass> unitClass = unitBeingSold ? unitBeingSold->GetUnitClass() : nullptr;
    const Ref<UnitComponentHolder> holder = unitBeingSold ? unitBeingSold->GetComponents() : nullptr;
    // A missing class or component holder leaves its place in the sentence empty.
    WidgetExtensions::SetText(
        SellShipLabel,
        Format("The ship dealer is offering you {0} credits for your {1} class \"{2}\". Sell the ship?",
               TextFormattingHelper::FormatCredits(saleCredits, false),
               unitClass ? unitClass->GetClassAndSeriesName(false) : "", holder ? holder->GetShipName() : ""));
    if (ShipImage && engine->GetEngineResources())
        ShipImage->texture = engine->GetEngineResources()->GetUnitClassRenderSpriteOrDefault(unitClass.Get());
}

void SellShipScreen::ConfirmSale() {
    const Ref<EngineWQD> engine = GetEng();
    const Ref<DockUI> dock = GetDockUI();
    if (!engine || !dock)
        return;
    ShipTradeHelper::SellShip(*engine, *dock, unitBeingSold.Get(), saleCredits);
    // Clearing the offer means a second press hands over no ship and zero credits, not the same
    // sale again.
    unitBeingSold = nullptr;
    saleCredits = 0;
}

} // namespace gatewake
