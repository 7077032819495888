/*
 * Compares the amount of one cargo in a unit's bay with a set quantity, afresh on each evaluation.
 * Saving covers the unit alone, by id; the cargo type, operator and quantity are not written here.
 */
#include "game/scripting/triggers/units/Trigger_UnitCargoCount.h"

#include "game/economy/cargo/CargoClass.h"
#include "game/engine/core/EngineWQD.h"
#include "game/savegame/io/BinaryReaderExtensions.h"
#include "game/savegame/io/BinaryWriterExtensions.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/units/Unit.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(Trigger_UnitCargoCount);

void Trigger_UnitCargoCount::Describe(Fields& fields) {
    TriggerBase::Describe(fields);
    fields("Unit", unit, Optional);
    fields("CargoType", CargoType, Optional);
    fields("Operator", Operator);
    fields("Quantity", Quantity);
}

void Trigger_UnitCargoCount::WriteBinary(BinaryWriter& writer, EngineWQD&) {
    BinaryWriterExtensions::WriteUnitId(writer, unit.Get());
}

void Trigger_UnitCargoCount::ReadBinary(BinaryReader& reader, EngineWQD& engine) {
    unit = BinaryReaderExtensions::ReadUnitFromId(reader, engine);
}

bool Trigger_UnitCargoCount::evaluate(EngineWQD&) {
    const Ref<CargoBayComponent> bay = unit ? unit->GetCargoBayComponent() : nullptr;
    // Without a unit or a cargo bay the answer is false whatever the operator, even for "less
    // than".
    if (!bay)
        return false;
    // No cargo type counts as 0, so the default test, less than 1, then holds.
    const int count = CargoType ? bay->GetCountOf(*CargoType) : 0;
    return Compare(Operator, count, Quantity);
}

} // namespace gatewake
