/*
 * Checks how many cargo pods GenerateLoot spills, first from the price of the unit's class and
 * then from a UnitLootData table. The fixture starts a real flight world, gives the engine a pod
 * template and puts a class of known price and radius on an existing unit. Pods are counted as the
 * Cargo units in that unit's sector, so the count grows over a test.
 */
#include "support/TestSupport.h"

#include "game/engine/RunningWorld.h"

#include "game/economy/cargo/CargoClass.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/ScenarioLoaderUI.h"
#include "game/engine/scenarios/ScenarioInfo.h"
#include "game/engine/settings/GameSettings.h"
#include "game/engine/world/WorldBase.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitLootData.h"
#include "platform/host/Preferences.h"
#include "platform/scene/Scenes.h"

namespace gatewake {

namespace {

// SetUp asserts that the first flight world holds a unit with this id.
constexpr int RaiderId = 21;

/// The first flight world, running, with a cargo-pod template for the engine to spill loot into.
class UnitLoot : public RunningWorld {
protected:
    void SetUp() override {
        RunningWorld::SetUp();
        ASSERT_NO_FATAL_FAILURE(startFirstFlightWorld());
        settings = controller->gameSettings;
        // The settings are changed by the tests, so the old values are kept for TearDown to put
        // back.
        savedMaxValues = settings->LootableCargoMaxValues;
        // Wrecks are another matter; here only the pods count.
        savedCreateDebris = settings->DestroyedUnitsCreateDebris;
        settings->DestroyedUnitsCreateDebris = false;

        podClass = LoadYaml("UnitClass: {className: Pod, UnitType: Cargo}")->GetComponent<UnitClass>();
        const Ref<GameObject> pod = GameObject::CreateTemplate("Pod");
        pod->AddComponent<Unit>()->SetUnitClass(podClass.Get());
        engine->CargoContainerPrefab = pod;
        raider = engine->GetUnitByid(RaiderId);
        ASSERT_TRUE(raider);
        // Pods are placed by the class's display radius.
        raiderClass = LoadYaml("UnitClass: {className: Raider, SaleCost: 20000, DisplayData: .}\n"
                               "UnitClassDisplayData: {Radius: 10}")
                          ->GetComponent<UnitClass>();
        raider->SetUnitClass(raiderClass.Get());
        ore = LoadYaml("CargoClass: {IsOre: true}")->GetComponent<CargoClass>();
    }

    // Runs even when SetUp stopped early. The settings may then still be null, with no saved
    // values to restore.
    void TearDown() override {
        RunningWorld::TearDown();
        if (!settings)
            return;
        settings->LootableCargoMaxValues = savedMaxValues;
        settings->DestroyedUnitsCreateDebris = savedCreateDebris;
    }

    // Counts the whole sector, and earlier pods stay in it.
    int PodsBesideTheRaider() const { return raider->GetSector()->GetCountOfUnitType(UnitType::Cargo); }

    Ref<GameSettings> settings;
    std::vector<int> savedMaxValues;
    bool savedCreateDebris = false;
    Ref<UnitClass> podClass;
    Ref<UnitClass> raiderClass;
    Ref<Unit> raider;
    Ref<CargoClass> ore;
};

} // namespace

TEST_F(UnitLoot, TheClassPriceFillsOnePodForEachLootableCargoButNeverAnEmptyOne) {
    // With one lootable class, one pod is expected, and the single entry set below covers the
    // whole list.
    ASSERT_EQ(settings->LootableCargoClasses.size(), 1u);
    raider->GenerateLoot();
    EXPECT_EQ(PodsBesideTheRaider(), 1);

    // An entry whose most is 0 lowers its least to 0 as well: nothing to spill.
    settings->LootableCargoMaxValues = {0};
    raider->GenerateLoot();
    EXPECT_EQ(PodsBesideTheRaider(), 1);
}

// Probabilities of 1 and 0 make the outcome certain, so no random seed is needed.
TEST_F(UnitLoot, ALootTableDropsEachItemByItsChanceAndOnlyWithSomethingInIt) {
    const struct {
        int min;
        int max;
        float probability;
        int pods;
    } cases[] = {
        {1, 1, 1, 1},
        {1, 1, 0, 0},
        {0, 0, 1, 0},
        // A least above the most gives the most.
        {5, 2, 1, 1},
    };
    const Ref<UnitLootData> loot = raider->GetGameObject().AddComponent<UnitLootData>();
    // A running total, because pods from earlier cases remain: after the four cases it is 1, 1, 1
    // and 2.
    int expected = 0;
    for (const auto& c : cases) {
        // The item takes its most before its least, the reverse of the case table. Swapping them
        // would turn the last case into an ordinary range of 2 to 5.
        loot->LootItems = {UnitLootItem{ore, c.max, c.min, c.probability}};
        raider->GenerateLoot();
        expected += c.pods;
        EXPECT_EQ(PodsBesideTheRaider(), expected) << c.min << ".." << c.max << " at " << c.probability;
    }
}

} // namespace gatewake
