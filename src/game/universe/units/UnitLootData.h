#pragma once

#include "platform/scene/Fields.h"

#include <vector>

namespace gatewake {

class CargoClass;

/// One kind of cargo that a destroyed unit may drop.
struct UnitLootItem {
    /// An item without a class is passed over.
    Ref<CargoClass> cargoClass;
    int MaxQuantity = 1;
    int MinQuantity = 1;
    /// The chance, 0 to 1, that the item drops at all.
    float SpawnProbability = 1;

    void Describe(Fields& fields);
};

/// What a unit made from this template drops when it is destroyed, in place of the loot its price would give.
class UnitLootData : public Component {
public:
    std::vector<UnitLootItem> LootItems;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
