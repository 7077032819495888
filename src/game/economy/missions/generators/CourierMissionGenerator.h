#pragma once

#include "game/economy/missions/generators/MissionGenerator.h"

#include <vector>

namespace gatewake {

class CargoClass;
class CourierMissionSpec;

/// Makes courier offers: goods to carry from the station to another one within a few jumps.
class CourierMissionGenerator : public MissionGenerator {
public:
    /// Exponent of the load draw for a rich player; large loads are likely.
    float CargoAmountMinPower = 0.5f;
    /// Exponent of the load draw for a player worth nothing; small loads are likely.
    float CargoAmountMaxPower = 3;
    /// The goods a courier job may carry.
    std::vector<Ref<CargoClass>> CargoClasses;
    /// Volume.
    float MaxCargoLoad = 120;
    int MaxJumpDistance = 3;
    /// Volume.
    float MinCargoLoad = 5;
    Ref<CourierMissionSpec> MissionSpecPrefab;

    /// Credits of net worth from which the player draws with the smallest power.
    static constexpr float RichPlayerNetWorth = 2500000;

    void Describe(Fields& fields) override;

    MissionManagerMissionType GetMissionType() const override { return MissionManagerMissionType::Courier; }
    /// 0 for a class of no volume (an error); else enough items to fill the drawn load.
    int DetermineCargoQuantity(const CargoClass& cargoClass) const;

protected:
    Ref<MissionSpec> generateMission(Unit& missionLocationUnit, Faction& faction, EngineWQD& engine) override;

private:
    Ref<Unit> findDestination(Unit& pickup, EngineWQD& engine) const;
};

} // namespace gatewake
