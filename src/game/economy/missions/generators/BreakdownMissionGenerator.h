#pragma once

#include "game/economy/missions/generators/MissionGenerator.h"

namespace gatewake {

class BreakdownMissionSpec;

/// Makes ship recovery offers: one of the faction's ships has broken down near the station.
class BreakdownMissionGenerator : public MissionGenerator {
public:
    /// The faction needs more ships than this.
    int MinFactionShips = 1;
    /// Jumps from the station's sector within which the ship breaks down.
    int MaxJumpDistance = 1;
    Ref<BreakdownMissionSpec> MissionSpecPrefab;

    /// Gate-distance multipliers and radius of the safe spot where the ship waits.
    static constexpr float MinGateDistanceMultiplier = 0;
    static constexpr float MaxGateDistanceMultiplier = 0.8f;
    static constexpr float ObjectRadius = 50;

    void Describe(Fields& fields) override;

    MissionManagerMissionType GetMissionType() const override { return MissionManagerMissionType::Breakdown; }
    /// The faction has an AI, and more than `MinFactionShips` ships.
    bool CanGenerateMission(Unit& missionLocationUnit, Faction& missionLocationFaction) override;

protected:
    Ref<MissionSpec> generateMission(Unit& missionLocationUnit, Faction& faction, EngineWQD& engine) override;
};

} // namespace gatewake
