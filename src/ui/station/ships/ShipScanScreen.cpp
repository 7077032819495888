/*
 * Fills the scan screen from a live unit. The navigator helper hands the unit to the screen, awake
 * wires the button and the panel toggles, and refresh copies the unit's state into the widgets,
 * delegating passengers, components, docked ships and factory items to helper methods. Nothing is
 * shown until the Unit field is set, because refresh stops without it. Most widgets are optional,
 * so a scene may leave them out and the matching step is skipped.
 */
#include "ui/station/ships/ShipScanScreen.h"

#include "game/ai/OrdersHelper.h"
#include "game/economy/factories/CargoFactoryItem.h"
#include "game/economy/factories/UnitCargoFactory.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/Person.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "game/util/text/TextFormattingHelper.h"
#include "platform/core/Format.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Toggle.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/framework/widgets/WidgetExtensions.h"
#include "ui/hud/condition/HullSlider.h"
#include "ui/hud/condition/UnitConditionControllerUI.h"
#include "ui/station/ShipComponentsItemList.h"
#include "ui/station/dock/DockWidgets.h"
#include "ui/station/dock/DockedShipItemList.h"
#include "ui/station/ships/CargoFactoryDisplay.h"
#include "ui/station/trade/CargoUsageSlider.h"
#include "ui/station/trade/ShipCargoItemList.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(ShipScanScreen);

namespace {

// Stands in for a pilot or a passenger count that cannot be read, so that the label is not left
// blank or with the text of an earlier unit.
constexpr std::string_view NoValueText = "-";

/// A pilot line and an order line belong to ships that fly with a crew, not to containers or stations.
bool hasPilotLine(const Unit& unit) {
    // A unit without a class counts as having no pilot line, and so does a ship whose shipType is
    // Container: both conditions on the class must hold.
    const Ref<UnitClass> unitClass = unit.GetUnitClass();
    return unitClass && unitClass->unitType == UnitType::Ship && unitClass->shipType == ShipType::Normal;
}

} // namespace

void ScreenNavigatorExtensions::ShowShipScanScreen(UIScreenNavigator& uiController, Unit& unit) {
    // The lambda captures a Ref by value, not the reference parameter, so it does not depend on
    // the caller's variable when the navigator runs it.
    uiController.Open<ShipScanScreen>([target = Ref<Unit>(unit)](ShipScanScreen& screen) { screen.Unit = target; });
}

// The string keys tie the scene's data to the members, so renaming one here breaks the link to
// scenes that use it. Panels and PanelToggles are not marked Optional, unlike the other entries.
void ShipScanScreen::Describe(Fields& fields) {
    EngineScreenUI::Describe(fields);
    fields("Panels", Panels);
    fields("DefaultPanel", DefaultPanel, Optional);
    fields("PanelToggles", PanelToggles);
    fields("DefaultPanelToggle", DefaultPanelToggle, Optional);
    fields("DockedShipsToggle", DockedShipsToggle, Optional);
    fields("FactoryToggle", FactoryToggle, Optional);
    fields("FactionInfoButton", FactionInfoButton, Optional);
    fields("PilotRoot", PilotRoot, Optional);
    fields("PilotText", PilotText, Optional);
    fields("CurrentOrderRoot", CurrentOrderRoot, Optional);
    fields("PassengersLabel", PassengersLabel, Optional);
    fields("FactionLabel", FactionLabel, Optional);
    fields("ShipNameLabel", ShipNameLabel, Optional);
    fields("CargoItemList", CargoItemList, Optional);
    fields("ComponentsList", ComponentsList, Optional);
    fields("DockedShipsList", DockedShipsList, Optional);
    fields("CargoFactoryList", CargoFactoryList, Optional);
    fields("UnitConditionController", UnitConditionController, Optional);
    fields("HullSlider", HullSlider, Optional);
    fields("CargoSlider", CargoSlider, Optional);
    fields("CurrentOrderText", CurrentOrderText, Optional);
}

void ShipScanScreen::awake() {
    EngineScreenUI::awake();
    // A snapshot: the widget shows the state of the last refresh rather than following the unit.
    if (UnitConditionController)
        UnitConditionController->SetEnabled(false);
    // The handler looks up the faction at the time of the click, so the binding made once here
    // also serves a unit that is set later.
    DockWidgets::BindClick(*this, FactionInfoButton, [this] { FactionInfoButtonClick(); });
    // The scene pairs panels and toggles by their order: a panel shows while its toggle is on.
    for (std::size_t i = 0; i < std::min(Panels.size(), PanelToggles.size()); ++i)
        if (const Ref<Toggle>& toggle = PanelToggles[i])
            toggle->ValueChanged.Subscribe(*this,
                                           [panel = Panels[i]](bool isOn) { VarnObjectHelper::SetShown(panel, isOn); });
}

