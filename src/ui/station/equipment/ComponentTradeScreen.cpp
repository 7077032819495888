/*
 * Prices, buys and sells components for the bays of one unit, and keeps the labels and buttons in
 * step with the choice. The opener hands over trader and unit, refresh fills the bay list and
 * picks a first bay, and the selection handlers attached in awake lead back to
 * RefreshCurrentBayInfo, which update also runs each frame while a bay is current. The current bay
 * is state of this screen, while the chosen class lives in the offers list. A purchase reads its
 * prices first, clears the bay, installs the new component and books one net amount.
 */
#include "ui/station/equipment/ComponentTradeScreen.h"

#include "game/economy/trade/ComponentTradeHelper.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/DockUI.h"
#include "game/engine/interface/UIController.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionTransactionType.h"
#include "game/universe/components/bays/ComponentBay.h"
#include "game/universe/components/holder/ComponentBase.h"
#include "game/universe/components/holder/ComponentClass.h"
#include "game/universe/components/holder/ComponentType.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/holder/UnitComponentTrader.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/units/Unit.h"
#include "game/util/LogWrapper.h"
#include "game/util/maths/Maths.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "game/util/text/TextFormattingHelper.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/framework/widgets/ClickBinding.h"
#include "ui/framework/widgets/WidgetExtensions.h"
#include "ui/station/ShipComponentsHelper.h"
#include "ui/station/equipment/ComponentTradeBayList.h"
#include "ui/station/equipment/ComponentTradeItemList.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(ComponentTradeScreen);

void ScreenNavigatorExtensions::ShowEquipmentTradeScreen(UIScreenNavigator& uiController, Unit& upgradingUnit,
                                                         UnitComponentTrader& componentTrader) {
    // The inputs are set on the screen by this callback. Neither setter refreshes anything, so
    // what they store shows up when refresh next reads it.
    uiController.Open<ComponentTradeScreen>(
        [unit = Ref<Unit>(upgradingUnit),
         trader = Ref<UnitComponentTrader>(componentTrader)](ComponentTradeScreen& screen) {
            screen.SetComponentTrader(trader.Get());
            screen.SetUpgradingUnit(unit.Get());
        });
}

void ComponentTradeScreen::Describe(Fields& fields) {
    EngineScreenUI::Describe(fields);
    fields("BayList", BayList);
    fields("AvailableComponentsList", AvailableComponentsList);
    fields("BayDetailsRoot", BayDetailsRoot, Optional);
    fields("ComponentBayLabel", ComponentBayLabel, Optional);
    fields("InstalledLabel", InstalledLabel, Optional);
    fields("InstalledItemInfoButton", InstalledItemInfoButton, Optional);
    fields("SellRoot", SellRoot, Optional);
    fields("SellPriceLabel", SellPriceLabel, Optional);
    fields("SellButton", SellButton, Optional);
    fields("SelectedComponentRoot", SelectedComponentRoot, Optional);
    fields("SelectedLabel", SelectedLabel, Optional);
    fields("SelectedItemInfoButton", SelectedItemInfoButton, Optional);
    fields("BuyRoot", BuyRoot, Optional);
    fields("BuyCostLabel", BuyCostLabel, Optional);
    fields("BuyButton", BuyButton, Optional);
}

// ---- Inputs and selection ----

void ComponentTradeScreen::SetUpgradingUnit(Unit* value) {
    if (unit.Get() != value)
        unit = value;
}

void ComponentTradeScreen::SetComponentTrader(UnitComponentTrader* value) {
    if (componentTrader.Get() != value)
        componentTrader = value;
}

// The new bay is stored before the selection is cleared, because the handler that awake attaches
// to selection changes redraws from currentBay and would otherwise draw the old one. Passing the
// bay that is already current returns early and keeps the selected class.
void ComponentTradeScreen::SetCurrentBay(ComponentBay* value) {
    if (currentBay.Get() == value)
        return;
    currentBay = value;
    SetCurrentComponentClass(nullptr);
}

// The screen keeps no copy of the selected class. The offers list holds it, so a selection that
// the list drops is gone here too, and without a list there is no selection.
Ref<ComponentClass> ComponentTradeScreen::GetCurrentComponentClass() const {
    return AvailableComponentsList ? AvailableComponentsList->GetSelectedItem() : nullptr;
}

