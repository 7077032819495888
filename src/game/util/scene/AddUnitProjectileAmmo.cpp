/*
 * Waits, frame by frame, for the unit's component holder to initialise, then adds the default
 * ammunition once and removes this component, leaving the object. With `AutoApply` off or no
 * holder, it stays and does nothing.
 */
#include "game/util/scene/AddUnitProjectileAmmo.h"

#include "game/universe/components/holder/UnitComponentHolder.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(AddUnitProjectileAmmo);

void AddUnitProjectileAmmo::Describe(Fields& fields) {
    fields("AutoApply", AutoApply);
    fields("CountMultiplier", CountMultiplier);
    fields("IgnoreBayCapacity", IgnoreBayCapacity);
}

void AddUnitProjectileAmmo::NotifyRestoredFromSave() {
    // Cleared as well, so that an `Update` running before the removal took effect would add
    // nothing.
    AutoApply = false;
    Destroy(Ref<Component>(*this));
}

void AddUnitProjectileAmmo::Awake() {
    unitComponents = GetComponent<UnitComponentHolder>();
}

void AddUnitProjectileAmmo::Update() {
    if (!AutoApply || !unitComponents)
        return;
    // The turrets are listed only once the holder has initialised.
    if (!unitComponents->HasInit())
        return;
    unitComponents->AddDefaultProjectileAmmo(CountMultiplier, IgnoreBayCapacity);
    Destroy(Ref<Component>(*this));
}

} // namespace gatewake
