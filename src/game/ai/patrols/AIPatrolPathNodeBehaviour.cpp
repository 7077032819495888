/*
 * Ties a scene object to its patrol path: position is read from and written to the object's
 * transform, while the sector comes from the path.
 */
#include "game/ai/patrols/AIPatrolPathNodeBehaviour.h"

#include "game/ai/patrols/AIPatrolPath.h"
#include "game/universe/sectors/Sector.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(AIPatrolPathNodeBehaviour);

void AIPatrolPathNodeBehaviour::Describe(Fields& fields) {
    fields("Order", Order);
}

void AIPatrolPathNodeBehaviour::Awake() {
    // A path already given through SetPath, as AIPatrolPath::FindNodes does, is kept.
    if (!patrolPath)
        FindParents();
}

Vec3 AIPatrolPathNodeBehaviour::GetPosition() const {
    return GetTransform().GetPosition();
}

void AIPatrolPathNodeBehaviour::SetPosition(const Vec3& value) {
    GetTransform().SetPosition(value);
}

Ref<Sector> AIPatrolPathNodeBehaviour::GetSector() const {
    return patrolPath ? patrolPath->GetSector() : nullptr;
}

void AIPatrolPathNodeBehaviour::SetPath(AIPatrolPath* value) {
    patrolPath = value;
}

void AIPatrolPathNodeBehaviour::FindParents() {
    // Overwrites the current path with whatever the search returns.
    patrolPath = VarnObjectHelper::FindInParentsOrSelf<AIPatrolPath>(&GetGameObject());
}

} // namespace gatewake
