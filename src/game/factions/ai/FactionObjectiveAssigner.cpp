/*
 * Turns a faction's type into orders for one of its groups. AssignObjectives picks the routine for
 * the type, and that routine builds objectives, sets their limits and adds them to the end of the
 * group's queue; starting them is left to others. Navy and bandit groups are first offered more
 * pressing work and patrol only if none is found. Bandit groups also share the time of the last
 * patrol order, kept on the faction's AI. A mercenary group has its old orders cleared before it
 * is told to protect its employer.
 */
#include "game/factions/ai/FactionObjectiveAssigner.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/AIGroupSettings.h"
#include "game/ai/objectives/ObjectiveCompleteMode.h"
#include "game/ai/objectives/definitions/combat/AutonomousBountyHunterObjective.h"
#include "game/ai/objectives/definitions/combat/PatrolObjective.h"
#include "game/ai/objectives/definitions/economy/AutonomousTradeObjective.h"
#include "game/ai/objectives/definitions/economy/AutonomousTransportPassengersObjective.h"
#include "game/ai/objectives/definitions/economy/MineObjective.h"
#include "game/ai/objectives/definitions/economy/ScavengeObjective.h"
#include "game/ai/objectives/definitions/economy/SellCargoObjective.h"
#include "game/ai/objectives/definitions/movement/AutonomousRoamLocationsObjective.h"
#include "game/ai/objectives/definitions/movement/ExploreObjective.h"
#include "game/ai/objectives/definitions/movement/ProtectObjective.h"
#include "game/ai/objectives/definitions/movement/WaitObjective.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionExtensions.h"
#include "game/factions/ai/FactionAIBase.h"
#include "game/factions/ai/FactionAIPatrolSettings.h"
#include "game/factions/ai/FactionAISettings.h"
#include "game/universe/persons/Person.h"
#include "game/universe/sectors/SceneTarget.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/core/Log.h"

