/*
 * Shows the hold of one unit and lets the player eject or deploy the selected cargo, or open its
 * info and prices. `SetSourceUnit` names the unit, and `refresh` fills the list, the usage slider
 * and the details from it. Picking another entry updates the details alone. The actions ask the
 * list for the selection each time instead of keeping a copy. `update` refreshes the screen when
 * the bay's change time moves on, and can leave it once the unit is no longer valid.
 */
#include "ui/station/trade/UnitCargoScreen.h"

#include "game/economy/cargo/CargoClass.h"
#include "game/economy/cargo/DeployableUnitCargoClass.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineResources.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/HudQuickMsg.h"
#include "game/engine/interface/MessageBoxButtons.h"
#include "game/engine/interface/MessageBoxIcon.h"
#include "game/engine/interface/UIController.h"
#include "game/engine/settings/GameSettings.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/navigation/PhysicsNonOverlappingPositionFinder.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/sectors/SectorExtensions.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/util/text/TextFormattingHelper.h"
#include "platform/core/Format.h"
#include "platform/core/Scalar.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/framework/widgets/ClickBinding.h"
#include "ui/station/trade/CargoUsageSlider.h"
#include "ui/station/trade/ShipCargoItemList.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(UnitCargoScreen);

namespace {

// A class counts as deployable when it carries this component. A null class gives null, so callers
// can pass an empty selection straight in.
Ref<DeployableUnitCargoClass> deployableOf(const CargoClass* cargoClass) {
    return cargoClass ? cargoClass->GetComponent<DeployableUnitCargoClass>() : nullptr;
}

} // namespace

void UnitCargoScreen::Describe(Fields& fields) {
    EngineScreenUI::Describe(fields);
    fields("ItemList", ItemList);
    fields("UnitNameText", UnitNameText, Optional);
    fields("CargoUsageSlider", cargoUsageSlider, Optional);
    fields("InfoRoot", InfoRoot, Optional);
    fields("SelectedLabel", SelectedLabel, Optional);
    fields("CargoIconImage", CargoIconImage, Optional);
    fields("InfoButton", InfoButton, Optional);
    fields("PricesButton", PricesButton, Optional);
    fields("DeployButton", DeployButton, Optional);
    fields("EjectCargoRoot", EjectCargoRoot, Optional);
    fields("EjectCargoSlider", EjectCargoSlider, Optional);
    fields("EjectCargoQuantityLabel", EjectCargoQuantityLabel, Optional);
    fields("EjectButton", EjectButton, Optional);
    fields("NavigateBackWhenUnitInvaild", NavigateBackWhenUnitInvaild);
}

// Only stores the unit; the widgets follow at the next refresh.
void UnitCargoScreen::SetSourceUnit(Unit* value) {
    sourceUnit = value;
}

// Null without a list or a selection, which each caller has to expect.
Ref<CargoClass> UnitCargoScreen::selectedClass() const {
    const std::shared_ptr<CargoBayItem> item = ItemList ? ItemList->GetSelectedItem() : nullptr;
    return item ? item->cargoClass : nullptr;
}

bool UnitCargoScreen::UnitsInvalid() const {
    return !sourceUnit || !sourceUnit->IsValidAndNotDestroyed();
}

// ---- Eject ----

int UnitCargoScreen::GetEjectCargoQuantity() const {
    // Maps the slider's share, 0 to 1, onto the range from one unit to all that is held. With 11
    // held, 0 gives 1, 0.5 gives 1 + 10 * 0.5 = 6, and 1 gives 11. With none held the lower end
    // drops to 0 too, so the result is 0. Without a slider the share is 1, the whole stock.
    const Ref<CargoClass> cargoClass = selectedClass();
    if (!cargoClass || !sourceUnit)
        return 0;
    const int held = UnitExtensions::GetCargoCountOf(*sourceUnit, *cargoClass);
    const int least = std::min(1, held);
    const float share = EjectCargoSlider ? EjectCargoSlider->GetValue() : 1;
    // Worked out in double, because a float cannot hold every whole number above 16,777,216.
    return RoundToInt(least + static_cast<double>(held - least) * share);
}

