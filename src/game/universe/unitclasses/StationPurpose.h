#pragma once

#include "platform/core/Enum.h"

namespace gatewake {

/// What a station is for. The engine lists units by single purpose, matched by whole value.
enum class StationPurpose : int {
    None = 0,
    Refinery = 1,
    TradeStation = 2,
    Factory = 4,
    Shipyard = 8,
    Equipment = 16,
    Repair = 32,
    Defence = 64,
    Lab = 128,
};
GATEWAKE_FLAGS(StationPurpose);

} // namespace gatewake
