/*
 * Alternates between collecting cargo and flying timed roaming legs. Each tick runs the inherited
 * collecting step first, and while that holds a tractor target no leg is started or renewed. When
 * the target is gone, the first leg goes to its recorded position; later legs go to the nearest
 * pod, else to a random station or point. A leg ends on arrival or when `ScenarioElapsedTime`
 * passes its expiry, and the next is drawn at once. `SetNewRoamPosition` has to run before
 * `ResetTargetPosition`, because `resetTargetPosition` only passes on the stored sector and
 * position.
 */
#include "game/ai/objectives/economy/AIActiveScavengeObjective.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/AIGroupMinMoveSpeedCalculator.h"
#include "game/ai/groups/AIGroupState.h"
#include "game/ai/objectives/definitions/economy/ScavengeObjective.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitType.h"
#include "game/universe/units/Unit.h"
#include "game/util/collections/CollectionExtensions.h"
#include "game/util/maths/Maths.h"
#include "platform/scene/Fields.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(AIActiveScavengeObjective);

Ref<ScavengeObjective> AIActiveScavengeObjective::GetScavengeObjective() const {
    return GetObjectiveData().As<ScavengeObjective>();
}

void AIActiveScavengeObjective::update(float /*elapsedTime*/) {
    // Runs before the checks below, so that a tractor target set here already counts in this tick.
    updateCollect();
    const Ref<AIGroup> group = GetGroup();
    // The expiry time is absolute and keeps running during an interception, so a leg may be
    // overdue afterwards and is then redrawn on the next tick.
    if (!group || group->GetCurState() == AIGroupState::CombatInterception)
        return;
    if (GetTractorTarget()) {
        SetIsIdle(true);
        return;
    }
    const double now = engine ? engine->ScenarioElapsedTime : 0.0;
    if (isRoaming) {
        SetIsIdle(true);
        if (now > roamExpireTime) {
            SetNewRoamPosition();
            ResetTargetPosition();
        }
        return;
    }
    // Set before any target reset: while the flag is false, `resetTargetPosition` takes the
    // collecting branch instead of the roaming one.
    isRoaming = true;
    if (hadCargoTarget) {
        // Cleared on use, so the last known position serves for one leg only.
        hadCargoTarget = false;
        // The leg's destination is the roaming position too, so that a target reset keeps to it.
        roamSector = group->GetSector();
        roamPosition = lastKnownCargoPosition;
        if (group->GetSector())
            group->SetTargetToScenePos(this, *group->GetSector(), lastKnownCargoPosition);
        // A fixed allowance that bypasses `getRoamLegTime`: a leg begun at 1000 is given up after
        // 1300.
        roamExpireTime = now + LastKnownCargoLegTime;
        return;
    }
    SetNewRoamPosition();
    ResetTargetPosition();
}

void AIActiveScavengeObjective::OnTractorTargetChanged(Unit* /*oldTractorTarget*/) {
    const Ref<Unit> target = GetTractorTarget();
    // Losing a target leaves the flags alone, so `hadCargoTarget` is still set when `update` next
    // looks for a leg.
    if (!target)
        return;
    hadCargoTarget = true;
    isRoaming = false;
    // Recorded when the target is set and not followed afterwards, so it stays usable once the pod
    // no longer exists.
    lastKnownCargoPosition = target->GetTransform().GetPosition();
}

bool AIActiveScavengeObjective::IsTimeOutExpected() const {
    return isRoaming && !GetTractorTarget();
}

void AIActiveScavengeObjective::OnTractorTargetInvalid(Unit* /*target*/) {
    SetTractorTarget(nullptr);
}

void AIActiveScavengeObjective::SetNewRoamPosition() {
    const Ref<AIGroup> group = GetGroup();
    const Ref<Unit> pod = findNearestPod();
    roamSector = pod ? pod->GetSector() : group ? group->GetSector() : nullptr;
    roamPosition = pod ? pod->GetTransform().GetPosition() : PickRoamPosition();
    // Comes last because `getRoamLegTime` reads the sector and position stored just above.
    roamExpireTime = (engine ? engine->ScenarioElapsedTime : 0.0) + getRoamLegTime();
}

