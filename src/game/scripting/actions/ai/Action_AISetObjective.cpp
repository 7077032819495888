/*
 * Makes an objective the active one of a group without going through its queue. Execute resolves
 * both, moves the objective's object under the group and to its position, creates the running
 * form, hands that to the group and starts it. The record holds the ids of the group and the
 * objective, in that order.
 */
#include "game/scripting/actions/ai/Action_AISetObjective.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/objectives/AIActiveObjective.h"
#include "game/ai/objectives/AIObjective.h"
#include "game/savegame/io/BinaryReaderExtensions.h"
#include "game/savegame/io/BinaryWriterExtensions.h"
#include "game/util/LogWrapper.h"
#include "platform/core/Log.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"

namespace gatewake {

GATEWAKE_COMPONENT(Action_AISetObjective);

void Action_AISetObjective::Describe(Fields& fields) {
    EngineAction::Describe(fields);
    fields("Group", Group, Optional);
    fields("Objective", Objective, Optional);
    keep(fields, groupId);
    keep(fields, objectiveId);
}

void Action_AISetObjective::keepIds() {
    note(Group, groupId);
    note(Objective, objectiveId);
}

void Action_AISetObjective::Execute() {
    const Ref<AIGroup> group = current(Group, groupId);
    const Ref<AIObjective> objective = current(Objective, objectiveId);
    if (!group || !objective) {
        Log::Warning("{0} Cannot set objective because group or target is null. Group: {1} Objective {2}", ToString(),
                     LogWrapper::NameOrNull(group.Get()), LogWrapper::NameOrNull(objective.Get()));
        return;
    }
    // A group's record names only the objectives below it, as a queued one is.
    objective->GetGameObject().SetParent(Ref<GameObject>(group->GetGameObject()));
    // The position is set after the parent, so the objective ends up exactly where the group
    // stands at this moment.
    objective->GetTransform().SetPosition(group->GetTransform().GetPosition());
    // An objective without a running form leaves the group's active objective untouched, though by
    // now it already sits below the group.
    const Ref<AIActiveObjective> running = objective->CreateActiveObject();
    if (!running) {
        Log::Warning("{0} Cannot set objective {1}: it has no running form", ToString(), objective->ToString());
        return;
    }
    group->SetActiveObjective(running.Get());
    // Init comes last, when the group already holds the running objective.
    running->Init();
}

void Action_AISetObjective::WriteBinary(BinaryWriter& writer, EngineWQD&) {
    BinaryWriterExtensions::WriteAIGroupId(writer, current(Group, groupId).Get());
    BinaryWriterExtensions::WriteAIObjectiveId(writer, current(Objective, objectiveId).Get());
}

// Reads in the order of WriteBinary, then notes the ids so that Execute can find both objects
// again if the references are emptied later.
void Action_AISetObjective::ReadBinary(BinaryReader& reader, EngineWQD& engine) {
    Group = BinaryReaderExtensions::ReadAIGroupFromId(reader, engine);
    Objective = BinaryReaderExtensions::ReadAIObjectiveFromId(reader, engine);
    keepIds();
}

} // namespace gatewake
