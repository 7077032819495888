/*
 * Runs the orders screen for one ship. SetOrderedUnit stores the ship, hands it to the collected
 * order buttons and refreshes; the buttons give their orders themselves and report back through
 * Ordered, which refreshes again. refresh fills in the texts after such a change, while update
 * follows the location, fleet count and group each frame, renews the order text at intervals, and
 * leaves the screen when the ship is lost. A forward opening sets awaitingOrderedUnit, which holds
 * off that departure until SetOrderedUnit clears it.
 */
#include "ui/hud/orders/OrdersScreen.h"

#include "game/ai/OrdersHelper.h"
#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/PlayerFleetController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/HudQuickMsg.h"
#include "game/engine/interface/HudScreen.h"
#include "game/engine/interface/UIController.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/core/Format.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/Widgets.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/framework/widgets/WidgetExtensions.h"
#include "ui/hud/orders/AdvancedOrdersController.h"
#include "ui/hud/orders/OrderButton.h"
#include "ui/hud/orders/StanceSettingsController.h"
#include "ui/menus/FleetToggleController.h"

namespace gatewake {

GATEWAKE_COMPONENT(OrdersScreenButtonCategory);
GATEWAKE_COMPONENT(OrdersScreen);

void OrdersScreenButtonCategory::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Category", Category);
}

void OrdersScreen::Describe(Fields& fields) {
    EngineScreenUI<>::Describe(fields);
    fields("NavigateBackWhenUnitInvaild", NavigateBackWhenUnitInvaild);
    fields("AdvancedOrdersController", AdvancedOrdersController, Optional);
    fields("OrdersScrollRect", OrdersScrollRect, Optional);
    fields("OrdersScrollbar", OrdersScrollbar, Optional);
    fields("AdvancedRoot", AdvancedRoot, Optional);
    fields("OrdersRoot", OrdersRoot, Optional);
    fields("ShowAdvancedToggle", ShowAdvancedToggle, Optional);
    fields("OrderCategory", OrderCategory);
    fields("StanceSettingsController", StanceSettingsController, Optional);
    fields("ShipsInFleetRoot", ShipsInFleetRoot, Optional);
    fields("ShipsInFleetCountText", ShipsInFleetCountText, Optional);
    fields("OrderButtonsContainer", OrderButtonsContainer, Optional);
    fields("UnitNameLabel", UnitNameLabel, Optional);
    fields("CurrentLocationLabel", CurrentLocationLabel, Optional);
    fields("CurrentOrderLabel", CurrentOrderLabel, Optional);
    fields("CurrentTargetLabel", CurrentTargetLabel, Optional);
    fields("FleetToggleController", FleetToggleController, Optional);
    fields.Operation("SetNavigationCategory", [this] { SetNavigationCategory(); });
    fields.Operation("SetCombatCategory", [this] { SetCombatCategory(); });
    fields.Operation("SetSpecialCategory", [this] { SetSpecialCategory(); });
}

// ---- The ordered unit ----

void OrdersScreen::SetOrderedUnit(Unit* unit) {
    // Cleared before the comparison, because reopening the screen for the same ship must end the
    // wait too. Otherwise update would keep returning early once that ship was lost, and the
    // screen would never leave.
    awaitingOrderedUnit = false;
    if (orderedUnit.Get() == unit)
        return;
    orderedUnit = unit;
    // Opening the screen for a ship seats its AI pilot at once, before any order.
    if (unit)
        OrdersHelper::FindOrCreateGroup(*unit, true);
    // A null unit is passed on as well, so that no button keeps ordering the former ship.
    for (const Ref<OrderButton>& button : orderButtons)
        if (button)
            button->SetOrderedUnit(unit);
    Refresh();
}

bool OrdersScreen::UnitsInvalid() const {
    return !orderedUnit || !orderedUnit->IsValidAndNotDestroyed();
}

std::optional<int> OrdersScreen::GetOrderedUnitFleetIndex() const {
    const Ref<PlayerFleetController> fleets = PlayerFleetController::OfRunningEngine();
    if (!fleets || !orderedUnit)
        return std::nullopt;
    return fleets->GetUnitFleetIndex(*orderedUnit);
}

std::string OrdersScreen::GetCurrentTargetText() const {
    const Ref<EngineWQD> engine = GetEng();
    const Ref<HudScreen> hud = engine ? engine->GetHud() : nullptr;
    const Ref<Unit> target = hud ? hud->GetCurrentTarget() : nullptr;
    return target ? UnitExtensions::GetFriendlyName(*target, false) : std::string(NoTargetText);
}

