#pragma once

#include "ui/framework/EngineScreenUI.h"
#include "ui/station/ships/RepairItemList.h"

#include <string>

namespace gatewake {

class Button;
class Label;
class Unit;
class UnitComponentHolder;
class UnitConditionControllerUI;

/// The station's repair service for the ship the player is aboard: its damaged parts with their condition, the price
/// of restoring the chosen one or all of them, and a full recharge of the shields, each paid as a taxed trade with
/// the station's faction.
class RepairUI : public EngineScreenUI<> {
public:
    Ref<Label> UnitNameText;
    Ref<UnitConditionControllerUI> ConditionController;
    Ref<Button> ShieldRechargeButton;
    Ref<Label> ShieldRechargeCostText;
    Ref<Label> ConditionLabel;
    Ref<RepairUIItemList> ItemList;
    Ref<Label> PartNameLabel;
    Ref<Button> RepairAllButton;
    Ref<Label> RepairAllCostLabel;
    Ref<Button> RepairButton;
    Ref<Label> RepairCostLabel;
    /// The ship being repaired.
    Ref<gatewake::Unit> Unit;

    void Describe(Fields& fields) override;

    const RepairEntry& GetCurrentRepairItem() const { return currentRepairItem; }
    void SetCurrentRepairItem(const RepairEntry& value);

    void Repair();
    void RepairAll();
    void RechargeShields();
    /// Restores one part without charging.
    void RepairItem(const gatewake::RepairItem& item);
    void OnPurchaseRepairs(int repairCost);

    int GetItemRepairCost(const gatewake::RepairItem& item) const;
    /// Over the listed parts; shields are not included.
    int CalculateRepairAllCost() const;
    int GetShieldRechargeCost() const;
    bool CanAffordCost(int cost) const;
    bool CanAffordToRepairCurrentItem() const;
    bool CanAffordRepairAll() const;
    bool CanAffordShieldRecharge() const;
    bool IsShieldRechargeNeeded() const;
    bool CanRechargeShield() const;
    bool GetAllowRepairCurrentItem() const;
    bool GetAllowRepairAll() const;
    bool AreRepairsNeededToCurrentItem() const;
    static bool AreRepairsNeeded(const UnitComponentHolder& holder);
    /// 0..1: the hull's share of its maximum, or the component's condition.
    float GetCurrentComponentCondition(const gatewake::RepairItem& item) const;
    static std::string GetComponentPartName(const gatewake::RepairItem& item);
    std::string GetComponentType() const;

    void RefreshConditionLabel();
    void RefreshRepairCostLabel();
    void RefreshPartNameLabel();
    void RefreshCurrentRepairItemData();
    void RefreshShieldRechargeInfo();
    static void SetCostLabelColor(Label* label, bool affordable);

protected:
    void start() override;
    void update() override;
    void refresh() override;

private:
    /// The station that repairs, and its faction; none outside a dock.
    Ref<gatewake::Unit> repairer() const;
    bool hasUnit() const;

    RepairEntry currentRepairItem;
};

} // namespace gatewake
