/*
 * Drives two buttons of the dock panels. DockingBayButtonController looks at its Unit every frame,
 * enables the button when the permissions and a hangar allow it and keeps the docked count in the
 * label; a click opens the docked ships screen. DynamicCargoTransferButtonController works on
 * TransferringUnit and sets its button when Refresh is called: it searches the dock chain for
 * units of the same faction, and a click leads to the cargo transfer screen directly or through a
 * unit picker.
 */
#include "ui/station/dock/DockingBayButtonController.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/WorldPlayerPermissions.h"
#include "game/engine/world/WorldBase.h"
#include "game/factions/Faction.h"
#include "game/universe/components/bays/UnitHangar.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/sectors/WorldHelper.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "platform/core/Format.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Label.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/widgets/WidgetExtensions.h"
#include "ui/station/UnitPickerItem.h"
#include "ui/station/UnitPickerScreen.h"
#include "ui/station/dock/DockWidgets.h"

namespace gatewake {

GATEWAKE_COMPONENT(DockingBayButtonController);
GATEWAKE_COMPONENT(DynamicCargoTransferButtonController);

namespace {

constexpr std::string_view DefaultLabelText = "Docking Bay";

/// The unit, when it is alive and has a hangar to show.
Ref<UnitHangar> livingHangar(const Unit* unit) {
    if (!unit || !unit->IsValidAndNotDestroyed())
        return nullptr;
    return UnitExtensions::GetHangar(unit);
}

} // namespace

// ---- Docking bay button ----

void DockingBayButtonController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("DockedShipsLabel", DockedShipsLabel, Optional);
}

void DockingBayButtonController::Awake() {
    button = GetComponent<Button>();
}

void DockingBayButtonController::Start() {
    // Needs the button that Awake looked up, so it has to run after Awake.
    DockWidgets::BindClick(*this, button, [this] { ButtonClick(); });
}

std::string DockingBayButtonController::GetLabelText(int dockedCount) {
    return dockedCount > 0 ? Format("Docking Bay ({0})", dockedCount) : std::string(DefaultLabelText);
}

bool DockingBayButtonController::ShouldButtonBeEnabled() const {
    if (!Unit || !Unit->IsValidAndNotDestroyed())
        return false;
    // A missing engine, world or permissions object counts as a refusal, so the button is dead
    // until all three are there.
    const Ref<EngineWQD> engine = Unit->GetEngine();
    const Ref<WorldPlayerPermissions> permissions = engine && engine->world ? engine->world->GetPermissions() : nullptr;
    return permissions && permissions->AllowDockUIDockedShips && UnitExtensions::GetHangar(Unit.Get());
}

void DockingBayButtonController::RefreshEnabled() {
    WidgetExtensions::SetInteractable(button, ShouldButtonBeEnabled());
}

// Writes the label only when the count changes. The stored count starts at -1, so a first count of
// 0 still writes "Docking Bay"; a later 3 writes "Docking Bay (3)", and further frames with 3 are
// skipped. Another hangar with the same count needs no write, as its text would be the same.
void DockingBayButtonController::RefreshCountLabel() {
    const Ref<UnitHangar> hangar = livingHangar(Unit.Get());
    if (!hangar) {
        SetDefaultLabelText();
        // 0 matches the default text just written, so an empty hangar that comes next needs no new
        // text, while one with 2 units gets its count.
        oldDockedShipsCount = 0;
        return;
    }
    const int count = hangar->GetDockedUnitCount();
    if (count == oldDockedShipsCount)
        return;
    if (DockedShipsLabel)
        DockedShipsLabel->Text = GetLabelText(count);
    oldDockedShipsCount = count;
}

void DockingBayButtonController::SetDefaultLabelText() {
    if (DockedShipsLabel)
        DockedShipsLabel->Text = std::string(DefaultLabelText);
}

void DockingBayButtonController::Reset() {
    SetDefaultLabelText();
    oldDockedShipsCount = 0;
}

void DockingBayButtonController::Update() {
    RefreshEnabled();
    RefreshCountLabel();
}

void DockingBayButtonController::ButtonClick() {
    const Ref<UnitHangar> hangar = UnitExtensions::GetHangar(Unit.Get());
    if (const Ref<UIScreenNavigator> navigator = DockWidgets::Navigator(); navigator && hangar)
        ScreenNavigatorExtensions::ShowDockedShipsScreen(*navigator, *hangar);
}

