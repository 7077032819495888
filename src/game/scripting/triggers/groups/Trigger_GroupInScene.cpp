/*
 * Ties a group, which is saved, to a sector, which is not. `Prepare` turns the designer's sector
 * reference into an id, and `evaluate` uses that id alone, so `Prepare` must run before the first
 * evaluation and again if `sector` is changed.
 */
#include "game/scripting/triggers/groups/Trigger_GroupInScene.h"

#include "game/ai/groups/AIGroup.h"
#include "game/engine/core/EngineWQD.h"
#include "game/savegame/io/BinaryReaderExtensions.h"
#include "game/savegame/io/BinaryWriterExtensions.h"
#include "game/universe/sectors/Sector.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(Trigger_GroupInScene);

void Trigger_GroupInScene::Describe(Fields& fields) {
    TriggerBase::Describe(fields);
    fields("Group", Group, Optional);
    fields("Sector", sector, Optional);
}

void Trigger_GroupInScene::Prepare() {
    sectorId = sector ? sector->UniqueId : -1;
}

void Trigger_GroupInScene::WriteBinary(BinaryWriter& writer, EngineWQD&) {
    BinaryWriterExtensions::WriteAIGroupId(writer, Group.Get());
}

void Trigger_GroupInScene::ReadBinary(BinaryReader& reader, EngineWQD& engine) {
    // Must read exactly what `WriteBinary` wrote, the group's id and nothing else, or the records
    // after it are read from the wrong place.
    Group = BinaryReaderExtensions::ReadAIGroupFromId(reader, engine);
}

bool Trigger_GroupInScene::evaluate(EngineWQD& engine) {
    const Ref<Sector> wanted = engine.GetSectorById(sectorId);
    // A missing group or sector makes the condition fail rather than hold for want of units to
    // check.
    return Group && wanted && Group->AllUnitsInScene(*wanted);
}

} // namespace gatewake
