#pragma once

namespace gatewake {

class EngineWQD;
class Faction;
class Unit;

/// Keeps each faction's list of the traders its AI may trade with, from the traders it has discovered.
class FactionValidTradeTargetsController {
public:
    static void Populate(Faction& faction);
    static bool IsTraderUnitValid(const Faction& faction, const EngineWQD& engine, const Unit& traderUnit);
};

} // namespace gatewake