void ComponentTradeScreen::SetCurrentComponentClass(ComponentClass* value) {
    if (AvailableComponentsList)
        AvailableComponentsList->SetSelectedItem(value);
}

Ref<ComponentBase> ComponentTradeScreen::installedComponent() const {
    return currentBay ? currentBay->GetInstalledComponent() : nullptr;
}

// ---- Prices and rules ----

Ref<Faction> ComponentTradeScreen::stationFaction() const {
    const Ref<Unit> root = unit ? unit->GetRootUnit() : nullptr;
    return root ? root->GetFaction() : nullptr;
}

Ref<Faction> ComponentTradeScreen::localFaction() const {
    const Ref<EngineWQD> engine = GetEng();
    return engine ? engine->GetLocalFaction() : nullptr;
}

// The price is worked out anew at each call, with the station's faction passed first and the
// player's second. GetSellPrice passes them the other way round, since there the player hands the
// component over. Both give 0 while there is no engine.
int ComponentTradeScreen::GetBuyPrice(const ComponentClass& componentClass) const {
    const Ref<EngineWQD> engine = GetEng();
    if (!engine)
        return 0;
    return ComponentTradeHelper::GetComponentSaleCost(*engine, componentClass, stationFaction().Get(),
                                                      localFaction().Get());
}

int ComponentTradeScreen::GetSellPrice(const ComponentBase& component) const {
    const Ref<EngineWQD> engine = GetEng();
    if (!engine)
        return 0;
    return ComponentTradeHelper::GetComponentBuyCost(*engine, component, localFaction().Get(), stationFaction().Get());
}

// An empty bay counts as a resale value of 0, so the cost is then the plain buy price. With a buy
// price of 1200 and a resale price of 800 the result is 400; with 500 and 800 it is -300, which
// means the player gets money back.
int ComponentTradeScreen::GetInstallCost(const ComponentClass& componentClass) const {
    const Ref<ComponentBase> installed = installedComponent();
    // The subtraction is done in 64 bits, and the result is then clamped to the range of int
    // instead of wrapping round.
    const std::int64_t cost =
        static_cast<std::int64_t>(GetBuyPrice(componentClass)) - (installed ? GetSellPrice(*installed) : 0);
    return SaturateToInt(cost);
}

// Compares against the net cost, not the full price: 400 credits are enough for a class priced at
// 1200 when the current bay's component brings 800. A negative cost passes even with 0 credits. A
// missing player counts as having 0 credits.
bool ComponentTradeScreen::IsComponentAffordable(const ComponentClass& componentClass) const {
    const Ref<EngineWQD> engine = GetEng();
    const Ref<GamePlayer> player = engine ? engine->GetLocalPlayer() : nullptr;
    const std::int64_t credits = player ? player->GetCredits() : 0;
    return credits >= GetInstallCost(componentClass);
}

bool ComponentTradeScreen::IsSelectedComponentAffordable() const {
    const Ref<ComponentClass> selected = GetCurrentComponentClass();
    return selected && IsComponentAffordable(*selected);
}

bool ComponentTradeScreen::IsComponentCompatible(const ComponentBay& bay, const ComponentClass& componentClass) const {
    if (!bay.IsComponentClassCompatible(componentClass))
        return false;
    // Replacing a component does not raise the number of its kind on the unit by way of an extra
    // bay, so an occupied bay skips the holder's limit. An empty bay must ask the holder below,
    // and is refused when the holder or the class's type is missing.
    if (bay.GetInstalledComponent())
        return true;
    const Ref<UnitComponentHolder> holder = bay.GetUnitComponents();
    const Ref<ComponentType> type = componentClass.componentType;
    return holder && type && holder->SupportsAdditionalComponentOfType(*type);
}

// The cost test uses the current bay's component as trade-in, so the compatibility test has to use
// that same bay. Without a current bay the answer is false.
bool ComponentTradeScreen::CanBuyComponent(const ComponentClass& componentClass) const {
    return IsComponentAffordable(componentClass) && currentBay && IsComponentCompatible(*currentBay, componentClass);
}