double AIActiveScavengeObjective::getRoamLegTime() const {
    const Ref<ScavengeObjective> definition = GetScavengeObjective();
    const double least = definition ? definition->RoamMaxTime : 10.0;
    const Ref<AIGroup> group = GetGroup();
    const Ref<Sector> sector = group ? group->GetSector() : nullptr;
    if (!sector)
        return least;
    // A leg to another sector is timed by jumps, not distance: 2 jumps allow 600 seconds, or
    // `RoamMaxTime` if that is longer.
    if (roamSector && roamSector != sector)
        return std::max(least, sector->GetJumpDistanceTo(*roamSector) * RoamLegTimePerJump);
    const float speed = AIGroupMinMoveSpeedCalculator::Calculate(*group);
    // A group that cannot move would give an endless or negative time below, so it gets the
    // minimum.
    if (speed <= 0)
        return least;
    // For example, 6000 units at speed 50 take 120 seconds, and the margin of 1.5 makes that 180.
    // With a `RoamMaxTime` of 200 the leg would get 200.
    return std::max(least, Distance(roamPosition, group->GetTransform().GetPosition()) / speed * RoamLegTimeMargin);
}

Ref<Unit> AIActiveScavengeObjective::findNearestPod() const {
    const Ref<AIGroup> group = GetGroup();
    const Ref<Sector> home = group ? group->GetSector() : nullptr;
    if (!home || !engine)
        return nullptr;
    // A pod in the group's own sector wins however far off it lies; other sectors are searched
    // only without one.
    if (const Ref<Unit> pod = findNearestPodIn(*home))
        return pod;
    Ref<Unit> nearest;
    // Starts at 3 so that sectors 1 and 2 jumps away pass the test below. Each find lowers the
    // limit, so a sector equally far away does not replace an earlier one.
    int nearestJumps = MaxPodJumps + 1;
    for (const Ref<Sector>& sector : engine->GetSectors()) {
        if (!sector || sector == home)
            continue;
        const int jumps = home->GetJumpDistanceTo(*sector);
        if (jumps < 1 || jumps >= nearestJumps)
            continue;
        if (const Ref<Unit> pod = findNearestPodIn(*sector)) {
            nearest = pod;
            nearestJumps = jumps;
        }
    }
    return nearest;
}

Ref<Unit> AIActiveScavengeObjective::findNearestPodIn(const Sector& sector) const {
    const std::vector<Ref<Unit>>* pods = sector.GetUnitsByType(UnitType::Cargo);
    if (!pods)
        return nullptr;
    // The group is not tested here: `findNearestPod` calls this only after finding the group and
    // its sector.
    const Vec3 centre = GetGroup()->GetTransform().GetPosition();
    Ref<Unit> nearest;
    double nearestDistance = 0;
    for (const Ref<Unit>& pod : *pods) {
        if (!IsTractorTargetValid(pod.Get()))
            continue;
        const double distance = Distance(pod->GetTransform().GetPosition(), centre);
        if (!nearest || distance < nearestDistance) {
            nearest = pod;
            nearestDistance = distance;
        }
    }
    return nearest;
}

Vec3 AIActiveScavengeObjective::PickRoamPosition() const {
    const Ref<AIGroup> group = GetGroup();
    if (!group)
        return {};
    const Ref<Sector> sector = group->GetSector();
    const std::vector<Ref<Unit>>* stations = sector ? sector->GetUnitsByType(UnitType::Station) : nullptr;
    if (stations && !stations->empty()) {
        const Ref<Unit> station = CollectionExtensions::GetRandom(*stations);
        // A null entry falls through to the random point below.
        if (station)
            return station->GetTransform().GetPosition();
    }
    return group->GetTransform().GetPosition() + Maths::RandomXZDirection() * RandomRoamDistance;
}

void AIActiveScavengeObjective::OnLoaded() {
    // The destination of the leg is not saved: draw a new one in the group's own sector rather than fly to the
    // origin of the world.
    if (!isRoaming)
        return;
    // Also replaces the saved expiry time, which belonged to the lost destination.
    SetNewRoamPosition();
    ResetTargetPosition();
}

void AIActiveScavengeObjective::resetTargetPosition() {
    if (!isRoaming) {
        AIActiveCollectCargoObjective::resetTargetPosition();
        return;
    }
    const Ref<AIGroup> group = GetGroup();
    const Ref<Sector> sector = roamSector ? roamSector : group ? group->GetSector() : nullptr;
    if (!sector)
        return;
    group->SetTargetToScenePos(this, *sector, roamPosition);
    group->GetTarget().ArrivalThreshold = RoamArrivalThreshold;
}

void AIActiveScavengeObjective::onGroupReachedTarget() {
    if (!isRoaming)
        return;
    // An early arrival starts the next leg without waiting for the old one to expire.
    SetNewRoamPosition();
    ResetTargetPosition();
}

} // namespace gatewake