bool UnitCargoScreen::CanEjectCargo() const {
    if (!sourceUnit)
        return false;
    const Ref<EngineWQD> engine = GetEng();
    // Out of dock the answer is yes. In dock the game setting decides, and without an engine to
    // ask it is no.
    return !sourceUnit->IsDocked() || (engine && engine->GetGameSettings().CanEjectCargoWhileDocked);
}

void UnitCargoScreen::EjectSelectedQuantity() {
    const Ref<CargoClass> cargoClass = selectedClass();
    const int quantity = GetEjectCargoQuantity();
    const Ref<CargoBayComponent> bay = sourceUnit ? sourceUnit->GetCargoBayComponent() : nullptr;
    // The quantity is 0 when nothing is selected or the unit holds none of the class, and the bay
    // is then left alone.
    if (!cargoClass || quantity <= 0 || !bay)
        return;
    bay->EjectCargo(*cargoClass, quantity, true);
    // Reads the bay again at once, so that the list, the usage and the quantity on offer match
    // what is left.
    Refresh();
}

void UnitCargoScreen::refreshEjectQuantityLabel() {
    if (EjectCargoQuantityLabel)
        EjectCargoQuantityLabel->Text = TextFormattingHelper::FormatNumber(GetEjectCargoQuantity());
}

// ---- Deploy ----

bool UnitCargoScreen::IsSelectedItemDeployable() const {
    return deployableOf(selectedClass().Get()) != nullptr;
}

// Measures the unit that the cargo turns into; `DeployCargo` uses the radius to find a place for
// it.
float UnitCargoScreen::GetDeployableRadius(const CargoClass& cargoClass) {
    return UnitExtensions::GetDisplayRadius(DeployableUnitCargoClass::GetUnitPrefab(cargoClass).Get());
}

bool UnitCargoScreen::CanDeployCargo(std::string& message) const {
    // Cleared first, so that a refusal without a text leaves the message empty. `DeployCargo`
    // takes an empty message as a sign to show no box.
    message.clear();
    const Ref<CargoClass> cargoClass = selectedClass();
    const Ref<DeployableUnitCargoClass> deployable = deployableOf(cargoClass.Get());
    if (!deployable || !sourceUnit)
        return false;
    // Docked is tested before cloaked, so a unit that is both gets the docking message.
    if (sourceUnit->IsDocked()) {
        message = "Cannot deploy while docked";
        return false;
    }
    if (!sourceUnit->IsFullyDecloaked()) {
        message = "Cannot deploy while cloaked";
        return false;
    }
    const Ref<Sector> sector = sourceUnit->GetSector();
    const Ref<Unit> becomes = DeployableUnitCargoClass::GetUnitPrefab(*cargoClass);
    const Ref<UnitClass> becomesClass = becomes ? becomes->GetUnitClass() : nullptr;
    // Judged by the class of the unit the cargo becomes, since only a trade station is tied to
    // sectors with planets.
    const bool isTradeStation = becomesClass && becomesClass->unitType == UnitType::Station &&
                                becomesClass->stationPurpose == StationPurpose::TradeStation;
    // A trade station without any sector also gets the planet message. Other cargo without a
    // sector is refused below without a text.
    if (isTradeStation && (!sector || !SectorExtensions::HasPlanets(*sector))) {
        message = "Trade station can only be built in a Planet sector";
        return false;
    }
    if (!sector)
        return false;
    // `CanDeploy` can name the unit in the way through this reference. If it refuses and leaves it
    // null, the general message is used. The point it tests is the source unit's own position, not
    // the place `DeployCargo` works out later.
    Ref<Unit> blocking;
    if (deployable->CanDeploy(*sector, sourceUnit->GetTransform().GetPosition(), blocking))
        return true;
    message = blocking
                  ? Format("Cannot deploy - too close to \"{0}\"", UnitExtensions::GetFriendlyName(*blocking, false))
                  : std::string("Cannot deploy - too close to objects");
    return false;
}

