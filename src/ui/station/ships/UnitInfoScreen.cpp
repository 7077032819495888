/*
 * Shows one unit's class on a set of panels, of which the one matching panelMode is visible. The
 * unit arrives through the navigator's setup callback, except that a cargo pod leads to the cargo
 * page instead. Toggles and SetPanelMode both end in UpdatePanelVisibility, and one shared table
 * ties a mode to its toggle and its root. Separately, refresh reads Unit and its class and fills
 * the labels, figures, picture, previewer and lists through small helpers. Enabling the screen
 * gives the previewer the class again, and disabling takes it away.
 */
#include "ui/station/ships/UnitInfoScreen.h"

#include "game/economy/cargo/Cargo.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/economy/factories/CargoFactoryProfile.h"
#include "game/economy/factories/UnitCargoFactory.h"
#include "game/economy/trade/ShipTradeHelper.h"
#include "game/economy/trade/UnitSeries.h"
#include "game/engine/core/EngineResources.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/universe/components/bays/ComponentBay.h"
#include "game/universe/components/bays/ComponentBayType.h"
#include "game/universe/components/bays/UnitHangar.h"
#include "game/universe/components/bays/UnitHangarBay.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "game/util/text/VarnRichTextHelper.h"
#include "platform/core/Strings.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Toggle.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/framework/widgets/WidgetExtensions.h"
#include "ui/station/ships/ActiveUnitPreviewerUI.h"
#include "ui/station/ships/CargoFactoryDisplay.h"
#include "ui/station/ships/UnitInfoLists.h"
#include "ui/station/trade/ShipCargoItemList.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(UnitInfoScreen);

void ScreenNavigatorExtensions::ShowUnitInfoScreen(UIScreenNavigator& uiController, Unit& unit) {
    if (unit.GetUnitClass() && unit.GetUnitClass()->unitType == UnitType::Cargo) {
        // A pod is its cargo: a pod without cargo or class opens nothing.
        if (const Ref<CargoClass> cargoClass = unit.CargoComponent ? unit.CargoComponent->GetCargoClass() : nullptr)
            ShowCargoInfoScreen(uiController, *cargoClass);
        // Returns even when no cargo class was found, so a unit of the Cargo type never reaches
        // the unit screen below.
        return;
    }
    // The callback holds a Ref of its own, since the reference parameter belongs to the caller and
    // the callback may not rely on it.
    uiController.Open<UnitInfoScreen>([target = Ref<Unit>(unit)](UnitInfoScreen& screen) { screen.Unit = target; });
}

// Unit is not among these fields, because it is set by whoever opens the screen. The widgets are
// optional, so a layout may leave some out, and the methods here test a widget before using it
// directly.
void UnitInfoScreen::Describe(Fields& fields) {
    ScreenBase::Describe(fields);
    fields("HangarButton", HangarButton, Optional);
    fields("BaysButton", BaysButton, Optional);
    fields("ShowCargoButton", ShowCargoButton, Optional);
    fields("BaysListUI", BaysListUI, Optional);
    fields("HangarBaysList", HangarBaysList, Optional);
    fields("CargoFactoryProfileList", CargoFactoryProfileList, Optional);
    fields("ComponentBaysRoot", ComponentBaysRoot, Optional);
    fields("HangarBaysRoot", HangarBaysRoot, Optional);
    fields("CargoRoot", CargoRoot, Optional);
    fields("FactoryRoot", FactoryRoot, Optional);
    fields("ClassLabel", ClassLabel, Optional);
    fields("DescriptionButton", DescriptionButton, Optional);
    fields("FactoryToggle", FactoryToggle, Optional);
    fields("DescriptionLabel", DescriptionLabel, Optional);
    fields("DescriptionRoot", DescriptionRoot, Optional);
    fields("ManufacturerLabel", ManufacturerLabel, Optional);
    fields("Previewer", Previewer, Optional);
    fields("ShipImage", ShipImage, Optional);
    fields("ShipNameLabel", ShipNameLabel, Optional);
    fields("ShipStatsGenerator", ShipStatsGenerator, Optional);
    fields("StatsButton", StatsButton, Optional);
    fields("StatsRoot", StatsRoot, Optional);
    fields("CargoItemList", CargoItemList, Optional);
}

