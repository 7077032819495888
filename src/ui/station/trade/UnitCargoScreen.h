#pragma once

#include "game/economy/cargo/CargoBayItem.h"
#include "ui/framework/EngineScreenUI.h"

#include <memory>
#include <string>

namespace gatewake {

class Button;
class CargoClass;
class CargoUsageSlider;
class GameObject;
class Image;
class Label;
class ShipCargoItemList;
class Slider;
class Unit;

/// The hold of one unit: the player picks an entry and can eject some of it into space, deploy a kit that becomes
/// a unit, or look up the cargo's information and prices.
class UnitCargoScreen : public EngineScreenUI<> {
public:
    static constexpr std::string_view LostContactMessage = "Lost contact with target";
    /// World units ahead of the ship at which a deployed kit is placed.
    static constexpr double DeployDistance = 50;
    /// Rings round the deploy point on which a free place is sought.
    static constexpr int DeployPlacementRings = 4;

    Ref<ShipCargoItemList> ItemList;
    Ref<Label> UnitNameText;
    Ref<CargoUsageSlider> cargoUsageSlider;
    /// The selected entry's panel; shown only while one is selected.
    Ref<GameObject> InfoRoot;
    Ref<Label> SelectedLabel;
    Ref<Image> CargoIconImage;
    Ref<Button> InfoButton;
    Ref<Button> PricesButton;
    Ref<Button> DeployButton;
    Ref<GameObject> EjectCargoRoot;
    /// Share of the selected quantity to eject: one unit at 0, all at 1.
    Ref<Slider> EjectCargoSlider;
    Ref<Label> EjectCargoQuantityLabel;
    Ref<Button> EjectButton;
    /// Close the screen when the unit is lost; the opener sets it.
    bool NavigateBackWhenUnitInvaild = false;

    void Describe(Fields& fields) override;

    Ref<Unit> GetSourceUnit() const { return sourceUnit; }
    void SetSourceUnit(Unit* value);

    int GetEjectCargoQuantity() const;
    void EjectSelectedQuantity();
    void DeployCargo();
    /// True when the selected entry can be deployed here; otherwise the refusal, empty when there is none to show.
    bool CanDeployCargo(std::string& message) const;
    /// The display radius of the unit the kit becomes; 0 when it becomes none.
    static float GetDeployableRadius(const CargoClass& cargoClass);
    bool IsSelectedItemDeployable() const;
    bool CanEjectCargo() const;
    void ShowCargoInfo();
    void ShowPrices();
    /// No unit, or it is no longer valid.
    bool UnitsInvalid() const;
    void RefreshSelectedItemInfo();

protected:
    void awake() override;
    void onEnable() override;
    void update() override;
    void refresh() override;

private:
    Ref<CargoClass> selectedClass() const;
    void refreshEjectQuantityLabel();

    Ref<Unit> sourceUnit;
    /// Engine clock: the hold's last change seen at the last refresh.
    double lastCargoBayChangeTime = 0;
};

} // namespace gatewake
