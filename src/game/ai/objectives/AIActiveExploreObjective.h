#pragma once

#include "game/ai/objectives/AIActiveObjective.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"

#include <vector>

namespace gatewake {

class ExploreObjective;
class Faction;
class JumpGate;
class Sector;
class StaticReset;

/// Takes its group through jump gates into sectors its faction has not yet discovered, and about its sector when
/// there is no such gate. It stays idle, so it times out unless its definition forbids that.
class AIActiveExploreObjective : public AIActiveObjective {
public:
    /// Game seconds between searches while there is no goal.
    static constexpr float FindTargetInterval = 10;
    /// The chance of taking a gate to a known sector when no gate leads anywhere new.
    static constexpr float DiscoveredGateChance = 0.25f;
    /// Goals in the sector lie within this share of its gate distance from its centre.
    static constexpr float MaxGateDistanceMultiplier = 0.9f;
    static constexpr float DeploymentObjectRadius = 50;

    /// The definition being run.
    Ref<ExploreObjective> GetExploreObjective() const;

    /// Saved.
    Vec3 GetCurrentTargetPosition() const { return currentTargetPosition; }
    void SetCurrentTargetPosition(const Vec3& value) { currentTargetPosition = value; }
    /// Saved; none while there is no goal.
    Ref<Sector> GetCurrentTargetSector() const { return currentTargetSector; }
    void SetCurrentTargetSector(Sector* value);

    void OnGroupFailedToFindPathToTarget() override;
    /// An exploring round is idle throughout, so its time-out is how it ends and the faction sends the group on.
    bool IsTimeOutExpected() const override { return true; }
    void FindNewTarget();
    void ClearTarget();
    /// A random gate of the group's sector that the faction knows and that leads to a sector it does not know.
    Ref<JumpGate> GetFirstUnexploredWormholeWithTargetInCurrentScene() const;
    /// A random gate of the group's sector that the faction knows and that leads somewhere.
    Ref<JumpGate> GetAnyDiscoveredWormholeWithTargetInCurrentScene() const;

protected:
    void update(float elapsedTime) override;
    void resetTargetPosition() override;
    void onGroupReachedTarget() override;

private:
    /// Fills `wormholeCache` with the discovered gates of the group's sector that lead somewhere, only those to
    /// undiscovered sectors when asked.
    void collectDiscoveredWormholes(bool undiscoveredTargetsOnly) const;

    /// Scratch shared by every explorer. Reset between games.
    static std::vector<Ref<JumpGate>> wormholeCache;
    static const StaticReset staticReset;

    Vec3 currentTargetPosition;
    Ref<Sector> currentTargetSector;
    /// Game time.
    float nextFindTargetTime = 0;
};

} // namespace gatewake
