/*
 * Turns threats and idle time into objectives for AI groups along three paths: answering distress
 * calls, guarding the faction's own stations, and building patrol routes. The two ordering methods
 * first look for a target, return false with nothing queued if there is none, and otherwise fill
 * in a new objective and enqueue it. Guard choice compares the defence a station needs with what
 * groups and nearby defence stations already provide. The distress path shares one list held by
 * FactionAIBase, from which an answered call is removed, so the index found must be used before
 * that list changes.
 */
#include "game/ai/groups/AIGroup.h"
#include "game/ai/objectives/AIActiveProtectObjective.h"
#include "game/ai/objectives/ObjectiveCompleteMode.h"
#include "game/ai/objectives/definitions/combat/PatrolObjective.h"
#include "game/ai/objectives/definitions/movement/MoveToObjective.h"
#include "game/ai/objectives/definitions/movement/ProtectObjective.h"
#include "game/ai/patrols/AIPatrolPathNode.h"
#include "game/engine/controller/GameController.h"
#include "game/factions/Faction.h"
#include "game/factions/ai/FactionAIBase.h"
#include "game/factions/ai/FactionAISettings.h"
#include "game/factions/ai/FactionObjectiveAssigner.h"
#include "game/universe/navigation/JumpGate.h"
#include "game/universe/navigation/PhysicsNonOverlappingPositionFinder.h"
#include "game/universe/sectors/SceneTarget.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/sectors/SectorExtensions.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/util/collections/CollectionExtensions.h"
#include "game/util/maths/Geometry.h"
#include "game/util/maths/Maths.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/core/Random.h"

#include <algorithm>
#include <cmath>

namespace gatewake {

namespace {

constexpr int PositionFinderIterations = 4;

/// Takes a uniformly drawn entry out of the list.
template <class T>
T takeRandom(std::vector<T>& list) {
    // The upper bound is exclusive, so the draw is a valid index as long as the list has an entry.
    // Callers must check for an empty list first.
    const int index = Random::Shared().Range(0, static_cast<int>(list.size()));
    // Copied out before the erase, which would invalidate a reference into the vector.
    T taken = list[index];
    list.erase(list.begin() + index);
    return taken;
}

} // namespace

// ---- Distress calls ----

std::optional<int> FactionObjectiveAssigner::GetRespondableDistressCall(const AIGroup& responderGroup) {
    const Ref<Faction> faction = responderGroup.GetFaction();
    const Ref<Sector> sector = responderGroup.GetSector();
    // Both are needed below: the faction for the hostility checks, the sector as the start of the
    // jump count.
    if (!faction || !sector)
        return std::nullopt;
    const std::vector<DistressCall>& calls = FactionAIBase::GetRecentDistressCalls();
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const DistressCall& call = calls[i];
        // A group must not answer its own call, and a call without attacker, sender faction or
        // sector gives nothing to judge or to fly to.
        if (!call.AttackingFaction || call.SenderGroup == &responderGroup || !call.SenderFaction || !call.sector)
            continue;
        // The responder must not be hostile to the sender and must be hostile to the attacker. A
        // faction at peace with both sides therefore stays out.
        if (faction->IsHostileTo(call.SenderFaction.Get()) || !faction->IsHostileTo(call.AttackingFaction.Get()))
            continue;
        // -1 means no route at all: such a call is out of reach, not next door.
        const int jumps = sector->GetJumpDistanceTo(*call.sector);
        // Accepts the group's own sector (0) and a directly linked one (1); a call two jumps away
        // is left for some other group.
        if (jumps < 0 || jumps > 1)
            continue;
        // The first match in list order wins, even if a later call is nearer. The index holds only
        // until the list is next changed.
        return static_cast<int>(i);
    }
    return std::nullopt;
}

bool FactionObjectiveAssigner::TryOrderGroupToRespondToDistressCall(AIGroup& group) {
    const std::optional<int> index = GetRespondableDistressCall(group);
    if (!index)
        return false;
    std::vector<DistressCall>& calls = FactionAIBase::GetRecentDistressCalls();
    // Taken by value because the entry is erased further down, while the objective is filled from
    // it here.
    const DistressCall call = calls[*index];
    const Ref<MoveToObjective> move = VarnObjectHelper::NewGameObject<MoveToObjective>();
    move->Target = std::make_shared<SceneTarget>();
    move->Target->Position = call.Position;
    move->Target->sector = call.sector;
    // The timeout bounds the trip, so a group that cannot reach the spot does not hold this order
    // indefinitely.
    move->TimeoutTime = DistressCallResponseTimeout;
    move->CompleteOnReachTarget = true;
    move->SetCompletionMode(ObjectiveCompleteMode::Destroy);
    group.EnqueueObjective(*move);
    // One group answers each call.
    calls.erase(calls.begin() + *index);
    // Runs after the erase, since trimming first could shift the entries and leave the index
    // pointing at another call.
    FactionAIBase::TrimInvalidDistressCalls();
    return true;
}

