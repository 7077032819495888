/*
 * Puts a list of cargo items into a unit's bay, one call for each item. Execute needs both the
 * unit and its cargo bay, and does nothing when either is absent. Only the unit is saved, by id;
 * the items and the capacity flag are not written.
 */
#include "game/scripting/actions/units/Action_UnitChangeCargo.h"

#include "game/economy/cargo/CargoClass.h"
#include "game/savegame/io/BinaryReaderExtensions.h"
#include "game/savegame/io/BinaryWriterExtensions.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/units/Unit.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(Action_UnitChangeCargo);

void Action_UnitChangeCargo::Describe(Fields& fields) {
    EngineAction::Describe(fields);
    fields("Unit", unit, Optional);
    fields("CargoItems", CargoItems);
    fields("IgnoreCargoCapacity", IgnoreCargoCapacity);
    keep(fields, unitId);
}

void Action_UnitChangeCargo::keepIds() {
    note(unit, unitId);
}

void Action_UnitChangeCargo::Execute() {
    const Ref<Unit> target = current(unit, unitId);
    const Ref<CargoBayComponent> bay = target ? target->GetCargoBayComponent() : nullptr;
    if (!bay)
        return;
    for (const UnitCargoLoadoutItem& item : CargoItems)
        if (item.cargoClass)
            bay->AddToCargo(*item.cargoClass, item.Quantity, IgnoreCargoCapacity);
}

void Action_UnitChangeCargo::WriteBinary(BinaryWriter& writer, EngineWQD&) {
    BinaryWriterExtensions::WriteUnitId(writer, current(unit, unitId).Get());
}

void Action_UnitChangeCargo::ReadBinary(BinaryReader& reader, EngineWQD& engine) {
    unit = BinaryReaderExtensions::ReadUnitFromId(reader, engine);
    keepIds();
}

} // namespace gatewake
