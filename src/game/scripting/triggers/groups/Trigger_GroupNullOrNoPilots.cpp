/*
 * Treats a missing group and one without controllers alike, so a script can wait for a group's end
 * without knowing which comes first. The group is kept across saves by its id.
 */
#include "game/scripting/triggers/groups/Trigger_GroupNullOrNoPilots.h"

#include "game/ai/groups/AIGroup.h"
#include "game/engine/core/EngineWQD.h"
#include "game/savegame/io/BinaryReaderExtensions.h"
#include "game/savegame/io/BinaryWriterExtensions.h"

#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(Trigger_GroupNullOrNoPilots);

void Trigger_GroupNullOrNoPilots::Describe(Fields& fields) {
    TriggerBase::Describe(fields);
    fields("Group", Group, Optional);
}

void Trigger_GroupNullOrNoPilots::WriteBinary(BinaryWriter& writer, EngineWQD&) {
    BinaryWriterExtensions::WriteAIGroupId(writer, Group.Get());
}

void Trigger_GroupNullOrNoPilots::ReadBinary(BinaryReader& reader, EngineWQD& engine) {
    // If the id leads to no group, the reference becomes null and the condition holds from the
    // next evaluation on.
    Group = BinaryReaderExtensions::ReadAIGroupFromId(reader, engine);
}

bool Trigger_GroupNullOrNoPilots::evaluate(EngineWQD&) {
    // The null test comes first, both as a way to hold and to keep the call beside it off a null
    // group.
    return !Group || Group->GetControllers().empty();
}

} // namespace gatewake
