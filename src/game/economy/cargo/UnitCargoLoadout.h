#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

#include <vector>

namespace gatewake {

class CargoClass;
class Unit;

/// One line of a cargo loadout.
struct UnitCargoLoadoutItem {
    Ref<CargoClass> cargoClass;
    int Quantity = 0;

    void Describe(Fields& fields);
};

/// Cargo that a unit starts with, added to its cargo bay.
class UnitCargoLoadout : public Component {
public:
    /// The cargo goes in even beyond the bay's capacity.
    bool IgnoreBayCapacity = true;
    std::vector<UnitCargoLoadoutItem> Items;

    void Describe(Fields& fields) override;

    /// Items with a class and a quantity of at least 1, in order; a warning and nothing added without a unit or bay.
    void Apply(Unit* unit);
    /// Each quantity times a random fraction in the range, rounded up; items below 1 are skipped.
    void ApplyRandomQuantity(Unit* unit, float minRandomQuantityPercentage, float maxRandomQuantityPercentage);
};

} // namespace gatewake
