/*
 * Tests whether two units are close together, from their present sectors and positions each time.
 * Nothing is remembered between evaluations, and a save holds just the two unit ids, written and
 * read in the same order.
 */
#include "game/scripting/triggers/units/Trigger_UnitsWithinDist.h"

#include "game/engine/core/EngineWQD.h"
#include "game/savegame/io/BinaryReaderExtensions.h"
#include "game/savegame/io/BinaryWriterExtensions.h"
#include "game/universe/units/Unit.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(Trigger_UnitsWithinDist);

void Trigger_UnitsWithinDist::Describe(Fields& fields) {
    TriggerBase::Describe(fields);
    fields("Unit1", Unit1, Optional);
    fields("Unit2", Unit2, Optional);
    fields("Distance", Distance, NotNegative);
}

void Trigger_UnitsWithinDist::WriteBinary(BinaryWriter& writer, EngineWQD&) {
    BinaryWriterExtensions::WriteUnitId(writer, Unit1.Get());
    BinaryWriterExtensions::WriteUnitId(writer, Unit2.Get());
}

void Trigger_UnitsWithinDist::ReadBinary(BinaryReader& reader, EngineWQD& engine) {
    Unit1 = BinaryReaderExtensions::ReadUnitFromId(reader, engine);
    Unit2 = BinaryReaderExtensions::ReadUnitFromId(reader, engine);
}

bool Trigger_UnitsWithinDist::evaluate(EngineWQD&) {
    // The null tests come first because the rest dereferences both units. The comparison is
    // strict, so units exactly `Distance` apart do not count. The qualified name is needed because
    // the member `Distance` hides the function.
    return Unit1 && Unit2 && Unit1->GetSector() == Unit2->GetSector() &&
           gatewake::Distance(Unit1->GetTransform().GetPosition(), Unit2->GetTransform().GetPosition()) < Distance;
}

} // namespace gatewake
