#pragma once

#include "platform/core/Ref.h"

namespace gatewake {

class ShieldHitInfo;

/// What one damage step did to the shields; all zero when they absorbed nothing.
struct UnitDamageInfo {
    /// The flash that was requested, none without one; a laser holds it while its beam stays on target.
    Ref<ShieldHitInfo> shieldHitInfo;
    /// Points the shields absorbed.
    float ShieldDamage = 0;
    /// A facing reached 0 points during this hit.
    bool AnyShieldDepleted = false;
};

} // namespace gatewake
