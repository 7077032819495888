/*
 * Moves cargo between two holds through one signed pending count that both sides read. Choosing an
 * entry in either list starts a CargoTransferData with zero units, the quantity buttons change it
 * through AddToTransfer, and each controller multiplies it by its TransferMultiplier to get its
 * own hold's change. DoTransfer tests both holds, changes both, then refreshes, which also records
 * the holds' change times. While the screen is current, update closes it when the units are too
 * far apart or lost, sets which buttons respond, and refreshes after a hold changes. The two
 * multipliers must be opposite, or cargo would appear or vanish.
 */
#include "ui/station/trade/CargoTransferScreen.h"

#include "game/economy/cargo/CargoClass.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/UIController.h"
#include "game/engine/settings/GameSettings.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "platform/core/Format.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Label.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/framework/widgets/ClickBinding.h"
#include "ui/framework/widgets/WidgetExtensions.h"
#include "ui/station/trade/CargoUsageSlider.h"
#include "ui/station/trade/ShipCargoItemList.h"

#include <algorithm>
#include <cstdint>

namespace gatewake {

GATEWAKE_COMPONENT(CargoTransferScreen);
GATEWAKE_COMPONENT(CargoTransferUnitController);
GATEWAKE_COMPONENT(CargoTransferButton);

// The first unit takes the left side and the second the right, so positive pending units flow from
// unit1 to unit2. The callback captures Refs by value instead of the reference parameters, so it
// does not depend on how long those live.
void ScreenNavigatorExtensions::ShowCargoTransferScreen(UIScreenNavigator& uiController, Unit& unit1, Unit& unit2) {
    uiController.Open<CargoTransferScreen>(
        [left = Ref<Unit>(unit1), right = Ref<Unit>(unit2)](CargoTransferScreen& screen) {
            if (screen.LeftTransferController)
                screen.LeftTransferController->SetUnit(left.Get());
            if (screen.RightTransferController)
                screen.RightTransferController->SetUnit(right.Get());
            screen.NavigateBackWhenUnitInvaild = true;
        });
}

namespace {

/// Whole units of `quantity` moved by `multiplier`, kept within an int.
int signedUnits(int quantity, int multiplier) {
    // The product is formed in 64 bits because the lowest int times -1 is 2147483648, one more
    // than an int holds; the result is then held at 2147483647.
    return SaturateToInt(static_cast<std::int64_t>(quantity) * multiplier);
}

} // namespace

// Signed like the units: -3 units of a class of volume 2 give -6. Without an item or a class the
// volume is zero.
float CargoTransferData::GetTransferVolume() const {
    return Item && Item->cargoClass ? Item->cargoClass->Volume * static_cast<float>(TransferUnits) : 0;
}

// ---- One side ----

void CargoTransferUnitController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("ShipNameText", ShipNameText, Optional);
    fields("ItemList", ItemList);
    fields("TransferMultiplier", TransferMultiplier);
    fields("AdvancedCargoUsageSlider", advancedCargoUsageSlider, Optional);
    fields("TransferText", TransferText, Optional);
}

void CargoTransferUnitController::SetUnit(Unit* value) {
    // Setting the same unit again must do nothing, since the slider's SetUnit would put its
    // expected usage back to the present one and lose the pending change.
    if (unit.Get() == value)
        return;
    unit = value;
    // The slider only takes the new bay here; the bars, name and list show the new unit after the
    // next Refresh.
    if (advancedCargoUsageSlider)
        advancedCargoUsageSlider->SetUnit(value);
}

Ref<CargoBayComponent> CargoTransferUnitController::GetCargoBayComponent() const {
    return unit ? unit->GetCargoBayComponent() : nullptr;
}

// With 5 units pending, a side whose multiplier is -1 gets -5 and loses five, while a side with +1
// gets +5.
int CargoTransferUnitController::GetTransferUnits(const CargoTransferData& data) const {
    return signedUnits(data.TransferUnits, TransferMultiplier);
}

// Uses this side's sign, so 5 pending units of volume 2 count as -10 on the giving side and +10 on
// the receiving one.
float CargoTransferUnitController::GetTransferLoad(const CargoTransferData& data) const {
    const Ref<CargoClass> cargoClass = data.Item ? data.Item->cargoClass : nullptr;
    return cargoClass ? static_cast<float>(GetTransferUnits(data)) * cargoClass->Volume : 0;
}

