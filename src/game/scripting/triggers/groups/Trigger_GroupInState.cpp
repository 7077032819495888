/*
 * Compares the group's present state with the wanted one at each evaluation and remembers nothing,
 * so a state entered and left between two evaluations goes unseen.
 */
#include "game/scripting/triggers/groups/Trigger_GroupInState.h"

#include "game/ai/groups/AIGroup.h"
#include "game/engine/core/EngineWQD.h"
#include "game/savegame/io/BinaryReaderExtensions.h"
#include "game/savegame/io/BinaryWriterExtensions.h"

#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(Trigger_GroupInState);

void Trigger_GroupInState::Describe(Fields& fields) {
    TriggerBase::Describe(fields);
    fields("Group", Group, Optional);
    fields("State", State);
}

void Trigger_GroupInState::WriteBinary(BinaryWriter& writer, EngineWQD&) {
    // Only the group goes into the record; `State` keeps the value from the scene, so a change
    // made to it while playing is not restored.
    BinaryWriterExtensions::WriteAIGroupId(writer, Group.Get());
}

void Trigger_GroupInState::ReadBinary(BinaryReader& reader, EngineWQD& engine) {
    Group = BinaryReaderExtensions::ReadAIGroupFromId(reader, engine);
}

bool Trigger_GroupInState::evaluate(EngineWQD&) {
    // Without a group it does not hold, even for the default `Idle`.
    return Group && Group->GetCurState() == State;
}

} // namespace gatewake
