/*
 * Makes and breaks alliances, which exist only as the neutrality value in the attitude each
 * faction holds towards the other, so both sides are written when one starts or ends. Forming one
 * passes a chain of refusals that ends in a random draw and a cap. The ways of breaking one all go
 * through the two-way break, and trimming an excess breaks every alliance before offering each
 * attitude the draw again.
 */
#include "game/factions/ai/FactionAIBase.h"

#include "game/factions/Faction.h"
#include "game/factions/FactionExtensions.h"
#include "game/factions/ai/FactionAISettings.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/universe/sectors/Sector.h"
#include "platform/core/Random.h"

namespace gatewake {

namespace {

/// Home sectors at most this many jumps apart make neighbours that may ally.
constexpr int allianceMaxJumps = 2;
constexpr float allianceMinOpinion = 0.75f;
/// The chance of an alliance is the opinion less this.
constexpr float allianceChanceOffset = 0.59f;

} // namespace

int FactionAIBase::GetTotalNumberOfAlliances() const {
    if (!faction)
        return 0;
    int count = 0;
    for (const Ref<FactionAttitude>& attitude : faction->GetAttitudes())
        if (attitude && attitude->neutrality == Neutrality::Allied)
            ++count;
    return count;
}

bool FactionAIBase::AllyWithOtherFactionRandomly(FactionAttitude& attitude) {
    if (!faction || faction->factionType == FactionType::Mercenary)
        return false;
    const Ref<Faction> target = attitude.TargetFaction;
    if (!target || target->IsPlayerFaction())
        return false;
    if (FactionExtensions::PrefersSingleShip(*faction) || FactionExtensions::PrefersSingleShip(*target))
        return false;
    const Ref<FactionAIBase> targetAI = target->GetFactionAI();
    if (!targetAI || !targetAI->HomeSector || !HomeSector)
        return false;
    // -1 means no route between the homes at all: out of range, not near.
    const int jumps = HomeSector->GetJumpDistanceTo(*targetAI->HomeSector);
    if (jumps < 0 || jumps > allianceMaxJumps)
        return false;
    // Starting from Neutral alone keeps a hostile attitude from turning straight into an alliance
    // and an existing ally from being drawn twice.
    if (attitude.neutrality != Neutrality::Neutral || attitude.GetOpinion() <= allianceMinOpinion)
        return false;
    // An opinion of 0.8 gives a chance of about 0.21, and 1.0 about 0.41.
    if (Random::Shared().Value() >= attitude.GetOpinion() - allianceChanceOffset)
        return false;
    // With five allies a sixth may still join; with six the offer is refused.
    if (GetTotalNumberOfAlliances() > MaxFactionAlliances - 1)
        return false;
    faction->SetNeutralityWith(*target, Neutrality::Allied);
    target->SetNeutralityWith(*faction, Neutrality::Allied);
    return true;
}

void FactionAIBase::BreakAllianceTwoWay(FactionAttitude& attitude) {
    attitude.neutrality = Neutrality::Neutral;
    const Ref<Faction> target = attitude.TargetFaction;
    if (!target || !faction)
        return;
    // The other side is reset only from Allied, so hostility it already holds towards this faction
    // is kept.
    if (const Ref<FactionAttitude> back = target->GetAttitude(*faction))
        if (back->neutrality == Neutrality::Allied)
            back->neutrality = Neutrality::Neutral;
}

void FactionAIBase::BreakAllAlliances() {
    if (!faction)
        return;
    const std::vector<Ref<FactionAttitude>> snapshot = faction->GetAttitudes();
    for (const Ref<FactionAttitude>& attitude : snapshot)
        if (attitude && attitude->neutrality == Neutrality::Allied && attitude->TargetFaction)
            BreakAllianceTwoWay(*attitude);
}

void FactionAIBase::BreakAlliancesIfMinorFaction() {
    if (faction && FactionExtensions::PrefersSingleShip(*faction))
        BreakAllAlliances();
}

// Exactly six alliances are left alone; a seventh starts the cull. Former allies must pass every
// test again, so fewer than six may remain.
void FactionAIBase::ReduceAlliancesIfTooMany() {
    if (!faction || GetTotalNumberOfAlliances() <= MaxFactionAlliances)
        return;
    const std::vector<Ref<FactionAttitude>> snapshot = faction->GetAttitudes();
    for (const Ref<FactionAttitude>& attitude : snapshot)
        if (attitude && attitude->neutrality == Neutrality::Allied)
            BreakAllianceTwoWay(*attitude);
    for (const Ref<FactionAttitude>& attitude : snapshot)
        if (attitude)
            AllyWithOtherFactionRandomly(*attitude);
}

} // namespace gatewake
