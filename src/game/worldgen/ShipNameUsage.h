#pragma once

#include "platform/core/Enum.h"

namespace gatewake {

/// Which ships may carry a generated ship name.
enum class ShipNameUsage : int {
    None = 0,
    Unspecified = 1,
    MilitaryOnly = 2,
    CivilianOnly = 4,
    Any = 7,
};
GATEWAKE_FLAGS(ShipNameUsage);

} // namespace gatewake
