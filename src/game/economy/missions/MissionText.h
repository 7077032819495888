#pragma once

#include "platform/core/Color.h"

#include <string>
#include <string_view>

namespace gatewake {

class Sector;
class Unit;

/// The coloured names that mission briefs and objective texts are made of, in the game settings' text colours.
class MissionText {
public:
    enum class Kind { UnitName, Scene, Cargo, UnitClass, Faction };

    static std::string Colored(std::string_view text, Kind kind);
    /// The station's friendly name coloured, followed by " (faction)" when it has a faction.
    static std::string StationAndFaction(const Unit& station);
    /// The unit's sector name coloured as a scene; empty without a sector.
    static std::string SectorName(const Unit& unit);
};

} // namespace gatewake
