/*
 * Walks through all cargo classes of the engine when the component starts and adds a random amount
 * of each to the bay of the unit on the same object. Without a unit, an engine or a bay it adds
 * nothing, and the missing unit is the one case that is logged.
 */
#include "game/economy/cargo/RandomCargoLoadout.h"

#include "game/economy/cargo/CargoClass.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/Fields.h"

#include <cmath>

namespace gatewake {

GATEWAKE_COMPONENT(RandomCargoLoadout);

void RandomCargoLoadout::Describe(Fields& fields) {
    fields("IgnoreCargoSpace", IgnoreCargoSpace);
    fields("MaxQuantity", MaxQuantity);
    fields("MinQuantity", MinQuantity);
    fields.Ordered("MinQuantity", "MaxQuantity");
    fields("QuantityPower", QuantityPower);
}

void RandomCargoLoadout::Start() {
    const Ref<Unit> unit = GetComponent<Unit>();
    if (!unit) {
        Log::Warning("RandomCargoLoadout Not attached to a unit");
        return;
    }
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<CargoBayComponent> bay = unit->GetCargoBayComponent();
    if (!engine || !bay)
        return;
    for (const Ref<CargoClass>& cargoClass : engine->GetCargoClasses()) {
        if (!cargoClass)
            continue;
        // A power above 1 pulls amounts towards the minimum, one below 1 towards the maximum. For
        // a range of 1 to 1000 and a draw of 0.5, power 1 gives 1 + floor(499.5) = 500, and power
        // 2 gives 1 + floor(249.75) = 250.
        const float shaped = std::pow(Random::Shared().Value(), QuantityPower);
        const int amount =
            MinQuantity + static_cast<int>(std::floor(shaped * static_cast<float>(MaxQuantity - MinQuantity)));
        Log::Info("RandomCargoLoadout: Adding {0} of \"{1}\"", amount, cargoClass->ClassName);
        bay->AddToCargo(*cargoClass, amount, IgnoreCargoSpace);
    }
}

} // namespace gatewake
