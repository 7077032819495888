#pragma once

namespace gatewake {

/// Where an in-sector turret is in its firing cycle.
enum class TurretFireState : int {
    NotFiring = 0,
    Prewarm = 1,
    Firing = 2,
    BurstCharge = 3,
};

} // namespace gatewake