std::vector<Ref<ComponentBay>> ComponentTradeScreen::GetSelectableBays() const {
    if (!unit)
        return {};
    return ShipComponentsHelper::GetUnitVisibleBays(*unit);
}

// ---- Trades ----

void ComponentTradeScreen::BuyComponent() {
    const Ref<ComponentBay> bay = currentBay;
    const Ref<ComponentClass> componentClass = GetCurrentComponentClass();
    if (!bay || !componentClass)
        return;
    // Tested again, as the buttons' rules run only once a frame: a second click in the same frame would buy the class
    // just fitted again, paying its price for its own resale value.
    if (componentClass == bay->GetInstalledComponentClass() || !CanBuyComponent(*componentClass))
        return;
    if (LogWrapper::LogMsgs())
        Log::Info("Player buying component: {0} for bay {1}", componentClass->GetFriendlyName(),
                  bay->GetFriendlyName());
    // Both prices are read before the old component is destroyed, since its resale price is
    // computed from the component itself.
    const int buyPrice = GetBuyPrice(*componentClass);
    int salePrice = 0;
    if (const Ref<ComponentBase> installed = bay->GetInstalledComponent()) {
        salePrice = GetSellPrice(*installed);
        // Passing false keeps this call from booking the resale on its own. The value goes into
        // the net amount below, so a replacement is registered as one trade and not as two.
        SellInstalledComponent(bay.Get(), false);
    }
    if (const Ref<ComponentBase> made = bay->InstallComponent(*componentClass))
        made->SetUserPowered(true);
    // The sign is the player's: a price of 1200 against a resale of 800 books -400, the opposite
    // of GetInstallCost. Into an empty bay the same class books -1200.
    changeCreditsAndAddMessage(*componentClass, true, SaturateToInt(static_cast<std::int64_t>(salePrice) - buyPrice));
    // SellInstalledComponent has already recalculated this for the emptied bay, so it has to run
    // again now that the new component is in place.
    recalculateIsModified();
    Refresh();
}

bool ComponentTradeScreen::SellInstalledComponent(ComponentBay* bay, bool changeCredits) {
    const Ref<ComponentBase> installed = bay ? bay->GetInstalledComponent() : nullptr;
    const Ref<ComponentClass> installedClass = installed ? installed->GetComponentClass() : nullptr;
    if (!installed)
        return false;
    // The booking comes before the destruction because both the message and the price need the
    // component or its class. A component without a class is removed with no booking.
    if (changeCredits && installedClass)
        changeCreditsAndAddMessage(*installedClass, false, GetSellPrice(*installed));
    bay->DestroyInstalledComponent();
    recalculateIsModified();
    return true;
}

void ComponentTradeScreen::SellInstalled() {
    SellInstalledComponent(currentBay.Get(), true);
    Refresh();
}

void ComponentTradeScreen::changeCreditsAndAddMessage(const ComponentClass& componentClass, bool installed,
                                                      int creditsChange) {
    // The message uses the flag for its wording, and the amount plays no part in it: a purchase
    // that replaces a component gives one "installed" message, while a plain sale gives
    // "uninstalled".
    UIController::AddQuickMessage(
        Format("{0} {1}", componentClass.GetFriendlyName(), installed ? "installed" : "uninstalled"));
    const Ref<EngineWQD> engine = GetEng();
    const Ref<DockUI> dock = GetDockUI();
    const Ref<Unit> station = dock ? dock->GetPlayerRootUnit() : nullptr;
    if (!engine || !station) {
        Log::Error("{0}: no station to book the trade of {1} with", ToString(), componentClass.GetFriendlyName());
        return;
    }
    // A positive amount is income for the player and a negative one is an expense. The trade is
    // registered with the root unit the player is docked at, taken from the dock interface and not
    // from the upgrading unit.
    engine->RegisterTaxedPlayerTrade(*station, static_cast<float>(creditsChange),
                                     FactionTransactionType::EquipmentPurchase, nullptr, nullptr);
}

// The flag is stored on the holder and does not follow changes to the bays by itself here, so each
// path that adds or removes a component calls this afterwards.
void ComponentTradeScreen::recalculateIsModified() {
    if (const Ref<UnitComponentHolder> holder = unit ? unit->GetComponents() : nullptr)
        holder->IsModified = holder->CalculateIsModded();
}

