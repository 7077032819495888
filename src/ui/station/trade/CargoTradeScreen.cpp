/*
 * Runs the cargo trade screen between a docked ship and the unit it is docked at: it titles the
 * screen, keeps the item list and usage bars current, quotes prices, and handles sorting,
 * filtering and stepping through cargo. Changes in either unit's cargo bay only set a stale flag,
 * which the next valid update turns into one Refresh. Each update first tests that the docking
 * still holds and, if so configured, hands the UI back to the engine when it does not. The units
 * are set through setters that also move the bay subscriptions, so the fields should not be
 * assigned directly.
 */
#include "ui/station/trade/CargoTradeScreen.h"

#include "game/economy/trade/CargoTrader.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/DockUI.h"
#include "game/engine/interface/HudQuickMsg.h"
#include "game/engine/interface/UIController.h"
#include "game/factions/Faction.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "platform/core/Enum.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Toggle.h"
#include "ui/station/trade/CargoTradeHelper.h"
#include "ui/station/trade/CargoUsageSlider.h"
#include "ui/station/trade/TradeItemListUI.h"
#include "ui/station/trade/TradeMenuColumnHeader.h"

#include <stdexcept>

namespace gatewake {

GATEWAKE_COMPONENT(CargoTradeScreen);

void CargoTradeScreen::Describe(Fields& fields) {
    // Widgets marked Optional may be absent from a layout, so the code below tests each one before
    // use.
    EngineScreenUI::Describe(fields);
    fields("InvalidateWhenUnitsNull", InvalidateWhenUnitsNull);
    fields("ShowAllCargos", ShowAllCargos);
    fields("SortMode", SortMode);
    fields("SortDirection", SortDirection);
    fields("CargoTypeFilter", CargoTypeFilter);
    fields("ItemList", ItemList);
    fields("TitleLabel", TitleLabel, Optional);
    fields("TradingShipLabel", TradingShipLabel, Optional);
    fields("FilterModeLabel", FilterModeLabel, Optional);
    fields("FilterModeButton", FilterModeButton, Optional);
    fields("ShowCompatibleAmmoOnlyToggle", ShowCompatibleAmmoOnlyToggle, Optional);
    fields("PlayerCargoUsageSlider", PlayerCargoUsageSlider, Optional);
    fields("DockCargoUsageSlider", DockCargoUsageSlider, Optional);
}

// ---- The two units ----

void CargoTradeScreen::SetDockedUnit(Unit* value) {
    // Setting the same unit again must stop here, or its bay would go through a needless
    // unsubscribe and subscribe.
    if (dockedUnit.Get() == value)
        return;
    // This has to come before the assignment, while the field still names the old unit whose bay
    // is to be released.
    unsubscribe(dockedUnit.Get());
    dockedUnit = value;
    subscribe(value);
}

void CargoTradeScreen::SetDockUnit(Unit* value) {
    if (dockUnit.Get() == value)
        return;
    unsubscribe(dockUnit.Get());
    dockUnit = value;
    subscribe(value);
}

void CargoTradeScreen::subscribe(Unit* unit) {
    // A null unit, or one without a cargo bay, is accepted and simply gives no change notices.
    const Ref<CargoBayComponent> bay = unit ? unit->GetCargoBayComponent() : nullptr;
    if (bay)
        bay->CargoAddRemove.Subscribe(*this, &CargoTradeScreen::CargoBayComponent_CargoAddRemove);
}

void CargoTradeScreen::unsubscribe(Unit* unit) {
    const Ref<CargoBayComponent> bay = unit ? unit->GetCargoBayComponent() : nullptr;
    if (bay)
        bay->CargoAddRemove.Unsubscribe(*this, &CargoTradeScreen::CargoBayComponent_CargoAddRemove);
}

void CargoTradeScreen::CargoBayComponent_CargoAddRemove(CargoBayComponent&, CargoClass&, int) {
    // Refreshing is put off to update, so several cargo changes between two updates, say three in
    // one transfer, cost one Refresh instead of three.
    isStale = true;
}

bool CargoTradeScreen::IsInvalid() const {
    if (!dockedUnit || !dockUnit)
        return true;
    // Both units existing is not enough: the ship's root unit must be this dock, so undocking or
    // docking elsewhere also makes the screen invalid.
    return dockedUnit->GetRootUnit() != dockUnit;
}

// ---- Prices ----

int CargoTradeScreen::GetBuyPrice(const CargoClass& cargoClass) const {
    // The price of a single unit, with -1 standing for no price; callers must test for it before
    // doing sums. The overload with a quantity returns an empty optional instead.
    return GetBuyPrice(cargoClass, 1).value_or(-1);
}

std::optional<int> CargoTradeScreen::GetBuyPrice(const CargoClass& cargoClass, int quantity) const {
    const Ref<EngineWQD> engine = GetEng();
    if (!dockUnit || !engine)
        return std::nullopt;
    // The quote is made for the local player's faction against the dock unit; the docked ship
    // plays no part in it.
    return CargoTradeHelper::GetBuyPrice(engine->GetLocalFaction().Get(), *dockUnit, cargoClass, quantity);
}

int CargoTradeScreen::GetSellPrice(const CargoClass& cargoClass) const {
    return GetSellPrice(cargoClass, 1).value_or(-1);
}

std::optional<int> CargoTradeScreen::GetSellPrice(const CargoClass& cargoClass, int quantity) const {
    const Ref<EngineWQD> engine = GetEng();
    if (!dockUnit || !engine)
        return std::nullopt;
    return CargoTradeHelper::GetSellPrice(engine->GetLocalFaction().Get(), *dockUnit, cargoClass, quantity);
}

bool CargoTradeScreen::IsCargoClassCompatible(const CargoClass& cargoClass) const {
    // Only equipment can be incompatible. Equipment needs a component on the docked ship that
    // accepts it, so with no ship or no component holder the answer is false.
    if (!cargoClass.IsEquipment)
        return true;
    const Ref<UnitComponentHolder> holder = dockedUnit ? dockedUnit->GetComponents() : nullptr;
    return holder && holder->IsCargoClassCompatibleWithAnyComponent(cargoClass);
}

// ---- Sorting, filtering and stepping ----

void CargoTradeScreen::SortItems(SortPriceMode sortMode) {
    // Choosing the current mode again flips the direction, while a new mode keeps the direction in
    // force. With direction 1, a second click on the same column gives -1, and a click on another
    // column then sorts that one by -1 too.
    if (sortMode == SortMode)
        SortDirection = -SortDirection;
    else
        SortMode = sortMode;
    Refresh();
}

Ref<CargoClass> CargoTradeScreen::SwitchCargo(const CargoClass* current, int movement) const {
    // An empty list has nothing to step to; the callers then show no class.
    if (!ItemList || ItemList->GetActiveItems().empty())
        return nullptr;
    return ItemList->SwitchItem(Ref<CargoClass>(const_cast<CargoClass*>(current)), movement);
}

void CargoTradeScreen::RegisterColumnHeader(SortPriceMode sortMode, TradeMenuColumnHeader& header) {
    // One header is kept per sort mode, a later registration replacing an earlier one. The header
    // for the starting mode must be registered before start runs, which looks it up.
    columnHeaders[sortMode] = header;
}

void CargoTradeScreen::ChangeFilterMode() {
    // The cycle is All, Cargo, Ammo and back to All; the default branch closes it.
    switch (CargoTypeFilter) {
    case TraderFilterCargoType::All:
        CargoTypeFilter = TraderFilterCargoType::Cargo;
        break;
    case TraderFilterCargoType::Cargo:
        CargoTypeFilter = TraderFilterCargoType::Ammo;
        break;
    default:
        CargoTypeFilter = TraderFilterCargoType::All;
        break;
    }
    refreshFilterLabel();
    Refresh();
    if (ItemList)
        ItemList->ResetScrollPosition();
}

// The new toggle value is not used here; the handler only refreshes and returns the list to its
// reset scroll position.
void CargoTradeScreen::ShowCompatibleAmmoOnlyToggleValueChanged(bool) {
    Refresh();
    if (ItemList)
        ItemList->ResetScrollPosition();
}

void CargoTradeScreen::refreshFilterLabel() {
    if (FilterModeLabel)
        FilterModeLabel->Text = "Showing " + EnumName(CargoTypeFilter);
}

// ---- Screen hooks ----

void CargoTradeScreen::awake() {
    if (FilterModeButton)
        FilterModeButton->Clicked.Subscribe(*this, [this](MouseButton button) {
            // Other mouse buttons leave the filter alone.
            if (button == MouseButton::Left)
                ChangeFilterMode();
        });
    if (ShowCompatibleAmmoOnlyToggle)
        ShowCompatibleAmmoOnlyToggle->ValueChanged.Subscribe(
            *this, [this](bool value) { ShowCompatibleAmmoOnlyToggleValueChanged(value); });
    refreshFilterLabel();
    EngineScreenUI::awake();
}

void CargoTradeScreen::start() {
    EngineScreenUI::start();
    // Find yields null for a mode with no entry, and an entry may itself hold an empty reference,
    // so both are tested before the header places its sort marker.
    const Ref<TradeMenuColumnHeader>* header = columnHeaders.Find(SortMode);
    if (header && *header)
        (*header)->PositionFilterGraphic();
    else
        Log::Warning("Could not find column header: {0}", EnumName(SortMode));
}

void CargoTradeScreen::refresh() {
    EngineScreenUI::refresh();
    if (TitleLabel)
        TitleLabel->Text = dockUnit ? Format("Cargo Trade with {0}", UnitExtensions::GetFriendlyName(*dockUnit, false))
                                    : std::string("Cargo Trade");
    const Ref<UnitComponentHolder> dockedHolder = dockedUnit ? dockedUnit->GetComponents() : nullptr;
    if (TradingShipLabel)
        TradingShipLabel->Text =
            dockedHolder ? Format("\"{0}\" Cargo", dockedHolder->GetShipName()) : std::string("Ship Cargo");
    // The titles above are set before this test, so they fall back to their general wording even
    // when a unit is missing.
    if (!GetDockUI() || !dockedUnit || !dockUnit)
        return;
    const Ref<UnitComponentHolder> dockHolder = dockUnit->GetComponents();
    // The trader is looked up again on each refresh, following the current dock, and must be set
    // before the list is refreshed.
    unitTrader = dockHolder ? dockHolder->GetUnitTrader() : nullptr;
    if (unitTrader && ItemList)
        ItemList->Refresh();
}

void CargoTradeScreen::update() {
    EngineScreenUI::update();
    if (IsInvalid()) {
        // With the flag off, an invalid screen just idles: a pending stale mark waits and the
        // usage bars are not touched.
        if (!InvalidateWhenUnitsNull)
            return;
        // Once is enough: the engine now rebuilds the screens, and this one goes with them.
        InvalidateWhenUnitsNull = false;
        if (const Ref<UIController> ui = UIController::GetInstance())
            if (const Ref<HudQuickMsg> quickMsg = ui->GetQuickMsg())
                quickMsg->AddMessage(std::string(LostContactMessage));
        if (const Ref<EngineWQD> engine = GetEng())
            engine->SetUIFromPlayerStatus();
        return;
    }
    if (isStale) {
        Refresh();
        isStale = false;
    }
    // The bars are handed their units on every valid update, so they follow a change of unit
    // without waiting for a Refresh.
    if (DockCargoUsageSlider)
        DockCargoUsageSlider->SetUnitAndRefresh(dockUnit.Get());
    if (PlayerCargoUsageSlider)
        PlayerCargoUsageSlider->SetUnitAndRefresh(dockedUnit.Get());
}

void CargoTradeScreen::onDestroy() {
    EngineScreenUI::onDestroy();
    // Clearing through the setters, not the fields, is what removes this screen's handlers from
    // both cargo bays.
    SetDockedUnit(nullptr);
    SetDockUnit(nullptr);
}

} // namespace gatewake
