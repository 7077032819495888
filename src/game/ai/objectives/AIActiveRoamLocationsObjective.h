#pragma once

#include "game/ai/objectives/AIActiveObjective.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"

namespace gatewake {

class AutonomousRoamLocationsObjective;
class Sector;

/// Sends its group from one random place to the next anywhere in the universe, whatever the jump limit.
class AIActiveRoamLocationsObjective : public AIActiveObjective {
public:
    /// Game seconds between searches while there is no goal.
    static constexpr float FindTargetInterval = 10;
    /// Goals lie within this share of a sector's gate distance from its centre.
    static constexpr float MaxGateDistanceMultiplier = 0.8f;
    static constexpr float DeploymentObjectRadius = 50;

    /// The definition being run.
    Ref<AutonomousRoamLocationsObjective> GetAutonomousRoamLocationsObjective() const;

    /// Saved.
    Vec3 GetCurrentTargetPosition() const { return currentTargetPosition; }
    void SetCurrentTargetPosition(const Vec3& value) { currentTargetPosition = value; }
    /// Saved; none while there is no goal.
    Ref<Sector> GetCurrentTargetScene() const { return currentTargetSector; }
    void SetCurrentTargetScene(Sector* value);

    void OnGroupFailedToFindPathToTarget() override;
    void FindNewTarget();

protected:
    void update(float elapsedTime) override;
    void resetTargetPosition() override;
    void onGroupReachedTarget() override;

private:
    Vec3 currentTargetPosition;
    Ref<Sector> currentTargetSector;
    /// Game time.
    float nextFindTargetTime = 0;
};

} // namespace gatewake
