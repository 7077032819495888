#pragma once

#include "game/ai/objectives/economy/AIActiveCollectCargoObjective.h"
#include "platform/core/Vec3.h"

namespace gatewake {

class ScavengeObjective;

/// Collects loose cargo and roams for more when none is in reach: first to where it last saw a pod, then from
/// station to station of its sector, or to random points.
class AIActiveScavengeObjective : public AIActiveCollectCargoObjective {
public:
    /// Scenario seconds allowed for the leg to the last known pod.
    static constexpr double LastKnownCargoLegTime = 300;
    /// World units of a random roaming leg in a sector without stations.
    static constexpr float RandomRoamDistance = 750;
    /// Arrival distance of a roaming leg.
    static constexpr float RoamArrivalThreshold = 300;
    /// A leg lasts this many times the flight to its end at the group's speed, and at least `RoamMaxTime`, so that
    /// a far station or pod is reached rather than given up on the way.
    static constexpr double RoamLegTimeMargin = 1.5;
    /// Jumps away that a pod is gone after, as far as the faction sends its scavengers to a wreck.
    static constexpr int MaxPodJumps = 2;
    /// Scenario seconds allowed for each jump of a leg to a pod in another sector.
    static constexpr double RoamLegTimePerJump = 300;

    /// The definition being run (`RoamMaxTime`).
    Ref<ScavengeObjective> GetScavengeObjective() const;

    bool GetHadCargoTarget() const { return hadCargoTarget; }
    void SetHadCargoTarget(bool value) { hadCargoTarget = value; }
    bool GetIsRoaming() const { return isRoaming; }
    void SetIsRoaming(bool value) { isRoaming = value; }
    Vec3 GetLastKnownCargoPosition() const { return lastKnownCargoPosition; }
    void SetLastKnownCargoPosition(const Vec3& value) { lastKnownCargoPosition = value; }
    /// Scenario time at which the current roaming leg is abandoned.
    double GetRoamExpireTime() const { return roamExpireTime; }
    void SetRoamExpireTime(double value) { roamExpireTime = value; }
    /// Not saved.
    Vec3 GetRoamPosition() const { return roamPosition; }
    /// The load hook: the saved fields are set, and a roaming group draws a new leg in its own sector, since the
    /// destination is not saved.
    void OnLoaded();

    /// A leg goes to the nearest pod that the group may collect in its sector, else in the nearest sector up to
    /// `MaxPodJumps` away that holds one: finds are announced and wrecks seen beyond what the scanner reaches.
    /// Without one it goes to `PickRoamPosition`.
    void SetNewRoamPosition();
    /// A random station of the group's sector, else a point 750 away in a random horizontal direction.
    Vec3 PickRoamPosition() const;
    /// Not saved; the group's own sector unless a pod lies in another.
    Ref<Sector> GetRoamSector() const { return roamSector; }

    /// A round of roaming with no pod in sight ends by timing out, and the faction gives the group its next task.
    bool IsTimeOutExpected() const override;

    void OnTractorTargetInvalid(Unit* target) override;
    void OnTractorTargetChanged(Unit* oldTractorTarget) override;

protected:
    void onGroupReachedTarget() override;
    void update(float elapsedTime) override;
    void resetTargetPosition() override;
    void onSearchFoundNothing() override {}

private:
    Ref<Unit> findNearestPod() const;
    Ref<Unit> findNearestPodIn(const Sector& sector) const;
    /// Scenario seconds that the leg to the roaming position may last.
    double getRoamLegTime() const;

    bool hadCargoTarget = false;
    bool isRoaming = false;
    Vec3 lastKnownCargoPosition;
    double roamExpireTime = 0;
    Ref<Sector> roamSector;
    Vec3 roamPosition;
};

} // namespace gatewake