// ---- Bays ----

void ComponentTradeScreen::NextBay() {
    changeComponentBay(+1);
}

void ComponentTradeScreen::PreviousBay() {
    changeComponentBay(-1);
}

void ComponentTradeScreen::autoSelectNextBay() {
    if (!unit) {
        SetCurrentBay(nullptr);
        return;
    }
    if (currentBay && currentBay->GetUnit() == unit)
        return;
    // With the current bay cleared, changeComponentBay finds no match and starts from -1, so a
    // step of +1 lands on index 0, the first selectable bay.
    SetCurrentBay(nullptr);
    changeComponentBay(+1);
}

// The list of bays is fetched anew for each step, so the position is looked up and not remembered.
// With three bays, stepping +1 from index 2 gives 3, which wraps to 0, and stepping -1 from index
// 0 gives -1, which wraps to 2. With no selectable bays the current one stays.
void ComponentTradeScreen::changeComponentBay(int change) {
    const std::vector<Ref<ComponentBay>> bays = GetSelectableBays();
    if (bays.empty())
        return;
    const auto found = std::find(bays.begin(), bays.end(), currentBay);
    const int index = found == bays.end() ? -1 : static_cast<int>(found - bays.begin());
    SetCurrentBay(bays[Maths::WrapValue(index + change, 0, static_cast<int>(bays.size()))].Get());
}

void ComponentTradeScreen::onBaySelected(ComponentBay* bay) {
    SetCurrentBay(bay);
    // Called here as well as through the selection handler, because SetCurrentBay does nothing for
    // an unchanged bay, and clearing a selection that was already empty need not raise a change.
    // The scroll position is reset last, once the offers belong to the new bay.
    RefreshCurrentBayInfo();
    if (AvailableComponentsList)
        AvailableComponentsList->ResetScrollPosition();
}

// ---- Display ----

void ComponentTradeScreen::RefreshCurrentBayInfo() {
    if (BayDetailsRoot)
        BayDetailsRoot->SetActive(currentBay != nullptr);
    if (currentBay) {
        WidgetExtensions::SetText(ComponentBayLabel, currentBay->GetFriendlyName());
        refreshInstalledInfo();
        refreshSelectedInfo();
    }
    // Runs without a bay too, so that the offers of the previous bay do not stay in the list.
    refreshOffers();
}

void ComponentTradeScreen::refreshInstalledInfo() {
    const Ref<ComponentBase> installed = installedComponent();
    const Ref<ComponentClass> installedClass = installed ? installed->GetComponentClass() : nullptr;
    const Ref<ComponentType> installedType = installedClass ? installedClass->componentType : nullptr;
    VarnObjectHelper::SetShown(InstalledItemInfoButton, installed != nullptr);
    // An empty bay has no type, so this hides the sell controls for it as well as for types that
    // may not be sold.
    if (SellRoot)
        SellRoot->SetActive(installedType && installedType->AllowSell);
    if (!installed) {
        WidgetExtensions::SetText(InstalledLabel, "None");
        WidgetExtensions::SetText(SellPriceLabel, "");
        return;
    }
    WidgetExtensions::SetText(InstalledLabel, installedClass ? installedClass->GetFriendlyName() : "");
    if (SellPriceLabel) {
        SellPriceLabel->Text = TextFormattingHelper::FormatCredits(GetSellPrice(*installed), true);
        // A sale costs the player nothing, so the price takes the affordable colour without a
        // test.
        if (const Ref<EngineWQD> engine = GetEng())
            SellPriceLabel->color = engine->GetGameSettings().AffordableColor;
    }
}

