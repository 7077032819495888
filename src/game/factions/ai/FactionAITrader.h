#pragma once

#include "game/factions/ai/FactionAIBase.h"

#include <vector>

namespace gatewake {

class CargoClass;

/// The AI of a trading faction. On a new game its trade groups may start out already carrying cargo from the place
/// they buy at, so that the first minutes are not all empty holds.
class FactionAITrader : public FactionAIBase {
public:
    /// Groups may start a new game with cargo aboard.
    bool SpawnTradersWithRandomCargo = true;
    /// Saved; the trade objective carries the rule that reads it.
    bool TradeOnlySpecificCargoTypes = false;
    /// Saved; the trade objective carries the rule that reads it.
    std::vector<Ref<CargoClass>> TradeSpecificCargoTypes;

    void Describe(Fields& fields) override;

    FactionAIType GetAIType() const override { return FactionAIType::Trader; }
    void RandomizeGroupOnNewGame(AIGroup& group) override;

    /// Loads part of the route's cargo from the buying place into the group's holds and sends it off to sell.
    void TrySpawnGroupWithRandomCargoOnNewCargo(AIGroup& group, float probabilityOfCargo);
};

} // namespace gatewake
