#pragma once

namespace gatewake {

class ComponentBase;
class Faction;
class Unit;

/// Prices the repair of a ship's components and hull and the recharge of its shield at a station, in whole credits,
/// and performs a full repair for the AI. The repairer faction owns the station, the repaired faction the ship; a
/// faction's own station charges its own-ship rate and no mark-up.
class RepairHelper {
public:
    /// 0 when the component costs nothing to repair, whatever the mark-up.
    static int GetComponentRepairCost(const Faction* repairerFaction, const Faction* repairedFaction,
                                      const Unit* repairingUnit, const ComponentBase& component);
    /// Over the unit's components; 0 without a component holder.
    static int GetAllComponentsRepairCost(const Faction* repairerFaction, const Faction* repairedFaction,
                                          const Unit* repairingUnit, const Unit& unit);
    static int GetHullRepairCost(const Faction* repairerFaction, const Faction* repairedFaction,
                                 const Unit* repairingUnit, const Unit& repairedUnit);
    /// The price of that many shield points, before the station's facility multiplier.
    static int GetCostToRechargeShield(const Faction* repairerFaction, const Faction* repairedFaction,
                                       float damageShieldPoints);
    /// The unit's depleted shield points at this station; 0 without components or shield.
    static int GetCostToRechargeShield(const Faction* repairerFaction, const Faction* repairedFaction,
                                       const Unit* repairingUnit, const Unit& unit);
    /// Another faction marks the cost up as a seller; otherwise it is only rounded (halves to even).
    static int ApplyMarkup(const Faction* repairerFaction, const Faction* repairedFaction, float cost);
    /// Shield, components and hull together.
    static int GetCostToRepairAllDamage(const Faction* repairerFaction, const Faction* repairedFaction,
                                        const Unit* repairingUnit, const Unit& repairedUnit);
    /// Priced before anything is mended, then restores hull, components and shield and books the payment as a
    /// taxed ship-repair trade, which moves the credits.
    static void RepairAll(Faction* repairerFaction, Faction* repairedFaction, Unit& repairedUnit, Unit* location);

private:
    /// The station class's facility multiplier; 1 without a station or class.
    static float facilityMultiplier(const Unit* repairingUnit);
    /// A base cost at this station between these factions, then 0 when not above 0, else marked up.
    static int priceRepair(const Faction* repairerFaction, const Faction* repairedFaction, const Unit* repairingUnit,
                           float baseCost);
};

} // namespace gatewake
