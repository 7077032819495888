/*
 * Shows where the chosen cargo class can be traded, from one list of classes and two lists of
 * stations. Picking a class drops the chosen station, updates the class heading and rebuilds both
 * station lists. Picking a station clears the pick in the opposite list and stores the station in
 * `selectedLocation`, which `update` copies each frame to the docking and waypoint controllers.
 * Between rebuilds a timer redraws the station rows and drops those whose station is gone. The
 * docking controller uses one check both to enable its button and to let the click through.
 */
#include "ui/station/trade/CargoPricesScreen.h"

#include "game/ai/OrdersHelper.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/economy/trade/CargoTrader.h"
#include "game/engine/core/EngineResources.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Widgets.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/framework/widgets/ClickBinding.h"
#include "ui/framework/widgets/WidgetExtensions.h"
#include "ui/station/ToggleWaypointButtonController.h"

#include <algorithm>
#include <tuple>

namespace gatewake {

GATEWAKE_COMPONENT(CargoPricesScreen);
GATEWAKE_COMPONENT(OrderShipDockAtButtonController);

// The setup callback holds its own reference to the class, so it does not depend on the caller's
// reference when the navigator runs it.
void ScreenNavigatorExtensions::ShowCargoPricesScreen(UIScreenNavigator& uiController, CargoClass& cargoClass) {
    uiController.Open<CargoPricesScreen>(
        [shown = Ref<CargoClass>(cargoClass)](CargoPricesScreen& screen) { screen.cargoClass = shown; });
}

// Null is assigned explicitly, so a class left on the screen object does not carry over; the next
// `refresh` then takes the first row of the class list.
void ScreenNavigatorExtensions::ShowCargoPricesScreen(UIScreenNavigator& uiController) {
    uiController.Open<CargoPricesScreen>([](CargoPricesScreen& screen) { screen.cargoClass = nullptr; });
}

namespace {

using PriceRow = std::shared_ptr<CargoPriceData>;
using TypeRow = std::shared_ptr<CargoPriceTypeData>;

// A null row and a row without a trader both give null, so callers need one test for "no station".
Ref<Unit> stationOf(const PriceRow& row) {
    return row && row->Trader ? row->Trader->GetUnit() : nullptr;
}

// Also true for a row that leads to no station at all, so such rows are dropped together with
// those of destroyed stations.
bool isLost(const PriceRow& row) {
    const Ref<Unit> station = stationOf(row);
    return !station || !station->IsValidAndNotDestroyed();
}

} // namespace

void CargoPricesScreen::Describe(Fields& fields) {
    EngineScreenUI::Describe(fields);
    fields("IncludeEquipment", IncludeEquipment);
    fields("RefreshPriceListInterval", RefreshPriceListInterval, NotNegative);
    fields("CargoTypeList", CargoTypeList);
    fields("BuyersGrid", BuyersGrid);
    fields("SellersGrid", SellersGrid);
    fields("SelectedCargoClassRoot", SelectedCargoClassRoot, Optional);
    fields("CargoIconImage", CargoIconImage, Optional);
    fields("CargoClassLabel", CargoClassLabel, Optional);
    fields("CargoInfoButton", CargoInfoButton, Optional);
    fields("OrderShipDockAtButtonController", orderShipDockAtButtonController, Optional);
    fields("TogglePriceLocationWaypointController", TogglePriceLocationWaypointController, Optional);
}

// ---- The class list ----

std::vector<TypeRow> CargoPricesScreen::GetCargoPriceTypeDataItems() const {
    // Without an engine the collection stays empty and the method returns no rows.
    std::vector<Ref<CargoClass>> classes;
    if (const Ref<EngineWQD> engine = EngineWQD::GetInstance())
        for (const Ref<CargoClass>& cargoClass : engine->GetCargoClasses())
            if (cargoClass && !cargoClass->IsReserved && (cargoClass->IsTraded || IncludeEquipment))
                classes.push_back(cargoClass);
    // The flags are compared before the name, and false sorts ahead of true. A class that is both
    // deployable and equipment therefore lands in the last group, since `IsDeployable` decides
    // first. Classes that compare equal keep the engine's order because the sort is stable.
    std::stable_sort(classes.begin(), classes.end(), [](const Ref<CargoClass>& a, const Ref<CargoClass>& b) {
        if (a->IsDeployable != b->IsDeployable)
            return !a->IsDeployable;
        if (a->IsEquipment != b->IsEquipment)
            return !a->IsEquipment;
        return CompareNames(a->ClassName, b->ClassName) < 0;
    });
    std::vector<TypeRow> rows;
    rows.reserve(classes.size());
    for (const Ref<CargoClass>& cargoClass : classes)
        rows.push_back(std::make_shared<CargoPriceTypeData>(CargoPriceTypeData{cargoClass, true}));
    return rows;
}

// Replaces the list's items as a whole. `selectCargoClassIfNull` depends on this having run, as it
// takes its default from the rows.
void CargoPricesScreen::RefreshSelectableCargoTypes() {
    if (!CargoTypeList)
        return;
    // Filled while the screen is created, which may come before the list's own creation.
    CargoTypeList->EnsureCreated();
    CargoTypeList->SetItems(GetCargoPriceTypeDataItems());
}

// A class that is already set is kept, so a class passed in on opening wins over the default. With
// no rows the class stays null and the rest of the screen has to cope with that.
void CargoPricesScreen::selectCargoClassIfNull() {
    if (cargoClass || !CargoTypeList || CargoTypeList->GetActiveItems().empty())
        return;
    cargoClass = CargoTypeList->GetActiveItems().front()->cargoClass;
}

// Brings the highlighted row in line with a class that was set from outside the list, such as by
// `ShowCargoPricesScreen`. When the two already agree it leaves early, so an ordinary refresh does
// not move the list's scroll position.
void CargoPricesScreen::syncTypeListSelectedItem() {
    if (!cargoClass || !CargoTypeList)
        return;
    const TypeRow selected = CargoTypeList->GetSelectedItem();
    if (!selected || selected->cargoClass == cargoClass)
        return;
    const std::vector<TypeRow>& rows = CargoTypeList->GetActiveItems();
    const auto found =
        std::find_if(rows.begin(), rows.end(), [this](const TypeRow& row) { return row->cargoClass == cargoClass; });
    CargoTypeList->SetSelectedItem(found == rows.end() ? nullptr : *found);
    StartRoutine(scrollTypeListToSelected());
}

Routine CargoPricesScreen::scrollTypeListToSelected() {
    // Once the list has been laid out with its rows, as a screen just opened has not been yet.
    co_await NextFrame();
    co_await NextFrame();
    Widgets::Refresh();
    if (CargoTypeList)
        CargoTypeList->ScrollToSelected();
}

// ---- The chosen class ----

void CargoPricesScreen::RefreshCurrentCargoClassDisplay() {
    // This runs before the null test so that the root is hidden when no class is chosen; the code
    // after the test dereferences the class.
    if (SelectedCargoClassRoot)
        SelectedCargoClassRoot->SetActive(cargoClass != nullptr);
    if (!cargoClass)
        return;
    const Ref<EngineWQD> engine = GetEng();
    const Ref<EngineResources> resources = engine ? engine->GetEngineResources() : nullptr;
    if (CargoIconImage && resources)
        CargoIconImage->texture = resources->GetCargoSpriteOrDefault(cargoClass.Get());
    WidgetExtensions::SetText(CargoClassLabel, cargoClass->ClassName);
    RefreshPriceLists();
}

void CargoPricesScreen::RefreshPriceLists() {
    for (const Ref<CargoPriceItemList>& grid : {BuyersGrid, SellersGrid})
        if (grid)
            grid->Refresh();
}

// The lighter counterpart of `RefreshPriceLists`: existing rows are redrawn, and the list is
// replaced just when a station in it has been lost.
void CargoPricesScreen::RefreshPriceListsActiveItems() {
    for (const Ref<CargoPriceItemList>& grid : {BuyersGrid, SellersGrid}) {
        if (!grid)
            continue;
        // A station destroyed since the last rebuild has no name or sector left to show: its row goes.
        const std::vector<PriceRow>& rows = grid->GetActiveItems();
        if (std::any_of(rows.begin(), rows.end(), isLost)) {
            // `rows` is a const view of the grid's items, so the filtering works on a copy, which
            // then becomes the new list.
            std::vector<PriceRow> kept = rows;
            std::erase_if(kept, isLost);
            grid->SetItems(kept);
        } else {
            grid->RefreshActiveItems();
        }
    }
}

void CargoPricesScreen::ResetScrollPositions() {
    for (const Ref<CargoPriceItemList>& grid : {BuyersGrid, SellersGrid})
        if (grid)
            grid->ResetScrollPosition();
}

// The next time is counted from now, not from the missed deadline, so a long gap leads to one
// redraw and not a burst. With an interval of 3, a redraw at 10.0 sets 13.0; a frame at exactly
// 13.0 still waits and the first one after it redraws.
void CargoPricesScreen::refreshPriceListsPeriodically() {
    if (Time::Now() <= nextRefreshPriceListsTime)
        return;
    nextRefreshPriceListsTime = Time::Now() + RefreshPriceListInterval;
    if (cargoClass)
        RefreshPriceListsActiveItems();
}

// ---- Selections ----

void CargoPricesScreen::onCargoTypeSelected(const TypeRow& item) {
    // The station belonged to the former class's lists, so it is dropped; `update` then passes
    // null to both controllers.
    selectedLocation = nullptr;
    // Must be set before the display is refreshed, which reads it. A null item leaves no class,
    // and the display then stops before it rebuilds the station lists.
    cargoClass = item ? item->cargoClass : nullptr;
    RefreshCurrentCargoClassDisplay();
    ResetScrollPositions();
}

// Keeps at most one station chosen across the two lists. Clearing the other list can call this
// handler again with a null item; the early return stops that call from clearing back the list
// just clicked.
void CargoPricesScreen::onStationSelected(CargoPriceItemList& other, const PriceRow& item) {
    if (!item)
        return;
    // Assigned rather than cleared, so that the other list's toggles go off with it.
    other.SetSelectedItem(nullptr);
    selectedLocation = stationOf(item);
}

void CargoPricesScreen::CargoInfoButtonClick() {
    if (const Ref<UIScreenNavigator> navigator = UIScreenNavigator::GetInstance(); navigator && cargoClass)
        ScreenNavigatorExtensions::ShowCargoInfoScreen(*navigator, *cargoClass);
}

// ---- Screen hooks ----

void CargoPricesScreen::awake() {
    EngineScreenUI::awake();
    BindLeftClick(*this, CargoInfoButton, &CargoPricesScreen::CargoInfoButtonClick);
    // The list is filled before the handler below is subscribed, so a selection change during the
    // fill does not reach `onCargoTypeSelected`.
    RefreshSelectableCargoTypes();
    if (CargoTypeList)
        CargoTypeList->SelectedItemChanged.Subscribe(
            *this, [this](ItemListUI<TypeRow>&, const TypeRow&, const TypeRow& item) { onCargoTypeSelected(item); });
    // Each grid's handler is given the opposite grid, which is why both must exist before either
    // is subscribed.
    const auto subscribe = [this](const Ref<CargoPriceItemList>& grid, const Ref<CargoPriceItemList>& other) {
        if (grid && other)
            grid->SelectedItemChanged.Subscribe(
                *this, [this, other](ItemListUI<PriceRow>&, const PriceRow&, const PriceRow& item) {
                    if (other)
                        onStationSelected(*other, item);
                });
    };
    subscribe(BuyersGrid, SellersGrid);
    subscribe(SellersGrid, BuyersGrid);
}

void CargoPricesScreen::refresh() {
    EngineScreenUI::refresh();
    // The order matters: a class is chosen first, then the list's highlight is matched to it, then
    // the details are drawn for it.
    selectCargoClassIfNull();
    syncTypeListSelectedItem();
    RefreshCurrentCargoClassDisplay();
}

void CargoPricesScreen::update() {
    EngineScreenUI::update();
    if (orderShipDockAtButtonController)
        orderShipDockAtButtonController->TargetUnit = selectedLocation;
    if (TogglePriceLocationWaypointController)
        TogglePriceLocationWaypointController->CurrentTarget = selectedLocation;
    refreshPriceListsPeriodically();
}

// ---- Docking order ----

void OrderShipDockAtButtonController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Button", button, Optional);
}

