/*
 * Registers a patrol path with the engine under an id and gathers its child nodes in route order.
 * Init does both, taking the sector from a parent object unless one is set.
 */
#include "game/ai/patrols/AIPatrolPath.h"

#include "game/ai/patrols/AIPatrolPathNodeBehaviour.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/sectors/Sector.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/scene/Fields.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(AIPatrolPath);

namespace {

/// Path ids start here, apart from those of groups and objectives.
constexpr int FirstPathId = 10000;

} // namespace

int AIPatrolPath::IdCounter = FirstPathId;
const StaticReset AIPatrolPath::staticReset{[] { IdCounter = FirstPathId; }};

void AIPatrolPath::Describe(Fields& fields) {
    fields("IsLoop", IsLoop);
    fields("UniqueId", UniqueId);
}

void AIPatrolPath::Init() {
    SetEngine(EngineWQD::GetInstance().Get());
    if (!sector)
        sector = VarnObjectHelper::FindInParentsOrSelf<Sector>(&GetGameObject());
    FindNodes();
}

void AIPatrolPath::SetEngine(EngineWQD* value) {
    if (engine.Get() == value)
        return;
    // Kept so that the path can leave the old engine after the member has changed. The member
    // changes first because GetUniqueId looks ids up through it.
    const Ref<EngineWQD> oldEngine = engine;
    engine = value;
    if (oldEngine)
        oldEngine->DeregisterPath(*this);
    if (!value)
        return;
    if (UniqueId < 0)
        GetUniqueId();
    // A duplicate is logged, yet the path is still registered.
    if (value->GetPatrolPathByid(UniqueId))
        Log::Error("Path has non-unique id: {0} ({1})", UniqueId, GetGameObject().GetName());
    value->RegisterPath(*this);
}

// With 10000 and 10001 registered, the path gets 10002. Without an engine the counter is used
// unchecked.
void AIPatrolPath::GetUniqueId() {
    // The id is not passed over here: once this path is registered the next call skips it.
    while (engine && engine->GetPatrolPathByid(IdCounter))
        ++IdCounter;
    UniqueId = IdCounter;
}

void AIPatrolPath::FindNodes() {
    nodes.clear();
    std::vector<Ref<AIPatrolPathNodeBehaviour>> found =
        GetGameObject().GetComponentsInChildren<AIPatrolPathNodeBehaviour>(Inactive::Skip);
    // Nodes with equal Order keep the order in which they were found.
    std::ranges::stable_sort(found, {}, [](const Ref<AIPatrolPathNodeBehaviour>& node) { return node->Order; });
    for (const Ref<AIPatrolPathNodeBehaviour>& node : found) {
        nodes.push_back(node);
        node->SetPath(this);
    }
}

Ref<AIPatrolPathNodeBehaviour> AIPatrolPath::GetNodeAtIndex(int index) const {
    // An index out of range throws; a negative one becomes a huge unsigned number and throws as
    // well.
    return nodes.at(static_cast<std::size_t>(index));
}

void AIPatrolPath::SetSector(Sector* value) {
    sector = value;
}

} // namespace gatewake