float CargoTransferUnitController::GetCargoUsage() const {
    const Ref<CargoBayComponent> bay = GetCargoBayComponent();
    return bay ? bay->GetUsage() : 0;
}

bool CargoTransferUnitController::CanDoTransfer(const CargoTransferData& data) const {
    const Ref<CargoBayComponent> bay = GetCargoBayComponent();
    // Zero units are refused as well, which keeps the transfer button off until a quantity has
    // been built up.
    if (!data.Item || !data.Item->cargoClass || data.TransferUnits == 0 || !bay)
        return false;
    return bay->CanChangeCargo(*data.Item->cargoClass, GetTransferUnits(data));
}

void CargoTransferUnitController::DoTransfer(const CargoTransferData& data) {
    const Ref<CargoBayComponent> bay = GetCargoBayComponent();
    if (!bay || !data.Item || !data.Item->cargoClass)
        return;
    const int change = GetTransferUnits(data);
    // The last argument is true only on the side that gains cargo; the giving side passes false
    // with its negative change.
    bay->AddToCargo(*data.Item->cargoClass, change, change > 0);
}

std::string CargoTransferUnitController::GetTransferText(int amount) {
    // Only the plus needs adding, since a negative number is formatted with its own sign.
    if (amount > 0)
        return Format("+{0}", amount);
    if (amount < 0)
        return Format("{0}", amount);
    return "-";
}

// Without a unit the widgets keep what they showed. With a unit but no hold, the name is updated
// and the list emptied, but the usage and transfer text are left alone. Null data means that no
// change is pending.
void CargoTransferUnitController::Refresh(const CargoTransferData* data) {
    if (!unit)
        return;
    WidgetExtensions::SetText(ShipNameText, UnitExtensions::GetFriendlyName(*unit, false));
    const Ref<CargoBayComponent> bay = GetCargoBayComponent();
    if (!bay) {
        if (ItemList)
            ItemList->ClearActiveItems();
        return;
    }
    RefreshTransferDisplay(data);
    if (ItemList)
        ItemList->SetItemsFromBay(bay.Get());
}

void CargoTransferUnitController::RefreshTransferDisplay(const CargoTransferData* data) {
    // Starts from the present usage and adds the signed load: a hold using 40 that gives up 5
    // units of volume 2 is expected at 30. With nothing pending, the expected and present usage
    // are equal.
    float expected = GetCargoUsage();
    if (data && data->Item) {
        expected += GetTransferLoad(*data);
        WidgetExtensions::SetText(TransferText, GetTransferText(GetTransferUnits(*data)));
    } else {
        WidgetExtensions::SetText(TransferText, "-");
    }
    if (advancedCargoUsageSlider) {
        // The expected usage has to be stored before the slider refreshes, because the slider
        // draws its second bar from that field.
        advancedCargoUsageSlider->ExpectedCargoUsage = expected;
        advancedCargoUsageSlider->Refresh();
    }
}

// ---- The screen ----

void CargoTransferScreen::Describe(Fields& fields) {
    EngineScreenUI::Describe(fields);
    fields("LeftTransferController", LeftTransferController);
    fields("RightTransferController", RightTransferController);
    fields("TransferButton", TransferButton, Optional);
    fields("ClearTransferButton", ClearTransferButton, Optional);
    fields("TransferLeftButtonsRoot", TransferLeftButtonsRoot, Optional);
    fields("TransferRightButtonsRoot", TransferRightButtonsRoot, Optional);
    fields("NavigateBackWhenUnitInvaild", NavigateBackWhenUnitInvaild);
}

void CargoTransferScreen::AddToTransfer(int count) {
    if (count == 0 || !currentItem || !currentItem->Item || !currentItem->Item->cargoClass)
        return;
    const CargoClass& cargoClass = *currentItem->Item->cargoClass;
    // A missing side or hold counts as holding nothing, so no units can be drawn from it.
    const auto heldBy = [&cargoClass](const Ref<CargoTransferUnitController>& side) {
        const Ref<CargoBayComponent> bay = side ? side->GetCargoBayComponent() : nullptr;
        return bay ? bay->GetCountOf(cargoClass) : 0;
    };
    // Summed in 64 bits so that a large count cannot overflow before the clamp. If the left hold
    // has 10 and the right has 3, the range is -3 to 10: 8 pending plus 5 gives 13, cut to 10, and
    // a long run of negative clicks stops at -3.
    const std::int64_t grown = static_cast<std::int64_t>(currentItem->TransferUnits) + count;
    currentItem->TransferUnits = static_cast<int>(std::clamp<std::int64_t>(
        grown, -static_cast<std::int64_t>(heldBy(RightTransferController)), heldBy(LeftTransferController)));
    refreshTransferDisplays();
}

