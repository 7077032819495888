#pragma once

#include "game/economy/missions/MissionSpec.h"

namespace gatewake {

class UnitClass;

/// A ship delivery offer: a ship of a class wanted at one of the faction's stations.
class DeliverShipMissionSpec : public MissionSpec {
public:
    /// The station that wants the ship.
    Ref<Unit> DestinationUnit;
    Ref<UnitClass> unitClass;

    void Describe(Fields& fields) override;

    /// Also a class, and a destination that exists and is dockable.
    bool IsValid() const override;
    int CalculateProfitCredits(float profitability) const override;
    int CalculateRewardCredits(float profitability) const override;
    std::string CalculateBrief() const override;
    /// "Deliver a {class}", or "Deliver a ship" without one.
    std::string CalculateMissionSpecTitle() const override;
    MissionSpecType GetSpecType() const override { return MissionSpecType::DeliverShip; }

protected:
    Ref<Mission> createMission() override;
};

} // namespace gatewake
