#pragma once

namespace gatewake {

/// What a projectile turret launches. Only the default kind does damage when fired outside the active sector.
enum class TurretType : int {
    Default = 0,
    Mine = 1,
    Countermeasure = 2,
    Missiles = 3,
};

} // namespace gatewake
