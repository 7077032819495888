/*
 * Spreads the decay of neutral opinions over many frames. Update turns the frame's scaled time
 * into a budget of steps, and each step either picks the next faction, leaves the current one or
 * looks at one of its attitudes. The position in the round lives in the component's fields, so the
 * next frame resumes where the last one stopped. A frame ends early when the round comes back to
 * the faction it began with.
 */
#include "game/factions/diplomacy/FactionOpinionNeutralizerComponent.h"

#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/factions/diplomacy/FactionNeutralitySyncer.h"
#include "platform/core/Scalar.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"
#include "platform/scene/KeptFinds.h"

#include <cmath>

namespace gatewake {

GATEWAKE_COMPONENT(FactionOpinionNeutralizerSettings);
GATEWAKE_COMPONENT(FactionOpinionNeutralizerComponent);

namespace {

constexpr double SecondsPerHour = 3600;

/// Whether a faction's object carries a syncer, kept while its components stand: the round reaches a faction every
/// few frames.
KeptFinds<bool> keptSynced;

const StaticReset keptSyncedReset{[] { keptSynced.Clear(); }};

bool IsSynced(const Faction& faction) {
    return keptSynced.Of(faction.GetGameObject(),
                         [&] { return static_cast<bool>(faction.GetComponent<FactionNeutralitySyncer>()); });
}

} // namespace

void FactionOpinionNeutralizerSettings::Describe(Fields& fields) {
    fields("TimeBeforeOpinionNeutralization", TimeBeforeOpinionNeutralization);
    fields("OpinionChangePerHour", OpinionChangePerHour);
    fields("ProcessedAttitudesPerSecond", ProcessedAttitudesPerSecond);
}

void FactionOpinionNeutralizerComponent::Describe(Fields& fields) {
    fields("Settings", Settings, Optional);
}

void FactionOpinionNeutralizerComponent::Update() {
    if (!EngineWQD::LoadedAndReady || !Settings)
        return;
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    if (!engine || engine->Factions.size() < 2)
        return;
    // Rounds up, so a short frame still makes progress: 240 per second over 0.01 s at scale 1
    // gives 2.4, hence 3 steps. At scale 0 nothing is done.
    const int steps =
        CeilToInt(static_cast<double>(Settings->ProcessedAttitudesPerSecond) * Time::Delta() * Time::GetScale());
    if (steps < 1)
        return;
    const Ref<Faction> frameStartFaction = currentFaction;
    for (int i = 0; i < steps; ++i)
        if (!step(frameStartFaction.Get()))
            return;
}

bool FactionOpinionNeutralizerComponent::step(const Faction* frameStartFaction) {
    if (!currentFaction) {
        const std::vector<Ref<Faction>>& factions = EngineWQD::GetInstance()->Factions;
        // Update has checked that at least two factions exist, so index 0 is valid after wrapping,
        // even if the list has shrunk since the last frame.
        if (++currentFactionIndex >= static_cast<int>(factions.size()))
            currentFactionIndex = 0;
        currentFaction = factions[static_cast<std::size_t>(currentFactionIndex)];
        currentFactionAttitudeIndex = -1;
        currentFactionSynced = currentFaction && IsSynced(*currentFaction);
        return currentFaction != frameStartFaction;
    }
    if (!qualifies(*currentFaction)) {
        currentFaction = nullptr;
        return true;
    }
    const std::vector<Ref<FactionAttitude>>& attitudes = currentFaction->GetAttitudes();
    // Leaving a faction costs a step, as does picking it: one with 3 attitudes takes 5 steps.
    if (++currentFactionAttitudeIndex >= static_cast<int>(attitudes.size())) {
        currentFaction = nullptr;
        return true;
    }
    if (const Ref<FactionAttitude>& attitude = attitudes[static_cast<std::size_t>(currentFactionAttitudeIndex)])
        neutralize(*attitude);
    return true;
}

bool FactionOpinionNeutralizerComponent::qualifies(const Faction& faction) const {
    return faction.DynamicFactionAttitudes && !currentFactionSynced;
}

void FactionOpinionNeutralizerComponent::neutralize(FactionAttitude& attitude) const {
    if (attitude.neutrality != Neutrality::Neutral || attitude.GetOpinion() == 0)
        return;
    const double sinceChange = Time::Now() - attitude.GetTimeOfLastOpinionChange();
    if (sinceChange <= Settings->TimeBeforeOpinionNeutralization)
        return;
    // The whole time since the last change counts, so the rate does not depend on how often the
    // round passes. At 0.01 per hour, 72 s gives 0.0002, and 0.5 becomes 0.4998. MoveTowards stops
    // at 0 instead of crossing it.
    const auto drift = static_cast<float>(sinceChange / SecondsPerHour * Settings->OpinionChangePerHour);
    attitude.SetOpinionAndRecordTimeOfChange(MoveTowards(attitude.GetOpinion(), 0.0f, drift));
}

} // namespace gatewake
