/*
 * Fires on fresh damage by comparing the unit's running total with a remembered one. Enabling the
 * trigger sets that mark through `TakeBaseline`, and each evaluation that holds moves it up to the
 * present total. Only the unit's id is written to a save.
 */
#include "game/scripting/triggers/units/Trigger_UnitReceivedDamage.h"

#include "game/combat/damage/DestructableUnit.h"
#include "game/engine/core/EngineWQD.h"
#include "game/savegame/io/BinaryReaderExtensions.h"
#include "game/savegame/io/BinaryWriterExtensions.h"
#include "game/universe/units/Unit.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(Trigger_UnitReceivedDamage);

namespace {

Ref<DestructableUnit> destructableOf(const Ref<Unit>& unit) {
    return unit ? unit->GetDestructable() : nullptr;
}

} // namespace

void Trigger_UnitReceivedDamage::Describe(Fields& fields) {
    TriggerBase::Describe(fields);
    fields("Unit", unit, Optional);
}

void Trigger_UnitReceivedDamage::WriteBinary(BinaryWriter& writer, EngineWQD&) {
    BinaryWriterExtensions::WriteUnitId(writer, unit.Get());
}

void Trigger_UnitReceivedDamage::ReadBinary(BinaryReader& reader, EngineWQD& engine) {
    unit = BinaryReaderExtensions::ReadUnitFromId(reader, engine);
}

void Trigger_UnitReceivedDamage::TakeBaseline() {
    // With no unit or nothing destructable on it, the old mark stays as it is.
    if (const Ref<DestructableUnit> destructable = destructableOf(unit))
        tDamage = destructable->GetTotalDamageReceived();
}

void Trigger_UnitReceivedDamage::OnEnable() {
    TakeBaseline();
}

bool Trigger_UnitReceivedDamage::evaluate(EngineWQD&) {
    const Ref<DestructableUnit> destructable = destructableOf(unit);
    if (!destructable || destructable->GetTotalDamageReceived() <= tDamage)
        return false;
    // Moving the mark makes one rise count once: from 30 to 50 holds, and the next evaluation at
    // 50 does not.
    tDamage = destructable->GetTotalDamageReceived();
    return true;
}

} // namespace gatewake