// ---- Guarding stations ----

int FactionObjectiveAssigner::GetUnitTypeDefenceRating(const UnitClass& unitClass) {
    // The ratings share a scale with combat ratings, as the required value is later compared with
    // the summed ratings of the defenders. Purposes not listed give 0, which leaves such stations
    // without guards.
    switch (unitClass.stationPurpose) {
    case StationPurpose::Refinery:
    case StationPurpose::TradeStation:
    case StationPurpose::Shipyard:
        return 15;
    case StationPurpose::Equipment:
        return 7;
    case StationPurpose::Factory:
    case StationPurpose::Repair:
        return 5;
    default:
        return 0;
    }
}

int FactionObjectiveAssigner::GetUnitRequiredDefenceCombatRating(const Unit& unit) {
    const Ref<UnitClass> unitClass = unit.GetUnitClass();
    if (!unitClass)
        return 0;
    // A station without a faction or AI settings counts as stance 0 and keeps its full rating.
    const Ref<Faction> faction = unit.GetFaction();
    const float stance = faction && faction->AISettings ? faction->AISettings->OffensiveStance : 0;
    // A more offensive faction leaves less at home. A refinery at stance 0.5 needs 15 - ceil(2.5)
    // = 12, while a repair station at stance 1 needs 5 - 5 = 0 and so gets no guard. The lower
    // bound of 0 keeps a high stance from producing a negative need.
    return std::max(0, GetUnitTypeDefenceRating(*unitClass) - static_cast<int>(std::ceil(5 * stance)));
}

// Adds up the ratings of the faction's groups whose active objective protects this very station,
// then those of its finished defence stations close by. Calling it is not a pure query, because
// groups without an active objective are told to take their next one.
float FactionObjectiveAssigner::GetGroupCombatRatingDefendingStation(Faction& faction, const Unit& unit) {
    float rating = 0;
    // Iterates over a copy, so the loop stays valid if starting objectives changes the faction's
    // group list.
    for (const Ref<AIGroup>& group :
         std::vector<Ref<AIGroup>>(faction.GetGroups().begin(), faction.GetGroups().end())) {
        if (!group)
            continue;
        // A group with a guard order still waiting in its queue has no active objective yet.
        // Without this step it would go uncounted, and further groups could be sent to the same
        // station.
        group->AssignNextObjectiveIfNull();
        const Ref<AIActiveProtectObjective> protect = group->GetActiveObjective().As<AIActiveProtectObjective>();
        if (!protect)
            continue;
        const Ref<MoveToObjective> definition = protect->GetObjectiveData().As<MoveToObjective>();
        // Compares the target unit by identity, so a group guarding another station of the same
        // faction adds nothing here.
        if (definition && definition->Target && definition->Target->TargetUnit == &unit)
            rating += group->GetSimpleCombatRating();
    }
    const Ref<Sector> sector = unit.GetSector();
    // Without a sector there are no neighbouring stations to search, so the groups' share is the
    // whole result.
    if (!sector)
        return rating;
    const Vec3 position = unit.GetTransform().GetPosition();
    for (const Ref<Unit>& station : SectorExtensions::GetUnitsOfType(*sector, UnitType::Station)) {
        // The station being rated is skipped so that it does not count as its own defender, and
        // one under construction does not count yet.
        if (!station || station == &unit || UnitExtensions::GetStationPurpose(*station) != StationPurpose::Defence ||
            station->IsUnderConstruction() || station->GetFaction() != &faction)
            continue;
        // The limit is exclusive: a defence station exactly 300 units away does not count.
        if (Distance(station->GetTransform().GetPosition(), position) < DefenceStationRadius)
            rating += station->GetUnitClass()->CombatRating;
    }
    return rating;
}

