#pragma once

#include "game/economy/missions/MissionManagerMissionType.h"
#include "game/util/collections/IWeighted.h"
#include "platform/core/OrderedMap.h"
#include "platform/scene/Component.h"

#include <vector>

namespace gatewake {

class Faction;
class Fields;
class MissionGenerator;
class MissionSpec;
class Unit;
class WorldBase;

/// A kind of mission offer and how often it is chosen.
struct MissionManagerWeighting : IWeighted {
    MissionManagerMissionType MissionType = MissionManagerMissionType::DeliverShip;
    float weight = 1;

    void Describe(Fields& fields);

    float GetWeight() const override { return weight; }
    void SetWeight(float value) { weight = value; }
};

/// Keeps a stock of mission offers at the stations of factions that make missions: refills a station's stock when the
/// player arrives there, by kinds drawn by weight and handed to their generators, and sweeps one faction's invalid
/// offers each second. On the world object or a child of it.
class MissionManager : public Component {
public:
    std::vector<MissionManagerWeighting> MissionTypes;
    /// The lowest number of offers a station is filled to.
    int UnitMinPreferredMissionCount = 5;
    /// Exclusive.
    int UnitMaxPreferredMissionCount = 9;

    void Describe(Fields& fields) override;

    void ReplenishUnitMissions(Unit& missionLocationUnit);
    /// 0 for a class that does not generate missions.
    int GetPreferredMissionCount(const Unit& unit) const;
    int GetUnitMissionSpecCount(const Unit& unit) const;
    Ref<MissionSpec> GenerateRandomMissionSpec(Unit& unit);
    Ref<MissionSpec> GenerateMissionSpecFromType(MissionManagerMissionType missionType, Unit& unit, Faction& faction);
    bool UnitNeedsNewMissions(const Unit& unit) const;
    /// Destroys every registered offer and refills the stations they stood at.
    void RegenerateAllMissionSpecs();
    void SeedItems() {}

private:
    /// Seconds of the engine's scaled clock between sweeps.
    static constexpr float sweepInterval = 1;

    void Awake() override;
    void Update() override;

    void onWorldNewGame(WorldBase&) {}

    /// The cursor of the sweep.
    Ref<Faction> currentCheckFaction;
    /// A later generator of a type replaces an earlier one.
    OrderedMap<MissionManagerMissionType, Ref<MissionGenerator>> missionSpecGenerators;
    /// Engine scaled clock.
    float nextUpdateTime = 0;
    int numMissionsGenerated = 0;
    Ref<WorldBase> world;
};

} // namespace gatewake
