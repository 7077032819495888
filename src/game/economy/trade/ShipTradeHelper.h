#pragma once

#include "platform/core/Ref.h"

#include <string>

namespace gatewake {

class DockUI;
class EngineWQD;
class Faction;
class Unit;
class UnitClass;

/// Where a bought ship is to go: into the unit the player is aboard, into the station, or outside the station.
struct ShipPurchaseOptions {
    bool enterShip = false;
    bool dockShipWithCurrent = false;
    bool dockShipWithRoot = false;
};

/// The ship dealer's side of the player's ship trades: what a ship costs, what the dealer offers for one, and the
/// steps that hand over a bought ship and take back a sold one. A dealer of no faction marks nothing up.
class ShipTradeHelper {
public:
    /// What the buyer faction pays for a ship like the unit: its class's sale cost marked up by the seller, rounded
    /// up to the economy's ship-sale step.
    static int GetItemSaleCost(EngineWQD& engine, const Unit& unitForSale, const Faction* sellerFaction,
                               const Faction* buyerFaction);
    /// What the local player pays for a ship of the class at the station's dealer, whose faction sells to the
    /// player's; 0 for a class without a template.
    static int GetPlayerPrice(EngineWQD& engine, const UnitClass& unitClass, const Unit& station);
    /// What the buyer faction offers for the unit as it is, with its damage, components and cargo; 0 without a unit.
    static int GetTradeInCost(EngineWQD& engine, const Unit* unitBeingSold, const Faction* sellerFaction,
                              const Faction* buyerFaction);
    /// "Freighter" for a freighter class, else the name of its hull type; empty for a value that names no one type.
    static std::string GetItemHullName(const Unit& unit);

    /// Pays the dealer at the root unit, then makes a ship of the class for the player's faction with its default
    /// components and cargo, docks it as asked (else outside the station) and tells the player where it is. A player
    /// who boards a ship placed outside becomes its pilot. None when the class has no template.
    static Ref<Unit> BuyShip(EngineWQD& engine, const UnitClass& unitClass, Unit& rootUnit, Unit* currentUnit,
                             const ShipPurchaseOptions& options);
    /// Pays the offer for the ship the player is aboard, moves the player onto the station and removes the ship, whose
    /// own docked ships are undocked first. Nothing is paid without a living ship.
    static bool SellShip(EngineWQD& engine, DockUI& dock, Unit* soldUnit, int saleCredits);

    /// A copy of the class's template with its default components and cargo, of the faction; none without a template.
    static Ref<Unit> SpawnBoughtShip(const UnitClass& unitClass, Faction* owner);
    /// Docks in that unit only; a failure is logged.
    static bool TryDockBoughtShip(Unit& newUnit, Unit& dock);
    /// Undocks every ship in the unit's hangars, so that none goes down with it.
    static void ReleaseDockedShips(Unit& unit);

private:
    static void addPurchaseMessages(const Unit& newUnit, const Unit* playerUnit);
};

} // namespace gatewake