void ComponentTradeScreen::refreshSelectedInfo() {
    const Ref<ComponentClass> selected = GetCurrentComponentClass();
    if (SelectedComponentRoot)
        SelectedComponentRoot->SetActive(selected != nullptr);
    if (!selected)
        return;
    WidgetExtensions::SetText(SelectedLabel, selected->GetFriendlyName());
    const Ref<ComponentBase> installed = installedComponent();
    // The class already fitted cannot be bought again.
    const bool canReplace = !installed || installed->GetComponentClass() != selected;
    if (BuyRoot)
        BuyRoot->SetActive(canReplace);
    if (!canReplace)
        return;
    if (BuyCostLabel) {
        // Shows the net cost, so the figure here can be lower than the full price in the offers
        // list, and can be negative for a cheaper class.
        BuyCostLabel->Text = TextFormattingHelper::FormatCredits(GetInstallCost(*selected), true);
        if (const Ref<EngineWQD> engine = GetEng()) {
            const GameSettings& settings = engine->GetGameSettings();
            BuyCostLabel->color =
                IsSelectedComponentAffordable() ? settings.AffordableColor : settings.UnaffordableColor;
        }
    }
    WidgetExtensions::SetInteractable(BuyButton, CanBuyComponent(*selected));
}

void ComponentTradeScreen::refreshOffers() {
    // Refreshing the list can drop the selected class, whose change handler runs
    // RefreshCurrentBayInfo and arrives here again. The flag ends that loop, while the labels are
    // still redrawn by the inner call.
    if (!AvailableComponentsList || refreshingOffers)
        return;
    refreshingOffers = true;
    try {
        AvailableComponentsList->Refresh();
    } catch (...) {
        // The flag must be cleared on failure too: left set, it would make every later call return
        // at the top and the offers would never be rebuilt again.
        refreshingOffers = false;
        throw;
    }
    refreshingOffers = false;
}

void ComponentTradeScreen::ShowSelectedItemInfo() {
    const Ref<ComponentClass> selected = GetCurrentComponentClass();
    if (const Ref<UIScreenNavigator> navigator = UIScreenNavigator::GetInstance(); navigator && selected)
        ScreenNavigatorExtensions::ShowComponentInfoScreen(*navigator, *selected);
}

void ComponentTradeScreen::ShowInstalledItemInfo() {
    const Ref<ComponentBase> installed = installedComponent();
    const Ref<ComponentClass> installedClass = installed ? installed->GetComponentClass() : nullptr;
    if (const Ref<UIScreenNavigator> navigator = UIScreenNavigator::GetInstance(); navigator && installedClass)
        ScreenNavigatorExtensions::ShowComponentInfoScreen(*navigator, *installedClass);
}

// ---- Screen hooks ----

void ComponentTradeScreen::awake() {
    EngineScreenUI::awake();
    BindLeftClick(*this, SellButton, &ComponentTradeScreen::SellInstalled);
    BindLeftClick(*this, BuyButton, &ComponentTradeScreen::BuyComponent);
    BindLeftClick(*this, SelectedItemInfoButton, &ComponentTradeScreen::ShowSelectedItemInfo);
    BindLeftClick(*this, InstalledItemInfoButton, &ComponentTradeScreen::ShowInstalledItemInfo);
    // The handler ignores its arguments, as refreshSelectedInfo asks the list for the selected
    // class itself.
    if (AvailableComponentsList)
        AvailableComponentsList->SelectedItemChanged.Subscribe(
            *this, [this](ItemListUI<Ref<ComponentClass>>&, Ref<ComponentClass>, Ref<ComponentClass>) {
                RefreshCurrentBayInfo();
            });
    if (BayList)
        BayList->SelectedItemChanged.Subscribe(*this, [this](ItemListUI<Ref<ComponentBay>>&, Ref<ComponentBay>,
                                                             Ref<ComponentBay> bay) { onBaySelected(bay.Get()); });
}

void ComponentTradeScreen::update() {
    EngineScreenUI::update();
    // Repeated each frame so that prices, colours and the buy button follow changes that raise no
    // event here, such as the player's credits.
    if (currentBay)
        RefreshCurrentBayInfo();
}

void ComponentTradeScreen::refresh() {
    EngineScreenUI::refresh();
    if (BayList) {
        const std::vector<Ref<ComponentBay>> bays = GetSelectableBays();
        BayList->SetItems(bays);
    }
    // Without a trader the bay list is still filled, but no bay is picked and the details are left
    // alone.
    if (!componentTrader)
        return;
    // The bay is chosen before the details are drawn, since they and the offers depend on it. A
    // bay that is already current is kept.
    if (!currentBay)
        autoSelectNextBay();
    RefreshCurrentBayInfo();
}

} // namespace gatewake
