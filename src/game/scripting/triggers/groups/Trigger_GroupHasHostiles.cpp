/*
 * Asks the group directly at each evaluation. The group is saved by id and found again through the
 * engine on loading, because the reference itself cannot go into a save.
 */
#include "game/scripting/triggers/groups/Trigger_GroupHasHostiles.h"

#include "game/ai/groups/AIGroup.h"
#include "game/engine/core/EngineWQD.h"
#include "game/savegame/io/BinaryReaderExtensions.h"
#include "game/savegame/io/BinaryWriterExtensions.h"

#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(Trigger_GroupHasHostiles);

void Trigger_GroupHasHostiles::Describe(Fields& fields) {
    TriggerBase::Describe(fields);
    fields("Group", Group, Optional);
}

void Trigger_GroupHasHostiles::WriteBinary(BinaryWriter& writer, EngineWQD&) {
    BinaryWriterExtensions::WriteAIGroupId(writer, Group.Get());
}

void Trigger_GroupHasHostiles::ReadBinary(BinaryReader& reader, EngineWQD& engine) {
    // Replaces the designer's group with whatever the id leads to, so a group assigned while
    // playing survives a load.
    Group = BinaryReaderExtensions::ReadAIGroupFromId(reader, engine);
}

bool Trigger_GroupHasHostiles::evaluate(EngineWQD&) {
    // No group counts as no hostiles, so the condition does not hold.
    return Group && Group->HasHostileTargets();
}

} // namespace gatewake
