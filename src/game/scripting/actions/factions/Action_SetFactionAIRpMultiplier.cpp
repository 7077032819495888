/*
 * Overwrites the requisition point multiplier of one faction, which is found again by its kept id
 * after a load. Without a live faction nothing happens.
 */
#include "game/scripting/actions/factions/Action_SetFactionAIRpMultiplier.h"

#include "game/factions/Faction.h"
#include "game/savegame/io/BinaryReaderExtensions.h"
#include "game/savegame/io/BinaryWriterExtensions.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(Action_SetFactionAIRpMultiplier);

void Action_SetFactionAIRpMultiplier::Describe(Fields& fields) {
    EngineAction::Describe(fields);
    fields("Faction", faction, Optional);
    // NotNegative keeps content from setting a multiplier below zero; zero itself is allowed.
    fields("RpMultiplier", RpMultiplier, NotNegative);
    keep(fields, factionId);
}

void Action_SetFactionAIRpMultiplier::keepIds() {
    note(faction, factionId);
}

void Action_SetFactionAIRpMultiplier::Execute() {
    // The value is assigned, not multiplied in: running the action twice with 2 leaves the
    // multiplier at 2, not 4.
    if (const Ref<Faction> target = current(faction, factionId))
        target->RequisitionPointMultiplier = RpMultiplier;
}

// The record consists of the faction id alone.
void Action_SetFactionAIRpMultiplier::WriteBinary(BinaryWriter& writer, EngineWQD&) {
    BinaryWriterExtensions::WriteFactionId(writer, current(faction, factionId).Get());
}

void Action_SetFactionAIRpMultiplier::ReadBinary(BinaryReader& reader, EngineWQD& engine) {
    faction = BinaryReaderExtensions::ReadFactionFromId(reader, engine);
    keepIds();
}

} // namespace gatewake
