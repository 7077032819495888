/*
 * Lists the units of the local player's faction, with docked units placed directly after their
 * carrier, and offers actions on the selected one. A refresh collects the faction's units, filters
 * them by the toggles, orders them by fleet, distance and name, and hands the result to the list.
 * It runs on a timer and when a filter changes, while a change of selection updates only the
 * action buttons and the fleet toggles. Actions read the selection again when clicked, because the
 * unit may have changed since the buttons were last updated.
 */
#include "ui/menus/property/PropertyScreen.h"

#include "game/ai/groups/PlayerFleetController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/sectors/WorldHelper.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Toggle.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/framework/widgets/WidgetExtensions.h"
#include "ui/menus/FleetToggleController.h"
#include "ui/menus/property/PlayerPropertyList.h"
#include "ui/station/dock/DockWidgets.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(PropertyScreen);

namespace {

// A toggle that is missing counts as off, so the units it governs are hidden.
bool isOn(const Ref<Toggle>& toggle) {
    return toggle && toggle->IsOn();
}

// The sort keys of one unit, worked out once before sorting so that comparisons do not repeat the
// fleet, distance and name lookups.
struct OrderKeys {
    Ref<Unit> unit;
    // Stays at this value for a unit that has no fleet index.
    int fleet = PropertyScreen::NoFleetOrder;
    int distance = 0;
    std::string name;
};

} // namespace

void PropertyScreen::Describe(Fields& fields) {
    EngineScreenUI::Describe(fields);
    fields("ShowShipsToggle", ShowShipsToggle);
    fields("ShowStationsToggle", ShowStationsToggle);
    fields("ShowTurretsToggle", ShowTurretsToggle);
    fields("ShowCargoToggle", ShowCargoToggle);
    fields("ShowDockedShipsToggle", ShowDockedShipsToggle);
    fields("SetWaypointButton", SetWaypointButton, Optional);
    fields("InfoButton", InfoButton, Optional);
    fields("OrdersButton", OrdersButton, Optional);
    fields("ShowCargoButton", ShowCargoButton, Optional);
    fields("EnterUnitButton", EnterUnitButton, Optional);
    fields("SelectedItemRoot", SelectedItemRoot, Optional);
    fields("PropertyList", PropertyList);
    fields("FleetToggleController", FleetToggleController, Optional);
}

// ---- Creation and refresh ----

void PropertyScreen::awake() {
    EngineScreenUI::awake();
    // Selecting a row updates its actions at once and does not rebuild the list.
    if (PropertyList)
        PropertyList->SelectedItemChanged.Subscribe(
            *this, [this](ItemListUI<Ref<Unit>>&, Ref<Unit>, Ref<Unit>) { RefreshSelectedItemOptions(); });
    DockWidgets::BindClick(*this, SetWaypointButton, [this] { SetWaypoint(); });
    DockWidgets::BindClick(*this, InfoButton, [this] { ShowShipInfo(); });
    DockWidgets::BindClick(*this, OrdersButton, [this] { ShowOrders(); });
    DockWidgets::BindClick(*this, EnterUnitButton, [this] { EnterUnitButtonClick(); });
    DockWidgets::BindClick(*this, ShowCargoButton, [this] { ShowCargoButtonClick(); });
    VarnObjectHelper::SetShown(OrdersButton, true);
    // Each filter asks for a refresh as it changes, so the list does not wait for the timer, which
    // also means filters work while the game is paused.
    for (const Ref<Toggle>& filter :
         {ShowShipsToggle, ShowStationsToggle, ShowTurretsToggle, ShowCargoToggle, ShowDockedShipsToggle})
        if (filter)
            filter->ValueChanged.Subscribe(*this, [this](bool) { Refresh(); });
}

void PropertyScreen::refresh() {
    const Ref<EngineWQD> engine = GetEng();
    const Ref<Faction> local = engine ? engine->GetLocalFaction() : nullptr;
    // Without a valid local faction the screen keeps what it last showed.
    if (!local || !local->IsValidInGame())
        return;
    RefreshSelectedItemOptions();
    RefreshPropertyList();
    RefreshEnterUnitButtonInteractable();
    RefreshFleetToggleController();
}

