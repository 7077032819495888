#pragma once

#include "game/economy/missions/generators/MissionGenerator.h"

#include "platform/core/Vec3.h"

#include <vector>

namespace gatewake {

class AIGroup;
class DestroyGroupMissionSpec;
class Person;
class Sector;
class StaticReset;
class UnitClass;
struct AIGroupSpawnParams;

/// Makes destroy-group offers: ships of an enemy of the station's faction, placed far out in the station's sector.
class DestroyShipsMissionGenerator : public MissionGenerator {
public:
    /// Gate distances of the sector from its centre at which the group waits.
    float MinGateDistanceMultiplier = 1.75f;
    float MaxGateDistanceMultiplier = 2;
    Ref<AIGroup> GroupPrefab;
    int MaxUnitCount = 5;
    Ref<DestroyGroupMissionSpec> MissionSpecPrefab;
    Ref<Person> PilotPrefab;

    /// Radius and iterations of the search for a free spot at the target location.
    static constexpr float FreeSpotRadius = 1000;
    static constexpr int FreeSpotIterations = 4;

    void Describe(Fields& fields) override;

    MissionManagerMissionType GetMissionType() const override { return MissionManagerMissionType::DestroyGroup; }
    /// Credits of ship value the enemy sends, drawn from the player's net worth.
    static float DrawEnemyPower(EngineWQD& engine);
    /// Warships below the enemy type multiplier times the power.
    static std::vector<Ref<UnitClass>> GetAllowedClasses(EngineWQD& engine, float power);
    /// Ships of random allowed classes until their sale costs reach the power or the count limit.
    void FillShips(AIGroupSpawnParams& params, const std::vector<Ref<UnitClass>>& allowedClasses, float power) const;

protected:
    Ref<MissionSpec> generateMission(Unit& missionLocationUnit, Faction& faction, EngineWQD& engine) override;

private:
    Vec3 drawTargetLocation(Sector& sector) const;

    /// Scratch list of the candidate enemies, cleared at each use. Reset between games.
    static std::vector<Ref<Faction>> potentialEnemyFactions;
    static const StaticReset staticReset;
};

} // namespace gatewake