Ref<UnitClass> UnitInfoScreen::GetUnitClass() const {
    return Unit ? Unit->GetUnitClass() : nullptr;
}

// ---- Panels ----

const std::vector<UnitInfoScreen::PanelParts>& UnitInfoScreen::panels() {
    // Built once, on the first call, and shared by all instances: the rows hold member pointers,
    // not widgets, so each screen resolves them against itself with this->*. Subscribing,
    // selecting and showing all walk this table. A new PanelMode needs a row here, or selecting it
    // would hide every root and show none.
    static const std::vector<PanelParts> parts{
        {PanelMode::Info, &UnitInfoScreen::DescriptionButton, &UnitInfoScreen::DescriptionRoot},
        {PanelMode::ComponentBays, &UnitInfoScreen::BaysButton, &UnitInfoScreen::ComponentBaysRoot},
        {PanelMode::Stats, &UnitInfoScreen::StatsButton, &UnitInfoScreen::StatsRoot},
        {PanelMode::Cargo, &UnitInfoScreen::ShowCargoButton, &UnitInfoScreen::CargoRoot},
        {PanelMode::HangarBays, &UnitInfoScreen::HangarButton, &UnitInfoScreen::HangarBaysRoot},
        {PanelMode::Factory, &UnitInfoScreen::FactoryToggle, &UnitInfoScreen::FactoryRoot},
    };
    return parts;
}

void UnitInfoScreen::awake() {
    ScreenBase::awake();
    // The mode is copied into each handler, so one method serves all the toggles and still knows
    // which of them changed.
    for (const PanelParts& panel : panels())
        if (const Ref<Toggle>& toggle = this->*panel.toggle)
            toggle->ValueChanged.Subscribe(*this,
                                           [this, mode = panel.mode](bool isOn) { onPanelToggleChanged(mode, isOn); });
}

void UnitInfoScreen::onPanelToggleChanged(PanelMode mode, bool isOn) {
    // Only a toggle going on selects a panel. When the user moves from Info to Stats, "Stats on"
    // sets the mode, and an "Info off" report changes nothing whether it comes before or after.
    if (!isOn)
        return;
    panelMode = mode;
    UpdatePanelVisibility();
}

void UnitInfoScreen::start() {
    ScreenBase::start();
    UpdatePanelVisibility();
}

void UnitInfoScreen::SetPanelMode(PanelMode value) {
    // Asking for the current mode does nothing at all: neither the toggle nor the roots are
    // touched. The first display of the default Info panel therefore comes from start, not from
    // here.
    if (value == panelMode)
        return;
    // Stored before the toggle is switched on, because SetOn may raise ValueChanged and so run
    // onPanelToggleChanged. That handler then writes the same mode again, which is harmless.
    panelMode = value;
    for (const PanelParts& panel : panels())
        if (panel.mode == value && this->*panel.toggle)
            (this->*panel.toggle)->SetOn(true);
    // Needed although the toggle's handler does the same, since the toggle for this mode may be
    // missing from the layout and then no handler runs.
    UpdatePanelVisibility();
}

void UnitInfoScreen::UpdatePanelVisibility() {
    // Each root is set on every call, shown or hidden, so at most one panel stays visible whatever
    // was shown before.
    for (const PanelParts& panel : panels())
        VarnObjectHelper::SetShown(this->*panel.root, panel.mode == panelMode);
}

// ---- Refresh ----