// Rewrites the whole screen from the current unit and goes back to the default panel, so a panel
// the player had opened is closed again by a refresh.
void ShipScanScreen::refresh() {
    EngineScreenUI::refresh();
    if (!Unit)
        return;
    // Runs over all toggles, not just those with a panel: with four toggles and three panels the
    // fourth is still switched on or off, and the size check below keeps the panel index in range.
    for (std::size_t i = 0; i < PanelToggles.size(); ++i) {
        const Ref<Toggle>& toggle = PanelToggles[i];
        if (!toggle)
            continue;
        // An empty toggle was skipped above, so an unset DefaultPanelToggle matches none: every
        // toggle goes off and each paired panel is hidden.
        toggle->SetOn(toggle == DefaultPanelToggle);
        // A toggle that was already so raises no change: its panel is set here too.
        if (i < Panels.size())
            VarnObjectHelper::SetShown(Panels[i], toggle->IsOn());
    }

    // One answer drives both roots and both texts, so the pilot and the order appear or vanish
    // together.
    const bool pilotLine = hasPilotLine(*Unit);
    VarnObjectHelper::SetShown(PilotRoot, pilotLine);
    VarnObjectHelper::SetShown(CurrentOrderRoot, pilotLine);
    // For other units the texts are not rewritten; they keep their earlier content, which belongs
    // under the roots hidden above.
    if (pilotLine) {
        WidgetExtensions::SetText(CurrentOrderText, OrdersHelper::GetCurrentOrderText(*Unit));
        WidgetExtensions::SetText(PilotText, GetPilotText(*Unit));
    }
    WidgetExtensions::SetText(ShipNameLabel, UnitExtensions::GetFriendlyName(*Unit, false));
    // A unit may have no faction. The label then reads "[None]" and the information button is
    // hidden, as there would be no faction to open.
    const Ref<Faction> faction = Unit->GetFaction();
    WidgetExtensions::SetText(FactionLabel, faction ? faction->GetLongNameElseShort() : std::string("[None]"));
    VarnObjectHelper::SetShown(FactionInfoButton, static_cast<bool>(faction));
    if (HullSlider) {
        // The slider must be given the unit before its Refresh, or it would draw the hull of the
        // unit it held before.
        HullSlider->Unit = Unit;
        HullSlider->Refresh();
    }
    RefreshPassengersText();

    // The same bay feeds the slider and the item list, so the load and the listed cargo come from
    // one source.
    const Ref<CargoBayComponent> bay = Unit->GetCargoBayComponent();
    VarnObjectHelper::SetShown(CargoSlider, static_cast<bool>(bay));
    // Without a bay the slider keeps its former CargoBay, but it has just been hidden, so the old
    // load is not displayed.
    if (CargoSlider && bay) {
        CargoSlider->CargoBay = bay;
        CargoSlider->Refresh();
    }
    if (UnitConditionController) {
        // The controller was disabled in awake, so this explicit pair of calls is what brings its
        // display up to date: first the unit, then the redraw.
        UnitConditionController->SetLocalUnit(Unit.Get());
        UnitConditionController->Refresh();
    }
    if (CargoItemList) {
        CargoItemList->EnsureCreated();
        // Runs for a unit without a bay too, with a null pointer, so that the list does not go on
        // showing the cargo of an earlier unit.
        CargoItemList->SetItemsFromBay(bay.Get());
    }
    RefreshComponentsList();
    RefreshDockedShipsList();
    RefreshCargoFactoryList();

    // The factory and docked ships toggles are offered only where they apply. This hides the
    // toggles themselves and leaves their on state and their panels as set above.
    const Ref<UnitComponentHolder> holder = Unit->GetComponents();
    VarnObjectHelper::SetShown(FactoryToggle, holder && holder->FactoryComponent);
    VarnObjectHelper::SetShown(DockedShipsToggle, Unit->IsDockable());
}

