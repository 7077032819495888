/*
 * Covers the data that describes cargo: classes read from YAML, bay items that pair a class with a
 * quantity, and the clearance rules for cargo that deploys as a unit. The YAML tests load an
 * object and read its component back, with references to other objects resolved by the name of a
 * child. The clearance tests call static functions with plain values, so they need no sector or
 * units: GetRequiredDistance picks the distance and IsBlockingDeployment applies one.
 */
#include "support/TestSupport.h"

#include "game/economy/cargo/CargoBayItem.h"
#include "game/economy/cargo/CargoBayItems.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/economy/cargo/DeployableCargoClass.h"
#include "game/economy/cargo/DeployableUnitCargoClass.h"
#include "game/engine/settings/GameSettings.h"

namespace gatewake {

namespace {

Ref<CargoClass> MakeCargoClass(float volume) {
    const Ref<CargoClass> cargoClass = GameObject::Create("Cargo")->AddComponent<CargoClass>();
    cargoClass->Volume = volume;
    return cargoClass;
}

TEST(CargoClass, ReadsEveryContentFieldAndKeepsTheTypesDefaults) {
    // Only the class name is given, so the values checked next are the ones a content file gets
    // for fields it leaves out.
    const Ref<GameObject> plain = LoadYaml("CargoClass: {ClassName: Water}");
    const CargoClass& defaults = *plain->GetComponent<CargoClass>();
    EXPECT_FALSE(defaults.IsOre || defaults.IsReserved || defaults.IsEquipment || defaults.IsDeployable);
    EXPECT_TRUE(defaults.IsTraded && defaults.Legal);
    EXPECT_EQ(defaults.BasePrice, 0);
    EXPECT_EQ(defaults.UniqueId, 0);
    EXPECT_EQ(defaults.Volume, 1);
    EXPECT_FALSE(defaults.RelatedPrefab);

    // The flags, price, id and volume all differ from their defaults, so a field the reader
    // skipped would fail its check instead of passing by luck.
    const Ref<GameObject> mine = LoadYaml(R"(
CargoClass:
  IsOre: true
  IsReserved: true
  BasePrice: 350
  ClassName: Proximity Mines
  ShortName: Mines
  Description: Crated mines.
  IsEquipment: true
  IsDeployable: true
  IsTraded: false
  Legal: false
  RelatedPrefab: Mine
  UniqueId: 17
  Volume: 2.5
children:
  - name: Mine
)");
    const CargoClass& read = *mine->GetComponent<CargoClass>();
    EXPECT_TRUE(read.IsOre && read.IsReserved && read.IsEquipment && read.IsDeployable);
    EXPECT_FALSE(read.IsTraded || read.Legal);
    EXPECT_EQ(read.BasePrice, 350);
    EXPECT_EQ(read.ClassName, "Proximity Mines");
    EXPECT_EQ(read.ShortName, "Mines");
    EXPECT_EQ(read.Description, "Crated mines.");
    ASSERT_TRUE(read.RelatedPrefab);
    // The text "Mine" in the content has become a reference to the child object of that name.
    EXPECT_EQ(read.RelatedPrefab->GetName(), "Mine");
    EXPECT_EQ(read.UniqueId, 17);
    EXPECT_EQ(read.Volume, 2.5f);
}

TEST(CargoClass, ShortNamesFallBackToTheClassNameWhenEmpty) {
    struct Case {
        const char* shortName;
        const char* shown;
    };
    // Both getters follow the same rule: an empty short name gives "Luxury Goods", a set one gives
    // "Lux".
    for (const Case& c : {Case{"", "Luxury Goods"}, Case{"Lux", "Lux"}}) {
        CargoClass& cargoClass = *MakeCargoClass(1);
        cargoClass.ClassName = "Luxury Goods";
        cargoClass.ShortName = c.shortName;
        EXPECT_EQ(cargoClass.GetShortNameIfAssigned(), c.shown) << c.shortName;
        EXPECT_EQ(cargoClass.GetShortNameElseLong(), c.shown) << c.shortName;
    }
}

TEST(CargoBayItem, LoadIsVolumeTimesQuantityAndNothingWithoutAClass) {
    const CargoBayItem item(MakeCargoClass(2.5f), 12);
    // The load is 2.5 * 12 = 30. An item without a class has no volume to multiply and counts as
    // 0.
    EXPECT_FLOAT_EQ(item.GetLoad(), 30);
    EXPECT_EQ(CargoBayItem().GetLoad(), 0);

    // A clone has its own quantity but refers to the same class object, so lowering the copy to 1
    // leaves the first item at 12.
    CargoBayItem copy = item.Clone();
    copy.Quantity = 1;
    EXPECT_EQ(copy.cargoClass, item.cargoClass);
    EXPECT_EQ(item.Quantity, 12);
}

TEST(CargoBayItems, ReadsItsListOfClassesAndQuantities) {
    const Ref<GameObject> crate = LoadYaml(R"(
CargoBayItems:
  Items:
    - {CargoClass: Ammo, Quantity: 40}
    - {Quantity: 3}
children:
  - {name: Ammo, CargoClass: {ClassName: Ammunition, Volume: 0.5}}
)");
    // An entry without a class is kept with its quantity, so list positions match the content.
    // Ammo at volume 0.5 and quantity 40 loads 20.
    const std::vector<CargoBayItem>& items = crate->GetComponent<CargoBayItems>()->Items;
    ASSERT_EQ(items.size(), 2u);
    ASSERT_TRUE(items[0].cargoClass);
    EXPECT_EQ(items[0].cargoClass->ClassName, "Ammunition");
    EXPECT_FLOAT_EQ(items[0].GetLoad(), 20);
    EXPECT_FALSE(items[1].cargoClass);
    EXPECT_EQ(items[1].Quantity, 3);
}

TEST(DeployableUnitCargoClass, ClearanceDependsOnWhatIsDeployedAndWhatIsInTheWay) {
    const Ref<GameSettings> settings = GameObject::Create("Settings")->AddComponent<GameSettings>();
    constexpr float Radius = 300;
    struct Case {
        StationPurpose deployed;
        UnitType obstacle;
        StationPurpose obstaclePurpose;
        // An empty value means that this kind of obstacle does not restrict the deployment at all,
        // which differs from a required distance of 0.
        std::optional<float> required;
    };
    const Case cases[] = {
        {StationPurpose::TradeStation, UnitType::Station, StationPurpose::Shipyard, 500},
        {StationPurpose::TradeStation, UnitType::Station, StationPurpose::Defence, 300},
        // Purposes match by whole value: a defence post that also repairs is a dockable station.
        {StationPurpose::TradeStation, UnitType::Station, StationPurpose::Defence | StationPurpose::Repair, 500},
        {StationPurpose::TradeStation, UnitType::JumpGate, StationPurpose::None, 1050},
        {StationPurpose::Defence, UnitType::Station, StationPurpose::TradeStation, std::nullopt},
        {StationPurpose::Defence, UnitType::JumpGate, StationPurpose::None, 1050},
        {StationPurpose::TradeStation, UnitType::Ship, StationPurpose::None, std::nullopt},
    };
    // What is deployed matters as much as the obstacle: a trade station needs 500 from a shipyard,
    // while a defence post ignores a trade station. A jump gate demands 1050 from both.
    for (const Case& c : cases) {
        EXPECT_EQ(
            DeployableUnitCargoClass::GetRequiredDistance(c.deployed, Radius, c.obstacle, c.obstaclePurpose, *settings),
            c.required)
            << static_cast<int>(c.deployed) << " by " << static_cast<int>(c.obstacle) << "/"
            << static_cast<int>(c.obstaclePurpose);
    }
}

TEST(DeployableUnitCargoClass, AnObstacleBlocksWhenItsSurfaceIsCloserThanRequired) {
    const Vec3 gate(1000, 0, 0);
    constexpr float GateRadius = 100;
    constexpr float Required = 1050;
    // The gate's surface lies 1000 from the first point, exactly the clearance from the second, far from the third.
    EXPECT_TRUE(DeployableUnitCargoClass::IsBlockingDeployment(gate, GateRadius, Vec3(-100, 0, 0), Required));
    EXPECT_FALSE(DeployableUnitCargoClass::IsBlockingDeployment(gate, GateRadius, Vec3(-150, 0, 0), Required));
    EXPECT_FALSE(DeployableUnitCargoClass::IsBlockingDeployment(gate, GateRadius, Vec3(0, 0, -2000), Required));
    // A point inside the obstacle is always blocked.
    EXPECT_TRUE(DeployableUnitCargoClass::IsBlockingDeployment(gate, GateRadius, gate, 0));
}

TEST(DeployableUnitCargoClass, FindsNoUnitTemplateWithoutACargoClassOrARelatedTemplate) {
    // The lookup ends at a different step in each text: no cargo class on the object, a cargo
    // class with no related template, and a related template that exists but carries no unit.
    for (const char* yaml :
         {"DeployableUnitCargoClass: {}", "{CargoClass: {ClassName: Beacon}, DeployableUnitCargoClass: {}}",
          "{CargoClass: {ClassName: Beacon, RelatedPrefab: Beacon}, DeployableCargoClass: {},"
          " DeployableUnitCargoClass: {}, children: [{name: Beacon}]}"}) {
        const Ref<GameObject> object = LoadYaml(yaml);
        EXPECT_FALSE(object->GetComponent<DeployableUnitCargoClass>()->GetUnitPrefab()) << yaml;
    }
}

} // namespace

} // namespace gatewake
