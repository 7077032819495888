/*
 * Trades the largest possible amount of one cargo class between the player's unit and the docked
 * one on a single click. Each update sets whether the button can be used from the same check that
 * guards the click, and CargoTradeHelper works out the amounts and makes the trade.
 */
#include "ui/station/trade/BuySellMaxButton.h"

#include "game/economy/cargo/CargoClass.h"
#include "game/universe/units/Unit.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Button.h"
#include "ui/framework/widgets/ClickBinding.h"
#include "ui/station/trade/CargoTradeHelper.h"

namespace gatewake {

GATEWAKE_COMPONENT(BuySellMaxButton);

void BuySellMaxButton::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("PlayerTradeType", PlayerTradeType);
}

void BuySellMaxButton::Awake() {
    button = GetComponent<Button>();
    BindLeftClick(*this, button, [this] { BuySellMax(); });
}

void BuySellMaxButton::Update() {
    if (button)
        button->Interactable = ShouldBeInteractable();
}

bool BuySellMaxButton::ShouldBeInteractable() const {
    // The class and units are not described fields, so they may still be unset; the trade calls
    // dereference all three and rely on this test.
    if (!cargoClass || !DockUnit || !PlayerUnit)
        return false;
    switch (PlayerTradeType) {
    case TradeType::Buy:
        return CargoTradeHelper::GetMaxBuyable(*PlayerUnit, *DockUnit, *cargoClass) > 0;
    case TradeType::Sell:
        return CargoTradeHelper::GetMaxSellable(*PlayerUnit, *DockUnit, *cargoClass) > 0;
    }
    // Reached only by a value outside the two enumerators, which then disables the button.
    return false;
}

void BuySellMaxButton::BuySellMax() {
    // Asked afresh on every click: a second click of a double click finds the first one's trade already made.
    if (!ShouldBeInteractable())
        return;
    if (PlayerTradeType == TradeType::Buy)
        CargoTradeHelper::BuyMax(*PlayerUnit, *DockUnit, *cargoClass);
    else
        CargoTradeHelper::SellMax(*PlayerUnit, *DockUnit, *cargoClass);
}

} // namespace gatewake
