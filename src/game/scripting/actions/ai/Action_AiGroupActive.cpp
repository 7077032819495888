/*
 * Switches the game object of an AI group on or off and then has the group work out anew whether
 * it is in the active sector. The group is looked up by its kept id if the reference has been
 * emptied.
 */
#include "game/scripting/actions/ai/Action_AiGroupActive.h"

#include "game/ai/groups/AIGroup.h"
#include "game/savegame/io/BinaryReaderExtensions.h"
#include "game/savegame/io/BinaryWriterExtensions.h"
#include "platform/core/BinaryReader.h"
#include "platform/core/BinaryWriter.h"
#include "platform/core/Log.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"

namespace gatewake {

GATEWAKE_COMPONENT(Action_AiGroupActive);

void Action_AiGroupActive::Describe(Fields& fields) {
    EngineAction::Describe(fields);
    fields("Target", Target, Optional);
    fields("Active", Active);
    keep(fields, targetId);
}

void Action_AiGroupActive::keepIds() {
    note(Target, targetId);
}

void Action_AiGroupActive::Execute() {
    const Ref<AIGroup> group = current(Target, targetId);
    if (!group) {
        Log::Error("{0}: No target is defined", ToString());
        return;
    }
    group->GetGameObject().SetActive(Active);
    // Called after the switch, so that the group updates with its new active state in place.
    group->UpdateIsInActiveSector();
}

// The flag is written before the group id, and ReadBinary depends on that order; a stored flag
// replaces the one set by content.
void Action_AiGroupActive::WriteBinary(BinaryWriter& writer, EngineWQD&) {
    writer.WriteBool(Active);
    BinaryWriterExtensions::WriteAIGroupId(writer, current(Target, targetId).Get());
}

void Action_AiGroupActive::ReadBinary(BinaryReader& reader, EngineWQD& engine) {
    Active = reader.ReadBool();
    Target = BinaryReaderExtensions::ReadAIGroupFromId(reader, engine);
    keepIds();
}

} // namespace gatewake