void PropertyScreen::update() {
    // The game clock, which stands still while the game is paused.
    const double now = Time::Now();
    // The next time is counted from this refresh, not from the time that was due, so a long frame
    // leads to one refresh and not to several catching up.
    if (now > nextUpdatePropertyList) {
        Refresh();
        nextUpdatePropertyList = now + UpdatePropertyListFrequency;
    }
    // Whether the unit can be entered or has a cargo bay may change between timed refreshes, so
    // these two buttons are checked on every update while something is selected.
    if (getSelected()) {
        refreshCargoButtonInteractable();
        RefreshEnterUnitButtonInteractable();
    }
}

void PropertyScreen::RefreshPropertyList() {
    if (!PropertyList)
        return;
    const std::vector<Ref<Unit>> property = GetProperty();
    PropertyList->SetItems(property);
}

Ref<Unit> PropertyScreen::getSelected() const {
    return PropertyList ? PropertyList->GetSelectedItem() : nullptr;
}

// ---- What is listed, and in which order ----

std::vector<Ref<Unit>> PropertyScreen::GetProperty() const {
    // Builds the list in two stages: units that are not directly docked in their own faction are
    // ordered first, then each is followed by what is docked inside it. A carrier A holding ship
    // B, with a station C ordered after A, gives A, B, C.
    std::vector<Ref<Unit>> list;
    const Ref<EngineWQD> engine = GetEng();
    const Ref<Faction> local = engine ? engine->GetLocalFaction() : nullptr;
    if (!local)
        return list;
    // May be null; the ordering then treats all units as equally far away.
    const Ref<Unit> localUnit = engine->GetLocalUnit();
    std::vector<Ref<Unit>> topLevel;
    // A unit docked in one of the faction's own is left out here because appendWithDocked reaches
    // it through its carrier; adding it here as well would list it twice. One docked with another
    // faction stays at the top level.
    for (const Ref<Unit>& unit : local->GetUnits())
        if (unit && !UnitExtensions::IsImmediateDockOwnFaction(*unit))
            topLevel.push_back(unit);
    for (const Ref<Unit>& unit : OrderProperty(topLevel, localUnit.Get()))
        appendWithDocked(*unit, localUnit.Get(), list);
    return list;
}

// Adds the unit, then its docked units, depth first, so that each carrier's contents stay together
// below it. A carrier hidden by the filters is skipped itself, but its docked units are still
// visited.
void PropertyScreen::appendWithDocked(Unit& unit, const Unit* localUnit, std::vector<Ref<Unit>>& list) const {
    if (ShouldShowUnit(&unit))
        list.emplace_back(unit);
    std::vector<Ref<Unit>> docked;
    for (const Ref<UnitComponentHolder>& holder : UnitExtensions::GetDockedUnits(unit)) {
        const Ref<Unit> inside = holder ? holder->GetUnit() : nullptr;
        // Only units of the carrier's own faction belong below it, which matches the units that
        // GetProperty holds back from the top level. One that fails the filter is dropped along
        // with anything docked inside it.
        if (inside && inside->GetFaction() == unit.GetFaction() && ShouldShowUnit(inside.Get()))
            docked.push_back(inside);
    }
    // Ordering applies among the units of one carrier, so a docked unit does not move away from
    // its carrier even if its fleet sorts earlier than others in the list.
    for (const Ref<Unit>& inside : OrderProperty(docked, localUnit))
        appendWithDocked(*inside, localUnit, list);
}

// A turret is a station whose class says so; a unit without a class is not one.
bool PropertyScreen::IsTurret(const Unit& unit) {
    const Ref<UnitClass> unitClass = unit.GetUnitClass();
    return unit.GetUnitType() == UnitType::Station && unitClass && unitClass->IsTurret();
}

