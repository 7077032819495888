#pragma once

#include "platform/core/Ref.h"

#include <span>

namespace gatewake {

class Faction;
class Unit;

/// Prices intelligence on the units of a sector, bought at a station or over comms, by the game settings' table.
class IntelHelper {
public:
    /// The text of the confirmation.
    static constexpr const char* IntelPurchasedMessage = "Intel added to database";

    /// 0 for the buyer's own units; else by kind: asteroid, turret, station, gate, anything else.
    static int GetCostToDiscoverUnit(const Unit& unit, const Faction* buyingFaction);
    /// The sum over the units; 0 for none.
    static int GetCostToDiscoverUnits(std::span<const Ref<Unit>> units, const Faction* buyingFaction);
    /// The HUD's quick message that the intel was bought.
    static void AddIntelPurchasedQuickMessage();
};

} // namespace gatewake
