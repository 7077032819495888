#include "game/util/scene/AddUnitProjectileAmmo.h"

#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(AddUnitProjectileAmmo);

void AddUnitProjectileAmmo::Describe(Fields& fields) {
    fields("AutoApply", AutoApply);
    fields("CountMultiplier", CountMultiplier);
    fields("IgnoreBayCapacity", IgnoreBayCapacity);
}

void AddUnitProjectileAmmo::Awake() {
    // TODO(universe): unitComponents = GetComponent<UnitComponentHolder>().
}

void AddUnitProjectileAmmo::Update() {
    if (!AutoApply || !unitComponents)
        return;
    // TODO(universe): wait until unitComponents->HasInit(), then call
    // unitComponents->AddDefaultProjectileAmmo(CountMultiplier, IgnoreBayCapacity).
    Destroy(Ref<Component>(*this));
}

} // namespace gatewake
