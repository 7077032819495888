/*
 * Loads small YAML snippets into UnitLootData and UnitSpawnInfo and checks which values come from
 * the text and which from the defaults.
 */
#include "support/TestSupport.h"

#include "game/economy/cargo/CargoClass.h"
#include "game/universe/units/UnitLootData.h"
#include "game/universe/units/UnitSpawnInfo.h"

#include <vector>

namespace gatewake {

namespace {

TEST(UnitLootContent, ReadsItemsInOrderWithTheirDefaultsAndMayLeaveAClassOut) {
    const Ref<GameObject> object = LoadYaml(R"(
UnitLootData:
  LootItems:
    - {CargoClass: Ore, MinQuantity: 2, MaxQuantity: 6, SpawnProbability: 0.25}
    - {MaxQuantity: 3}
children:
  - {name: Ore, CargoClass: {}}
)");
    // The first item names its cargo class, and the name resolves to the child object Ore of the
    // same snippet. The second gives only MaxQuantity, so its class stays null, its least is 1 and
    // its probability 1.
    const std::vector<UnitLootItem>& items = object->GetComponent<UnitLootData>()->LootItems;
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].cargoClass, object->GetComponentInChildren<CargoClass>(Inactive::Include));
    EXPECT_EQ(items[0].MinQuantity, 2);
    EXPECT_EQ(items[0].MaxQuantity, 6);
    EXPECT_EQ(items[0].SpawnProbability, 0.25f);
    EXPECT_FALSE(items[1].cargoClass);
    EXPECT_EQ(items[1].MinQuantity, 1);
    EXPECT_EQ(items[1].MaxQuantity, 3);
    EXPECT_EQ(items[1].SpawnProbability, 1);
    // A component without any fields still loads, with an empty list.
    EXPECT_TRUE(LoadYaml("UnitLootData:")->GetComponent<UnitLootData>()->LootItems.empty());
}

TEST(UnitSpawnInfoContent, DefaultsToAFullHullChargedComponentsAndEmptyShields) {
    const Ref<UnitSpawnInfo> defaults = LoadYaml("UnitSpawnInfo:")->GetComponent<UnitSpawnInfo>();
    EXPECT_EQ(defaults->InitialHullNormalized, 1);
    // Six shield values, all 0, stand when the field is left out.
    EXPECT_EQ(defaults->ShieldNormalizedValues, std::vector<float>(6, 0.0f));
    EXPECT_TRUE(defaults->StartWithChargedComponents);

    const Ref<UnitSpawnInfo> set = LoadYaml(R"(
UnitSpawnInfo: {InitialHullNormalized: 0.4, ShieldNormalizedValues: [1, 0.5], StartWithChargedComponents: false}
)")
                                       ->GetComponent<UnitSpawnInfo>();
    EXPECT_EQ(set->InitialHullNormalized, 0.4f);
    // A given list replaces the default one as a whole: two values leave a list of two, not six
    // with the rest at 0.
    EXPECT_EQ(set->ShieldNormalizedValues, (std::vector<float>{1, 0.5f}));
    EXPECT_FALSE(set->StartWithChargedComponents);
}

} // namespace

} // namespace gatewake