// Collects the faction's stations that lack defence and draws one at random by weight, so that
// groups spread out instead of all going to the neediest. With `force`, stations that already have
// enough defence are candidates too.
Ref<Unit> FactionObjectiveAssigner::GetUnitToDefend(AIGroup& group, bool force) {
    const Ref<Faction> faction = group.GetFaction();
    const std::vector<Ref<Unit>>* stations = faction ? faction->GetUnitsByType(UnitType::Station) : nullptr;
    if (!stations)
        return nullptr;
    std::vector<WeightedUnit> candidates;
    // Works on a copy of the station list, because rating the defenders below can start objectives
    // while the loop runs.
    for (const Ref<Unit>& station : std::vector(*stations)) {
        if (!station || !station->IsValidAndNotDestroyed())
            continue;
        const StationPurpose purpose = UnitExtensions::GetStationPurpose(*station);
        // Defence stations are part of the protection, not something to protect.
        if (purpose == StationPurpose::None || purpose == StationPurpose::Defence)
            continue;
        const int need = GetUnitRequiredDefenceCombatRating(*station);
        // Applies even with `force`: a station that needs no defence is not offered.
        if (need < 1)
            continue;
        const float have = GetGroupCombatRatingDefendingStation(*faction, *station);
        // The weight is the shortfall. A trade station needing 15 with 4 present enters with 11,
        // and one needing 7 with nothing present enters with 7.
        if (have < static_cast<float>(need) || force)
            candidates.emplace_back(static_cast<float>(need) - have, station);
    }
    if (candidates.empty())
        return nullptr;
    return CollectionExtensions::GetRandomWeighted(candidates, -1).unit;
}

bool FactionObjectiveAssigner::TryOrderGroupToDefend(AIGroup& group, bool force) {
    const Ref<Unit> station = GetUnitToDefend(group, force);
    if (!station)
        return false;
    const float ring = station->GetUnitClass() ? station->GetUnitClass()->GetShieldRingRadius() : 0;
    const Ref<ProtectObjective> protect = VarnObjectHelper::NewGameObject<ProtectObjective>();
    protect->Target = std::make_shared<SceneTarget>();
    protect->Target->TargetUnit = station;
    protect->Target->HadSceneObject = true;
    // Guards wait in a random horizontal direction, which spreads several groups around the
    // station. With a ring radius of 40 the distance is 2 * 40 + 50 = 130.
    protect->Target->RelativeTargetPosition = Geometry::RandomXZUnitVector() * (2 * ring + ProtectStationExtraDistance);
    protect->SetCompletionMode(ObjectiveCompleteMode::Destroy);
    // The guard duty ends after this time, which frees the group for a new choice.
    protect->TimeoutTime = ProtectStationTimeout;
    group.EnqueueObjective(*protect);
    return true;
}

// ---- Patrols ----

Ref<PatrolObjective> FactionObjectiveAssigner::CreatePatrolObjective(Faction& faction, Sector& startScene,
                                                                     int minPatrolScenesCount, int maxPatrolScenesCount,
                                                                     int minNodesInScene, int maxNodesInScene,
                                                                     int maxJumpDistFromStartScene,
                                                                     const StationPredicate& stationNodeChecker) {
    // The upper bound is exclusive, hence the + 1: limits of 2 and 4 give 2, 3 or 4 sectors. At
    // least one sector is asked for even if the minimum is 0, and a maximum below the minimum is
    // raised to it.
    const int sectors = Random::Shared().Range(std::max(minPatrolScenesCount, 1),
                                               std::max(minPatrolScenesCount, maxPatrolScenesCount) + 1);
    const Ref<PatrolObjective> patrol = VarnObjectHelper::NewGameObject<PatrolObjective>();
    patrol->SetCompletionMode(ObjectiveCompleteMode::Destroy);
    // The route is flown once and the objective then destroyed, so the group comes up for a new
    // decision.
    patrol->IsLooping = false;
    patrol->IsLoop = false;
    // The walk begins in the start sector, so the first nodes lie there, and each later step moves
    // to a neighbour of the sector just handled.
    Ref<Sector> current = &startScene;
    std::vector<Ref<Sector>> cache;
    for (int i = 0; i < sectors; ++i) {
        const int nodes = Random::Shared().Range(minNodesInScene, maxNodesInScene + 1);
        std::vector<Vec3> positions = GetPatrolNodesInSector(*current, faction, nodes, stationNodeChecker);
        for (int n = 0; n < nodes && !positions.empty(); ++n) {
            AIPatrolPathNode node;
            node.SetSector(current.Get());
            // Taking positions out at random mixes station, gate and open-space nodes and prevents
            // using one twice.
            node.SetPosition(takeRandom(positions));
            patrol->Nodes.push_back(node);
        }
        PopulatePatrolNeighborCache(faction, *current, cache, maxJumpDistFromStartScene);
        // A dead end, or a jump limit of 0, cuts the route short; the nodes gathered so far are
        // kept.
        if (cache.empty())
            break;
        // Any neighbour may be drawn, including the sector just left, so a route can visit a
        // sector more than once.
        current = cache[Random::Shared().Range(0, static_cast<int>(cache.size()))];
    }
    return patrol;
}

