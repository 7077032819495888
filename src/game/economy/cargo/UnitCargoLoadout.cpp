/*
 * Adds a fixed list of cargo to a unit's bay, either in the listed quantities or scaled by chance.
 * Both ways find the bay through the same helper, which logs why there is none, and both hand the
 * capacity rule to the bay. Nothing records that a loadout was applied, so a second call adds the
 * cargo again.
 */
#include "game/economy/cargo/UnitCargoLoadout.h"

#include "game/economy/cargo/CargoClass.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/Fields.h"

#include <cmath>

namespace gatewake {

GATEWAKE_COMPONENT(UnitCargoLoadout);

void UnitCargoLoadoutItem::Describe(Fields& fields) {
    // An item without a class adds nothing, so content may leave it out.
    fields("CargoClass", cargoClass, Optional);
    fields("Quantity", Quantity);
}

void UnitCargoLoadout::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("IgnoreBayCapacity", IgnoreBayCapacity);
    fields("Items", Items);
}

namespace {

/// The unit's bay, or none after the warning that says why nothing is added.
Ref<CargoBayComponent> findBay(const UnitCargoLoadout& loadout, Unit* unit) {
    if (!unit) {
        Log::Warning("{0}: Not attached to a gameobject with a unit", loadout.ToString());
        return nullptr;
    }
    const Ref<CargoBayComponent> bay = unit->GetCargoBayComponent();
    if (!bay)
        Log::Warning("{0}: Not attached to a unit with a cargo bay", loadout.ToString());
    return bay;
}

} // namespace

void UnitCargoLoadout::Apply(Unit* unit) {
    const Ref<CargoBayComponent> bay = findBay(*this, unit);
    if (!bay)
        return;
    for (const UnitCargoLoadoutItem& item : Items)
        if (item.cargoClass && item.Quantity >= 1)
            bay->AddToCargo(*item.cargoClass, item.Quantity, IgnoreBayCapacity);
}

void UnitCargoLoadout::ApplyRandomQuantity(Unit* unit, float minRandomQuantityPercentage,
                                           float maxRandomQuantityPercentage) {
    const Ref<CargoBayComponent> bay = findBay(*this, unit);
    if (!bay)
        return;
    for (const UnitCargoLoadoutItem& item : Items) {
        if (!item.cargoClass)
            continue;
        // Each item draws its own fraction, so the proportions between items vary too. The bounds
        // are fractions despite their names: 0.5 means half the listed quantity and 1 means all of
        // it.
        const float fraction = Random::Shared().Range(minRandomQuantityPercentage, maxRandomQuantityPercentage);
        // Rounding up keeps small items alive: a quantity of 1 at a fraction of 0.1 still gives 1,
        // and 10 at 0.25 gives 3. A product of zero or less stays below 1 and is skipped.
        const int amount = static_cast<int>(std::ceil(static_cast<float>(item.Quantity) * fraction));
        if (amount >= 1)
            bay->AddToCargo(*item.cargoClass, amount, IgnoreBayCapacity);
    }
}

} // namespace gatewake
