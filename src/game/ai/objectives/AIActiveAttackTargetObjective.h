#pragma once

#include "game/ai/objectives/AIActiveObjective.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"

#include <vector>

namespace gatewake {

class AttackTargetObjective;
class Unit;

/// Sends its group after one unit. A target hiding in a hangar is waited for at a spot near its station, and once
/// the group is there its faction turns on the target's faction, so that the station itself becomes a target.
class AIActiveAttackTargetObjective : public AIActiveObjective {
public:
    /// The group waits this close to a docked target's station rather than flying at the station.
    static constexpr float DockedTargetApproachDistance = 500;
    /// The group creeps about the station at this share of its preferred speed.
    static constexpr float DockedTargetMoveSpeedMultiplier = 0.2f;
    /// The waiting spot lies at least this far from the station's centre...
    static constexpr float MinDistanceFromDock = 200;
    /// ...or this many times the station's display radius, when that is farther.
    static constexpr float DockRadiusMultiplier = 2;
    static constexpr float FreeSpotRadius = 20;
    static constexpr int FreeSpotIterations = 4;
    /// Extra score for the station that shelters the target once the group's faction is hostile to it.
    static constexpr float DockedTargetShelterPriority = 5;

    /// The definition being run.
    Ref<AttackTargetObjective> GetAttackTargetObjective() const;

    Ref<Unit> GetTarget() const { return target; }
    /// A different unit also sends the group after it.
    void SetTarget(Unit* value);
    Vec3 GetCurrentPositionNearDockedTarget() const { return currentPositionNearDockedTarget; }

    bool IsValid() const override;
    float GetAdditionalCombatTargetPriority(const Unit& combatTarget) const override;
    void AddSpecificTargets(std::vector<AISpecificTarget>& targets) override;

    /// The target is set, valid and not destroyed, and sits in a hangar.
    bool IsTargetDocked() const;
    /// A free spot at a random side of the station the target is docked in; zero when it is not docked.
    Vec3 GetRandomPositionNearTargetDock() const;
    void AssignRandomPositionNearDockedTarget();

protected:
    void onInit() override;
    void update(float elapsedTime) override;
    void resetTargetPosition() override;
    void onGroupReachedTarget() override;

private:
    bool completedBecauseNotHostile();

    /// Saved as the unit's id.
    Ref<Unit> target;
    /// Zero until a spot is chosen; not saved.
    Vec3 currentPositionNearDockedTarget;
};

} // namespace gatewake
