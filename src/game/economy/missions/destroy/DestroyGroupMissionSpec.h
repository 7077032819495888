#pragma once

#include "game/ai/groups/AIGroupSpawnParams.h"
#include "game/economy/missions/MissionSpec.h"

namespace gatewake {

/// A destroy-group offer: the enemy ships to spawn, and where, once the player accepts.
class DestroyGroupMissionSpec : public MissionSpec {
public:
    AIGroupSpawnParams TargetGroupParams;

    void Describe(Fields& fields) override;

    /// At least one ship, and a target faction still in the game.
    bool IsValid() const override;
    int CalculateProfitCredits(float profitability) const override;
    int CalculateRewardCredits(float profitability) const override;
    std::string CalculateBrief() const override;
    /// "Destroy {faction} ships"; empty without an engine or a target faction.
    std::string CalculateMissionSpecTitle() const override;
    MissionSpecType GetSpecType() const override { return MissionSpecType::DestroyGroup; }
    float GetCombatRatingOfTargetShips() const;

protected:
    /// Spawns the group, left out of its faction's AI.
    Ref<Mission> createMission() override;
};

} // namespace gatewake
