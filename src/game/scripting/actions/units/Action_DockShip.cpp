/*
 * Docks a list of units in one dock when the action runs, and carries both through a savegame as
 * unit ids. Execute and WriteBinary look the units up through current, from the reference together
 * with its kept id, rather than reading Dock or Units directly.
 */
#include "game/scripting/actions/units/Action_DockShip.h"

#include "game/savegame/io/BinaryReaderExtensions.h"
#include "game/savegame/io/BinaryWriterExtensions.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/units/Unit.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(Action_DockShip);

void Action_DockShip::Describe(Fields& fields) {
    EngineAction::Describe(fields);
    fields("Dock", Dock, Optional);
    fields("Units", Units);
    keep(fields, dockId);
    keep(fields, unitIds);
}

void Action_DockShip::keepIds() {
    note(Dock, dockId);
    note(Units, unitIds);
}

void Action_DockShip::Execute() {
    const Ref<Unit> dock = current(Dock, dockId);
    if (!dock)
        return;
    // Nothing is checked after the call, so a unit that fails to dock does not hold back those
    // after it.
    for (const Ref<Unit>& unit : current(Units, unitIds))
        if (const Ref<UnitComponentHolder> holder = unit->GetComponents())
            holder->TryDockInUnit(dock.Get());
}

void Action_DockShip::WriteBinary(BinaryWriter& writer, EngineWQD&) {
    // ReadBinary takes the dock and then the list, in this same order.
    BinaryWriterExtensions::WriteUnitId(writer, current(Dock, dockId).Get());
    writeList(writer, Units, unitIds);
}

void Action_DockShip::ReadBinary(BinaryReader& reader, EngineWQD& engine) {
    Dock = BinaryReaderExtensions::ReadUnitFromId(reader, engine);
    dockId = idOf(Dock);
    readList(reader, Units, unitIds);
}

} // namespace gatewake
