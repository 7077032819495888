/*
 * Writes a scenario's prepared stances into the factions' attitudes. Apply hands over to the
 * subclass, which picks one target or every other faction and calls ApplyToFaction for each. That
 * resolves both sides through the engine, warns of contradictions and writes one or both
 * directions.
 */
#include "game/factions/diplomacy/FactionAttitudeSetup.h"

#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "platform/core/Log.h"
#include "platform/scene/Fields.h"

namespace gatewake {

void FactionAttitudeSetup::Describe(Fields& fields) {
    fields("HostilityDuration", HostilityDuration);
    fields("Neutrality", neutrality);
    fields("Opinion", Opinion);
    fields("PermanentPeace", PermanentPeace);
    fields("PermanentWar", PermanentWar);
}

void FactionAttitudeSetup::Apply(EngineWQD& engine, Faction* sourceFaction, bool forceTwoWay) {
    apply(engine, sourceFaction, forceTwoWay);
}

void FactionAttitudeSetup::ApplyToFaction(EngineWQD& engine, Faction& sourceFaction, Faction& targetFaction) {
    ApplyToFaction(engine, sourceFaction, targetFaction, false);
}

void FactionAttitudeSetup::ApplyToFaction(EngineWQD& engine, Faction& sourceFaction, Faction& targetFaction,
                                          bool forceTwoWay) {
    // Both factions are looked up by id, so the stance lands on the engine's registered objects,
    // whichever instances were passed in.
    const Ref<Faction> target = engine.GetFactionByid(targetFaction.UniqueId);
    if (!target) {
        Log::Warning("FactionAttitudeSetup given null or unknown TargetFaction");
        return;
    }
    // The source is registered by the time a set-up runs.
    const Ref<Faction> source = engine.GetFactionByid(sourceFaction.UniqueId);
    if (source == target) {
        Log::Warning("Cannot apply attitude setup for target faction \"{0}\". Source and target factions are the same",
                     *target);
        return;
    }
    warnIfContradictory(*source, *target);
    applyOneWay(engine, *source, *target);
    // A hostile or allied entry always binds both sides. A neutral one leaves the target's own
    // attitude alone unless forced, so its opinion may then differ between the two directions.
    if (neutrality != Neutrality::Neutral || forceTwoWay)
        applyOneWay(engine, *target, *source);
}

void FactionAttitudeSetup::warnIfContradictory(const Faction& source, const Faction& target) const {
    if (neutrality == Neutrality::Hostile && PermanentPeace)
        Log::Warning("Invalid FactionAttitude. Marked as Hostile & PermaPeace. SourceFaction: {0} TargetFaction: {1}",
                     source, target);
    if (neutrality == Neutrality::Allied && PermanentWar)
        Log::Warning("Invalid FactionAttitude. Marked as Allied & PermaPeace. SourceFaction: {0} TargetFaction: {1}",
                     source, target);
}

void FactionAttitudeSetup::applyOneWay(EngineWQD& engine, Faction& from, Faction& to) const {
    const Ref<FactionAttitude> attitude = from.CreateOrSetAttitude(to, Opinion, neutrality);
    if (!attitude)
        return;
    attitude->SetOpinionAndRecordTimeOfChange(Opinion);
    attitude->neutrality = neutrality;
    attitude->PermanentPeace = PermanentPeace;
    // With this flag set, the end time written below does not end the war by itself.
    attitude->RestrictHostilityTimeout = PermanentWar;
    // Counted from the current scenario time: a duration of 600 applied at 100 ends at 700. Other
    // stances leave the end time as it was.
    if (neutrality == Neutrality::Hostile)
        attitude->HostilityEndTime = engine.ScenarioElapsedTime + HostilityDuration;
}

void FactionAttitudeSetupSpecific::Describe(Fields& fields) {
    FactionAttitudeSetup::Describe(fields);
    fields("TargetFaction", TargetFaction, Optional);
}

void FactionAttitudeSetupSpecific::apply(EngineWQD& engine, Faction* sourceFaction, bool forceTwoWay) {
    // An entry without a target is skipped silently, as the field is optional.
    if (!sourceFaction || !TargetFaction)
        return;
    ApplyToFaction(engine, *sourceFaction, *TargetFaction, forceTwoWay);
}

void FactionAttitudeSetupGlobal::apply(EngineWQD& engine, Faction* sourceFaction, bool forceTwoWay) {
    if (!sourceFaction) {
        Log::Warning("Cannot applying global faction attitude. Source faction is null. Source FactionClass: ");
        return;
    }
    // Walks a copy, so changes to the engine's list cannot disturb the loop. The source is left
    // out by id, which spares it the warning about identical factions in ApplyToFaction.
    for (const Ref<Faction>& faction : std::vector<Ref<Faction>>(engine.Factions))
        if (faction && faction->UniqueId != sourceFaction->UniqueId)
            ApplyToFaction(engine, *sourceFaction, *faction, forceTwoWay);
}

} // namespace gatewake
