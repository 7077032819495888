#pragma once

#include "platform/core/Enum.h"

namespace gatewake {

/// What a unit is. A class has exactly one; filters combine them.
enum class UnitType : int {
    None = 0,
    Ship = 1,
    Station = 2,
    Cargo = 4,
    JumpGate = 8,
    Asteroid = 16,
    Debris = 32,
    Misc = 64,
    Projectile = 128,
    Planet = 256,
    AsteroidCluster = 512,
    Any = 65535,
};
GATEWAKE_FLAGS(UnitType);

} // namespace gatewake
