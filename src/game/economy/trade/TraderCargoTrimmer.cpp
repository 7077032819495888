#include "game/economy/trade/TraderCargoTrimmer.h"

#include "game/economy/cargo/CargoClass.h"
#include "game/economy/trade/CargoTrader.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "platform/core/Scalar.h"

namespace gatewake {

namespace {

/// Above this share of its bay a trader is crowded.
constexpr float CrowdedUsage = 0.7f;
/// The share of each banded class that a crowded trader keeps.
constexpr float KeptShare = 0.25f;

} // namespace

void TraderCargoTrimmer::Trim(CargoTrader& trader) {
    const Ref<UnitComponentHolder> holder = trader.GetUnitComponents();
    const Ref<CargoBayComponent> bay = holder ? holder->cargoBayComponent : Ref<CargoBayComponent>();
    const Ref<EngineWQD> engine = holder ? holder->GetEngine() : Ref<EngineWQD>();
    if (!bay || !engine || !(bay->GetUsagePercent() > CrowdedUsage))
        return;
    const OrderedMap<int, CargoTraderStockLevels> banded = trader.GetPreferredStockLevels();
    for (const auto& [id, levels] : banded) {
        const Ref<CargoClass> cargoClass = engine->GetCargoClassById(id);
        if (!cargoClass)
            continue;
        bay->SetCount(*cargoClass, RoundToInt(bay->GetCountOf(*cargoClass) * KeptShare));
    }
}

} // namespace gatewake
