#pragma once

#include "game/ai/objectives/definitions/economy/CollectCargoOwnerMode.h"
#include "game/factions/FactionType.h"
#include "game/util/collections/IWeighted.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"

#include <functional>
#include <optional>
#include <vector>

namespace gatewake {

class AIGroup;
class Faction;
class PatrolObjective;
class Sector;
class Unit;
class UnitClass;

/// Decides what an idle group of a computer-run faction does next, by the faction's kind, and queues the objective
/// definitions on the group. It keeps no state of its own.
class FactionObjectiveAssigner {
public:
    /// Nodes per sector of a navy or bandit patrol.
    static constexpr int MinPatrolNodesInSector = 1;
    static constexpr int MaxPatrolNodesInSector = 3;
    /// Nodes per sector of an equipment dealer's tour.
    static constexpr int MinEquipmentDealerPatrolNodesInSector = 1;
    static constexpr int MaxEquipmentDealerPatrolNodesInSector = 1;
    /// Below this virtue a faction collects any cargo.
    static constexpr float StealCargoVirtueThreshold = 0.5f;
    /// Below this virtue a faction also collects cargo of hostile owners.
    static constexpr float StealHostilesCargoVirtueThreshold = 0.9f;
    /// Free cargo space, as a share, at or below which a trader sells first.
    static constexpr float TraderSellFreeSpace = 0.25f;
    /// Credits above which a trader trades rather than scavenges.
    static constexpr int TraderMinCreditsToTrade = 2000;
    /// Jump limits of the objectives.
    static constexpr int TraderMaxJumps = 4;
    static constexpr int MinerMaxJumps = 2;
    static constexpr int MinerSellMaxJumps = 4;
    static constexpr int BountyHunterMaxJumps = 3;
    static constexpr int PassengerMaxJumps = 3;
    static constexpr int ExploreMaxJumps = 3;
    static constexpr int PatrolMaxJumps = 3;
    static constexpr int EquipmentDealerDefaultMaxJumps = 3;
    static constexpr float ExploreTimeout = 600;
    static constexpr float MinerMaxCargoDistance = 300;
    static constexpr float MinerMinBuyPriceMultiplier = 0.05f;
    static constexpr float DistressCallResponseTimeout = 600;
    static constexpr float ProtectStationTimeout = 360;
    /// World units added to twice the station's shield-ring radius where a guard waits.
    static constexpr float ProtectStationExtraDistance = 50;
    /// World units within which a defence station counts toward a station's defence.
    static constexpr float DefenceStationRadius = 300;
    /// Patrol nodes: the chance to place one by a friendly station, the distances from stations and gates, and the
    /// share of the gate distance within which open-space nodes lie.
    static constexpr float PatrolStationNodeChance = 0.6f;
    static constexpr float PatrolStationNodeDistance = 150;
    static constexpr float PatrolGateNodeDistance = 250;
    static constexpr float PatrolOpenSpaceGateDistanceShare = 0.75f;
    static constexpr float PatrolOpenSpaceNodeRadius = 100;

    /// A station with the defence still wanting around it.
    struct WeightedUnit : IWeighted {
        float Weight = 0;
        Ref<Unit> unit;

        WeightedUnit() = default;
        WeightedUnit(float weight, Ref<Unit> unit) : Weight(weight), unit(std::move(unit)) {}
        float GetWeight() const override { return Weight; }
    };

    using StationPredicate = std::function<bool(const Unit&)>;

    /// By the faction's kind, exactly; combined kinds and kinds without a routine get nothing.
    static void AssignObjectives(FactionType factionType, AIGroup& group);
    static void AssignTraderObjectives(AIGroup& group);
    static void AssignSellCargoObjectives(AIGroup& group, bool sellEquipment);
    static void AssignScavengerObjectives(AIGroup& group);
    static void AssignMinerObjectives(AIGroup& group);
    static void AssignBountyHunterObjectives(AIGroup& group);
    static void AssignNavyObjectives(AIGroup& group);
    static void AssignBanditObjectives(AIGroup& group);
    static void AssignPassengerTransportObjectives(AIGroup& group);
    static void AssignExploreObjectives(AIGroup& group);
    static void AssignEquipmentDealerObjectives(AIGroup& group);
    static void AssignOutlawObjectives(AIGroup& group);

    /// Whether a mercenary has someone of the faction to escort: its leader flies a ship.
    static bool CanMercenaryProtectFaction(const Faction& hiringFaction);
    /// Clears the group's queue and sends it to guard the hirer's leader pilot.
    static bool TryAssignMercenaryToProtectFaction(AIGroup& group, Faction& hiringFaction);
    static bool TryOrderGroupToDefend(AIGroup& group, bool force);
    static bool TryOrderGroupToRespondToDistressCall(AIGroup& group);

    /// Not queued.
    static Ref<PatrolObjective> CreatePatrolObjective(Faction& faction, Sector& startScene, int minPatrolScenesCount,
                                                      int maxPatrolScenesCount, int minNodesInScene,
                                                      int maxNodesInScene, int maxJumpDistFromStartScene,
                                                      const StationPredicate& stationNodeChecker);
    static std::vector<Vec3> GetPatrolNodesInSector(Sector& sector, const Faction& faction, int count,
                                                    const StationPredicate& stationNodeChecker);
    /// The start sector's neighbours within the jump limit; a negative limit admits all.
    static void PopulatePatrolNeighborCache(const Faction& faction, const Sector& startScene,
                                            std::vector<Ref<Sector>>& cache, int maxJumpDistFromStartScene);
    static std::vector<Ref<Unit>> GetFriendlyStationsInSector(const Sector& sector, const Faction& faction,
                                                              const StationPredicate& stationNodeChecker);

    /// The index of the first recent call the group may answer; none when there is none. A sector the group cannot
    /// reach is out of range.
    static std::optional<int> GetRespondableDistressCall(const AIGroup& responderGroup);
    static Ref<Unit> GetUnitToDefend(AIGroup& group, bool force);
    static int GetUnitRequiredDefenceCombatRating(const Unit& unit);
    static int GetUnitTypeDefenceRating(const UnitClass& unitClass);
    static float GetGroupCombatRatingDefendingStation(Faction& faction, const Unit& unit);

    static CollectCargoOwnerMode GetCollectCargoOwnerMode(const AIGroup& group);
    static CollectCargoOwnerMode GetCollectCargoOwnerMode(float virtue);
    /// Not a bandit's station.
    static bool CanEquipmentDealerParkAtStation(const Unit& unit);
};

} // namespace gatewake