// ---- Cargo transfer button ----

void DynamicCargoTransferButtonController::Describe(Fields& fields) {
    Component::Describe(fields);
}

void DynamicCargoTransferButtonController::Awake() {
    button = GetComponent<Button>();
    DockWidgets::BindClick(*this, button, [this] { ButtonClick(); });
}

void DynamicCargoTransferButtonController::Refresh() {
    WidgetExtensions::SetInteractable(button, ShouldShowCargoTransferButton());
}

// Runs the full search just to learn whether it finds anyone, so a refresh for a unit with a cargo
// bay walks the whole dock chain.
bool DynamicCargoTransferButtonController::ShouldShowCargoTransferButton() const {
    return TransferringUnit && TransferringUnit->GetCargoBayComponent() &&
           !GetCargoTransferTargetUnits(*TransferringUnit).empty();
}

std::vector<Ref<Unit>>
DynamicCargoTransferButtonController::GetCargoTransferTargetUnits(const gatewake::Unit& transferringUnit) {
    std::vector<Ref<gatewake::Unit>> targets;
    if (const Ref<gatewake::Unit> root = transferringUnit.GetRootUnit())
        FindTransferTargetUnits(transferringUnit, *root, targets);
    return targets;
}

// Goes down into units of other factions too, though it does not list them. For a ship docked at
// its own station, beside a foreign carrier that holds a fighter of the ship's faction, the list
// is the station, then the fighter. The asking unit is left out, but the units docked in it are
// searched.
void DynamicCargoTransferButtonController::FindTransferTargetUnits(const gatewake::Unit& transferringUnit,
                                                                   gatewake::Unit& unitToSearch,
                                                                   std::vector<Ref<gatewake::Unit>>& targetList) {
    // Two units without a faction count as the same side.
    if (&unitToSearch != &transferringUnit && unitToSearch.GetFaction() == transferringUnit.GetFaction())
        targetList.emplace_back(&unitToSearch);
    for (const Ref<UnitComponentHolder>& docked : UnitExtensions::GetDockedUnits(unitToSearch))
        if (const Ref<gatewake::Unit> unit = docked ? docked->GetUnit() : nullptr)
            FindTransferTargetUnits(transferringUnit, *unit, targetList);
}

void DynamicCargoTransferButtonController::ButtonClick() {
    if (!TransferringUnit)
        return;
    const std::vector<Ref<gatewake::Unit>> targets = GetCargoTransferTargetUnits(*TransferringUnit);
    if (targets.empty())
        return;
    // A single target is not enough to skip the picker: it must also be the unit the ship is
    // docked in. A lone friendly ship at a foreign station still goes through the picker.
    if (targets.size() == 1 && targets.front() == UnitExtensions::GetDockUnit(*TransferringUnit)) {
        onUnitPicked(true, targets.front());
        return;
    }
    const Ref<UIScreenNavigator> navigator = DockWidgets::Navigator();
    if (!navigator)
        return;
    const Ref<DynamicCargoTransferButtonController> self = this;
    // The transfer starts from whatever TransferringUnit is when the player picks, since
    // onUnitPicked reads the member again.
    ScreenNavigatorExtensions::ShowUnitPicker(
        *navigator, targets, TransferringUnit->GetSector().Get(), false,
        [self](UnitPickerScreen& /*sender*/, bool picked, const std::shared_ptr<UnitPickerItem>& item) {
            if (self)
                self->onUnitPicked(picked, item ? item->Unit : nullptr);
        },
        "Cargo Transfer With...");
}

void DynamicCargoTransferButtonController::onUnitPicked(bool picked, Ref<gatewake::Unit> unit) {
    const Ref<UIScreenNavigator> navigator = DockWidgets::Navigator();
    // Both the direct way and the picker end here, so a cancelled pick, an item without a unit and
    // a TransferringUnit cleared in the meantime are all dropped by this one test.
    if (!picked || !unit || !TransferringUnit || !navigator)
        return;
    ScreenNavigatorExtensions::ShowCargoTransferScreen(*navigator, *TransferringUnit, *unit);
}

} // namespace gatewake
