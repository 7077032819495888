/*
 * Sets the active state of a unit's game object when the action runs. Unlike an action that saves
 * its unit alone, this one also writes its flag, so a loaded action takes Active from the save.
 */
#include "game/scripting/actions/units/Action_UnitActive.h"

#include "game/savegame/io/BinaryReaderExtensions.h"
#include "game/savegame/io/BinaryWriterExtensions.h"
#include "game/universe/units/Unit.h"
#include "platform/core/BinaryReader.h"
#include "platform/core/BinaryWriter.h"
#include "platform/core/Log.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"

namespace gatewake {

GATEWAKE_COMPONENT(Action_UnitActive);

void Action_UnitActive::Describe(Fields& fields) {
    EngineAction::Describe(fields);
    fields("Target", Target, Optional);
    fields("Active", Active);
    keep(fields, targetId);
}

void Action_UnitActive::keepIds() {
    note(Target, targetId);
}

void Action_UnitActive::Execute() {
    const Ref<Unit> unit = current(Target, targetId);
    if (!unit) {
        // An unresolved target is logged with the action's own text, and no object is changed.
        Log::Error("{0}: No Target is defined", ToString());
        return;
    }
    unit->GetGameObject().SetActive(Active);
}

void Action_UnitActive::WriteBinary(BinaryWriter& writer, EngineWQD&) {
    // The flag precedes the unit id, and ReadBinary must read them in that order or both values
    // come out wrong.
    writer.WriteBool(Active);
    BinaryWriterExtensions::WriteUnitId(writer, current(Target, targetId).Get());
}

void Action_UnitActive::ReadBinary(BinaryReader& reader, EngineWQD& engine) {
    Active = reader.ReadBool();
    Target = BinaryReaderExtensions::ReadUnitFromId(reader, engine);
    keepIds();
}

} // namespace gatewake