// Every test must pass for the unit to be listed. Destroyed units and types outside
// DisplayedUnitTypes go first, whatever the toggles say.
bool PropertyScreen::ShouldShowUnit(const Unit* unit) const {
    if (!unit || !unit->IsValidAndNotDestroyed())
        return false;
    const UnitType type = unit->GetUnitType();
    if (std::find(DisplayedUnitTypes.begin(), DisplayedUnitTypes.end(), type) == DisplayedUnitTypes.end())
        return false;
    if (type == UnitType::Cargo && !isOn(ShowCargoToggle))
        return false;
    if (type == UnitType::Station && !isOn(ShowStationsToggle))
        return false;
    // Turrets have the Station type, so they have already passed the stations toggle and need both
    // toggles on.
    if (IsTurret(*unit) && !isOn(ShowTurretsToggle))
        return false;
    if (type == UnitType::Ship && !isOn(ShowShipsToggle))
        return false;
    // Applies to any docked unit, whoever it is docked with, not just to ships inside the player's
    // own carriers.
    return !unit->IsDocked() || isOn(ShowDockedShipsToggle);
}

// Sorts by fleet index, then distance from the player's unit, then name. The entries must not be
// null, since each is dereferenced; both callers leave out nulls beforehand.
std::vector<Ref<Unit>> PropertyScreen::OrderProperty(std::span<const Ref<Unit>> units, const Unit* localUnit) {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<PlayerFleetController> fleets = engine ? engine->FleetController : nullptr;
    std::vector<OrderKeys> keyed;
    keyed.reserve(units.size());
    for (const Ref<Unit>& unit : units) {
        OrderKeys keys{unit};
        const std::optional<int> fleet = fleets ? fleets->GetUnitFleetIndex(*unit) : std::nullopt;
        // A negative index is treated like having no fleet, so it cannot sort ahead of fleet 0.
        if (fleet && *fleet >= 0)
            keys.fleet = *fleet;
        keys.distance = GetDistanceBetweenUnits(*unit, localUnit);
        keys.name = UnitExtensions::GetFriendlyName(*unit, false);
        keyed.push_back(std::move(keys));
    }
    // A later key counts only when the earlier ones are equal: a unit of fleet 0 three jumps away
    // comes before one of fleet 1 in the player's sector. The sort is stable, so units equal in
    // all three keys keep their incoming order and do not swap rows from one refresh to the next.
    std::stable_sort(keyed.begin(), keyed.end(), [](const OrderKeys& a, const OrderKeys& b) {
        if (a.fleet != b.fleet)
            return a.fleet < b.fleet;
        if (a.distance != b.distance)
            return a.distance < b.distance;
        return CompareNames(a.name, b.name) < 0;
    });
    std::vector<Ref<Unit>> ordered;
    ordered.reserve(keyed.size());
    // The units can be moved out because the keys are discarded after this.
    for (OrderKeys& keys : keyed)
        ordered.push_back(std::move(keys.unit));
    return ordered;
}

int PropertyScreen::GetDistanceBetweenUnits(const Unit& unit1, const Unit* unit2) {
    // Without the player's unit, as after it is lost, nothing is nearer than anything else.
    if (!unit2)
        return 0;
    // Tested before sectors, so units sharing the player's outermost carrier, and the player's
    // unit itself, get their own distance instead of a jump count.
    if (unit1.GetRootUnit() == unit2->GetRootUnit())
        return SameCarrierDistance;
    const Ref<Sector> from = unit1.GetSector();
    const Ref<Sector> to = unit2->GetSector();
    // Counted in sector jumps, so units in one sector are not told apart by position. If either
    // sector is unknown the distance is 0.
    return from && to ? from->GetJumpDistanceTo(*to) : 0;
}

// ---- Actions ----

bool PropertyScreen::AllowSetWaypointToUnit(const Unit* unit) const {
    const Ref<EngineWQD> engine = GetEng();
    const Ref<Unit> player = engine ? engine->GetPlayerUnit() : nullptr;
    // A unit with the same root as the player's is aboard the same carrier or is the player's own,
    // so there is nowhere to travel to.
    return unit && player && unit->GetRootUnit() != player->GetRootUnit();
}

bool PropertyScreen::CanEnterUnit(const Unit* unit) const {
    const Ref<EngineWQD> engine = GetEng();
    const Ref<Unit> player = engine ? engine->GetPlayerUnit() : nullptr;
    return WorldHelper::CanEnterUnit(player.Get(), unit, 0);
}