void ShipScanScreen::FactionInfoButtonClick() {
    // The unit may be unset and the faction may have changed since the last refresh, so both are
    // checked again here and a click without a faction does nothing.
    const Ref<Faction> faction = Unit ? Unit->GetFaction() : nullptr;
    const Ref<UIScreenNavigator> navigator = DockWidgets::Navigator();
    if (navigator && faction)
        ScreenNavigatorExtensions::ShowFactionsScreen(*navigator, faction.Get());
}

// Gives "-" without a pilot, the bare name when there is nothing to add, and otherwise the name
// with the extra text in brackets: a pilot with 3 kills and no bounty reads as the name followed
// by "(Kills: 3)".
std::string ShipScanScreen::GetPilotText(const gatewake::Unit& unit) const {
    const Ref<UnitComponentHolder> holder = unit.GetComponents();
    const Ref<Person> pilot = holder ? holder->GetPilot() : nullptr;
    if (!pilot)
        return std::string(NoValueText);
    const std::string extra = GetPilotExtraInfoText(*pilot);
    return extra.empty() ? pilot->Name : Format("{0} ({1})", pilot->Name, extra);
}

// Joins the parts that apply. Zero kills and a bounty below 1 are left out, so the result may be
// empty, which GetPilotText relies on to omit the brackets.
std::string ShipScanScreen::GetPilotExtraInfoText(const Person& pilot) const {
    std::string text;
    if (pilot.Kills > 0)
        text += Format("Kills: {0}", pilot.Kills);
    const Ref<EngineWQD> engine = GetEng();
    // Bounties are asked of the engine, not of the person; without an engine the bounty counts as
    // 0 and is not mentioned.
    const int bounty = engine ? engine->GetBountyValueOnPerson(pilot) : 0;
    if (bounty >= 1) {
        // The separator is needed only after a kills part, so a pilot with a bounty alone does not
        // start with a comma.
        if (!text.empty())
            text += ", ";
        text += "Bounty: " + TextFormattingHelper::FormatCredits(bounty, false);
    }
    return text;
}

// With 2 passengers aboard and room for 8 this gives "2 / 8". A holder with no room still gives "0
// / 0"; the dash is kept for a unit without a holder.
std::string ShipScanScreen::GetPassengersText() const {
    const Ref<UnitComponentHolder> holder = Unit ? Unit->GetComponents() : nullptr;
    if (!holder)
        return std::string(NoValueText);
    return Format("{0} / {1}", holder->GetPassengerCount(), holder->GetPassengerCapacity());
}

void ShipScanScreen::RefreshPassengersText() {
    WidgetExtensions::SetText(PassengersLabel, GetPassengersText());
}

void ShipScanScreen::RefreshComponentsList() {
    if (!ComponentsList)
        return;
    // The rows have to be created before they are filled or cleared, so this precedes both
    // branches.
    ComponentsList->EnsureCreated();
    const Ref<UnitComponentHolder> holder = Unit ? Unit->GetComponents() : nullptr;
    if (holder)
        ComponentsList->SetItemsFromUnitComponents(*holder);
    else
        ComponentsList->ClearActiveItems();
}

void ShipScanScreen::RefreshDockedShipsList() {
    if (!DockedShipsList)
        return;
    const Ref<UnitComponentHolder> holder = Unit ? Unit->GetComponents() : nullptr;
    // Hangar and faction are assigned even when null, which drops the values of an earlier unit
    // before the list is refreshed.
    DockedShipsList->Hangar = holder ? holder->HangarComponent : nullptr;
    const Ref<EngineWQD> engine = GetEng();
    DockedShipsList->LocalFaction = engine ? engine->GetLocalFaction() : nullptr;
    DockedShipsList->Refresh();
}

void ShipScanScreen::RefreshCargoFactoryList() {
    if (!CargoFactoryList)
        return;
    CargoFactoryList->EnsureCreated();
    const Ref<UnitComponentHolder> holder = Unit ? Unit->GetComponents() : nullptr;
    // Stays empty for a unit without a factory, and SetItems still receives it, so the rows of an
    // earlier unit do not remain.
    std::vector<Ref<CargoFactoryItem>> items;
    // The factory component owns its items through unique_ptr. The list gets a Ref to each one and
    // no copy, so the rows refer to the live items.
    if (holder && holder->FactoryComponent)
        for (const std::unique_ptr<CargoFactoryItem>& item : holder->FactoryComponent->GetItems())
            items.push_back(Ref<CargoFactoryItem>(item.get()));
    CargoFactoryList->SetItems(items);
}

} // namespace gatewake