bool CargoTransferScreen::CanDoTransfer() const {
    // A unit lost or gone out of reach under the open screen takes no cargo, even before the screen closes.
    if (!currentItem || !currentItem->Item || UnitsInvalid() || TooFarFromTarget())
        return false;
    // UnitsInvalid reports a missing controller as lost, so both pointers are known to be set
    // here. Both holds must agree: one to give the units up, the other to take them.
    return LeftTransferController->CanDoTransfer(*currentItem) && RightTransferController->CanDoTransfer(*currentItem);
}

void CargoTransferScreen::DoTransfer() {
    // Tested again at the click, because the button's state dates from the last update and a hold
    // or unit may have changed since.
    if (!CanDoTransfer())
        return;
    // Both holds were tested before either changes, so neither refuses its share.
    LeftTransferController->DoTransfer(*currentItem);
    RightTransferController->DoTransfer(*currentItem);
    Refresh();
}

void CargoTransferScreen::ClearTransfer() {
    // The pending transfer goes first, then Refresh rebuilds both lists with fresh entries and
    // shows each side without a change.
    currentItem.reset();
    Refresh();
}

bool CargoTransferScreen::TooFarFromTarget() const {
    const Ref<Unit> left = LeftTransferController ? LeftTransferController->GetUnit() : nullptr;
    const Ref<Unit> right = RightTransferController ? RightTransferController->GetUnit() : nullptr;
    const Ref<EngineWQD> engine = GetEng();
    // Without both units or the engine there is no distance to judge, so the answer is false;
    // missing units are caught by UnitsInvalid instead.
    if (!left || !right || !engine)
        return false;
    const GameSettings& settings = engine->GetGameSettings();
    if (settings.CanTransferCargoFromAnyDistance)
        return false;
    const double distance = (left->GetTransform().GetPosition() - right->GetTransform().GetPosition()).Length();
    // Units exactly at the limit may still trade: with a limit of 500, a distance of 500 passes
    // and 501 does not.
    return distance > settings.MaxTransferCargoDistance;
}

bool CargoTransferScreen::UnitsInvalid() const {
    // A side with no controller or no unit counts as lost, just like one whose unit has been
    // destroyed.
    const auto lost = [](const Ref<CargoTransferUnitController>& side) {
        const Ref<Unit> unit = side ? side->GetUnit() : nullptr;
        return !unit || !unit->IsValidAndNotDestroyed();
    };
    return lost(LeftTransferController) || lost(RightTransferController);
}

void CargoTransferScreen::onSelectionChanged(CargoTransferUnitController& side,
                                             const std::shared_ptr<CargoBayItem>& item) {
    if (item) {
        // A new choice replaces the old transfer and starts again at zero units. The shared
        // pointer keeps the chosen entry alive even after its list has been rebuilt with new ones.
        currentItem = std::make_unique<CargoTransferData>(CargoTransferData{item, 0});
        const Ref<CargoTransferUnitController> other =
            &side == LeftTransferController.Get() ? RightTransferController : LeftTransferController;
        // Assigned rather than cleared, so that the other list's toggles go off with it.
        if (other && other->ItemList)
            other->ItemList->SetSelectedItem(nullptr);
    } else {
        const auto selected = [](const Ref<CargoTransferUnitController>& controller) {
            return controller && controller->ItemList && controller->ItemList->GetSelectedItem();
        };
        // Deselecting on one side drops the transfer only if the other side has no selection
        // either. Otherwise, switching the other list off after a new choice would discard the
        // transfer just started.
        if (!selected(LeftTransferController) && !selected(RightTransferController))
            currentItem.reset();
    }
    refreshTransferDisplays();
}

// Both sides get the same pending transfer, or null, so their signs and expected usages stay in
// step. The lists are not rebuilt, which leaves the selection as it is.
void CargoTransferScreen::refreshTransferDisplays() {
    for (const Ref<CargoTransferUnitController>& side : {LeftTransferController, RightTransferController})
        if (side)
            side->RefreshTransferDisplay(currentItem.get());
}

