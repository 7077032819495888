/*
 * Declares the named fields of the loot list and its items, along with the constraints that
 * quantities are ordered and the spawn probability is a fraction.
 */
#include "game/universe/units/UnitLootData.h"

#include "game/economy/cargo/CargoClass.h"

namespace gatewake {

GATEWAKE_COMPONENT(UnitLootData);

void UnitLootItem::Describe(Fields& fields) {
    fields("CargoClass", cargoClass, Optional);
    fields("MaxQuantity", MaxQuantity);
    fields("MinQuantity", MinQuantity);
    fields.Ordered("MinQuantity", "MaxQuantity");
    fields("SpawnProbability", SpawnProbability, Fraction);
}

void UnitLootData::Describe(Fields& fields) {
    fields("LootItems", LootItems);
}

} // namespace gatewake
