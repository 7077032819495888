#include "support/TestSupport.h"

#include "game/economy/cargo/CargoClass.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitDebris.h"

#include <algorithm>

namespace gatewake {

namespace {

/// A running engine with one sector and a ship class, built from the game's own content.
class UnitWorld : public testing::Test {
protected:
    void SetUp() override {
        MountContent();
        GameObject::Create("Controller")->AddComponent<GameController>();
        engine = GameObject::Create("Engine")->AddComponent<EngineWQD>();
        sector = GameObject::Create("Alpha")->AddComponent<Sector>();
        sector->SetEngine(engine.Get());
        shipClass = LoadYaml("UnitClass: {className: Hawk, UnitType: Ship}")->GetComponent<UnitClass>();
    }

    Ref<Unit> SpawnShip(int id = -1, Faction* faction = nullptr) {
        const Ref<GameObject> object = GameObject::Create("Ship", Ref<GameObject>(&sector->GetGameObject()));
        const Ref<Unit> unit = object->AddComponent<Unit>();
        unit->UniqueId = id;
        unit->SetUnitClass(shipClass.Get());
        unit->SetFaction(faction);
        unit->Init();
        return unit;
    }

    int CountListed(const Unit& unit, FactionType type) const {
        const std::vector<Ref<Unit>>* ships = engine->GetShipsByFactionType(type);
        return ships ? static_cast<int>(std::ranges::count(*ships, Ref<Unit>(const_cast<Unit*>(&unit)))) : 0;
    }

    Ref<EngineWQD> engine;
    Ref<Sector> sector;
    Ref<UnitClass> shipClass;
};

} // namespace

TEST_F(UnitWorld, ANewUnitTakesTheFirstFreeIdAndAPlacedIdStaysWithItsFirstHolder) {
    SpawnShip(Unit::FirstUniqueId);
    SpawnShip(Unit::FirstUniqueId + 1);
    EXPECT_EQ(SpawnShip()->UniqueId, Unit::FirstUniqueId + 2);
    EXPECT_EQ(SpawnShip()->UniqueId, Unit::FirstUniqueId + 3);

    const Ref<Unit> first = SpawnShip(5);
    const ExpectedError duplicate("has non-unique id");
    SpawnShip(5);
    EXPECT_EQ(engine->GetUnitByid(5), first);
}

TEST_F(UnitWorld, AShipIsListedOnceUnderItsFactionTypeAndLeavesTheListWithItsFaction) {
    const Ref<Faction> traders = GameObject::Create("Traders")->AddComponent<Faction>();
    traders->factionType = FactionType::Trader;
    const Ref<Unit> ship = SpawnShip(-1, traders.Get());
    EXPECT_EQ(CountListed(*ship, FactionType::Trader), 1);
    ship->SetFaction(traders.Get());
    EXPECT_EQ(CountListed(*ship, FactionType::Trader), 1);
    ship->SetFaction(nullptr);
    EXPECT_EQ(CountListed(*ship, FactionType::Trader), 0);
}

TEST_F(UnitWorld, ADearClassStillLeavesAWreckWithTheLargestScrapLoadTheTableAllows) {
    const Ref<GameObject> scrap = LoadYaml("CargoClass: {}");
    GameSettings& settings = engine->GetGameSettings();
    settings.LootableCargoClasses = {scrap->GetComponent<CargoClass>()};
    settings.LootableCargoShipValueDivisors = {1000};
    settings.LootableCargoMinValues = {5};
    settings.LootableCargoMaxValues = {30};
    engine->ScrapMetalCargoClass = scrap->GetComponent<CargoClass>();
    const Ref<GameObject> debrisClass = LoadYaml(R"(
UnitClass: {UnitType: Debris, UnitPrefab: Wreck}
children:
  - {name: Wreck, Unit: {UnitClass: ..}, UnitDebris: {}}
)");
    engine->DebrisUnitClasses = {debrisClass->GetComponent<UnitClass>()};
    // 200000 / 1000 is a minimum of 200, far past the table's maximum of 30.
    shipClass->SaleCost = 200000;
    const Ref<UnitDebris> debris = shipClass->CreateDebris(*engine, *sector, Vec3{100, 0, 0});
    ASSERT_TRUE(debris);
    EXPECT_EQ(debris->ScrapQuantity, 30);
    EXPECT_EQ(debris->GetUnit()->GetSector(), sector);
    EXPECT_EQ(debris->GetUnit()->UnitName, "Hawk Debris");
}

} // namespace gatewake