// ---- Categories ----

void OrdersScreen::SetNavigationCategory() {
    SetOrderCategory(OrdersScreenCategory::Navigation);
}

void OrdersScreen::SetCombatCategory() {
    SetOrderCategory(OrdersScreenCategory::Combat);
}

void OrdersScreen::SetSpecialCategory() {
    SetOrderCategory(OrdersScreenCategory::Special);
}

void OrdersScreen::SetOrderCategory(OrdersScreenCategory category) {
    // The category is stored first because RefreshVisibleOrderButtons reads it, and the scroll bar
    // routine comes last because it measures the buttons that are then shown.
    OrderCategory = category;
    RefreshVisibleOrderButtons();
    StartRoutine(refreshScrollbar());
}

void OrdersScreen::RefreshVisibleOrderButtons() {
    if (!OrderButtonsContainer)
        return;
    // Hidden objects must be included, or a category once switched off could never be found and
    // shown again. With Combat chosen, Combat objects become active and those of Navigation and
    // Special inactive.
    for (const Ref<OrdersScreenButtonCategory>& category :
         OrderButtonsContainer->GetComponentsInChildren<OrdersScreenButtonCategory>(Inactive::Include))
        category->GetGameObject().SetActive(category->Category == OrderCategory);
}

Routine OrdersScreen::refreshScrollbar() {
    co_await NextFrame();
    co_await NextFrame();
    // Lays the view out, so that its bar measures the buttons now shown.
    if (OrdersScrollRect)
        Widgets::Refresh();
}

// ---- Panels ----

void OrdersScreen::ShowAdvancedToggleChanged(bool value) {
    OnAdvancedToggleChanged(value);
}

void OrdersScreen::OnAdvancedToggleChanged(bool value) {
    VarnObjectHelper::SetShown(AdvancedRoot, value);
    VarnObjectHelper::SetShown(OrdersRoot, !value);
}

void OrdersScreen::OrderButton_Ordered(OrderButton& /*sender*/) {
    Refresh();
}

// ---- Texts ----

void OrdersScreen::RefreshUnitNameText() {
    // Without a ship the label keeps its last text; the order and location texts behave the same
    // way.
    if (orderedUnit)
        WidgetExtensions::SetText(UnitNameLabel, UnitExtensions::GetFriendlyName(*orderedUnit, false));
}

void OrdersScreen::RefreshCurrentOrderText() {
    if (orderedUnit)
        WidgetExtensions::SetText(CurrentOrderLabel, OrdersHelper::GetCurrentOrderText(*orderedUnit));
}

void OrdersScreen::RefreshCurrentLocationText() {
    if (orderedUnit)
        WidgetExtensions::SetText(CurrentLocationLabel,
                                  UnitExtensions::GetSectorAndLocationTextOrDockName(*orderedUnit));
}

void OrdersScreen::RefreshCurrentTargetText() {
    WidgetExtensions::SetText(CurrentTargetLabel, GetCurrentTargetText());
}

void OrdersScreen::RefreshShipsInFleetCount() {
    const std::optional<int> index = GetOrderedUnitFleetIndex();
    // The root is hidden before the early return, so a ship that has left its fleet does not go on
    // showing an old count. A fleet of four reads "4 / 6".
    VarnObjectHelper::SetShown(ShipsInFleetRoot, index.has_value());
    const Ref<PlayerFleetController> fleets = PlayerFleetController::OfRunningEngine();
    if (!index || !fleets)
        return;
    WidgetExtensions::SetText(ShipsInFleetCountText,
                              Format("{0} / {1}", fleets->GetFleetShipCount(*index), MaxShipsInFleet));
}

void OrdersScreen::RefreshStanceSettingsController() {
    if (!StanceSettingsController)
        return;
    // A missing ship or group is passed on as null, so the panel is not left with the previous
    // ship's group.
    StanceSettingsController->SetCurrentGroup(orderedUnit ? OrdersHelper::FindGroupFromController(*orderedUnit).Get()
                                                          : nullptr);
}

// ---- Screen ----

void OrdersScreen::awake() {
    EngineScreenUI<>::awake();
    if (ShowAdvancedToggle) {
        ShowAdvancedToggle->ValueChanged.Subscribe(*this, [this](bool value) { ShowAdvancedToggleChanged(value); });
        ShowAdvancedToggle->SetOnSilently(false);
    }
    // Called directly so that the order buttons are shown even when the screen has no toggle.
    OnAdvancedToggleChanged(false);
    // Collect before RefreshVisibleOrderButtons hides the other categories, since buttons inside
    // hidden ones would be skipped and would never receive the ship. A button collected after
    // SetOrderedUnit likewise has no ship until a different one is set.
    findOrderButtons();
}

