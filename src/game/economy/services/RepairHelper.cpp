/*
 * Builds each repair price from a base cost, the station class's facility multiplier and the
 * own-ship rate, then a mark-up when another faction does the work. Components and hull share one
 * pricing path, while the shield is priced by the point and takes the facility multiplier last.
 * The full repair uses the sum of the three, then restores everything and books the payment.
 */
#include "game/economy/services/RepairHelper.h"

#include "game/combat/damage/DestructableUnit.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionTransactionType.h"
#include "game/universe/components/holder/ComponentBase.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/power/ShieldComponent.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Scalar.h"

namespace gatewake {

namespace {

/// The game settings' own-ship rate; its default when no game runs.
float ownStationRate() {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    return engine ? engine->GetGameSettings().OwnedStationShipRepairMultiplier : 0.75f;
}

float costPerShieldPoint() {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    return engine ? engine->GetGameSettings().CostToRepairShieldPoint : 1.0f;
}

/// A faction mending its own ship at its own station pays its own-ship rate.
float ownFactionMultiplier(const Faction* repairerFaction, const Faction* repairedFaction) {
    // Compares the pointers alone, so two absent factions count as the same one and get the
    // own-ship rate.
    return repairerFaction == repairedFaction ? ownStationRate() : 1.0f;
}

} // namespace

float RepairHelper::facilityMultiplier(const Unit* repairingUnit) {
    const UnitClass* unitClass = repairingUnit ? repairingUnit->GetUnitClass().Get() : nullptr;
    return unitClass ? unitClass->RepairFacilitiesCostMultiplier : 1.0f;
}

int RepairHelper::ApplyMarkup(const Faction* repairerFaction, const Faction* repairedFaction, float cost) {
    // With no repairer faction there is nobody to set a mark-up, so the cost is only rounded, as
    // it is for a faction's own ship.
    if (repairerFaction && repairerFaction != repairedFaction)
        return RoundToInt(repairerFaction->GetMarkedUpPriceAfterOpinionChange(TradeType::Sell, cost, repairedFaction));
    return RoundToInt(cost);
}

int RepairHelper::priceRepair(const Faction* repairerFaction, const Faction* repairedFaction, const Unit* repairingUnit,
                              float baseCost) {
    // A base cost of 1000 at a facility multiplier of 1.2 comes to 900 for an own ship at a rate
    // of 0.75, and to 1200 before mark-up for another faction's.
    const float cost =
        baseCost * facilityMultiplier(repairingUnit) * ownFactionMultiplier(repairerFaction, repairedFaction);
    // Returning here keeps an undamaged part free, since it never reaches the mark-up.
    return cost > 0 ? ApplyMarkup(repairerFaction, repairedFaction, cost) : 0;
}

int RepairHelper::GetComponentRepairCost(const Faction* repairerFaction, const Faction* repairedFaction,
                                         const Unit* repairingUnit, const ComponentBase& component) {
    return priceRepair(repairerFaction, repairedFaction, repairingUnit, static_cast<float>(component.GetRepairCost()));
}

int RepairHelper::GetAllComponentsRepairCost(const Faction* repairerFaction, const Faction* repairedFaction,
                                             const Unit* repairingUnit, const Unit& unit) {
    const Ref<UnitComponentHolder> holder = unit.GetComponents();
    if (!holder)
        return 0;
    int total = 0;
    // Each component is rounded by itself, so the total can differ from rounding the sum once: two
    // parts at 7.5 make 8 + 8 = 16, not 15.
    for (const Ref<ComponentBase>& component : holder->GetUnitComponents())
        if (component)
            total += GetComponentRepairCost(repairerFaction, repairedFaction, repairingUnit, *component);
    return total;
}

int RepairHelper::GetHullRepairCost(const Faction* repairerFaction, const Faction* repairedFaction,
                                    const Unit* repairingUnit, const Unit& repairedUnit) {
    const Ref<DestructableUnit> hull = repairedUnit.GetDestructable();
    // A unit without a destructable part has no hull to mend, which costs 0 rather than failing.
    if (!hull)
        return 0;
    return priceRepair(repairerFaction, repairedFaction, repairingUnit, static_cast<float>(hull->GetHullRepairCost()));
}

int RepairHelper::GetCostToRechargeShield(const Faction* repairerFaction, const Faction* repairedFaction,
                                          float damageShieldPoints) {
    // The facility multiplier is left out, because no station is known here; the overload taking
    // units applies it.
    const float cost =
        costPerShieldPoint() * damageShieldPoints * ownFactionMultiplier(repairerFaction, repairedFaction);
    return ApplyMarkup(repairerFaction, repairedFaction, cost);
}

int RepairHelper::GetCostToRechargeShield(const Faction* repairerFaction, const Faction* repairedFaction,
                                          const Unit* repairingUnit, const Unit& unit) {
    const Ref<UnitComponentHolder> holder = unit.GetComponents();
    const ShieldComponent* shield = holder ? holder->shieldComponent.Get() : nullptr;
    if (!shield)
        return 0;
    const int pointsPrice =
        GetCostToRechargeShield(repairerFaction, repairedFaction, shield->GetTotalDepletedShieldPoints());
    // The points price is already marked up and rounded, so this rounds a second time: 7.5 becomes
    // 8, and at a multiplier of 1.5 the result is 12, where rounding 11.25 once would give 11.
    return RoundToInt(pointsPrice * facilityMultiplier(repairingUnit));
}

int RepairHelper::GetCostToRepairAllDamage(const Faction* repairerFaction, const Faction* repairedFaction,
                                           const Unit* repairingUnit, const Unit& repairedUnit) {
    return GetCostToRechargeShield(repairerFaction, repairedFaction, repairingUnit, repairedUnit) +
           GetAllComponentsRepairCost(repairerFaction, repairedFaction, repairingUnit, repairedUnit) +
           GetHullRepairCost(repairerFaction, repairedFaction, repairingUnit, repairedUnit);
}

void RepairHelper::RepairAll(Faction* repairerFaction, Faction* repairedFaction, Unit& repairedUnit, Unit* location) {
    // This must stay ahead of the restoring calls: the shield's share is read from its depleted
    // points, which the recharge below refills. A null location is priced with a facility
    // multiplier of 1.
    const int price = GetCostToRepairAllDamage(repairerFaction, repairedFaction, location, repairedUnit);
    if (const Ref<DestructableUnit> hull = repairedUnit.GetDestructable())
        hull->RestoreHealth();
    // The hull is restored above on its own, so a unit without a component holder still gets its
    // hull mended.
    if (const Ref<UnitComponentHolder> holder = repairedUnit.GetComponents()) {
        for (const Ref<ComponentBase>& component : holder->GetUnitComponents())
            if (component)
                component->RestoreHealth();
        if (const Ref<ShieldComponent> shield = holder->shieldComponent)
            shield->RechargeFull();
    }
    // The price is negated because the trade is booked from the payer's side: a repair of 750 is
    // registered as -750. Without a repaired faction the ship is still mended, but nothing is
    // booked.
    if (repairedFaction)
        repairedFaction->RegisterTaxedTradeWithFaction(location, repairerFaction, static_cast<float>(-price),
                                                       FactionTransactionType::ShipRepairs, nullptr, nullptr);
}

} // namespace gatewake
