/*
 * Sets the opinion that one faction has of another, and the reverse one if two-way, to the same
 * value. Both factions are resolved through their kept ids before anything is changed, so either
 * one missing leaves both attitudes as they were.
 */
#include "game/scripting/actions/factions/Action_SetFactionOpinion.h"

#include "game/factions/Faction.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/savegame/io/BinaryReaderExtensions.h"
#include "game/savegame/io/BinaryWriterExtensions.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(Action_SetFactionOpinion);

void Action_SetFactionOpinion::Describe(Fields& fields) {
    EngineAction::Describe(fields);
    fields("Faction1", Faction1, Optional);
    fields("Faction2", Faction2, Optional);
    fields("Opinion", Opinion);
    fields("TwoWay", TwoWay);
    keep(fields, faction1Id);
    keep(fields, faction2Id);
}

void Action_SetFactionOpinion::keepIds() {
    note(Faction1, faction1Id);
    note(Faction2, faction2Id);
}

void Action_SetFactionOpinion::Execute() {
    const Ref<Faction> first = current(Faction1, faction1Id);
    const Ref<Faction> second = current(Faction2, faction2Id);
    // A faction has no opinion of itself.
    if (!first || !second || first == second)
        return;
    // Goes through the setter, not a plain assignment, so that the time of the change is recorded
    // along with the opinion.
    if (const Ref<FactionAttitude> attitude = first->GetOrCreateAttitude(*second))
        attitude->SetOpinionAndRecordTimeOfChange(Opinion);
    // With TwoWay off, only Faction1's opinion of Faction2 changes.
    if (!TwoWay)
        return;
    if (const Ref<FactionAttitude> attitude = second->GetOrCreateAttitude(*first))
        attitude->SetOpinionAndRecordTimeOfChange(Opinion);
}

void Action_SetFactionOpinion::WriteBinary(BinaryWriter& writer, EngineWQD&) {
    BinaryWriterExtensions::WriteFactionId(writer, current(Faction1, faction1Id).Get());
    BinaryWriterExtensions::WriteFactionId(writer, current(Faction2, faction2Id).Get());
}

// Both entries are faction ids, so the order matters: swapped reads would still find two factions,
// but a one-way change would then run in the wrong direction.
void Action_SetFactionOpinion::ReadBinary(BinaryReader& reader, EngineWQD& engine) {
    Faction1 = BinaryReaderExtensions::ReadFactionFromId(reader, engine);
    Faction2 = BinaryReaderExtensions::ReadFactionFromId(reader, engine);
    keepIds();
}

} // namespace gatewake
