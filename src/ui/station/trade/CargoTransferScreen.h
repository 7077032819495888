#pragma once

#include "game/economy/cargo/CargoBayItem.h"
#include "ui/framework/EngineScreenUI.h"

#include <memory>
#include <string>

namespace gatewake {

class AdvancedCargoUsageSlider;
class Button;
class CanvasGroup;
class CargoBayComponent;
class CargoTransferScreen;
class Label;
class ShipCargoItemList;
class Unit;

/// A transfer being set up: the cargo chosen in either hold, and the units to move. Positive moves from the left
/// hold to the right one.
struct CargoTransferData {
    std::shared_ptr<CargoBayItem> Item;
    int TransferUnits = 0;

    /// The class's volume times the units.
    float GetTransferVolume() const;
};

/// One side of the transfer screen: a unit's name, hold and usage, and what the pending transfer does to it.
class CargoTransferUnitController : public Component {
public:
    Ref<Label> ShipNameText;
    Ref<ShipCargoItemList> ItemList;
    /// Turns the pending units into this side's change: -1 on the side they leave when positive, +1 on the other.
    int TransferMultiplier = -1;
    Ref<AdvancedCargoUsageSlider> advancedCargoUsageSlider;
    Ref<Label> TransferText;

    void Describe(Fields& fields) override;

    Ref<Unit> GetUnit() const { return unit; }
    void SetUnit(Unit* value);
    /// None without a unit or a hold.
    Ref<CargoBayComponent> GetCargoBayComponent() const;

    int GetTransferUnits(const CargoTransferData& data) const;
    float GetTransferLoad(const CargoTransferData& data) const;
    float GetCargoUsage() const;
    /// This hold can give up or take its share.
    bool CanDoTransfer(const CargoTransferData& data) const;
    /// Once both sides have passed `CanDoTransfer`, so the addition ignores the capacity: the float test of the hold
    /// may refuse what its whole-unit test allowed, and the cargo would then leave one hold and arrive nowhere.
    void DoTransfer(const CargoTransferData& data);
    /// "+5", "-5", or "-" for none.
    static std::string GetTransferText(int amount);

    void Refresh(const CargoTransferData* data);
    void RefreshTransferDisplay(const CargoTransferData* data);

private:
    Ref<Unit> unit;
};

/// Moves cargo between two holds, the player's unit on the left and another on the right, without money. The player
/// picks a cargo on either side, builds up a quantity and confirms; the screen closes when the units drift apart or
/// either is lost.
class CargoTransferScreen : public EngineScreenUI<> {
public:
    Ref<CargoTransferUnitController> LeftTransferController;
    Ref<CargoTransferUnitController> RightTransferController;
    Ref<Button> TransferButton;
    Ref<Button> ClearTransferButton;
    Ref<CanvasGroup> TransferLeftButtonsRoot;
    Ref<CanvasGroup> TransferRightButtonsRoot;
    /// Close when a unit is lost; the opener sets it.
    bool NavigateBackWhenUnitInvaild = false;

    static constexpr std::string_view TooFarMessage = "Too far from target";
    static constexpr std::string_view TargetLostMessage = "Cargo transfer target lost";

    void Describe(Fields& fields) override;

    const CargoTransferData* GetCurrentItem() const { return currentItem.get(); }

    /// Grows the pending units, kept between what the right hold and the left hold have of the class.
    void AddToTransfer(int count);
    bool CanDoTransfer() const;
    void DoTransfer();
    void ClearTransfer();
    bool TooFarFromTarget() const;
    bool UnitsInvalid() const;

protected:
    void awake() override;
    void update() override;
    void refresh() override;

private:
    void onSelectionChanged(CargoTransferUnitController& side, const std::shared_ptr<CargoBayItem>& item);
    void refreshTransferDisplays();
    double lastChangedTime(const CargoTransferUnitController* side) const;
    bool holdsChanged() const;

    std::unique_ptr<CargoTransferData> currentItem;
    double leftSideLastCargoBayChangedTime = 0;
    double rightSideLastCargoBayChangedTime = 0;
};

/// A quantity button of the transfer screen.
class CargoTransferButton : public Component {
public:
    Ref<CargoTransferScreen> TransferScreen;
    int TransferQuantity = 1;

    void Describe(Fields& fields) override;

private:
    void Awake() override;
};

} // namespace gatewake
