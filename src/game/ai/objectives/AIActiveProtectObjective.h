#pragma once

#include "game/ai/objectives/AIActiveMoveToObjective.h"

namespace gatewake {

class ProtectObjective;

/// Keeps its group with a unit or group and has the pilots turn on whoever attacked it, within its sector only.
/// It stays idle, so it times out unless its definition forbids that.
class AIActiveProtectObjective : public AIActiveMoveToObjective {
public:
    /// Extra score for a recent attacker of the protected unit, long after the attack...
    static constexpr float AttackerBasePriority = 10;
    /// ...plus this much right after it, fading out over `AttackerPriorityFadeTime` game seconds.
    static constexpr float AttackerRecentPriority = 15;
    static constexpr float AttackerPriorityFadeTime = 30;

    /// The same definition as `GetMoveToObjective`.
    Ref<ProtectObjective> GetProtectObjective() const;

    float GetAdditionalCombatTargetPriority(const Unit& combatTarget) const override;
    /// A guard's round is idle throughout, so its time-out is how it ends and the faction gives the group the next.
    bool IsTimeOutExpected() const override { return true; }
    bool RequestInterception(AIUnitController& requestor, Unit& target, float distance, float requestorsTargetScore,
                             bool priorityTarget) override;

protected:
    void update(float elapsedTime) override;
    void resetTargetPosition() override;
    void onGroupReachedTarget() override {}
};

} // namespace gatewake
