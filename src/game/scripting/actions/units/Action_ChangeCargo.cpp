/*
 * Adds a quantity of one cargo class to the cargo bay of a chosen unit. The unit is kept as a
 * reference and an id, which current resolves when the action runs or is saved. A missing unit or
 * bay is logged as a warning and ends the action.
 */
#include "game/scripting/actions/units/Action_ChangeCargo.h"

#include "game/economy/cargo/CargoClass.h"
#include "game/savegame/io/BinaryReaderExtensions.h"
#include "game/savegame/io/BinaryWriterExtensions.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Log.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(Action_ChangeCargo);

void Action_ChangeCargo::Describe(Fields& fields) {
    EngineAction::Describe(fields);
    fields("TargetUnit", TargetUnit, Optional);
    fields("CargoClass", cargoClass, Optional);
    fields("Quantity", Quantity);
    fields("IgnoreCapacity", IgnoreCapacity);
    keep(fields, targetUnitId);
}

void Action_ChangeCargo::keepIds() {
    note(TargetUnit, targetUnitId);
}

void Action_ChangeCargo::Execute() {
    const Ref<Unit> unit = current(TargetUnit, targetUnitId);
    if (!unit) {
        Log::Warning("Cannot change cargo. Null Unit");
        return;
    }
    const Ref<CargoBayComponent> bay = unit->GetCargoBayComponent();
    if (!bay) {
        Log::Warning("Cannot change cargo. Null Cargo bay");
        return;
    }
    // An unset cargo class is passed over without a warning, unlike a missing unit or bay.
    if (cargoClass)
        bay->AddToCargo(*cargoClass, Quantity, IgnoreCapacity);
}

// Only the unit goes into the record, not the cargo class, the quantity or the capacity flag.
void Action_ChangeCargo::WriteBinary(BinaryWriter& writer, EngineWQD&) {
    BinaryWriterExtensions::WriteUnitId(writer, current(TargetUnit, targetUnitId).Get());
}

// Noting the unit just read makes targetUnitId go with it, as Execute resolves the two together.
void Action_ChangeCargo::ReadBinary(BinaryReader& reader, EngineWQD& engine) {
    TargetUnit = BinaryReaderExtensions::ReadUnitFromId(reader, engine);
    keepIds();
}

} // namespace gatewake
