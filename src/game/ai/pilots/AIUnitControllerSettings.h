#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace gatewake {

class AIUnitControllerCombatSettings;

/// The tuning shared by all AI pilots, under the game settings. Each pair of bounds is interpolated by a pilot's
/// combat efficiency, the first for efficiency 1; times are seconds of game time.
class AIUnitControllerSettings : public Component {
public:
    /// World units from the target within which an attack run may end.
    float MinAttackRunDistance = 100;
    Ref<AIUnitControllerCombatSettings> CombatSettings;
    /// The wait after a weapon is used.
    float MinWeaponFireCooldownTime = 0.1f;
    float MaxWeaponFireCooldownTime = 0.5f;
    /// The wait after undocking before weapons are used.
    float MinUndockComponentUseCooldownTime = 1;
    float MaxUndockComponentUseCooldownTime = 3;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
