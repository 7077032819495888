#pragma once

#include <string>

namespace gatewake {

class Unit;

/// How the station screens' ship lists, and the messages of the player's groups, name a ship.
class ShipListHelper {
public:
    /// The ship's display name, with its fleet number counted from 1 when it flies in one of the player's fleets.
    static std::string GetShipNameClassAndFleet(const Unit& unit);
};

} // namespace gatewake
