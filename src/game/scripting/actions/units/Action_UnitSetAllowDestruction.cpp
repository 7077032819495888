/*
 * Copies the action's flag onto the destructable part of a unit. The unit is resolved from its
 * reference and kept id, both when the action runs and when it is saved.
 */
#include "game/scripting/actions/units/Action_UnitSetAllowDestruction.h"

#include "game/combat/damage/DestructableUnit.h"
#include "game/savegame/io/BinaryReaderExtensions.h"
#include "game/savegame/io/BinaryWriterExtensions.h"
#include "game/universe/units/Unit.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(Action_UnitSetAllowDestruction);

void Action_UnitSetAllowDestruction::Describe(Fields& fields) {
    EngineAction::Describe(fields);
    fields("Unit", unit, Optional);
    fields("AllowDestruction", AllowDestruction);
    keep(fields, unitId);
}

void Action_UnitSetAllowDestruction::keepIds() {
    note(unit, unitId);
}

void Action_UnitSetAllowDestruction::Execute() {
    const Ref<Unit> target = current(unit, unitId);
    // A missing unit and a unit without this part are treated alike: nothing is set and nothing is
    // logged.
    if (const Ref<DestructableUnit> destructable = target ? target->GetDestructable() : nullptr)
        destructable->AllowDestruction = AllowDestruction;
}

void Action_UnitSetAllowDestruction::WriteBinary(BinaryWriter& writer, EngineWQD&) {
    // The flag itself is not written, so loading leaves AllowDestruction unchanged.
    BinaryWriterExtensions::WriteUnitId(writer, current(unit, unitId).Get());
}

void Action_UnitSetAllowDestruction::ReadBinary(BinaryReader& reader, EngineWQD& engine) {
    unit = BinaryReaderExtensions::ReadUnitFromId(reader, engine);
    keepIds();
}

} // namespace gatewake
