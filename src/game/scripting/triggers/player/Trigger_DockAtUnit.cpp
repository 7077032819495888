/*
 * Compares the unit the player's person is in with the target, first directly and then through the
 * dock that unit is in. Nothing is remembered, so undocking ends it at the next evaluation. The
 * target is saved by unit id.
 */
#include "game/scripting/triggers/player/Trigger_DockAtUnit.h"

#include "game/engine/core/EngineWQD.h"
#include "game/savegame/io/BinaryReaderExtensions.h"
#include "game/savegame/io/BinaryWriterExtensions.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/units/Unit.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(Trigger_DockAtUnit);

void Trigger_DockAtUnit::Describe(Fields& fields) {
    TriggerBase::Describe(fields);
    fields("Target", Target, Optional);
}

void Trigger_DockAtUnit::WriteBinary(BinaryWriter& writer, EngineWQD&) {
    BinaryWriterExtensions::WriteUnitId(writer, Target.Get());
}

void Trigger_DockAtUnit::ReadBinary(BinaryReader& reader, EngineWQD& engine) {
    Target = BinaryReaderExtensions::ReadUnitFromId(reader, engine);
}

bool Trigger_DockAtUnit::evaluate(EngineWQD& engine) {
    const Ref<GamePlayer> player = engine.GetLocalPlayer();
    // A destroyed target never holds, even while the reference to it is still set.
    if (!Target || Target->IsDestroyed() || !player || !player->GetPerson())
        return false;
    const Ref<Unit> current = player->GetPerson()->GetCurrentUnit();
    if (!current)
        return false;
    // Comes before the dock test because a player at the controls of the target, say a carrier,
    // need not have it docked anywhere.
    if (current == Target)
        return true;
    const Ref<UnitComponentHolder> holder = current->GetComponents();
    // Looks one level up only: a fighter docked in a carrier that is itself docked in a station
    // holds for the carrier, not for the station.
    return current->IsDocked() && holder && holder->GetDockUnit() == Target;
}

} // namespace gatewake