void UnitCargoScreen::DeployCargo() {
    std::string message;
    // The button is enabled for any deployable class, so docking, cloaking, sector and space are
    // first tested here, at the click.
    if (!CanDeployCargo(message)) {
        if (!message.empty())
            if (const Ref<UIController> ui = UIController::GetInstance())
                ui->ShowMessageBox(message, MessageBoxButtons::Ok, {}, MessageBoxIcon::Warning, "");
        return;
    }
    const Ref<CargoClass> cargoClass = selectedClass();
    const Ref<DeployableUnitCargoClass> deployable = deployableOf(cargoClass.Get());
    // The check above hands back only a message, so class, component and sector are fetched again.
    // A sector found here also proves that `sourceUnit` is set, which the lines below rely on.
    const Ref<Sector> sector = sourceUnit ? sourceUnit->GetSector() : nullptr;
    if (!deployable || !sector)
        return;
    const Transform& transform = sourceUnit->GetTransform();
    // The search for a free place starts `DeployDistance` ahead of the unit's nose, not at the
    // unit itself.
    const Vec3 checkPoint = transform.GetPosition() + transform.GetForward() * DeployDistance;
    const Ref<GameController> controller = GameController::GetInstance();
    const LayerMask mask = controller ? controller->NonOVerlappingUnitsMask : LayerMask();
    const Vec3 position = PhysicsNonOverlappingPositionFinder::Find(checkPoint, GetDeployableRadius(*cargoClass), mask,
                                                                    DeployPlacementRings);
    deployable->DeployUnit(*sector, position, sourceUnit.Get());
    // Each refusal above returns with the screen still open; only the way past `DeployUnit` leaves
    // it.
    NavigateBack();
}

// ---- Links ----

void UnitCargoScreen::ShowCargoInfo() {
    const Ref<CargoClass> cargoClass = selectedClass();
    // Without a selection or a navigator the click does nothing.
    if (const Ref<UIScreenNavigator> navigator = UIScreenNavigator::GetInstance(); navigator && cargoClass)
        ScreenNavigatorExtensions::ShowCargoInfoScreen(*navigator, *cargoClass);
}

void UnitCargoScreen::ShowPrices() {
    const Ref<CargoClass> cargoClass = selectedClass();
    if (const Ref<UIScreenNavigator> navigator = UIScreenNavigator::GetInstance(); navigator && cargoClass)
        ScreenNavigatorExtensions::ShowCargoPricesScreen(*navigator, *cargoClass);
}

// ---- Refresh ----

void UnitCargoScreen::RefreshSelectedItemInfo() {
    // Runs from `refresh` and at each change of selection. Without a selection the info panel is
    // hidden and its label and icon keep their last contents.
    const Ref<CargoClass> cargoClass = selectedClass();
    if (InfoRoot)
        InfoRoot->SetActive(cargoClass != nullptr);
    if (cargoClass) {
        // Depends on the class alone; whether the unit can deploy right now is answered at the
        // click, with a message.
        if (DeployButton)
            DeployButton->Interactable = IsSelectedItemDeployable();
        if (SelectedLabel)
            SelectedLabel->Text = cargoClass->ClassName;
        const Ref<EngineWQD> engine = GetEng();
        if (CargoIconImage && engine && engine->GetEngineResources())
            CargoIconImage->texture = engine->GetEngineResources()->GetCargoSpriteOrDefault(cargoClass.Get());
    }
    // Set with the selection, so that it follows the entry the player picks rather than the one picked at the last
    // refresh: reserved cargo has no prices to show.
    if (PricesButton)
        PricesButton->Interactable = cargoClass && !cargoClass->IsReserved;
    // The eject controls are hidden, not greyed out, when nothing is selected or the unit may not
    // eject.
    if (EjectCargoRoot)
        EjectCargoRoot->SetActive(cargoClass && CanEjectCargo());
    if (cargoClass)
        refreshEjectQuantityLabel();
}

