/*
 * Runs the repair screen of a docked ship by quoting prices, restoring parts and charging the
 * player. A refresh takes the ship from the dock, rebuilds the parts list and rewrites the labels;
 * the per-frame update then recomputes prices and conditions and enables the buttons. Selecting an
 * entry in the list sets the current part, which the single repair, the condition label and the
 * price label all read. Each purchase checks its conditions again, reads the price, restores the
 * part and then books the payment, which ends in another refresh. Prices depend on the faction of
 * the dock's root unit and on that of the ship, so they are computed on demand and not stored.
 */
#include "ui/station/ships/RepairUI.h"

#include "game/combat/damage/DestructableUnit.h"
#include "game/economy/services/RepairHelper.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/DockUI.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionTransactionType.h"
#include "game/universe/components/holder/ComponentBase.h"
#include "game/universe/components/holder/ComponentClass.h"
#include "game/universe/components/holder/ComponentType.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/power/ShieldComponent.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/util/text/TextFormattingHelper.h"
#include "platform/core/Format.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/framework/widgets/WidgetExtensions.h"
#include "ui/hud/condition/UnitConditionControllerUI.h"
#include "ui/station/dock/DockWidgets.h"

#include <cstdint>

namespace gatewake {

GATEWAKE_COMPONENT(RepairUI);

namespace {

// Shown where there is no figure to give: no selected part, no ship, or shields that need no
// recharge.
constexpr std::string_view NoValueText = "-";

} // namespace

void ScreenNavigatorExtensions::ShowRepairScreen(UIScreenNavigator& uiController) {
    uiController.Open<RepairUI>();
}

// ItemList is the one widget declared without Optional. The code below still tests it for null,
// and the text, button and colour helpers are handed the optional widgets without a test at the
// call.
void RepairUI::Describe(Fields& fields) {
    EngineScreenUI::Describe(fields);
    fields("UnitNameText", UnitNameText, Optional);
    fields("ConditionController", ConditionController, Optional);
    fields("ShieldRechargeButton", ShieldRechargeButton, Optional);
    fields("ShieldRechargeCostText", ShieldRechargeCostText, Optional);
    fields("ConditionLabel", ConditionLabel, Optional);
    fields("ItemList", ItemList);
    fields("PartNameLabel", PartNameLabel, Optional);
    fields("RepairAllButton", RepairAllButton, Optional);
    fields("RepairAllCostLabel", RepairAllCostLabel, Optional);
    fields("RepairButton", RepairButton, Optional);
    fields("RepairCostLabel", RepairCostLabel, Optional);
}

// Parts compare by value, so choosing an equal part again changes nothing. No label is redrawn
// here; the next update picks up the new part.
void RepairUI::SetCurrentRepairItem(const RepairEntry& value) {
    if (value != currentRepairItem)
        currentRepairItem = value;
}

// ---- Screen steps ----

void RepairUI::start() {
    EngineScreenUI::start();
    DockWidgets::BindClick(*this, RepairButton, [this] { Repair(); });
    DockWidgets::BindClick(*this, RepairAllButton, [this] { RepairAll(); });
    DockWidgets::BindClick(*this, ShieldRechargeButton, [this] { RechargeShields(); });
    if (!ItemList)
        return;
    // The screen is passed as the owner of the subscription, and the handler uses just the new
    // selection, not the list or the previous entry.
    ItemList->SelectedItemChanged.Subscribe(
        *this, [this](ItemListUI<RepairEntry>&, RepairEntry, RepairEntry selected) { SetCurrentRepairItem(selected); });
    // A selection made before the subscription raised no call to this screen, so it is read once
    // by hand. An empty entry fails the test and leaves the current part unset.
    if (const RepairEntry selected = ItemList->GetSelectedItem())
        SetCurrentRepairItem(selected);
}

void RepairUI::refresh() {
    EngineScreenUI::refresh();
    // The ship comes first because the prices and the condition written further down are read from
    // Unit. Without a dock the previous ship is kept.
    if (const Ref<DockUI> dock = GetDockUI())
        Unit = dock->GetPlayerCurrentUnit();
    if (ItemList)
        ItemList->Refresh();
    RefreshCurrentRepairItemData();
    if (Unit)
        WidgetExtensions::SetText(UnitNameText, UnitExtensions::GetFriendlyName(*Unit, false));
}

void RepairUI::update() {
    EngineScreenUI::update();
    // Without a living ship the frame ends here and the widgets keep their last state. The three
    // purchase methods therefore test the ship themselves and do not rely on a disabled button.
    if (!hasUnit())
        return;
    RefreshCurrentRepairItemData();
    WidgetExtensions::SetInteractable(RepairButton, GetAllowRepairCurrentItem());
    WidgetExtensions::SetInteractable(RepairAllButton, GetAllowRepairAll());
    RefreshShieldRechargeInfo();
    if (ConditionController)
        ConditionController->SetLocalUnit(Unit.Get());
}

bool RepairUI::hasUnit() const {
    return Unit && Unit->IsValidAndNotDestroyed();
}

// The repairer is the root unit of the dock, while the ship under repair is the player's current
// unit. Its faction is one side of every price, and a null result is passed on to the price
// helpers as a null station and faction.
Ref<Unit> RepairUI::repairer() const {
    const Ref<DockUI> dock = GetDockUI();
    return dock ? dock->GetPlayerRootUnit() : nullptr;
}

// ---- Buttons ----

void RepairUI::Repair() {
    if (!hasUnit() || !GetAllowRepairCurrentItem())
        return;
    // The price is read before the part is restored, so the charge is the one quoted for the
    // damaged part. Reversing these steps would price a part that is already whole.
    const int price = GetItemRepairCost(*currentRepairItem);
    RepairItem(*currentRepairItem);
    OnPurchaseRepairs(price);
}

void RepairUI::RepairAll() {
    if (!GetAllowRepairAll() || !currentRepairItem || !hasUnit())
        return;
    // The total is fixed before the loop for the same reason as in Repair: once parts are
    // restored, their quotes no longer describe the damage being paid for. The whole batch is then
    // booked as one payment.
    const int total = CalculateRepairAllCost();
    // A copy: the list is rebuilt by the refresh that the payment brings.
    const std::vector<RepairEntry> parts = ItemList->GetActiveItems();
    for (const RepairEntry& part : parts)
        RepairItem(*part);
    OnPurchaseRepairs(total);
}

void RepairUI::RechargeShields() {
    if (!CanRechargeShield())
        return;
    const int price = GetShieldRechargeCost();
    // Neither the holder nor the shield is tested here, because CanRechargeShield has just
    // established that the ship, its components and its shield exist.
    Unit->GetComponents()->shieldComponent->RechargeFull();
    OnPurchaseRepairs(price);
}

// An item without a component does not name a ship, so it means the hull of whichever ship Unit
// holds now. Callers must read the price first and book it afterwards.
void RepairUI::RepairItem(const gatewake::RepairItem& item) {
    if (item.Component) {
        item.Component->RestoreHealth();
        return;
    }
    if (const Ref<DestructableUnit> hull = Unit ? Unit->GetDestructable() : nullptr)
        hull->RestoreHealth();
}

void RepairUI::OnPurchaseRepairs(int repairCost) {
    const Ref<EngineWQD> engine = GetEng();
    const Ref<DockUI> dock = GetDockUI();
    const Ref<gatewake::Unit> current = dock ? dock->GetPlayerCurrentUnit() : nullptr;
    const Ref<gatewake::Unit> station = current ? current->GetRootUnit() : nullptr;
    // The amount is negated because the player pays: a repair cost of 250 is registered as -250.
    // The trading partner is the root unit of the player's current ship.
    if (engine && station)
        engine->RegisterTaxedPlayerTrade(*station, static_cast<float>(-repairCost), FactionTransactionType::ShipRepairs,
                                         nullptr, nullptr);
    // Restored parts have to leave the list, and the labels have to show the new state, so the
    // whole screen is refreshed after a purchase.
    Refresh();
}

// ---- Prices ----

int RepairUI::GetItemRepairCost(const gatewake::RepairItem& item) const {
    const Ref<gatewake::Unit> station = repairer();
    if (!Unit)
        return 0;
    const Faction* repairerFaction = station ? station->GetFaction().Get() : nullptr;
    const Faction* repairedFaction = Unit->GetFaction().Get();
    if (item.Component)
        return RepairHelper::GetComponentRepairCost(repairerFaction, repairedFaction, station.Get(), *item.Component);
    return RepairHelper::GetHullRepairCost(repairerFaction, repairedFaction, station.Get(), *Unit);
}

int RepairUI::CalculateRepairAllCost() const {
    if (!ItemList)
        return 0;
    // The sum is kept in 64 bits because several int prices can exceed an int: two parts at
    // 1,500,000,000 make 3,000,000,000, above the limit of 2,147,483,647. It is narrowed once, at
    // the end. An empty list costs 0.
    std::int64_t total = 0;
    for (const RepairEntry& part : ItemList->GetActiveItems())
        total += GetItemRepairCost(*part);
    return SaturateToInt(total);
}

int RepairUI::GetShieldRechargeCost() const {
    const Ref<gatewake::Unit> station = repairer();
    if (!Unit)
        return 0;
    return RepairHelper::GetCostToRechargeShield(station ? station->GetFaction().Get() : nullptr,
                                                 Unit->GetFaction().Get(), station.Get(), *Unit);
}

bool RepairUI::CanAffordCost(int cost) const {
    const Ref<EngineWQD> engine = GetEng();
    const Ref<GamePlayer> player = engine ? engine->GetLocalPlayer() : nullptr;
    // Exact credits are enough: 500 credits cover a cost of 500 but not 501. Without a local
    // player nothing is affordable, not even a cost of 0.
    return player && player->GetCredits() >= cost;
}

bool RepairUI::CanAffordToRepairCurrentItem() const {
    return currentRepairItem && CanAffordCost(GetItemRepairCost(*currentRepairItem));
}

bool RepairUI::CanAffordRepairAll() const {
    return CanAffordCost(CalculateRepairAllCost());
}

bool RepairUI::CanAffordShieldRecharge() const {
    return CanAffordCost(GetShieldRechargeCost());
}

bool RepairUI::IsShieldRechargeNeeded() const {
    const Ref<UnitComponentHolder> holder = Unit ? Unit->GetComponents() : nullptr;
    // A ship without components or without a shield needs no recharge, which also keeps the
    // recharge button disabled for it.
    return holder && holder->shieldComponent && !holder->shieldComponent->IsFullyCharged();
}

bool RepairUI::CanRechargeShield() const {
    return hasUnit() && IsShieldRechargeNeeded() && CanAffordShieldRecharge();
}

bool RepairUI::GetAllowRepairCurrentItem() const {
    return AreRepairsNeededToCurrentItem() && CanAffordToRepairCurrentItem();
}

bool RepairUI::GetAllowRepairAll() const {
    // ItemList is tested here, which is what lets RepairAll read the list without a test of its
    // own. An empty list is refused even though its total of 0 would be affordable.
    return Unit && ItemList && !ItemList->GetActiveItems().empty() && CanAffordRepairAll();
}

bool RepairUI::AreRepairsNeededToCurrentItem() const {
    // Any condition below 1 counts as damage, so a part at 0.9996 can still be repaired although
    // its label rounds up to a full percentage.
    return currentRepairItem && GetCurrentComponentCondition(*currentRepairItem) < 1;
}

// The dock's own rule is used, so both places agree on whether a ship needs repairs.
bool RepairUI::AreRepairsNeeded(const UnitComponentHolder& holder) {
    return DockUI::AreRepairsNeeded(holder);
}

float RepairUI::GetCurrentComponentCondition(const gatewake::RepairItem& item) const {
    if (item.Component)
        return item.Component->GetCondition();
    const Ref<DestructableUnit> hull = Unit ? Unit->GetDestructable() : nullptr;
    // A missing hull counts as undamaged: the result of 1 makes the repair check fail, so nothing
    // is offered for it.
    return hull ? hull->GetHealthNormalized() : 1;
}

std::string RepairUI::GetComponentPartName(const gatewake::RepairItem& item) {
    if (!item.Component)
        return "Hull";
    const Ref<ComponentClass> componentClass = item.Component->GetComponentClass();
    return componentClass ? componentClass->GetFriendlyName() : std::string();
}

std::string RepairUI::GetComponentType() const {
    if (!currentRepairItem || !currentRepairItem->Component)
        return {};
    const Ref<ComponentClass> componentClass = currentRepairItem->Component->GetComponentClass();
    const Ref<ComponentType> type = componentClass ? componentClass->componentType : nullptr;
    return type ? type->FriendlyName : std::string();
}

// ---- Labels ----

void RepairUI::RefreshCurrentRepairItemData() {
    RefreshConditionLabel();
    RefreshRepairCostLabel();
    RefreshPartNameLabel();
}

void RepairUI::RefreshConditionLabel() {
    if (!currentRepairItem || !Unit) {
        WidgetExtensions::SetText(ConditionLabel, std::string(NoValueText));
        return;
    }
    // P1 writes the 0..1 share as a percentage with one decimal, so 0.755 reads as 75.5 percent.
    WidgetExtensions::SetText(ConditionLabel, Format("{0:P1}", GetCurrentComponentCondition(*currentRepairItem)));
}

void RepairUI::RefreshPartNameLabel() {
    if (!currentRepairItem) {
        WidgetExtensions::SetText(PartNameLabel, {});
        return;
    }
    // The hull has no component type, so the general pattern below would give it an empty pair of
    // brackets.
    if (currentRepairItem->IsHull()) {
        WidgetExtensions::SetText(PartNameLabel, "Hull");
        return;
    }
    WidgetExtensions::SetText(PartNameLabel,
                              Format("{0} ({1})", GetComponentPartName(*currentRepairItem), GetComponentType()));
}

void RepairUI::RefreshRepairCostLabel() {
    if (!Unit)
        return;
    // The total is written before the selection is tested, because it covers the whole list and is
    // valid with no part chosen.
    const int total = CalculateRepairAllCost();
    WidgetExtensions::SetText(RepairAllCostLabel, TextFormattingHelper::FormatCredits(total, false));
    SetCostLabelColor(RepairAllCostLabel.Get(), CanAffordCost(total));
    if (!currentRepairItem) {
        WidgetExtensions::SetText(RepairCostLabel, std::string(NoValueText));
        // The dash is not a price, so it takes the affordable colour and does not look like a cost
        // the player cannot meet.
        SetCostLabelColor(RepairCostLabel.Get(), true);
        return;
    }
    const int price = GetItemRepairCost(*currentRepairItem);
    WidgetExtensions::SetText(RepairCostLabel, TextFormattingHelper::FormatCredits(price, false));
    SetCostLabelColor(RepairCostLabel.Get(), CanAffordCost(price));
}

void RepairUI::RefreshShieldRechargeInfo() {
    const bool needed = IsShieldRechargeNeeded();
    const bool affordable = CanAffordShieldRecharge();
    // The button needs both conditions; the price is written whenever a recharge is needed, so the
    // player can still see a cost that is out of reach.
    WidgetExtensions::SetInteractable(ShieldRechargeButton, needed && affordable);
    WidgetExtensions::SetText(ShieldRechargeCostText,
                              needed ? TextFormattingHelper::FormatCredits(GetShieldRechargeCost(), false)
                                     : std::string(NoValueText));
    SetCostLabelColor(ShieldRechargeCostText.Get(), affordable);
}

// Being static, this takes the engine from its global instance. A null label is accepted because
// the cost labels are optional widgets.
void RepairUI::SetCostLabelColor(Label* label, bool affordable) {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    if (!label || !engine)
        return;
    const GameSettings& settings = engine->GetGameSettings();
    label->color = affordable ? settings.AffordableColor : settings.UnaffordableColor;
}

} // namespace gatewake
