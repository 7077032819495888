/*
 * Fills one row of the cargo trade list from the class the row holds and the screen its list
 * belongs to. `Update` calls `Refresh`, which goes from the list to the screen, from the screen to
 * the docked pair of units, and from the dock to its trader. Stock, name and icon are written
 * here, while the price displays and the buttons are only handed what they need and do their own
 * work with it. A missing link is passed on as null, so a row without a screen shows dashes. A
 * click takes the same way to the screen and opens the trade screen of the class.
 */
#include "ui/station/trade/TradeMenuCargoItem.h"

#include "game/economy/trade/CargoTrader.h"
#include "game/engine/core/EngineResources.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/station/trade/BuySellMaxButton.h"
#include "ui/station/trade/CargoTradeScreen.h"
#include "ui/station/trade/TradeItemListUI.h"
#include "ui/station/trade/TradePriceDisplay.h"

#include <string>

namespace gatewake {

GATEWAKE_COMPONENT(TradeMenuCargoItem);

namespace {
constexpr std::string_view NoAmountText = "-";
} // namespace

void TradeMenuCargoItem::Describe(Fields& fields) {
    ItemListItemU::Describe(fields);
    fields("CargoImage", CargoImage, Optional);
    fields("CargoItemNameLabel", CargoItemNameLabel, Optional);
    fields("DockCargoAmountLabel", DockCargoAmountLabel, Optional);
    fields("PlayerCargoAmountLabel", PlayerCargoAmountLabel, Optional);
    fields("CompatibleEquipmentLabel", CompatibleEquipmentLabel, Optional);
    fields("BuyTradePriceDisplay", BuyTradePriceDisplay, Optional);
    fields("SellTradePriceDisplay", SellTradePriceDisplay, Optional);
    fields("BuyMaxButton", BuyMaxButton, Optional);
    fields("SellMaxButton", SellMaxButton, Optional);
}

Ref<CargoTradeScreen> TradeMenuCargoItem::GetTradeUI() const {
    const Ref<TradeItemListUI> list = tradeList.Of(ParentList);
    return list ? list->TradeMenuUI : nullptr;
}

void TradeMenuCargoItem::Update() {
    Refresh();
}

void TradeMenuCargoItem::Refresh() {
    ItemListItemU::Refresh();
    // The code below dereferences `Item`, so a row without a class shows a dash for both stocks,
    // clears its name and stops here.
    if (!Item) {
        if (DockCargoAmountLabel)
            DockCargoAmountLabel->Text = std::string(NoAmountText);
        if (PlayerCargoAmountLabel)
            PlayerCargoAmountLabel->Text = std::string(NoAmountText);
        if (CargoItemNameLabel)
            CargoItemNameLabel->Text.clear();
        return;
    }
    const Ref<CargoTradeScreen> screen = GetTradeUI();
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<Faction> playerFaction = engine ? engine->GetLocalFaction() : nullptr;
    // Each link tests the one before it: no screen gives no units, no dock unit gives no holder,
    // and no holder gives no trader.
    const Ref<Unit> dockUnit = screen ? screen->GetDockUnit() : nullptr;
    const Ref<Unit> dockedUnit = screen ? screen->GetDockedUnit() : nullptr;
    const Ref<UnitComponentHolder> dockHolder = dockUnit ? dockUnit->GetComponents() : nullptr;
    const Ref<CargoTrader> trader = dockHolder ? dockHolder->GetUnitTrader() : nullptr;
    const CargoClass& cargoClass = *Item;

    // Set at each refresh and not once, because a row can be reused for another class.
    for (const Ref<BuySellMaxButton>& button : {BuyMaxButton, SellMaxButton})
        if (button) {
            button->cargoClass = Item;
            button->DockUnit = dockUnit;
            button->PlayerUnit = dockedUnit;
        }
    // The label's object is switched on or off as a whole; its text is not written here.
    if (CompatibleEquipmentLabel)
        CompatibleEquipmentLabel->GetGameObject().SetActive(screen && screen->IsCargoClassCompatible(cargoClass));
    // The displays only get their inputs here and read the price in their own `Refresh`. A null
    // trader is passed on as well, and the display then shows its dash.
    for (const Ref<TradePriceDisplay>& display : {BuyTradePriceDisplay, SellTradePriceDisplay})
        if (display) {
            display->SetUnitTrader(trader);
            display->TradingFaction = playerFaction;
            display->cargoClass = Item;
        }
    if (CargoItemNameLabel)
        CargoItemNameLabel->Text = cargoClass.ClassName;
    // The dash here means that there is no trader; for a class out of stock the text is the
    // trader's own.
    if (DockCargoAmountLabel)
        DockCargoAmountLabel->Text = trader ? trader->GetCargoCountStr(cargoClass) : std::string(NoAmountText);
    if (PlayerCargoAmountLabel) {
        // Nothing held and no docked unit look the same: 12 held shows "12", while 0 shows "-".
        const int held = dockedUnit ? UnitExtensions::GetCargoCountOf(*dockedUnit, cargoClass) : 0;
        PlayerCargoAmountLabel->Text = held > 0 ? std::to_string(held) : std::string(NoAmountText);
    }
    if (CargoImage && engine && engine->GetEngineResources())
        CargoImage->texture = engine->GetEngineResources()->GetCargoSpriteOrDefault(&cargoClass);
}

// `RefreshPriceLabel` raises an arrow only when it holds an old price. A row that showed 40 and
// now stands for a class at 55 therefore takes 55 as its first price, not as a rise.
void TradeMenuCargoItem::OnActiveInList() {
    ItemListItemU::OnActiveInList();
    // A row reused for another class must not flash an arrow for that class's first price.
    for (const Ref<TradePriceDisplay>& display : {BuyTradePriceDisplay, SellTradePriceDisplay})
        if (display)
            display->ResetCachedPrice();
}

void TradeMenuCargoItem::OnButtonClick() {
    ItemListItemU::OnButtonClick();
    const Ref<CargoTradeScreen> screen = GetTradeUI();
    const Ref<UIScreenNavigator> navigator = UIScreenNavigator::GetInstance();
    // Both units are dereferenced in the call below, so without either of them the click does no
    // more than the base class makes of it.
    if (!screen || !navigator || !Item || !screen->GetDockedUnit() || !screen->GetDockUnit())
        return;
    ScreenNavigatorExtensions::ShowCargoTradeItemScreen(*navigator, *screen->GetDockedUnit(), *screen->GetDockUnit(),
                                                        *Item);
}

} // namespace gatewake
