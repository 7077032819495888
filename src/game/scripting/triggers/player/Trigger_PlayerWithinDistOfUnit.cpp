/*
 * Compares the positions of the player's ship and a target unit at each evaluation. The target is
 * saved by unit id and looked up on loading, while `Distance` stays as the scene sets it.
 */
#include "game/scripting/triggers/player/Trigger_PlayerWithinDistOfUnit.h"

#include "game/engine/core/EngineWQD.h"
#include "game/savegame/io/BinaryReaderExtensions.h"
#include "game/savegame/io/BinaryWriterExtensions.h"
#include "game/universe/units/Unit.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(Trigger_PlayerWithinDistOfUnit);

void Trigger_PlayerWithinDistOfUnit::Describe(Fields& fields) {
    TriggerBase::Describe(fields);
    fields("TargetUnit", TargetUnit, Optional);
    fields("Distance", Distance, NotNegative);
}

void Trigger_PlayerWithinDistOfUnit::WriteBinary(BinaryWriter& writer, EngineWQD&) {
    BinaryWriterExtensions::WriteUnitId(writer, TargetUnit.Get());
}

void Trigger_PlayerWithinDistOfUnit::ReadBinary(BinaryReader& reader, EngineWQD& engine) {
    // Overwrites the designer's unit even when the lookup gives none; the condition then stops
    // holding.
    TargetUnit = BinaryReaderExtensions::ReadUnitFromId(reader, engine);
}

// Positions alone: sectors lie apart in one space, so a unit of another sector is far away anyway.
bool Trigger_PlayerWithinDistOfUnit::evaluate(EngineWQD& engine) {
    const Ref<Unit> unit = engine.GetPlayerUnit();
    // Both units must exist before their transforms are read. The limit itself is outside: with a
    // `Distance` of 100, 99.9 holds and 100 does not, and a `Distance` of 0 never holds.
    return unit && TargetUnit &&
           gatewake::Distance(unit->GetTransform().GetPosition(), TargetUnit->GetTransform().GetPosition()) < Distance;
}

} // namespace gatewake