void UnitCargoScreen::awake() {
    EngineScreenUI::awake();
    // Moving the slider changes only the label. The quantity is worked out anew from the slider
    // when the eject button is clicked.
    if (EjectCargoSlider)
        EjectCargoSlider->ValueChanged.Subscribe(*this, [this](float) {
            if (sourceUnit)
                refreshEjectQuantityLabel();
        });
    BindLeftClick(*this, EjectButton, [this] { EjectSelectedQuantity(); });
    BindLeftClick(*this, InfoButton, [this] { ShowCargoInfo(); });
    BindLeftClick(*this, PricesButton, [this] { ShowPrices(); });
    BindLeftClick(*this, DeployButton, [this] { DeployCargo(); });
    if (ItemList)
        ItemList->SelectedItemChanged.Subscribe(
            *this, [this](ItemListUI<std::shared_ptr<CargoBayItem>>&, const std::shared_ptr<CargoBayItem>&,
                          const std::shared_ptr<CargoBayItem>&) { RefreshSelectedItemInfo(); });
}

void UnitCargoScreen::onEnable() {
    EngineScreenUI::onEnable();
    // Each time the screen is enabled, the slider goes back to the full share, so the offer starts
    // at the whole stock.
    if (EjectCargoSlider)
        EjectCargoSlider->SetValue(1);
}

void UnitCargoScreen::refresh() {
    EngineScreenUI::refresh();
    // Without an engine or a unit the widgets keep what they last showed.
    if (!GetEng() || !sourceUnit)
        return;
    const Ref<CargoBayComponent> bay = sourceUnit->GetCargoBayComponent();
    if (ItemList)
        ItemList->SetItemsFromBay(bay.Get());
    if (cargoUsageSlider) {
        cargoUsageSlider->CargoBay = bay;
        cargoUsageSlider->Refresh();
    }
    // Has to follow the filling of the list, as the details are read from the list's selection.
    RefreshSelectedItemInfo();
    if (UnitNameText)
        UnitNameText->Text = UnitExtensions::GetFriendlyName(*sourceUnit, false);
    // Notes which state of the bay is now on show. If the bay changed at 50 and again at 52,
    // `update` finds 52 > 50 and refreshes once, after which both times are 52.
    if (bay)
        lastCargoBayChangeTime = bay->LastChangedTime;
}

void UnitCargoScreen::update() {
    EngineScreenUI::update();
    // Going back needs a target and this screen in front; otherwise the step back could close a
    // screen that lies over this one.
    if (NavigateBackWhenUnitInvaild && UnitsInvalid() && GetBackTarget() && IsCurrentScreen()) {
        const Ref<EngineWQD> engine = GetEng();
        const Ref<Unit> player = engine ? engine->GetPlayerUnit() : nullptr;
        // The lost contact message is for a player whose own unit is still alive; without one the
        // screen closes with no message.
        if (player && player->IsValidAndNotDestroyed())
            if (const Ref<UIController> ui = UIController::GetInstance())
                if (const Ref<HudQuickMsg> quickMsg = ui->GetQuickMsg())
                    quickMsg->AddMessage(std::string(LostContactMessage));
        NavigateBack();
        return;
    }
    const Ref<CargoBayComponent> bay = sourceUnit ? sourceUnit->GetCargoBayComponent() : nullptr;
    // Catches changes made outside this screen, such as cargo that arrives while it is open.
    if (bay && bay->LastChangedTime > lastCargoBayChangeTime)
        Refresh();
}

} // namespace gatewake