void OrderShipDockAtButtonController::Awake() {
    // A button assigned beforehand is kept; otherwise the one on the same object is used.
    if (!button)
        button = GetComponent<Button>();
    BindLeftClick(*this, button, &OrderShipDockAtButtonController::ButtonClick);
}

// The order of the two tests matters: the dock lookup dereferences `ordered`, so it may run only
// after the helper has accepted the ship.
bool OrderShipDockAtButtonController::CanOrderMoveToTarget() const {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<Unit> ordered = engine ? engine->GetLocalUnit() : nullptr;
    // A ship already docked at the station has no dock order to take: the order would end as it began.
    return OrdersHelper::CanOrderDockAtTarget(ordered.Get(), TargetUnit.Get()) &&
           UnitExtensions::GetDockUnit(*ordered) != TargetUnit;
}

// The check is repeated here because the ship or the target can change after `Update` last set the
// button's state.
void OrderShipDockAtButtonController::ButtonClick() {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<Unit> ordered = engine ? engine->GetLocalUnit() : nullptr;
    if (ordered && TargetUnit && CanOrderMoveToTarget())
        OrdersHelper::OrderDockAtTarget(*ordered, *TargetUnit);
}

void OrderShipDockAtButtonController::Update() {
    WidgetExtensions::SetInteractable(button, CanOrderMoveToTarget());
}

} // namespace gatewake