void UnitInfoScreen::refresh() {
    ScreenBase::refresh();
    const Ref<gatewake::UnitClass> unitClass = GetUnitClass();
    // Both are needed, as a unit may have no class. In either case of absence the previewer is
    // emptied, so it does not go on turning the model of an earlier unit.
    if (Unit && unitClass) {
        const bool isShipOrStation = UnitExtensions::IsStationOrShip(*Unit);
        // Figures and component bays apply to ships and stations. For other units these two
        // toggles stay visible but cannot be used, while the hangar and factory toggles further
        // down are hidden altogether.
        if (StatsButton)
            StatsButton->Interactable = isShipOrStation;
        if (BaysButton)
            BaysButton->Interactable = isShipOrStation;
        RefreshStats();
        WidgetExtensions::SetText(ShipNameLabel, isShipOrStation ? unitClass->GetClassAndSeriesName(false)
                                                                 : unitClass->GetClassName(false));
        UpdateManufacturerLabel();
        // The class's own text is asked for only when there is some, so a series description is
        // not followed by a model heading with nothing under it.
        UpdateDescription(!unitClass->Description.empty());
        WidgetExtensions::SetText(ClassLabel, isShipOrStation ? ShipTradeHelper::GetItemHullName(*Unit) : "Other");
        if (Previewer)
            Previewer->ChangeUnitClass(unitClass.Get());
    } else if (Previewer) {
        Previewer->ChangeUnitClass(nullptr);
    }
    UpdateShipSprite();
    // The calls below dereference Unit, so they must stay behind this test; the sprite update
    // above makes its own checks.
    if (!Unit)
        return;
    RefreshComponentBaysList();
    VarnObjectHelper::SetShown(HangarButton, static_cast<bool>(Unit->GetComponent<UnitHangar>()));
    // Uses the same test as RefreshCargoFactoryList, so the toggle appears exactly when that list
    // has recipes to show.
    VarnObjectHelper::SetShown(FactoryToggle, static_cast<bool>(GetValidCargoFactoryProfile()));
    RefreshHangarBayList();
    RefreshCargoFactoryList();
}

void UnitInfoScreen::onEnable() {
    ScreenBase::onEnable();
    // Counterpart of onDisable, which empties the previewer: without this call a screen that is
    // hidden and shown again would depend on a later refresh to get its model back. The temporary
    // Ref lives until the call returns, so the raw pointer is valid throughout it.
    if (Previewer)
        Previewer->ChangeUnitClass(GetUnitClass().Get());
}

void UnitInfoScreen::onDisable() {
    ScreenBase::onDisable();
    if (Previewer)
        Previewer->ChangeUnitClass(nullptr);
}

void UnitInfoScreen::RefreshStats() {
    if (!ShipStatsGenerator)
        return;
    // The class goes in before Refresh, so that the figures are built for the current unit and not
    // for the previous one.
    ShipStatsGenerator->Item = GetUnitClass();
    ShipStatsGenerator->Refresh();
}

void UnitInfoScreen::UpdateManufacturerLabel() {
    if (!ManufacturerLabel)
        return;
    const Ref<gatewake::UnitClass> unitClass = GetUnitClass();
    const Ref<Faction> maker = unitClass ? unitClass->Manufacturer : nullptr;
    // "Unknown" covers both a missing class and a class without a maker.
    ManufacturerLabel->Text = maker ? maker->ShortName : std::string("Unknown");
}

void UnitInfoScreen::UpdateDescription(bool showRevision) {
    WidgetExtensions::SetText(DescriptionLabel, GetDescription(showRevision));
}

std::string UnitInfoScreen::GetDescription(bool showRevision) const {
    const Ref<gatewake::UnitClass> unitClass = GetUnitClass();
    if (!unitClass)
        return std::string(NoDescriptionText);
    // The series text takes precedence, and the class's text is appended as a revision. With
    // series text "A", class name "C" and class text "B", the result is "A", a blank line,
    // "Type-C", then "B" and a line break. Without showRevision the class's text is not consulted
    // here, even if the series text is empty; refresh passes true whenever the class has text, so
    // none is lost there.
    if (const Ref<UnitSeries> series = unitClass->unitSeries) {
        std::string text = series->Description;
        if (showRevision)
            text += "\n\n" + GetUnitModelName(*unitClass) + "\n" + unitClass->Description + "\n";
        if (!text.empty())
            return text;
    } else if (!unitClass->Description.empty()) {
        return unitClass->Description;
    }
    return std::string(NoDescriptionText);
}

std::string UnitInfoScreen::GetUnitModelName(const gatewake::UnitClass& unitClass) {
    const std::string className = unitClass.GetClassName(false);
    // A class named "C" gives "Type-C", and an empty name gives "Type-Unknown". The heading colour
    // comes from the game settings, so without an engine the plain text is returned.
    const std::string model = "Type-" + (className.empty() ? std::string("Unknown") : className);
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    return engine ? VarnRichTextHelper::Color(model, engine->GetGameSettings().TextHeadingColor) : model;
}