void FactionObjectiveAssigner::PopulatePatrolNeighborCache(const Faction& /*faction*/, const Sector& startScene,
                                                           std::vector<Ref<Sector>>& cache,
                                                           int maxJumpDistFromStartScene) {
    // The caller reuses one vector for the whole walk, so the previous sector's neighbours must go
    // first, also when the limit leaves the result empty.
    cache.clear();
    // Every direct neighbour is one jump away.
    if (maxJumpDistFromStartScene == 0)
        return;
    for (const SceneNeighbor& neighbor : startScene.GetNeighbors())
        if (neighbor.sector)
            cache.push_back(neighbor.sector);
}

// Makes `count` positions, each by a station, in front of a gate or in open space. Stations and
// gates are taken out of their lists as they are used, so each serves at most one node per call.
std::vector<Vec3> FactionObjectiveAssigner::GetPatrolNodesInSector(Sector& sector, const Faction& faction, int count,
                                                                   const StationPredicate& stationNodeChecker) {
    std::vector<Ref<Unit>> stations = GetFriendlyStationsInSector(sector, faction, stationNodeChecker);
    std::vector<Ref<Unit>> gates;
    for (const Ref<Unit>& gate : SectorExtensions::GetUnitsOfType(sector, UnitType::JumpGate))
        if (gate)
            gates.push_back(gate);
    const Ref<GameController> controller = GameController::GetInstance();
    const LayerMask mask = controller ? controller->NonOVerlappingUnitsMask : LayerMask{};
    std::vector<Vec3> positions;
    for (int i = 0; i < count; ++i) {
        // When the draw fails or the stations have run out, the node goes to a gate, and to open
        // space once the gates are used up too. With no stations, one gate and a count of 3, the
        // result is one gate node and two in open space.
        if (Random::Shared().Double() < PatrolStationNodeChance && !stations.empty()) {
            const Ref<Unit> station = takeRandom(stations);
            positions.push_back(station->GetTransform().GetPosition() +
                                Geometry::RandomXZUnitVector() * PatrolStationNodeDistance);
        } else if (!gates.empty()) {
            const Ref<Unit> gate = takeRandom(gates);
            // Placed along the gate's forward direction rather than at a random side.
            positions.push_back(gate->GetTransform().GetPosition() +
                                gate->GetTransform().GetForward() * PatrolGateNodeDistance);
        } else {
            // With a gate distance of 1000 the point lies between 0 and 750 from the sector's
            // centre, which keeps it inside the ring of gates.
            const float distance =
                Random::Shared().Range(0.0f, PatrolOpenSpaceGateDistanceShare * sector.GetActualGateDistance());
            const Vec3 point = sector.GetTransform().GetPosition() + Maths::RandomXZDirection() * distance;
            // A random point may fall on something solid, so the finder looks for a free spot of
            // the given radius. The station and gate nodes above do without this search.
            positions.push_back(PhysicsNonOverlappingPositionFinder::Find(point, PatrolOpenSpaceNodeRadius, mask,
                                                                          PositionFinderIterations));
        }
    }
    return positions;
}

std::vector<Ref<Unit>>
FactionObjectiveAssigner::GetFriendlyStationsInSector(const Sector& sector, const Faction& faction,
                                                      const StationPredicate& stationNodeChecker) {
    std::vector<Ref<Unit>> friendly;
    for (const Ref<Unit>& station : SectorExtensions::GetUnitsOfType(sector, UnitType::Station)) {
        if (!station || !station->IsValidAndNotDestroyed())
            continue;
        const Ref<Faction> owner = station->GetFaction();
        // An empty predicate accepts every station; unowned stations are left out because there is
        // no owner to check relations with.
        if (!owner || (stationNodeChecker && !stationNodeChecker(*station)))
            continue;
        // Hostility is checked from both sides, since one side may be hostile without the other
        // being so.
        if (station->IsHostileTo(&faction) || faction.IsHostileTo(owner.Get()))
            continue;
        // A neutral opinion of exactly 0 still counts as friendly.
        if (UnitExtensions::GetStationPurpose(*station) == StationPurpose::Defence || faction.GetOpinion(*owner) < 0)
            continue;
        friendly.push_back(station);
    }
    return friendly;
}

} // namespace gatewake
