/*
 * Lists what the dealer at the player's dock sells and passes a chosen offer to the purchase
 * screen. A refresh first finds the dealer again and then rebuilds the rows, in that order,
 * because the rows are read from the stored dealer. The offers in the rows are copies, sorted and
 * filtered here. The chosen offer is held briefly in a field and handed over through a static
 * member of the purchase screen.
 */
#include "ui/station/ships/ShipTradeUI.h"

#include "game/economy/trade/UnitShipTrader.h"
#include "game/engine/interface/DockUI.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Toggle.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/station/ships/ShipBuyScreen.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(ShipTradeUI);

void ScreenNavigatorExtensions::ShowShipTradeScreen(UIScreenNavigator& uiController) {
    uiController.Open<ShipTradeUI>();
}

void ShipTradeUI::Describe(Fields& fields) {
    EngineScreenUI::Describe(fields);
    fields("ShowBarebonesShipsToggle", ShowBarebonesShipsToggle, Optional);
    fields("ItemList", ItemList);
}

void ShipTradeUI::awake() {
    EngineScreenUI::awake();
    if (ShowBarebonesShipsToggle)
        ShowBarebonesShipsToggle->ValueChanged.Subscribe(*this,
                                                         [this](bool on) { ShowBarebonesShipsToggleValueChanged(on); });
}

void ShipTradeUI::onMadeCurrentPanel(bool navigatedForward) {
    EngineScreenUI::onMadeCurrentPanel(navigatedForward);
    // The direction of navigation does not matter here: coming back from another screen refreshes
    // too, so the list reflects what the dealer holds now.
    Refresh();
}

void ShipTradeUI::refresh() {
    EngineScreenUI::refresh();
    UpdateShipTraderReference();
    SetItems();
}

void ShipTradeUI::UpdateShipTraderReference() {
    // Cleared first, so that a player who is no longer docked is left with no dealer instead of
    // the previous one.
    shipTrader = nullptr;
    const Ref<DockUI> dock = GetDockUI();
    const Ref<Unit> root = dock ? dock->GetPlayerRootUnit() : nullptr;
    if (root)
        shipTrader = root->GetShipTrader();
}

void ShipTradeUI::SetItems() {
    if (!ItemList)
        return;
    ItemList->EnsureCreated();
    // Without a dealer this is an empty list, and setting it removes the former rows.
    const std::vector<ShipOffer> offers = GetItems();
    ItemList->SetItems(offers);
}

std::vector<ShipOffer> ShipTradeUI::GetItems() {
    if (!shipTrader)
        return {};
    // This changes the dealer's own list, so it must come before pointers to the entries are
    // collected; from there until the copies are made the list must stay unchanged.
    shipTrader->TrimDuplicates();
    std::vector<const UnitShipTraderItem*> sorted;
    for (const UnitShipTraderItem& item : shipTrader->GetShipItems())
        sorted.push_back(&item);
    // By the classes' own sale cost: every offer of one dealer carries the same mark-up.
    std::stable_sort(sorted.begin(), sorted.end(), [](const UnitShipTraderItem* a, const UnitShipTraderItem* b) {
        // An entry without a class sorts as cost 0, which keeps the comparison valid until the
        // loop below drops it. Equal costs keep the dealer's order: 300, 100, 300 becomes 100,
        // then the two 300s as they stood.
        const int aCost = a->unitClass ? a->unitClass->SaleCost : 0;
        const int bCost = b->unitClass ? b->unitClass->SaleCost : 0;
        return aCost < bCost;
    });
    std::vector<ShipOffer> offers;
    for (const UnitShipTraderItem* item : sorted) {
        // Must precede isListed, which dereferences the class. One bad entry is logged and
        // skipped, and the rest are still offered.
        if (!item->unitClass) {
            Log::Error("UnitShipTraderItem has no UnitClass: {0}", shipTrader->ToString());
            continue;
        }
        if (isListed(*item))
            offers.push_back(std::make_shared<const UnitShipTraderItem>(*item));
    }
    return offers;
}

bool ShipTradeUI::isListed(const UnitShipTraderItem& item) const {
    const UnitClass& unitClass = *item.unitClass;
    if (!unitClass.IsUsable)
        return false;
    // Containers are accepted before the bare hull test, so the switch has no effect on them. For
    // the rest, a scene without the switch leaves bare hulls out.
    if (unitClass.shipType == ShipType::Container)
        return true;
    return !unitClass.IsBarebonesShip() || (ShowBarebonesShipsToggle && ShowBarebonesShipsToggle->IsOn());
}

void ShipTradeUI::AttemptToBuyShip(const ShipOffer& item) {
    buyingItem = item;
    NavigateToBuyShip();
}

void ShipTradeUI::NavigateToBuyShip() {
    // The offer has to be in place before navigating, as the navigation call does not carry it.
    // Our own reference is released afterwards, so each purchase begins with AttemptToBuyShip.
    ShipBuyScreen::ShowItem = buyingItem;
    if (const Ref<UIScreenNavigator> navigator = UIScreenNavigator::GetInstance())
        navigator->NavigateToScreen<ShipBuyScreen>(true);
    buyingItem.reset();
}

// The value is ignored because isListed reads the switch itself while the rows are rebuilt.
void ShipTradeUI::ShowBarebonesShipsToggleValueChanged(bool /*value*/) {
    Refresh();
}

ShipOffer ShipTradeUI::ChangeShip(const ShipOffer& current, int change) const {
    // The list does the stepping, so the order and the filter are those of the rows on show and
    // not of the dealer's stock.
    return ItemList ? ItemList->SwitchItem(current, change) : nullptr;
}

} // namespace gatewake
