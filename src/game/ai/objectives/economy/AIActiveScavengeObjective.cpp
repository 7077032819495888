#include "game/ai/objectives/economy/AIActiveScavengeObjective.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/AIGroupState.h"
#include "game/ai/objectives/definitions/economy/ScavengeObjective.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitType.h"
#include "game/universe/units/Unit.h"
#include "game/util/collections/CollectionExtensions.h"
#include "game/util/maths/Maths.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(AIActiveScavengeObjective);

Ref<ScavengeObjective> AIActiveScavengeObjective::GetScavengeObjective() const {
    return GetObjectiveData().As<ScavengeObjective>();
}

void AIActiveScavengeObjective::update(float /*elapsedTime*/) {
    updateCollect();
    const Ref<AIGroup> group = GetGroup();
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
    isRoaming = true;
    if (hadCargoTarget) {
        hadCargoTarget = false;
        // The leg's destination is the roaming position too, so that a target reset keeps to it.
        roamPosition = lastKnownCargoPosition;
        if (group->GetSector())
            group->SetTargetToScenePos(this, *group->GetSector(), lastKnownCargoPosition);
        roamExpireTime = now + LastKnownCargoLegTime;
        return;
    }
    SetNewRoamPosition();
    ResetTargetPosition();
}

void AIActiveScavengeObjective::OnTractorTargetChanged(Unit* /*oldTractorTarget*/) {
    const Ref<Unit> target = GetTractorTarget();
    if (!target)
        return;
    hadCargoTarget = true;
    isRoaming = false;
    lastKnownCargoPosition = target->GetTransform().GetPosition();
}

bool AIActiveScavengeObjective::IsTimeOutExpected() const {
    return isRoaming && !GetTractorTarget();
}

void AIActiveScavengeObjective::OnTractorTargetInvalid(Unit* /*target*/) {
    SetTractorTarget(nullptr);
}

void AIActiveScavengeObjective::SetNewRoamPosition() {
    roamPosition = PickRoamPosition();
    const Ref<ScavengeObjective> definition = GetScavengeObjective();
    roamExpireTime = (engine ? engine->ScenarioElapsedTime : 0.0) + (definition ? definition->RoamMaxTime : 10.0f);
}

Vec3 AIActiveScavengeObjective::PickRoamPosition() const {
    const Ref<AIGroup> group = GetGroup();
    if (!group)
        return {};
    const Ref<Sector> sector = group->GetSector();
    const std::vector<Ref<Unit>>* stations = sector ? sector->GetUnitsByType(UnitType::Station) : nullptr;
    if (stations && !stations->empty()) {
        const Ref<Unit> station = CollectionExtensions::GetRandom(*stations);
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
    SetNewRoamPosition();
    ResetTargetPosition();
}

void AIActiveScavengeObjective::resetTargetPosition() {
    if (!isRoaming) {
        AIActiveCollectCargoObjective::resetTargetPosition();
        return;
    }
    const Ref<AIGroup> group = GetGroup();
    if (!group || !group->GetSector())
        return;
    group->SetTargetToScenePos(this, *group->GetSector(), roamPosition);
    group->GetTarget().ArrivalThreshold = RoamArrivalThreshold;
}

void AIActiveScavengeObjective::onGroupReachedTarget() {
    if (!isRoaming)
        return;
    SetNewRoamPosition();
    ResetTargetPosition();
}

} // namespace gatewake