void OrdersScreen::findOrderButtons() {
    // Old subscriptions are dropped first, so that collecting again cannot make one order refresh
    // the screen twice.
    for (const Ref<OrderButton>& button : orderButtons)
        if (button)
            button->Ordered.UnsubscribeAll(*this);
    orderButtons.clear();
    if (!OrderButtonsContainer)
        return;
    // Buttons on objects hidden at this moment are not collected: every order button starts shown.
    for (const Ref<OrderButton>& button : OrderButtonsContainer->GetComponentsInChildren<OrderButton>(Inactive::Skip)) {
        orderButtons.push_back(button);
        button->Ordered.Subscribe(*this, [this](OrderButton& sender) { OrderButton_Ordered(sender); });
    }
}

void OrdersScreen::refresh() {
    EngineScreenUI<>::refresh();
    // Done ahead of the null check, so the fleet toggles also learn that there is no ship.
    if (FleetToggleController)
        FleetToggleController->SetOrderedUnit(orderedUnit.Get());
    if (!orderedUnit)
        return;
    RefreshUnitNameText();
    RefreshCurrentOrderText();
    RefreshCurrentLocationText();
    RefreshCurrentTargetText();
    if (FleetToggleController)
        FleetToggleController->Refresh();
    RefreshVisibleOrderButtons();
}

void OrdersScreen::onMadeCurrentPanel(bool navigatedForward) {
    EngineScreenUI<>::onMadeCurrentPanel(navigatedForward);
    // Only a forward opening is followed by a new ship. After navigating back none is coming, so a
    // ship lost in the meantime makes the screen leave as usual.
    if (navigatedForward)
        awaitingOrderedUnit = true;
}

void OrdersScreen::update() {
    EngineScreenUI<>::update();
    // Only an invalid ship is waited out; if the earlier ship is still valid, the updates below go
    // on with it.
    if (awaitingOrderedUnit && UnitsInvalid())
        return;
    // Leaving needs the opener's consent through the flag, and a screen to go back to.
    if (NavigateBackWhenUnitInvaild && UnitsInvalid() && GetBackTarget()) {
        const Ref<EngineWQD> engine = GetEng();
        const Ref<Unit> player = engine ? engine->GetPlayerUnit() : nullptr;
        const Ref<UIController> ui = UIController::GetInstance();
        // The message is shown only while the player's own ship is still alive.
        if (player && player->IsValidAndNotDestroyed() && ui && ui->GetQuickMsg())
            ui->GetQuickMsg()->AddMessage(std::string(LostContactMessage));
        if (IsCurrentScreen())
            NavigateBack();
        return;
    }
    if (!orderedUnit)
        return;
    RefreshCurrentLocationText();
    RefreshShipsInFleetCount();
    // The time starts at zero, so the first update with a ship normally writes the text. Written
    // at 10.0, it is written again on the first frame after 11.0; refresh also writes it in
    // between, without moving this time.
    if (Time::Now() > nextUpdateOrdersText) {
        RefreshCurrentOrderText();
        nextUpdateOrdersText = Time::Now() + ordersTextUpdateFrequency;
    }
    // This only looks the group up and does not create one as SetOrderedUnit does, so the result
    // can be null here.
    const Ref<AIGroup> group = OrdersHelper::FindGroupFromController(*orderedUnit);
    if (AdvancedOrdersController)
        AdvancedOrdersController->SetOrderedGroupField(group.Get());
    if (ShowAdvancedToggle) {
        ShowAdvancedToggle->Interactable = static_cast<bool>(group);
        // The toggle is switched with SetOn, not the silent call used in awake, so that the
        // listener brings the order buttons back when the group is gone.
        if (!group && ShowAdvancedToggle->IsOn())
            ShowAdvancedToggle->SetOn(false);
    }
    RefreshStanceSettingsController();
}

// ---- Opening ----

void ScreenNavigatorExtensions::ShowOrdersScreen(UIScreenNavigator& uiController, Unit& unit) {
    // The ship is captured as a Ref, not as the caller's reference, because the screen receives it
    // later than this call.
    uiController.Open<OrdersScreen>([ordered = Ref<Unit>(unit)](OrdersScreen& screen) {
        screen.SetOrderedUnit(ordered.Get());
        screen.NavigateBackWhenUnitInvaild = true;
    });
}

} // namespace gatewake
