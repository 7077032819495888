#pragma once

#include "platform/core/Enum.h"

namespace gatewake {

/// Which owners, by their standing, may use a generated ship name.
enum class ShipNameNeutraility : int {
    None = 0,
    Neutral = 1,
    Bad = 2,
    Good = 4,
    Any = 7,
};
GATEWAKE_FLAGS(ShipNameNeutraility);

} // namespace gatewake
