#pragma once

#include "game/factions/FactionType.h"

namespace gatewake {

/// The kinds of faction that save files older than 1.6.0 store.
enum class FreelancerType : int {
    None = 0,
    Trader = 1,
    Scavenger = 2,
    Miner = 3,
    BountyHunter = 4,
    Outlaw = 5,
    Pirate = 6,
    StationBuilder = 7,
    Navy = 8,
};

/// Converts the old kinds of faction.
class FreelancerTypeHelper {
public:
    static FactionType ConvertToFactionType(FreelancerType freelancerType);
};

} // namespace gatewake
