/*
 * Stocks the hold of each trader the engine lists. For each cargo class the trader prefers, the
 * upper stock band gives a target, which is cut to the free space in the cargo bay and then scaled
 * by a random draw. The holder and its cargo bay are checked once, in `SpawnCargo`; the later
 * steps use the bay without a test, so a direct caller must make sure of it.
 */
#include "game/worldgen/seeding/WorldTraderCargoSeeder.h"

#include "game/economy/cargo/CargoClass.h"
#include "game/economy/trade/CargoTrader.h"
#include "game/economy/trade/CargoTraderStockLevels.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/world/WorldBase.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/worldgen/seeding/WorldTraderCargoSeederSettings.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/Fields.h"

#include <algorithm>
#include <cmath>

namespace gatewake {

GATEWAKE_COMPONENT(WorldTraderCargoSeeder);

void WorldTraderCargoSeeder::Seed([[maybe_unused]] WorldBase& world, const WorldTraderCargoSeederSettings& settings) {
    const std::vector<Ref<CargoTrader>> traders = EngineWQD::GetInstance()->Traders;
    for (const Ref<CargoTrader>& trader : traders)
        if (trader)
            SpawnCargo(trader->GetUnitComponents().Get(), settings);
}

void WorldTraderCargoSeeder::SpawnCargo(UnitComponentHolder* unitComponents,
                                        const WorldTraderCargoSeederSettings& settings) {
    if (!unitComponents) {
        Log::Warning("could not spawn cargo. NullReference");
        return;
    }
    if (!unitComponents->cargoBayComponent) {
        Log::Warning("could not spawn cargo for unit: {0} because the unit has no cargo bay component attached",
                     unitComponents->GetGameObject().GetName());
        return;
    }
    AddCargoBasedOnUnitTrader(*unitComponents, settings);
}

void WorldTraderCargoSeeder::AddCargoBasedOnUnitTrader(UnitComponentHolder& unit,
                                                       const WorldTraderCargoSeederSettings& settings) {
    const Ref<CargoTrader> trader = unit.GetUnitTrader();
    if (!trader)
        return;
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const bool consumer = trader->IsConsumer();
    for (const auto& [id, bands] : trader->GetPreferredStockLevels()) {
        const Ref<CargoClass> cargoClass = engine->GetCargoClassById(id);
        if (!cargoClass)
            continue;
        const float highStock = static_cast<float>(bands.HighStockMax);
        // A consumer whose band ends at 250 aims for 250 * 0.05 = 12.5, cut to 12; any other
        // trader aims for the full 250.
        const int target = static_cast<int>(std::trunc(consumer ? highStock * ConsumerStockShare : highStock));
        // Free space is read again for each class, so classes stocked earlier leave less room for
        // later ones.
        const int preferred = std::min(target, unit.cargoBayComponent->GetFreeSpaceFor(*cargoClass));
        AddCargo(unit, *cargoClass, preferred, settings);
    }
}

// Draws between two ends, each cut to a whole number and to the overall cap. With the default
// settings a preferred 200 gives ends of 20 and 200, and a draw of 0.5 adds 110 units; a preferred
// 4000 puts both ends at 300, so the draw no longer matters.
void WorldTraderCargoSeeder::AddCargo(UnitComponentHolder& unit, CargoClass& cargoClass, int preferredQuantity,
                                      const WorldTraderCargoSeederSettings& settings) {
    const float preferred = static_cast<float>(preferredQuantity);
    const float maxCargo = static_cast<float>(settings.InitialTradeMaxCargo);
    const float high = std::trunc(std::min(maxCargo, preferred * settings.InitialTraderCargoMaxStockMultiplier));
    const float low = std::trunc(std::min(maxCargo, preferred * settings.InitialTraderCargoMinStockMultiplier));
    const float t = std::pow(Random::Shared().Value(), settings.InitialTraderCargoPower);
    const int amount = static_cast<int>(std::trunc(low + (high - low) * t));
    // Small quantities can come to 0: by default a preferred 5 has a low end of 0.5, cut to 0.
    if (amount > 0)
        unit.cargoBayComponent->AddToCargo(cargoClass, amount);
}

} // namespace gatewake