namespace gatewake {

namespace {

// Objectives made here are destroyed on completion. Those made below by calling NewGameObject
// directly keep the completion mode their class gives them, so exchanging one call for the other
// changes what happens when the order is done.
template <class T>
Ref<T> newObjective() {
    const Ref<T> objective = VarnObjectHelper::NewGameObject<T>();
    objective->SetCompletionMode(ObjectiveCompleteMode::Destroy);
    return objective;
}

// Null both for a group without a faction and for a faction without an AI, so one test covers the
// two.
Ref<FactionAIBase> aiOf(const AIGroup& group) {
    const Ref<Faction> faction = group.GetFaction();
    return faction ? faction->GetFactionAI() : nullptr;
}

} // namespace

// Adds to the queue without looking at what is already in it, so a second call for the same group
// queues a second set of orders, except for mercenaries, whose queue is cleared first.
void FactionObjectiveAssigner::AssignObjectives(FactionType factionType, AIGroup& group) {
    switch (factionType) {
    case FactionType::Trader: {
        const Ref<Faction> faction = group.GetFaction();
        // A nearly full hold comes before everything else, credits included. Equipment is put up
        // for sale only when the group has no tradable cargo.
        if (group.GetFreeCargoSpace01() <= TraderSellFreeSpace)
            AssignSellCargoObjectives(group, !group.HasTradableCargos());
        else if (faction && faction->GetCredits() > TraderMinCreditsToTrade)
            AssignTraderObjectives(group);
        else
            AssignScavengerObjectives(group);
        return;
    }
    case FactionType::Scavenger:
        AssignScavengerObjectives(group);
        return;
    case FactionType::Miner:
        AssignMinerObjectives(group);
        return;
    case FactionType::BountyHunter:
        AssignBountyHunterObjectives(group);
        return;
    case FactionType::Navy:
        AssignNavyObjectives(group);
        return;
    case FactionType::Bandit:
        AssignBanditObjectives(group);
        return;
    case FactionType::PassengerTransport:
        AssignPassengerTransportObjectives(group);
        return;
    case FactionType::Explorer:
        AssignExploreObjectives(group);
        return;
    case FactionType::EquipmentDealer:
        AssignEquipmentDealerObjectives(group);
        return;
    case FactionType::Mercenary: {
        const Ref<FactionAIBase> ai = aiOf(group);
        // A mercenary group without an employer gets no orders here and keeps the ones it has.
        if (!ai || !ai->GetMercenaryHireInfo() || !ai->GetMercenaryHireInfo()->HiringFaction)
            return;
        TryAssignMercenaryToProtectFaction(group, *ai->GetMercenaryHireInfo()->HiringFaction);
        return;
    }
    // Types without a case are left without new orders.
    default:
        return;
    }
}

// ---- The kinds ----

void FactionObjectiveAssigner::AssignTraderObjectives(AIGroup& group) {
    const Ref<AutonomousTradeObjective> trade = VarnObjectHelper::NewGameObject<AutonomousTradeObjective>();
    trade->MaxJumpDistance = TraderMaxJumps;
    group.EnqueueObjective(*trade);
}

// Both completion flags are set so that the order ends when the hold is sold out and also when
// nobody buys, and the group becomes free for other work.
void FactionObjectiveAssigner::AssignSellCargoObjectives(AIGroup& group, bool sellEquipment) {
    const Ref<SellCargoObjective> sell = VarnObjectHelper::NewGameObject<SellCargoObjective>();
    sell->MaxJumpDistance = -1;
    sell->CompleteWhenNoBuyerFound = true;
    sell->CompleteWhenNoCargoToSell = true;
    sell->SellEquipment = sellEquipment;
    group.EnqueueObjective(*sell);
}

// Sells or scavenges, one per call. The comparison is strict where the trader's is not; a trader
// sent here has more free space than the threshold and so goes on to scavenge.
void FactionObjectiveAssigner::AssignScavengerObjectives(AIGroup& group) {
    if (group.GetFreeCargoSpace01() < TraderSellFreeSpace) {
        const Ref<SellCargoObjective> sell = newObjective<SellCargoObjective>();
        sell->MaxJumpDistance = -1;
        sell->SellEquipment = true;
        group.EnqueueObjective(*sell);
        return;
    }
    const Ref<ScavengeObjective> scavenge = newObjective<ScavengeObjective>();
    scavenge->AllowCombatInterception = true;
    scavenge->MaxJumpDistance = -1;
    scavenge->CollectOwnerMode = GetCollectCargoOwnerMode(group);
    // Ends the search once the hold is full, so that the next assignment can take the selling
    // branch above.
    scavenge->CompleteWhenCargoFull = true;
    group.EnqueueObjective(*scavenge);
}

// Queues a pair of orders that rely on their sequence: mining ends when the hold is full, which
// lets the sale behind it begin.
void FactionObjectiveAssigner::AssignMinerObjectives(AIGroup& group) {
    const Ref<MineObjective> mine = newObjective<MineObjective>();
    mine->MaxJumpDistance = MinerMaxJumps;
    mine->CompleteWhenCargoFull = true;
    mine->CollectOwnerMode = GetCollectCargoOwnerMode(group);
    mine->MaxCargoDistance = MinerMaxCargoDistance;
    mine->OresOnly = true;
    group.EnqueueObjective(*mine);
    const Ref<SellCargoObjective> sell = newObjective<SellCargoObjective>();
    sell->SellEquipment = false;
    sell->MaxJumpDistance = MinerSellMaxJumps;
    sell->CompleteWhenNoCargoToSell = true;
    // Unlike a trader's sale, this one does not end for want of a buyer, so the miner keeps its
    // load and goes on looking.
    sell->CompleteWhenNoBuyerFound = false;
    sell->MinBuyPriceMultiplier = MinerMinBuyPriceMultiplier;
    group.EnqueueObjective(*sell);
}

void FactionObjectiveAssigner::AssignBountyHunterObjectives(AIGroup& group) {
    const Ref<AutonomousBountyHunterObjective> hunt =
        VarnObjectHelper::NewGameObject<AutonomousBountyHunterObjective>();
    hunt->MaxJumpDistance = BountyHunterMaxJumps;
    group.EnqueueObjective(*hunt);
}

void FactionObjectiveAssigner::AssignPassengerTransportObjectives(AIGroup& group) {
    // Changes the group's own settings, not just this order, so the permission outlasts the trip.
    if (group.Settings)
        group.Settings->AllowCombatInterception = true;
    const Ref<AutonomousTransportPassengersObjective> transport =
        VarnObjectHelper::NewGameObject<AutonomousTransportPassengersObjective>();
    transport->MaxJumpDistance = PassengerMaxJumps;
    group.EnqueueObjective(*transport);
}

void FactionObjectiveAssigner::AssignExploreObjectives(AIGroup& group) {
    const Ref<ExploreObjective> explore = VarnObjectHelper::NewGameObject<ExploreObjective>();
    explore->MaxJumpDistance = ExploreMaxJumps;
    explore->TimeoutTime = ExploreTimeout;
    group.EnqueueObjective(*explore);
}

void FactionObjectiveAssigner::AssignOutlawObjectives(AIGroup& group) {
    const Ref<AutonomousRoamLocationsObjective> roam =
        VarnObjectHelper::NewGameObject<AutonomousRoamLocationsObjective>();
    group.EnqueueObjective(*roam);
}

// Works down a list and stops at the first task taken: a distress call, then defence, then a
// patrol. A distress call is answered even by a faction that prefers a single ship, while defence
// is skipped for it.
void FactionObjectiveAssigner::AssignNavyObjectives(AIGroup& group) {
    const Ref<Faction> faction = group.GetFaction();
    if (!faction)
        return;
    if (TryOrderGroupToRespondToDistressCall(group))
        return;
    if (!FactionExtensions::PrefersSingleShip(*faction) && TryOrderGroupToDefend(group, false))
        return;
    const Ref<FactionAIBase> ai = faction->GetFactionAI();
    const Ref<FactionAIPatrolSettings> patrol = ai ? ai->GetPatrolSettingsOrDefault() : nullptr;
    const Ref<Sector> sector = group.GetSector();
    // Without patrol settings or a current sector there is no range or starting point for a route,
    // so nothing is queued.
    if (!patrol || !sector)
        return;
    const Ref<PatrolObjective> objective =
        CreatePatrolObjective(*faction, *sector, patrol->MinPatrolScenes, patrol->MaxPatrolScenes,
                              MinPatrolNodesInSector, MaxPatrolNodesInSector, PatrolMaxJumps, nullptr);
    // A route may not be found; the group is then left without a new order.
    if (objective)
        group.EnqueueObjective(*objective);
}

void FactionObjectiveAssigner::AssignBanditObjectives(AIGroup& group) {
    const Ref<Faction> faction = group.GetFaction();
    const Ref<FactionAIBase> ai = faction ? faction->GetFactionAI() : nullptr;
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    // A faction is implied here, as the AI was reached through it; that is why it can be
    // dereferenced below without a test of its own.
    if (!ai || !engine)
        return;
    const double now = engine->ScenarioElapsedTime;
    // Soon after a patrol order the idle groups guard a station even where it has defenders enough, so that at
    // most one patrol leaves per interval.
    const bool force = now - ai->GetLastOrderedPatrolTime() < FactionAIBase::TimeBetweenBanditPatrols;
    if (TryOrderGroupToDefend(group, force))
        return;
    const Ref<FactionAIPatrolSettings> patrol = ai->GetPatrolSettingsOrDefault();
    const Ref<Sector> sector = group.GetSector();
    if (!patrol || !sector)
        return;
    const Ref<PatrolObjective> objective =
        CreatePatrolObjective(*faction, *sector, patrol->MinPatrolScenes, patrol->MaxPatrolScenes,
                              MinPatrolNodesInSector, MaxPatrolNodesInSector, PatrolMaxJumps, nullptr);
    if (!objective)
        return;
    group.EnqueueObjective(*objective);
    // Recorded only after a patrol has really been queued. Set any earlier, a failed attempt to
    // find a route would start the interval and hold back the next group for nothing.
    ai->SetLastOrderedPatrolTime(now);
}

void FactionObjectiveAssigner::AssignEquipmentDealerObjectives(AIGroup& group) {
    const Ref<Faction> faction = group.GetFaction();
    const Ref<FactionAIBase> ai = faction ? faction->GetFactionAI() : nullptr;
    const Ref<Sector> sector = group.GetSector();
    if (!faction || !sector)
        return;
    // A limit of 0 is respected as a real limit; only a negative one, or a missing AI, brings in
    // the default.
    const int limit = ai && ai->GroupMaxJumpDist >= 0 ? ai->GroupMaxJumpDist : EquipmentDealerDefaultMaxJumps;
    // Minimum and maximum are both 2, so the number of sectors asked for is fixed, while the stops
    // within a sector may vary.
    const Ref<PatrolObjective> tour = CreatePatrolObjective(
        *faction, *sector, 2, 2, MinEquipmentDealerPatrolNodesInSector, MaxEquipmentDealerPatrolNodesInSector, limit,
        [](const Unit& unit) { return CanEquipmentDealerParkAtStation(unit); });
    if (tour)
        group.EnqueueObjective(*tour);
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const float waitTime = engine ? engine->GetGameSettings().EquipmentDealerNodeWaitTime : 360.0f;
    const Ref<WaitObjective> wait = newObjective<WaitObjective>();
    wait->WaitTime = waitTime;
    wait->TimeoutTime = 2 * waitTime;
    // The wait is queued even when no tour was found, so a dealer with nowhere to go still has an
    // order. The timeout is twice the wait: 360 gives 720.
    group.EnqueueObjective(*wait);
}

// Stations without an owner are accepted; only those of bandits are ruled out.
bool FactionObjectiveAssigner::CanEquipmentDealerParkAtStation(const Unit& unit) {
    const Ref<Faction> faction = unit.GetFaction();
    return !faction || faction->factionType != FactionType::Bandit;
}

// ---- Mercenaries ----

bool FactionObjectiveAssigner::CanMercenaryProtectFaction(const Faction& hiringFaction) {
    const Ref<Person> leader = hiringFaction.GetLeaderPerson();
    return leader && leader->IsPilot();
}

// Returns false and leaves the present orders alone if the employer has no leader who is a pilot.
// That test has to come before the queue is cleared, and it also guarantees the leader that is
// dereferenced below.
bool FactionObjectiveAssigner::TryAssignMercenaryToProtectFaction(AIGroup& group, Faction& hiringFaction) {
    if (!CanMercenaryProtectFaction(hiringFaction)) {
        Log::Error("Cannot assign mercenary to protect faction. Faction does not have a leader pilot");
        return false;
    }
    group.RemoveAllObjectives();
    const Ref<ProtectObjective> protect = VarnObjectHelper::NewGameObject<ProtectObjective>();
    protect->MaxJumpDistance = -1;
    protect->AllowTimeout = false;
    protect->Target = std::make_shared<SceneTarget>();
    // The target is the ship the leader is in at this moment, not the leader, so a later change of
    // ship is not followed by this order.
    protect->Target->TargetUnit = hiringFaction.GetLeaderPerson()->GetCurrentUnit();
    // Read from the target unit, so it must be set after it; it stays false when the leader has no
    // unit.
    protect->Target->HadSceneObject = static_cast<bool>(protect->Target->TargetUnit);
    group.EnqueueObjective(*protect);
    return true;
}

// ---- Cargo ownership ----

CollectCargoOwnerMode FactionObjectiveAssigner::GetCollectCargoOwnerMode(const AIGroup& group) {
    const Ref<Faction> faction = group.GetFaction();
    // A group without a faction is judged by a virtue of 1.
    return GetCollectCargoOwnerMode(faction ? faction->Virtue : 1.0f);
}

// The first matching threshold decides, so the middle mode applies only from the lower threshold
// up to, but not including, the upper one. A virtue exactly on a threshold gets the stricter mode
// of the two it separates.
CollectCargoOwnerMode FactionObjectiveAssigner::GetCollectCargoOwnerMode(float virtue) {
    if (virtue < StealCargoVirtueThreshold)
        return CollectCargoOwnerMode::AnyOwnership;
    if (virtue < StealHostilesCargoVirtueThreshold)
        return CollectCargoOwnerMode::OwnedNoFactionOrHostile;
    return CollectCargoOwnerMode::OwnedOrNoFaction;
}

} // namespace gatewake
