/*
 * Applies the loadout on the first update with AutoApply set, then destroys itself. The flag is
 * spent even when no unit is named, so the attempt is not repeated.
 */
#include "game/economy/cargo/UnitCargoLoadoutExt.h"

#include "game/universe/units/Unit.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(UnitCargoLoadoutExt);

void UnitCargoLoadoutExt::Describe(Fields& fields) {
    UnitCargoLoadout::Describe(fields);
    fields("AutoApply", AutoApply);
    fields("Unit", unit, Optional);
}

void UnitCargoLoadoutExt::Update() {
    if (!AutoApply)
        return;
    AutoApply = false;
    Apply(unit.Get());
    Destroy(Ref<Component>(this));
}

} // namespace gatewake
