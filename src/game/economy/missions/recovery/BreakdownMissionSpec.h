#pragma once

#include "game/economy/missions/MissionSpec.h"
#include "platform/core/Vec3.h"

namespace gatewake {

class Sector;
class UnitClass;

/// A ship recovery offer: one of the faction's ships has broken down nearby and must be towed home.
class BreakdownMissionSpec : public MissionSpec {
public:
    Ref<UnitClass> BreakdownUnitClass;
    /// Where the ship waits.
    Ref<Sector> BreakdownDestinationSector;
    Vec3 BreakdownDestinationPosition;

    void Describe(Fields& fields) override;

    int CalculateProfitCredits(float profitability) const override;
    int CalculateRewardCredits(float profitability) const override;
    std::string CalculateBrief() const override;
    /// "Ship Recovery".
    std::string CalculateMissionSpecTitle() const override;
    MissionSpecType GetSpecType() const override { return MissionSpecType::Breakdown; }
    /// From the ship's place to the offering station.
    float CalculateDistanceToBreakdownUnit() const;

protected:
    /// Spawns the broken-down ship with a pilot of the faction, left out of the faction's AI.
    Ref<Mission> createMission() override;
};

} // namespace gatewake
