#pragma once

namespace gatewake {

/// How a hit treats the shields of the unit it strikes.
enum class ShieldDamageType : int {
    /// The facing that was hit takes it.
    Normal = 0,
    /// Shields are bypassed.
    Ignore = 1,
    /// All six facings share it.
    Envelope = 2,
    /// The facing that was hit and its two neighbours share it.
    Spread = 3,
};

} // namespace gatewake
