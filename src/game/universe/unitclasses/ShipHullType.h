#pragma once

#include "platform/core/Enum.h"

namespace gatewake {

/// The size class of a hull. Where a bay or a component class sets a maximum or minimum, hulls compare by value: a
/// larger value is a larger hull.
enum class ShipHullType : int {
    None = 0,
    Scout = 1,
    Fighter = 2,
    Frigate = 4,
    Destroyer = 8,
    Cruiser = 16,
    Battleship = 32,
    Station = 64,
    Other = 128,
    Any = 65535,
};
GATEWAKE_FLAGS(ShipHullType);

} // namespace gatewake
