#pragma once

#include <string>

namespace gatewake {

class JumpGate;
class Unit;

/// The label of a unit in the HUD's scanner list and target panel.
class UnitNamer {
public:
    /// The name followed by the faction's short name and, for the player's ships, the fleet number.
    static std::string GetNameWithFactionAndFleet(const Unit& unit, bool usePilotNamesAsDesignations, bool useShortName,
                                                  bool& showingShipNameInLabel);
    /// `showingShipNameInLabel` tells whether the result is the ship's own name in quotes.
    static std::string GetName(const Unit& unit, bool usePilotNamesAsDesignations, bool preferShortName,
                               bool& showingShipNameInLabel);
    /// The unit's own name, else its faction type's designation; empty when there is none.
    static std::string GetDesignation(const Unit& unit, bool shortName);
    static std::string GetWormholeName(const JumpGate& gate);
    static std::string GetNameOfFactionlessUnit(const Unit& unit);
};

} // namespace gatewake
