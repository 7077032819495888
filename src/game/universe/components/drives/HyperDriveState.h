#pragma once

namespace gatewake {

/// The stage of a hyperdrive: off, charging after it was fired, or carrying the unit.
enum class HyperDriveState : int {
    Deactivated = 0,
    Charging = 1,
    Activated = 2,
};

} // namespace gatewake
