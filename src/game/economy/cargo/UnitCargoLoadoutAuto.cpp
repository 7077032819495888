/*
 * Waits in Update until the engine is ready, applies the loadout once to the unit found in Awake,
 * and destroys itself. A restore from a save ends it without applying.
 */
#include "game/economy/cargo/UnitCargoLoadoutAuto.h"

#include "game/engine/core/EngineWQD.h"
#include "game/universe/units/Unit.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(UnitCargoLoadoutAuto);

void UnitCargoLoadoutAuto::Describe(Fields& fields) {
    UnitCargoLoadout::Describe(fields);
    fields("AutoApply", AutoApply);
}

void UnitCargoLoadoutAuto::NotifyRestoredFromSave() {
    // Cleared before the removal, so that an update that still reaches this component adds no
    // cargo.
    AutoApply = false;
    Destroy(Ref<Component>(this));
}

void UnitCargoLoadoutAuto::Awake() {
    unit = GetComponent<Unit>();
}

void UnitCargoLoadoutAuto::Update() {
    if (!AutoApply || !EngineWQD::LoadedAndReady)
        return;
    // Once only, whatever happens to the unit later.
    AutoApply = false;
    Apply(unit.Get());
    Destroy(Ref<Component>(this));
}

} // namespace gatewake
