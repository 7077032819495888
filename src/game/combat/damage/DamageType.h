#pragma once

#include "game/universe/components/power/ShieldDamageType.h"

namespace gatewake {

/// The damage one hit carries; one travels with each shot, beam and blast. Saves write its fields in this order.
struct DamageType {
    /// Points of one hit before the global and difficulty multipliers.
    float Damage = 0;
    /// Yield damage handed to an asteroid that is hit; never scaled.
    float MiningDamage = 0;
    ShieldDamageType shieldDamageType = ShieldDamageType::Normal;
};

} // namespace gatewake
