/*
 * Empties named bays of a unit by destroying what is installed in them. Execute resolves the unit
 * and its holder, then handles the names one by one in list order. Only the unit is saved, by id;
 * the bay names are not written.
 */
#include "game/scripting/actions/units/Action_UninstallComponent.h"

#include "game/savegame/io/BinaryReaderExtensions.h"
#include "game/savegame/io/BinaryWriterExtensions.h"
#include "game/universe/components/bays/ComponentBay.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Log.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(Action_UninstallComponent);

void Action_UninstallComponent::Describe(Fields& fields) {
    EngineAction::Describe(fields);
    fields("TargetUnit", TargetUnit, Optional);
    fields("BayNames", BayNames);
    keep(fields, targetUnitId);
}

void Action_UninstallComponent::keepIds() {
    note(TargetUnit, targetUnitId);
}

void Action_UninstallComponent::Execute() {
    const Ref<Unit> unit = current(TargetUnit, targetUnitId);
    const Ref<UnitComponentHolder> holder = unit ? unit->GetComponents() : nullptr;
    // A missing unit or holder ends the action silently, whereas an unknown bay below is logged.
    if (!holder)
        return;
    for (const std::string& name : BayNames) {
        // An unknown name does not stop the loop, so the remaining bays are still emptied. A name
        // listed twice reaches the same bay twice.
        if (const Ref<ComponentBay> bay = holder->GetBayByName(name))
            bay->DestroyInstalledComponent();
        else
            Log::Error("Cannot uninstall component. Bay \"{0}\" is unknown", name);
    }
}

void Action_UninstallComponent::WriteBinary(BinaryWriter& writer, EngineWQD&) {
    BinaryWriterExtensions::WriteUnitId(writer, current(TargetUnit, targetUnitId).Get());
}

void Action_UninstallComponent::ReadBinary(BinaryReader& reader, EngineWQD& engine) {
    TargetUnit = BinaryReaderExtensions::ReadUnitFromId(reader, engine);
    // Runs after the assignment so that the id is noted from the unit just read.
    keepIds();
}

} // namespace gatewake
