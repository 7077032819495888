/*
 * Writes the same neutrality and permanence flags into the attitude of a source faction toward a
 * list of targets, and into theirs toward the source if two-way. Source and targets are resolved
 * to live factions first, and targets that are gone are passed over. The record holds the source's
 * id followed by the list of target ids.
 */
#include "game/scripting/actions/factions/Action_SetFactionNeutrality.h"

#include "game/factions/Faction.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/savegame/io/BinaryReaderExtensions.h"
#include "game/savegame/io/BinaryWriterExtensions.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(Action_SetFactionNeutrality);

void Action_SetFactionNeutrality::Describe(Fields& fields) {
    EngineAction::Describe(fields);
    fields("SourceFaction", SourceFaction, Optional);
    fields("TargetFactions", TargetFactions);
    fields("Neutrality", neutrality);
    fields("PermanentPeace", PermanentPeace);
    fields("PermanentWar", PermanentWar);
    fields("TwoWay", TwoWay);
    keep(fields, sourceFactionId);
    keep(fields, targetFactionIds);
}

void Action_SetFactionNeutrality::keepIds() {
    note(SourceFaction, sourceFactionId);
    note(TargetFactions, targetFactionIds);
}

void Action_SetFactionNeutrality::Execute() {
    const Ref<Faction> source = current(SourceFaction, sourceFactionId);
    if (!source)
        return;
    // With source A, targets B and A, and TwoWay set, A's attitude toward B and B's toward A are
    // changed, and the second entry is skipped.
    for (const Ref<Faction>& target : current(TargetFactions, targetFactionIds)) {
        // A faction keeps no attitude toward itself.
        if (target == source)
            continue;
        if (const Ref<FactionAttitude> attitude = source->GetOrCreateAttitude(*target))
            apply(*attitude);
        if (!TwoWay)
            continue;
        if (const Ref<FactionAttitude> attitude = target->GetOrCreateAttitude(*source))
            apply(*attitude);
    }
}

// All three values are overwritten, so a run with both flags false also lifts a permanence that an
// earlier action had set.
void Action_SetFactionNeutrality::apply(FactionAttitude& attitude) const {
    attitude.neutrality = neutrality;
    attitude.PermanentPeace = PermanentPeace;
    attitude.RestrictHostilityTimeout = PermanentWar;
}

void Action_SetFactionNeutrality::WriteBinary(BinaryWriter& writer, EngineWQD&) {
    BinaryWriterExtensions::WriteFactionId(writer, current(SourceFaction, sourceFactionId).Get());
    writeList(writer, TargetFactions, targetFactionIds);
}

void Action_SetFactionNeutrality::ReadBinary(BinaryReader& reader, EngineWQD& engine) {
    SourceFaction = BinaryReaderExtensions::ReadFactionFromId(reader, engine);
    // Assigned rather than noted, so a record without a source resets the kept id to -1.
    sourceFactionId = idOf(SourceFaction);
    // Stored ids 5, -1, 9 give a list of two factions with kept ids 5 and 9, provided both are
    // found.
    readList(reader, TargetFactions, targetFactionIds);
}

} // namespace gatewake
