#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class ModdedUnitSettings;

/// How strong an enemy group a destroy-group offer sends and what it pays, in the offer settings.
class DestroyGroupMissionSpecSettings : public Component {
public:
    /// How often the spawned ships are modded.
    Ref<ModdedUnitSettings> moddedUnitSettings;
    /// A class may cost up to this many times the enemy power.
    float EnemyShipTypeMultiplier = 3;
    float MaxEnemyNetWorthMultiplier = 1.2f;
    float MinEnemyNetWorthMultiplier = 0.15f;
    /// Credits: the least net worth the enemy power is drawn from, for a poor player.
    float MinPlayerNetWorthBasis = 12000;
    /// Credits before the targets' combat ratings.
    float MinReward = 500;
    /// Credits per point of combat rating of the targets.
    float RewardCombatRatingMultiplier = 1900;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