void UnitInfoScreen::UpdateShipSprite() {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<gatewake::UnitClass> unitClass = GetUnitClass();
    // All four are needed to look up a picture; if one is missing, the image keeps the texture it
    // has.
    if (ShipImage && unitClass && engine && engine->GetEngineResources())
        ShipImage->texture = engine->GetEngineResources()->GetUnitClassRenderSpriteOrDefault(unitClass.Get());
}

// ---- Lists ----

void UnitInfoScreen::RefreshComponentBaysList() {
    if (!BaysListUI || !Unit)
        return;
    BaysListUI->EnsureCreated();
    BaysListUI->SetItems(GetUnitComponentBays(*Unit));
}

std::vector<Ref<ComponentBay>> UnitInfoScreen::GetUnitComponentBays(const gatewake::Unit& unit) {
    std::vector<Ref<ComponentBay>> bays;
    // Looks one level down only: a bay on the unit's own object or on a grandchild is not found.
    // Bays without a type are dropped here, and the sort below relies on that when it reads
    // bayType unchecked.
    for (const Ref<GameObject>& child : unit.GetGameObject().GetChildren())
        for (const Ref<ComponentBay>& bay : child->GetComponents<ComponentBay>())
            if (bay->bayType && bay->bayType->ShowInInfoUI)
                bays.push_back(bay);
    // Orders 2, 1, 1 with the names "b", "c", "a" come out as "a", "c", "b": the order number
    // decides first, the name only between equals. Bays equal in both keep the order of the
    // children.
    std::stable_sort(bays.begin(), bays.end(), [](const Ref<ComponentBay>& a, const Ref<ComponentBay>& b) {
        if (a->bayType->OrderInTradeUI != b->bayType->OrderInTradeUI)
            return a->bayType->OrderInTradeUI < b->bayType->OrderInTradeUI;
        return CompareNames(a->GetGameObject().GetName(), b->GetGameObject().GetName()) < 0;
    });
    return bays;
}

void UnitInfoScreen::RefreshHangarBayList() {
    if (!HangarBaysList || !Unit)
        return;
    HangarBaysList->EnsureCreated();
    HangarBaysList->SetItems(GetUnitHangarBays(*Unit));
}

std::vector<Ref<UnitHangarBay>> UnitInfoScreen::GetUnitHangarBays(const gatewake::Unit& unit) {
    // Bays on inactive objects count too, so what is listed does not depend on which parts of the
    // unit are switched on.
    std::vector<Ref<UnitHangarBay>> bays =
        unit.GetGameObject().GetComponentsInChildren<UnitHangarBay>(Inactive::Include);
    // Compares the numeric values of the hull types, so the order of that enum's values decides
    // what counts as largest. The comparison must stay strict, as a sort requires; bays of equal
    // size keep the order in which they were found.
    std::stable_sort(bays.begin(), bays.end(), [](const Ref<UnitHangarBay>& a, const Ref<UnitHangarBay>& b) {
        return static_cast<int>(a->MaxHullType) > static_cast<int>(b->MaxHullType);
    });
    return bays;
}

Ref<CargoFactoryProfile> UnitInfoScreen::GetValidCargoFactoryProfile() const {
    const Ref<UnitCargoFactory> factory = Unit ? Unit->GetComponent<UnitCargoFactory>() : nullptr;
    const Ref<CargoFactoryProfile> profile = factory ? factory->cargoFactoryProfile : nullptr;
    // A profile without recipes is treated like no profile, so callers need a single null test.
    return profile && !profile->GetItems().empty() ? profile : nullptr;
}

void UnitInfoScreen::RefreshCargoFactoryList() {
    if (!CargoFactoryProfileList)
        return;
    CargoFactoryProfileList->EnsureCreated();
    std::vector<RecipeRef> recipes;
    // Each entry is made from the address of the profile's recipe, not from a copy, so the recipe
    // must stay in place while the address is in use. Without a valid profile the empty list is
    // still handed over, which clears the rows of an earlier unit.
    if (const Ref<CargoFactoryProfile> profile = GetValidCargoFactoryProfile())
        for (const CargoFactoryProfileItem& recipe : profile->GetItems())
            recipes.push_back(&recipe);
    CargoFactoryProfileList->SetItems(recipes);
}

} // namespace gatewake