// Orders are for ships of the Normal ship type; stations, cargo and ships without a class get
// none. It decides both the button's state and whether ShowOrders opens the screen.
bool PropertyScreen::CanShowOrders(const Unit* unit) {
    const Ref<UnitClass> unitClass = unit ? unit->GetUnitClass() : nullptr;
    return unit && unit->GetUnitType() == UnitType::Ship && unitClass && unitClass->shipType == ShipType::Normal;
}

// Hides the whole action area when nothing is selected, so the button states need setting only for
// a real selection.
void PropertyScreen::RefreshSelectedItemOptions() {
    const Ref<Unit> selected = getSelected();
    VarnObjectHelper::SetShown(SelectedItemRoot, static_cast<bool>(selected));
    if (selected) {
        WidgetExtensions::SetInteractable(SetWaypointButton, AllowSetWaypointToUnit(selected.Get()));
        WidgetExtensions::SetInteractable(InfoButton, UnitExtensions::CanShowUnitInfo(*selected));
        WidgetExtensions::SetInteractable(OrdersButton, CanShowOrders(selected.Get()));
    }
    // Runs without a selection too, so that the fleet toggles let go of the previous unit.
    RefreshFleetToggleController();
}

void PropertyScreen::refreshCargoButtonInteractable() {
    const Ref<Unit> selected = getSelected();
    WidgetExtensions::SetInteractable(ShowCargoButton, selected && selected->GetCargoBayComponent());
}

void PropertyScreen::RefreshEnterUnitButtonInteractable() {
    const Ref<Unit> selected = getSelected();
    WidgetExtensions::SetInteractable(EnterUnitButton, selected && CanEnterUnit(selected.Get()));
}

void PropertyScreen::RefreshFleetToggleController() {
    if (!FleetToggleController)
        return;
    // The unit is set before refreshing, so that the toggles are refreshed for the current
    // selection; null stands for no selection.
    FleetToggleController->SetOrderedUnit(getSelected().Get());
    FleetToggleController->Refresh();
}

void PropertyScreen::SetWaypoint() {
    const Ref<EngineWQD> engine = GetEng();
    const Ref<GamePlayer> player = engine ? engine->GetLocalPlayer() : nullptr;
    const Ref<Unit> selected = getSelected();
    if (player && selected)
        player->SetCustomWaypoint(*selected, true, true);
}

void PropertyScreen::ShowShipInfo() {
    const Ref<Unit> selected = getSelected();
    const Ref<UIScreenNavigator> navigator = DockWidgets::Navigator();
    if (selected && navigator)
        ScreenNavigatorExtensions::ShowUnitInfoScreen(*navigator, *selected);
}

void PropertyScreen::ShowOrders() {
    const Ref<Unit> selected = getSelected();
    const Ref<UIScreenNavigator> navigator = DockWidgets::Navigator();
    // The same test as for the button is made again, as the selected unit may have changed since
    // the button was last updated.
    if (selected && navigator && CanShowOrders(selected.Get()))
        ScreenNavigatorExtensions::ShowOrdersScreen(*navigator, *selected);
}

void PropertyScreen::ShowCargoButtonClick() {
    const Ref<Unit> selected = getSelected();
    const Ref<UIScreenNavigator> navigator = DockWidgets::Navigator();
    // The cargo screen opens only for a unit that has a bay at the moment of the click.
    if (selected && selected->GetCargoBayComponent() && navigator)
        ScreenNavigatorExtensions::ShowUnitCargoScreen(*navigator, *selected);
}

void PropertyScreen::EnterUnitButtonClick() {
    const Ref<EngineWQD> engine = GetEng();
    const Ref<Unit> selected = getSelected();
    // Entry is checked again at the click, because conditions may have changed since the last
    // update and this call switches the player's unit.
    if (engine && selected && CanEnterUnit(selected.Get()))
        engine->ChangePlayerUnit(*selected);
}

// ---- Opening ----

void ScreenNavigatorExtensions::ShowPropertyScreen(UIScreenNavigator& uiController) {
    uiController.Open<PropertyScreen>();
}

} // namespace gatewake
