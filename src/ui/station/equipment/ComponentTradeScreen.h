#pragma once

#include "ui/framework/EngineScreenUI.h"

#include <vector>

namespace gatewake {

class Button;
class ComponentBase;
class ComponentBay;
class ComponentClass;
class ComponentTradeBayList;
class ComponentTradeItemList;
class Faction;
class Label;
class Unit;
class UnitComponentTrader;

/// A station's equipment dealer: the bays of the player's ship, and for the chosen bay what is installed with its
/// resale price beside the classes the dealer offers for it with their prices. Buying into an occupied bay sells the
/// old component in the same trade; every trade is taxed by the station's owner.
class ComponentTradeScreen : public EngineScreenUI<> {
public:
    Ref<ComponentTradeBayList> BayList;
    Ref<ComponentTradeItemList> AvailableComponentsList;
    /// Shown only while a bay is current.
    Ref<GameObject> BayDetailsRoot;
    Ref<Label> ComponentBayLabel;
    Ref<Label> InstalledLabel;
    Ref<Button> InstalledItemInfoButton;
    Ref<GameObject> SellRoot;
    Ref<Label> SellPriceLabel;
    Ref<Button> SellButton;
    Ref<GameObject> SelectedComponentRoot;
    Ref<Label> SelectedLabel;
    Ref<Button> SelectedItemInfoButton;
    Ref<GameObject> BuyRoot;
    Ref<Label> BuyCostLabel;
    Ref<Button> BuyButton;

    void Describe(Fields& fields) override;

    Ref<Unit> GetUpgradingUnit() const { return unit; }
    void SetUpgradingUnit(Unit* value);
    Ref<UnitComponentTrader> GetComponentTrader() const { return componentTrader; }
    void SetComponentTrader(UnitComponentTrader* value);
    Ref<ComponentBay> GetCurrentBay() const { return currentBay; }
    /// A different bay clears the selected class.
    void SetCurrentBay(ComponentBay* value);
    Ref<ComponentClass> GetCurrentComponentClass() const;
    void SetCurrentComponentClass(ComponentClass* value);

    // Prices in whole credits, from the player's side. A station without an owner adds no mark-up.

    /// What the player pays for a new component of the class.
    int GetBuyPrice(const ComponentClass& componentClass) const;
    /// What the player receives for an installed component.
    int GetSellPrice(const ComponentBase& component) const;
    /// The buy price less the resale price of what the current bay holds; negative for a cheaper class.
    int GetInstallCost(const ComponentClass& componentClass) const;
    bool IsComponentAffordable(const ComponentClass& componentClass) const;
    bool IsSelectedComponentAffordable() const;
    /// Fits the bay, and the unit takes one more of its type unless the bay already holds a component.
    bool IsComponentCompatible(const ComponentBay& bay, const ComponentClass& componentClass) const;
    bool CanBuyComponent(const ComponentClass& componentClass) const;
    /// Empty without an upgrading unit.
    std::vector<Ref<ComponentBay>> GetSelectableBays() const;

    /// The buy button: the selected class into the current bay, the old component sold in the same trade.
    void BuyComponent();
    /// False without a bay or an installed component. Without `changeCredits` the component simply goes.
    bool SellInstalledComponent(ComponentBay* bay, bool changeCredits);
    /// The sell button: the current bay's component, paid, then a refresh.
    void SellInstalled();
    void NextBay();
    void PreviousBay();
    void ShowSelectedItemInfo();
    void ShowInstalledItemInfo();
    void RefreshCurrentBayInfo();

protected:
    void awake() override;
    void update() override;
    void refresh() override;

private:
    /// The owner of the station at the root of the upgrading unit's hangars; none for an ownerless station.
    Ref<Faction> stationFaction() const;
    Ref<Faction> localFaction() const;
    Ref<ComponentBase> installedComponent() const;
    void autoSelectNextBay();
    /// Moves the current bay by `change` among the selectable bays, wrapping at both ends.
    void changeComponentBay(int change);
    void changeCreditsAndAddMessage(const ComponentClass& componentClass, bool installed, int creditsChange);
    void recalculateIsModified();
    void onBaySelected(ComponentBay* bay);
    void refreshInstalledInfo();
    void refreshSelectedInfo();
    /// Rebuilds the offers, unless they are being rebuilt already.
    void refreshOffers();

    Ref<Unit> unit;
    Ref<UnitComponentTrader> componentTrader;
    Ref<ComponentBay> currentBay;
    /// While the offers are rebuilt: a selection that the rebuild drops must not rebuild them again inside it.
    bool refreshingOffers = false;
};

} // namespace gatewake
