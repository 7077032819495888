#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

/// A pilot's skill and habits, on the pilot's object and saved with it.
class AIUnitControllerProfile : public Component {
public:
    /// 0..1: reaction times, fire rate and choice of manoeuvre.
    float CombatEfficiency = 0.5f;
    /// Chance to want a cloak on taking a new target.
    float EnterCombatCloakedProbability = 0.5f;
    /// 0..1: how eagerly restricted weapons are used.
    float RestrictedWeaponPreference = 0.5f;
    /// Shapes the wait between combat cloaks.
    float UseCloakPreference = 0.2f;
    /// Stored only.
    bool UsesCloak = true;
    /// Ammunition is topped up for free.
    bool AICheatAmmo = false;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
