/*
 * Runs in two phases: with no station chosen, update drives a search one step at a time; once one
 * is chosen, update only checks that it still welcomes the group. Losing the station clears it,
 * and the next update starts a fresh search. resetTargetPosition turns the station into a spot
 * beside it, using the same per-group range and direction as an ordinary move.
 */
#include "game/ai/objectives/AIActiveMoveToNearestFriendlyStation.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/objectives/AIActiveMoveToObjective.h"
#include "game/ai/objectives/definitions/movement/MoveToNearestFriendlyStationObjective.h"
#include "game/factions/Faction.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "platform/core/Format.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(AIActiveMoveToNearestFriendlyStation);

Ref<MoveToNearestFriendlyStationObjective>
AIActiveMoveToNearestFriendlyStation::GetMoveToNearestFriendlyStationObjective() const {
    return GetObjectiveData().As<MoveToNearestFriendlyStationObjective>();
}

void AIActiveMoveToNearestFriendlyStation::SetTargetStation(Unit* value) {
    targetStation = value;
}

void AIActiveMoveToNearestFriendlyStation::update(float /*elapsedTime*/) {
    if (!targetStation) {
        if (!search) {
            search = std::make_unique<AIActiveMoveToNearestFriendlyStationSearch>();
            search->Init(*GetGroup(), GetActualMaxJumpDist());
            // Setting up takes an update of its own, each search step another, and the result is
            // read on the one after. A station found in the first sector is therefore taken on the
            // third update.
            return;
        }
        if (!search->IsComplete()) {
            search->Search();
            return;
        }
        targetStation = search->GetBestUnit();
        // Dropped even when it found nothing, so the next update begins again from the group's
        // home as it is then.
        search.reset();
    }
    if (targetStation && !IsTargetStationValid())
        targetStation = nullptr;
}

// Hostility is tested both ways, since either side may be the hostile one. The search's opinion
// floor is not applied again, so a station already chosen is kept until it turns hostile, loses
// its faction or can no longer be docked at.
bool AIActiveMoveToNearestFriendlyStation::IsTargetStationValid() const {
    if (!targetStation || !targetStation->IsDockable())
        return false;
    const Ref<Faction> stationFaction = targetStation->GetFaction();
    if (!stationFaction)
        return false;
    const Ref<Faction> faction = GetGroup()->GetFaction();
    return !stationFaction->IsHostileTo(faction.Get()) && !(faction && faction->IsHostileTo(*targetStation));
}

float AIActiveMoveToNearestFriendlyStation::GetDeploymentRangeTarget() {
    return AIActiveMoveToObjective::GetDeploymentRange(*GetGroup());
}

void AIActiveMoveToNearestFriendlyStation::resetTargetPosition() {
    if (!targetStation || !targetStation->IsValidAndNotDestroyed())
        return;
    AIGroup& group = *GetGroup();
    group.SetTargetToSceneObject(this, *targetStation);
    const float radius = targetStation->GetUnitClass() ? targetStation->GetUnitClass()->GetShieldRingRadius() : 0;
    // The range counts from the shield ring, not the centre: a ring of 60 and a range of 120 put
    // the group 180 from the station. A station without a class counts as radius 0.
    group.GetTarget().RelativeTargetPosition =
        AIActiveMoveToObjective::GetDeploymentDirection(group) * (GetDeploymentRangeTarget() + radius);
}

void AIActiveMoveToNearestFriendlyStation::onGroupReachedTarget() {
    if (GetMoveToNearestFriendlyStationObjective()->CompleteOnReachTarget)
        OnComplete();
}

std::string AIActiveMoveToNearestFriendlyStation::GetStatusText() const {
    if (!targetStation)
        return {};
    return Format("Moving to {0}", UnitExtensions::GetFriendlyName(*targetStation, false));
}

} // namespace gatewake
