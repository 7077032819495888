#pragma once

namespace gatewake {

/// What to do at the object a navigation point refers to.
enum class WorldNavpointTargetType : int {
    None = 0,
    Dock = 1,
    /// Fly through it as a jump gate.
    Gate = 2,
};

} // namespace gatewake
