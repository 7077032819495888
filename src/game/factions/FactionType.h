#pragma once

#include "platform/core/Enum.h"

namespace gatewake {

/// The kinds of a faction; a faction may be of several kinds at once.
enum class FactionType : int {
    None = 0,
    Trader = 1,
    Scavenger = 2,
    Miner = 4,
    BountyHunter = 8,
    StationBuilder = 16,
    Navy = 32,
    Bandit = 64,
    PassengerTransport = 128,
    Explorer = 256,
    EquipmentDealer = 512,
    Mercenary = 1024,
    Outlaw = 2048,
};
GATEWAKE_FLAGS(FactionType);

} // namespace gatewake
