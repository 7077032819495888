/*
 * Resolves a group and an objective and adds the objective to the group's queue, leaving the one
 * in progress to the group. Both references fall back on their kept ids, in Execute as well as
 * when the record is written, so a save made after a load still names the new objects.
 */
#include "game/scripting/actions/ai/Action_AIEnqueueObjective.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/objectives/AIObjective.h"
#include "game/savegame/io/BinaryReaderExtensions.h"
#include "game/savegame/io/BinaryWriterExtensions.h"
#include "game/util/LogWrapper.h"
#include "platform/core/Log.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(Action_AIEnqueueObjective);

void Action_AIEnqueueObjective::Describe(Fields& fields) {
    EngineAction::Describe(fields);
    fields("Group", Group, Optional);
    fields("Objective", Objective, Optional);
    keep(fields, groupId);
    keep(fields, objectiveId);
}

void Action_AIEnqueueObjective::keepIds() {
    note(Group, groupId);
    note(Objective, objectiveId);
}

void Action_AIEnqueueObjective::Execute() {
    const Ref<AIGroup> group = current(Group, groupId);
    const Ref<AIObjective> objective = current(Objective, objectiveId);
    // Either one missing stops the action with a warning; the log line gives both names, so it
    // shows which was not found.
    if (!group || !objective) {
        Log::Warning("{0} Cannot Add objective because group or target is null. Group: {1} Objective {2}", ToString(),
                     LogWrapper::NameOrNull(group.Get()), LogWrapper::NameOrNull(objective.Get()));
        return;
    }
    group->EnqueueObjective(*objective);
}

void Action_AIEnqueueObjective::WriteBinary(BinaryWriter& writer, EngineWQD&) {
    BinaryWriterExtensions::WriteAIGroupId(writer, current(Group, groupId).Get());
    BinaryWriterExtensions::WriteAIObjectiveId(writer, current(Objective, objectiveId).Get());
}

// The group id comes first in the record, then the objective id, and the kept ids are renewed from
// the objects found.
void Action_AIEnqueueObjective::ReadBinary(BinaryReader& reader, EngineWQD& engine) {
    Group = BinaryReaderExtensions::ReadAIGroupFromId(reader, engine);
    Objective = BinaryReaderExtensions::ReadAIObjectiveFromId(reader, engine);
    keepIds();
}

} // namespace gatewake
