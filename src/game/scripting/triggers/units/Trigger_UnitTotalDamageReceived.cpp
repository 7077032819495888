/*
 * Tests a unit's whole damage total against a threshold, keeping no state between evaluations, so
 * the answer can change either way as the total does. Only the unit's id is saved here.
 */
#include "game/scripting/triggers/units/Trigger_UnitTotalDamageReceived.h"

#include "game/combat/damage/DestructableUnit.h"
#include "game/engine/core/EngineWQD.h"
#include "game/savegame/io/BinaryReaderExtensions.h"
#include "game/savegame/io/BinaryWriterExtensions.h"
#include "game/universe/units/Unit.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(Trigger_UnitTotalDamageReceived);

void Trigger_UnitTotalDamageReceived::Describe(Fields& fields) {
    TriggerBase::Describe(fields);
    fields("Unit", unit, Optional);
    fields("Operator", Operator);
    fields("Damage", Damage);
}

void Trigger_UnitTotalDamageReceived::WriteBinary(BinaryWriter& writer, EngineWQD&) {
    BinaryWriterExtensions::WriteUnitId(writer, unit.Get());
}

void Trigger_UnitTotalDamageReceived::ReadBinary(BinaryReader& reader, EngineWQD& engine) {
    unit = BinaryReaderExtensions::ReadUnitFromId(reader, engine);
}

bool Trigger_UnitTotalDamageReceived::evaluate(EngineWQD&) {
    const Ref<DestructableUnit> destructable = unit ? unit->GetDestructable() : nullptr;
    // The total is the left operand: the default, greater than 0, holds after any damage. A unit
    // that is missing or has no destructable part gives false for every operator.
    return destructable && Compare(Operator, destructable->GetTotalDamageReceived(), Damage);
}

} // namespace gatewake
