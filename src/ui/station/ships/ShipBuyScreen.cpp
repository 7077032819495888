/*
 * Presents one ship offer and turns a button press into a purchase. Another screen leaves the
 * offer in the static ShowItem; update moves it into the current item, which redraws the text and
 * picture. A purchase first looks for a free hangar bay, then checks the player's credits, and
 * then hands the class and the docking choice to the trade helper. With no free bay, a message box
 * asks whether to buy the ship undocked, and its answer joins the same path at the credit check.
 */
#include "ui/station/ships/ShipBuyScreen.h"

#include "game/economy/trade/ShipTradeHelper.h"
#include "game/engine/core/EngineResources.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/DockUI.h"
#include "game/universe/components/bays/UnitHangar.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "game/util/text/TextFormattingHelper.h"
#include "platform/core/Format.h"
#include "platform/core/StaticReset.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Toggle.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/framework/widgets/WidgetExtensions.h"
#include "ui/station/dock/DockWidgets.h"

namespace gatewake {

GATEWAKE_COMPONENT(ShipBuyScreen);

namespace {

/// An offer handed over in one game is never shown in the next.
const StaticReset showItemReset{[] { ShipBuyScreen::ShowItem.reset(); }};

// An absent offer becomes a null class, so callers have one value to test.
Ref<UnitClass> classOf(const ShipOffer& offer) {
    return offer ? offer->unitClass : nullptr;
}

/// The unit's hangar has a free bay for the class's hull; a unit without a hangar has none.
bool hasFreeBayFor(const Unit* unit, const UnitClass& unitClass) {
    const Ref<UnitHangar> hangar = UnitExtensions::GetHangar(unit);
    return hangar && hangar->GetBestUnoccupiedBay(unitClass.HullType);
}

} // namespace

void ScreenNavigatorExtensions::ShowBuyShipScreen(UIScreenNavigator& uiController) {
    uiController.Open<ShipBuyScreen>();
}

void ShipBuyScreen::Describe(Fields& fields) {
    EngineScreenUI::Describe(fields);
    fields("ShipImage", ShipImage, Optional);
    fields("DockNewShipWithCurrentToggle", DockNewShipWithCurrentToggle, Optional);
    fields("DockNewShipWIthCurrentLabel", DockNewShipWIthCurrentLabel, Optional);
    fields("BuyButton", BuyButton, Optional);
    fields("BuyAndEnterShipButton", BuyAndEnterShipButton, Optional);
    fields("ShipDealerText", ShipDealerText, Optional);
    fields("ShowInfoButton", ShowInfoButton, Optional);
}

void ShipBuyScreen::awake() {
    EngineScreenUI::awake();
    DockWidgets::BindClick(*this, BuyButton, [this] { TryBuyWithoutEnter(); });
    DockWidgets::BindClick(*this, BuyAndEnterShipButton, [this] { TryBuyAndEnter(); });
    DockWidgets::BindClick(*this, ShowInfoButton, [this] { ShowShipInfo(); });
}

// ---- The offer ----

void ShipBuyScreen::SetCurrentItem(ShipOffer value) {
    // The item must be stored before the affordability is computed, since the price is read from
    // it. With no offer the flag stays empty, which differs from both true and false.
    currentItem = std::move(value);
    wasAffordable.reset();
    if (currentItem)
        wasAffordable = CanAffordPurchase();
    Refresh();
}

void ShipBuyScreen::CheckNewItem() {
    if (!ShowItem)
        return;
    ShipOffer offer = std::move(ShowItem);
    // Moving from the offer need not empty it, so it is reset explicitly; otherwise update could
    // take the same offer again on every frame.
    ShowItem.reset();
    SetCurrentItem(std::move(offer));
}

int ShipBuyScreen::GetCurrentItemCost() const {
    const Ref<EngineWQD> engine = GetEng();
    const Ref<DockUI> dock = GetDockUI();
    const Ref<UnitClass> unitClass = classOf(currentItem);
    const Ref<Unit> root = dock ? dock->GetPlayerRootUnit() : nullptr;
    // A price of 0 also stands for a missing engine, station or class. Callers that enable a
    // purchase must therefore test the class as well, as update does.
    return engine && root && unitClass ? ShipTradeHelper::GetPlayerPrice(*engine, *unitClass, *root) : 0;
}

bool ShipBuyScreen::CanAffordPurchase() const {
    const Ref<EngineWQD> engine = GetEng();
    const Ref<GamePlayer> player = engine ? engine->GetLocalPlayer() : nullptr;
    return player && player->GetCredits() >= GetCurrentItemCost();
}

// ---- Where the new ship goes ----

bool ShipBuyScreen::CurrentUnitAbleToDockUnit(const Unit* currentUnit, const UnitClass& /*buyUnitClass*/) {
    const Ref<UnitComponentHolder> holder = currentUnit ? currentUnit->GetComponents() : nullptr;
    return holder && holder->IsDocked() && currentUnit->IsDockable();
}

bool ShipBuyScreen::CurrentUnitCanDockUnit(const Unit* currentUnit, const UnitClass& buyUnitClass) {
    return hasFreeBayFor(currentUnit, buyUnitClass);
}

// Answers whether a bay is free for the offered class. The current ship's hangar is asked only
// when the player chose it; if that gives no bay, the root unit's hangar decides.
bool ShipBuyScreen::AbleToDockNewShip(bool dockShipWithCurrent) const {
    const Ref<DockUI> dock = GetDockUI();
    const Ref<UnitClass> unitClass = classOf(currentItem);
    if (!dock || !unitClass)
        return false;
    if (dockShipWithCurrent && CurrentUnitCanDockUnit(dock->GetPlayerCurrentUnit().Get(), *unitClass))
        return true;
    return hasFreeBayFor(dock->GetPlayerRootUnit().Get(), *unitClass);
}

bool ShipBuyScreen::isDockWithCurrentChosen() const {
    return DockNewShipWithCurrentToggle && DockNewShipWithCurrentToggle->GetGameObject().IsActiveSelf() &&
           DockNewShipWithCurrentToggle->IsOn();
}

// ---- Buying ----

void ShipBuyScreen::TryBuyWithoutEnter() {
    TryBuy(false);
}

void ShipBuyScreen::TryBuyAndEnter() {
    TryBuy(true);
}

// The bay is checked before the credits. False means that nothing was bought during this call;
// when the prompt was opened, a purchase can still follow from its answer.
bool ShipBuyScreen::TryBuy(bool enterShip) {
    const bool dockShipWithCurrent = isDockWithCurrentChosen();
    if (AbleToDockNewShip(dockShipWithCurrent))
        return TryBuyInternal(enterShip, dockShipWithCurrent, !dockShipWithCurrent);
    ShowNoFreeHangarsMessagePrompt(enterShip);
    return false;
}

bool ShipBuyScreen::TryBuyInternal(bool enterShip, bool dockShipWithCurrent, bool dockShipWithRoot) {
    // The credits are checked here and not in TryBuy because the answer to the message box also
    // arrives here, possibly after the balance has changed.
    if (CanAffordPurchase()) {
        Buy(enterShip, dockShipWithCurrent, dockShipWithRoot);
        return true;
    }
    if (const Ref<UIRoot> root = UIRoot::GetInstance())
        root->ShowInsufficientCreditsMessageBox();
    return false;
}

void ShipBuyScreen::Buy(bool enterShip, bool dockShipWithCurrent, bool dockShipWithRoot) {
    const Ref<EngineWQD> engine = GetEng();
    const Ref<DockUI> dock = GetDockUI();
    const Ref<UnitClass> unitClass = classOf(currentItem);
    const Ref<Unit> root = dock ? dock->GetPlayerRootUnit() : nullptr;
    if (!engine || !root || !unitClass)
        return;
    ShipTradeHelper::BuyShip(*engine, *unitClass, *root, dock->GetPlayerCurrentUnit().Get(),
                             {enterShip, dockShipWithCurrent, dockShipWithRoot});
}

void ShipBuyScreen::ShowNoFreeHangarsMessagePrompt(bool enter) {
    const Ref<UIController> ui = UIController::GetInstance();
    if (!ui)
        return;
    ui->ShowMessageBox(
        "There are no free hangar bays for the new ship. Undock the ship?", MessageBoxButtons::OkCancel,
        [screen = Ref<ShipBuyScreen>(this), enter](MessageBoxResult result) {
            if (screen)
                screen->onConfirmUndockNewShip(result, enter);
        },
        MessageBoxIcon::Warning, "Hangar Bays Occupied");
}

void ShipBuyScreen::onConfirmUndockNewShip(MessageBoxResult result, bool enterShip) {
    // With both docking flags false the ship is bought outside any hangar. Every other answer
    // drops the purchase.
    if (result == MessageBoxResult::Ok)
        TryBuyInternal(enterShip, false, false);
}

void ShipBuyScreen::ShowShipInfo() {
    const Ref<UnitClass> unitClass = classOf(currentItem);
    const Ref<UIScreenNavigator> navigator = DockWidgets::Navigator();
    if (navigator && unitClass && unitClass->UnitPrefab)
        ScreenNavigatorExtensions::ShowUnitInfoScreen(*navigator, *unitClass->UnitPrefab);
}

// ---- Frames and refresh ----

void ShipBuyScreen::update() {
    EngineScreenUI::update();
    // The handed-over offer is taken first, so the buttons and toggle below already describe it in
    // the same frame.
    CheckNewItem();
    const Ref<UnitClass> unitClass = classOf(currentItem);
    const bool affordable = unitClass && CanAffordPurchase();
    WidgetExtensions::SetInteractable(BuyButton, affordable);
    // The class is dereferenced only when affordable is true, which already implies that it is not
    // null. Boarding also requires a class that can be piloted.
    WidgetExtensions::SetInteractable(BuyAndEnterShipButton, affordable && unitClass->IsPilottable);
    // The dock toggle step dereferences the offered class without a test, so it must stay behind
    // this check.
    if (!unitClass)
        return;
    refreshDockToggle();
    RefreshTextWhenaffordableChanges();
}

void ShipBuyScreen::refreshDockToggle() {
    if (!DockNewShipWithCurrentToggle)
        return;
    const Ref<DockUI> dock = GetDockUI();
    const Ref<Unit> current = dock ? dock->GetPlayerCurrentUnit() : nullptr;
    const UnitClass& unitClass = *classOf(currentItem);
    // A null current ship is never shown as able to dock, so past the early return below the ship
    // can be dereferenced for its name.
    const bool shown = CurrentUnitAbleToDockUnit(current.Get(), unitClass);
    VarnObjectHelper::SetShown(DockNewShipWithCurrentToggle, shown);
    if (!shown)
        return;
    WidgetExtensions::SetText(DockNewShipWIthCurrentLabel,
                              Format("Dock bought ship with {0}", UnitExtensions::GetFriendlyName(*current, false)));
    const bool canDock = CurrentUnitCanDockUnit(current.Get(), unitClass);
    DockNewShipWithCurrentToggle->Interactable = canDock;
    // The choice is read from the toggle's on state, not from whether it is interactable, so a
    // toggle left on after the bay filled up would still count.
    if (!canDock)
        DockNewShipWithCurrentToggle->SetOn(false);
}

void ShipBuyScreen::RefreshTextWhenaffordableChanges() {
    const bool affordable = CanAffordPurchase();
    // The text is rewritten only when the answer flips, not on every frame. At a price of 1,000,
    // going from 900 to 1,000 credits rewrites it, while going on to 1,200 does not. An empty flag
    // equals neither answer, so it forces a rewrite.
    if (wasAffordable == affordable)
        return;
    RefreshText();
    wasAffordable = affordable;
}

void ShipBuyScreen::refresh() {
    EngineScreenUI::refresh();
    RefreshText();
    RefreshSprite();
}

void ShipBuyScreen::RefreshText() {
    WidgetExtensions::SetText(ShipDealerText, GetShipDealerText());
}

void ShipBuyScreen::RefreshSprite() {
    if (ShipImage)
        ShipImage->texture = GetShipSprite();
}

std::string ShipBuyScreen::GetShipDealerText() const {
    if (!classOf(currentItem))
        return {};
    const std::string offer = Format("The ship dealer is offering this {0} for {1} credits.", GetItemName(*currentItem),
                                     TextFormattingHelper::FormatCredits(GetCurrentItemCost(), false));
    // The closing line uses the same check as the buttons, so the question appears exactly when
    // the credits cover the price.
    return offer + (CanAffordPurchase() ? "\n\nWould you like to buy it?" : "\n\nYou cannot afford this ship");
}

std::string ShipBuyScreen::GetItemName(const UnitShipTraderItem& item) const {
    const UnitClass& unitClass = *item.unitClass;
    std::string name = unitClass.GetClassAndSeriesName(false);
    // Only normal ships with a prefab get the hull name added: a class name of Falcon and a hull
    // name of Frigate read as "Falcon class Frigate". Others keep the plain class name.
    if (unitClass.shipType != ShipType::Normal || !unitClass.UnitPrefab)
        return name;
    return Format("{0} class {1}", name, ShipTradeHelper::GetItemHullName(*unitClass.UnitPrefab));
}

Ref<Texture> ShipBuyScreen::GetShipSprite() const {
    const Ref<EngineWQD> engine = GetEng();
    const Ref<EngineResources> resources = engine ? engine->GetEngineResources() : nullptr;
    // The class may be null when there is no offer and is passed on as it is; without engine
    // resources the picture gets no texture.
    return resources ? resources->GetUnitClassRenderSpriteOrDefault(classOf(currentItem).Get()) : nullptr;
}

} // namespace gatewake
