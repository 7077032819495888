#pragma once

#include "game/economy/cargo/CargoBayItem.h"
#include "game/economy/missions/MissionSpec.h"

namespace gatewake {

/// A courier offer: goods to collect at the offering station and deliver to another.
class CourierMissionSpec : public MissionSpec {
public:
    CargoBayItem CargoItem;
    /// The station to deliver to.
    Ref<Unit> DestinationUnit;
    /// Where the cargo is collected: the offering station.
    Ref<Unit> PickupUnit;

    void Describe(Fields& fields) override;

    /// Also a destination that exists, is dockable and whose faction is still in the game.
    bool IsValid() const override;
    int CalculateProfitCredits(float profitability) const override;
    /// The courier reward; none when the station distance is unknown.
    int CalculateRewardCredits(float profitability) const override;
    /// The courier reward, or none when the distance between the stations is unknown.
    std::optional<int> CalculateCourierReward(float profitability) const;
    std::string CalculateBrief() const override;
    /// "Courier Needed".
    std::string CalculateMissionSpecTitle() const override;
    /// The destination's faction gets an attitude toward the player's, so that the brief can warn.
    void OnDisplayedToPlayer() override;
    MissionSpecType GetSpecType() const override { return MissionSpecType::Courier; }
    /// Only while the station distance between pickup and destination is known.
    bool CanPriceReward() const override;
    /// Jumps from the pickup to the destination; -1 when either is missing.
    int CalculateJumpDist() const;

protected:
    Ref<Mission> createMission() override;
};

} // namespace gatewake
