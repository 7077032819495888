#pragma once

#include "platform/core/Enum.h"

namespace gatewake {

/// The roles of a unit class, one bit for each of its purpose switches.
enum class UnitPurpose : int {
    None = 0,
    Warship = 1,
    Miner = 2,
    Trader = 4,
    PassengerTransport = 8,
    Courier = 16,
    Stealth = 32,
    EquipmentDealer = 64,
};
GATEWAKE_FLAGS(UnitPurpose);

} // namespace gatewake
