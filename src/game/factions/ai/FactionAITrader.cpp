/*
 * Gives a trading group a head start on a new game by moving cargo from the place its route buys
 * at into its ships. RandomizeGroupOnNewGame needs the group to have an active trade objective
 * with a route by then, because the cargo and the source are read from it. Once loaded, the
 * objective is switched to its selling stage, and the base class's randomizing follows in every
 * case.
 */
#include "game/factions/ai/FactionAITrader.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/objectives/economy/AIActiveTradeObjective.h"
#include "game/ai/objectives/economy/AITradeRoute.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/economy/EngineEconomySettings.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/economy/trade/CargoTrader.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Random.h"
#include "platform/core/Scalar.h"
#include "platform/scene/Fields.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(FactionAITrader);

void FactionAITrader::Describe(Fields& fields) {
    FactionAIBase::Describe(fields);
    fields("SpawnTradersWithRandomCargo", SpawnTradersWithRandomCargo);
    fields("TradeOnlySpecificCargoTypes", TradeOnlySpecificCargoTypes);
    fields("TradeSpecificCargoTypes", TradeSpecificCargoTypes);
}

void FactionAITrader::RandomizeGroupOnNewGame(AIGroup& group) {
    const Ref<EngineWQD> running = GetEngine();
    if (SpawnTradersWithRandomCargo && running && running->EconomySettings)
        TrySpawnGroupWithRandomCargoOnNewCargo(group, running->EconomySettings->TraderInitWithCargoProbability);
    FactionAIBase::RandomizeGroupOnNewGame(group);
}

void FactionAITrader::TrySpawnGroupWithRandomCargoOnNewCargo(AIGroup& group, float probabilityOfCargo) {
    const Ref<AIActiveObjective> active = group.GetActiveObjective();
    const Ref<AIActiveTradeObjective> trade = active ? active.As<AIActiveTradeObjective>() : nullptr;
    const std::shared_ptr<AITradeRoute> route = trade ? trade->GetTradeRoute() : nullptr;
    // The random draw stands last, so it is made only for a group whose route names both a cargo
    // and a place to buy.
    if (!route || !route->cargoClass || !route->BuyLocation || Random::Shared().Value() >= probabilityOfCargo)
        return;
    const Ref<EngineWQD> running = GetEngine();
    const Ref<Unit> buyer = route->BuyLocation->GetUnit();
    const Ref<CargoBayComponent> source = buyer ? buyer->GetCargoBayComponent() : nullptr;
    CargoClass& cargoClass = *route->cargoClass;
    // The volume is a divisor below, so zero must not get past this point.
    if (!source || !running || !running->EconomySettings || cargoClass.Volume <= 0)
        return;
    const int count = source->GetCountOf(cargoClass);
    const float space = group.GetFreeCargoSpace();
    if (space <= 0)
        return;
    // The most that could be moved, limited by stock and by room: 80 units in stock, 100 of free
    // space and a volume of 2 give min(80, 50) = 50. A share of 0.4 then makes b 20.
    const int a = std::min(count, ToInt(space / cargoClass.Volume));
    const EngineEconomySettings& economy = *running->EconomySettings;
    const float share =
        Lerp(economy.TraderInitWithCargoMinVolume, economy.TraderInitWithCargoMaxVolume, Random::Shared().Value());
    const int b = RoundToInt(static_cast<float>(a) * share);
    if (b < 1)
        return;
    for (const Ref<AIUnitController>& pilot : group.GetControllers()) {
        const Ref<Unit> ship = pilot ? pilot->GetPilottedUnit() : nullptr;
        const Ref<CargoBayComponent> bay = ship ? ship->GetCargoBayComponent() : nullptr;
        if (!bay)
            continue;
        // Splits b by each bay's part of the group's free space, which was measured before loading
        // began: with b at 20, bays with 75 and 25 free out of 100 get 15 and 5.
        const int quantity = ToInt(static_cast<float>(b) * (bay->GetFreeSpace() / space));
        if (quantity <= 0)
            continue;
        bay->AddToCargo(cargoClass, quantity, false);
        // Takes from the source just what the ship received, so that loading creates no cargo.
        source->AddToCargo(cargoClass, -quantity, false);
    }
    trade->SetCurrentState(AIActiveTradeObjective::TradeObjectiveState::GoSell);
}

} // namespace gatewake
