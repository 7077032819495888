#pragma once

#include "platform/core/Color.h"
#include "platform/core/Ref.h"

namespace gatewake {

class Faction;
class Sector;
class Unit;

/// Colours of units and the destination of a jump gate, as the target panel and the scanner list show them.
class UnitInfoHelper {
public:
    /// A gate by whether its destination is known; any other unit by its faction's attitude to the local faction.
    static Color GetUnitDisplayColor(const Unit& unit, const Faction* localFaction);
    static Color GetJumpGateDisplayColor(const Unit& unit);
    /// The gate's destination when the local faction has discovered it.
    static Ref<Sector> GetForeignUnitDiscoveredTargetSector(const Unit& unit);
    /// The destination of a gate that is not unstable.
    static Ref<Sector> GetForeignUnitTargetSector(const Unit& unit);
};

} // namespace gatewake
