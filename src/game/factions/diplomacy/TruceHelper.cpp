/*
 * Computes the price of a truce from the faction's opinion of the requestor and the poorer side's
 * net worth, and settles it by moving credits and then making peace. The paid variant ends in the
 * plain one, which can also be called alone for a truce without payment. The price is not
 * recalculated at payment: the caller passes it in.
 */
#include "game/factions/diplomacy/TruceHelper.h"

#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/factions/ai/FactionAIBase.h"
#include "game/factions/bounties/BountyHelper.h"
#include "platform/core/Scalar.h"

#include <algorithm>
#include <cmath>

namespace gatewake {

int TruceHelper::CalculateTruceCost(Faction& requestor, FactionAIBase& factionAI) {
    const Ref<Faction> faction = factionAI.GetFaction();
    if (!faction)
        return MinTruceCost;
    const double poorer = static_cast<double>(std::min(requestor.GetCachedNetWorth(), faction->GetCachedNetWorth()));
    if (poorer < 1)
        return MinTruceCost;
    const double opinion = faction->GetOpinion(requestor);
    // At opinion 0 and a poorer side worth 15 million, this is 1 * 1,000,000 * 0.5 = 500,000, and
    // the result 500,500. Opinion -1 doubles the raw part, and opinion 1 leaves just the minimum.
    const double raw = (1 - opinion) * TruceCostScale * Clamp01(poorer / TruceCostNetWorthCap);
    // Nearest step, halves to even, as the price list shows it.
    const double steps = std::nearbyint(raw / TruceCostRounding);
    return static_cast<int>(steps) * TruceCostRounding + MinTruceCost;
}

void TruceHelper::PlayerMakeTruceWithCreditsExchange(Faction& playerFaction, Person* playerPilot, Faction& otherFaction,
                                                     int costToPlayer) {
    if (const Ref<EngineWQD> engine = EngineWQD::GetInstance())
        engine->AddCreditsToPlayerFactionWithMsg(-costToPlayer, FactionTransactionType::Tribute, &otherFaction, nullptr,
                                                 nullptr);
    otherFaction.ApplyTransaction(costToPlayer, FactionTransactionType::Tribute, &playerFaction, nullptr, nullptr,
                                  nullptr);
    PlayerMakeTruce(playerFaction, playerPilot, otherFaction);
}

void TruceHelper::PlayerMakeTruce(Faction& playerFaction, Person* playerPilot, Faction& otherFaction) {
    // Without a pilot there are no bounties to release, but peace is still made.
    if (playerPilot)
        BountyHelper::ReleaseBountiesOnPersonPlacedByFaction(*playerPilot, otherFaction);
    Faction::MakePeace(playerFaction, otherFaction);
}

} // namespace gatewake