double CargoTransferScreen::lastChangedTime(const CargoTransferUnitController* side) const {
    const Ref<CargoBayComponent> bay = side ? side->GetCargoBayComponent() : nullptr;
    return bay ? bay->LastChangedTime : 0;
}

bool CargoTransferScreen::holdsChanged() const {
    const Ref<CargoBayComponent> left =
        LeftTransferController ? LeftTransferController->GetCargoBayComponent() : nullptr;
    const Ref<CargoBayComponent> right =
        RightTransferController ? RightTransferController->GetCargoBayComponent() : nullptr;
    // Compares each hold's change time with the one recorded by the last refresh. Both holds must
    // exist; with either missing, no refresh is asked for.
    return left && right &&
           (left->LastChangedTime > leftSideLastCargoBayChangedTime ||
            right->LastChangedTime > rightSideLastCargoBayChangedTime);
}

void CargoTransferScreen::awake() {
    EngineScreenUI::awake();
    for (const Ref<CargoTransferUnitController>& side : {LeftTransferController, RightTransferController})
        if (side && side->ItemList)
            side->ItemList->SelectedItemChanged.Subscribe(
                *this, [this, controller = side](ItemListUI<std::shared_ptr<CargoBayItem>>&,
                                                 const std::shared_ptr<CargoBayItem>&,
                                                 const std::shared_ptr<CargoBayItem>& item) {
                    if (controller)
                        onSelectionChanged(*controller, item);
                });
    BindLeftClick(*this, TransferButton, &CargoTransferScreen::DoTransfer);
    BindLeftClick(*this, ClearTransferButton, &CargoTransferScreen::ClearTransfer);
}

void CargoTransferScreen::refresh() {
    EngineScreenUI::refresh();
    for (const Ref<CargoTransferUnitController>& side : {LeftTransferController, RightTransferController})
        if (side)
            side->Refresh(nullptr);
    // Recording the times marks these holds as shown; without it, holdsChanged would stay true
    // after the first change and update would rebuild the lists each time.
    leftSideLastCargoBayChangedTime = lastChangedTime(LeftTransferController.Get());
    rightSideLastCargoBayChangedTime = lastChangedTime(RightTransferController.Get());
}

void CargoTransferScreen::update() {
    EngineScreenUI::update();
    if (!IsCurrentScreen())
        return;
    // Both closing checks need a screen to go back to. Without one the screen stays open, but
    // CanDoTransfer still keeps the transfer button off. Each check returns at once, so nothing
    // below runs after leaving.
    if (TooFarFromTarget() && GetBackTarget()) {
        UIController::AddQuickMessage(std::string(TooFarMessage));
        NavigateBack();
        return;
    }
    if (NavigateBackWhenUnitInvaild && UnitsInvalid() && GetBackTarget()) {
        const Ref<EngineWQD> engine = GetEng();
        const Ref<Unit> player = engine ? engine->GetPlayerUnit() : nullptr;
        // The message is shown only while the player's own unit is still alive; the screen closes
        // either way.
        if (player && player->IsValidAndNotDestroyed())
            UIController::AddQuickMessage(std::string(TargetLostMessage));
        NavigateBack();
        return;
    }
    const bool pending = currentItem != nullptr;
    // Clearing needs a nonzero quantity, whereas the quantity buttons below need only a chosen
    // cargo, since they are what raises the quantity from zero.
    WidgetExtensions::SetInteractable(ClearTransferButton, pending && currentItem->TransferUnits != 0);
    WidgetExtensions::SetInteractable(TransferButton, CanDoTransfer());
    for (const Ref<CanvasGroup>& group : {TransferLeftButtonsRoot, TransferRightButtonsRoot})
        if (group)
            group->Interactable = pending;
    if (holdsChanged())
        Refresh();
}

// ---- Quantity buttons ----

void CargoTransferButton::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("TransferScreen", TransferScreen);
    fields("TransferQuantity", TransferQuantity);
}

void CargoTransferButton::Awake() {
    // The quantity is read at each click, and its sign gives the direction: 10 pushes ten units
    // toward the right hold, -10 toward the left. AddToTransfer does the limiting.
    BindLeftClick(*this, GetComponent<Button>(), [this] {
        if (TransferScreen)
            TransferScreen->AddToTransfer(TransferQuantity);
    });
}

} // namespace gatewake
