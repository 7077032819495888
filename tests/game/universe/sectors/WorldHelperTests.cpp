/*
 * Checks two rules of WorldHelper: how a ship class's sale cost maps to a size between 0 and 1,
 * and whether the player may board a ship. For boarding, the fixture puts the player in a ship at
 * the origin, and MakeShip adds others of the same faction, so that type, distance and owner can
 * be varied one at a time. CanEnterUnit takes the distance from its caller, which lets the tests
 * change it without moving a ship.
 */
#include "game/universe/support/RunningGame.h"

#include "game/factions/Faction.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/sectors/WorldHelper.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/unitclasses/UnitClassDisplayData.h"

namespace gatewake {

namespace {

/// The player, flying a ship of radius 10 at the origin of a sector.
class PlayerBoarding : public RunningGame {
protected:
    void SetUp() override {
        RunningGame::SetUp();
        sector = GameObject::Create("Alpha")->AddComponent<Sector>();
        sector->Init();
        guild = GameObject::Create("Guild")->AddComponent<Faction>();
        const Ref<GameObject> pilotObject = GameObject::Create("Pilot");
        pilot = pilotObject->AddComponent<Person>();
        // The pilot and the ships from MakeShip share this faction, which is what makes a ship the
        // player's own.
        pilot->SetFaction(guild.Get());
        engine->SetLocalPlayer(pilotObject->AddComponent<GamePlayer>());
        current = MakeShip(ShipType::Normal, {});
        pilot->SetCurrentUnit(current.Get());
    }

    // Cargo bay and holder are added before the unit, so that they are in place when it is
    // initialised. The class comes before the sector, because the sector lists a unit by the type
    // of its class.
    Ref<Unit> MakeShip(ShipType shipType, const Vec3& position) {
        const Ref<GameObject> classObject = GameObject::Create("Class");
        const Ref<UnitClass> unitClass = classObject->AddComponent<UnitClass>();
        unitClass->DisplayData = classObject->AddComponent<UnitClassDisplayData>();
        unitClass->DisplayData->Radius = 10;
        unitClass->unitType = UnitType::Ship;
        unitClass->shipType = shipType;
        const Ref<GameObject> object = GameObject::Create("Ship", sector->GetGameObject());
        object->GetTransform().SetPosition(position);
        object->AddComponent<CargoBayComponent>();
        object->AddComponent<UnitComponentHolder>();
        const Ref<Unit> ship = object->AddComponent<Unit>();
        ship->Init();
        ship->SetUnitClass(unitClass.Get());
        ship->SetSector(sector.Get());
        ship->SetFaction(guild.Get());
        return ship;
    }

    Ref<Sector> sector;
    Ref<Faction> guild;
    Ref<Person> pilot;
    Ref<Unit> current;
};

} // namespace

TEST(WorldHelperSizes, TheSizeOfAClassRunsFromTheCheapestToTheDearestShips) {
    // The size rises evenly from 25000 to 1525000, a span of 1500000. For 775000 that gives 750000
    // / 1500000 = 0.5, and costs outside the span are held at 0 or 1.
    const std::pair<int, float> sizes[] = {{0, 0}, {25000, 0}, {775000, 0.5f}, {1525000, 1}, {3000000, 1}};
    for (const auto& [saleCost, size] : sizes) {
        const Ref<UnitClass> unitClass = GameObject::Create("Class")->AddComponent<UnitClass>();
        unitClass->SaleCost = saleCost;
        EXPECT_FLOAT_EQ(WorldHelper::GetApproximateUnitSize(*unitClass), size) << saleCost;
    }
}

TEST_F(PlayerBoarding, ThePlayerBoardsAnOwnedNormalShipWithinReachBetweenTheHulls) {
    // 70 between the hulls: 90 between the centres.
    const Ref<Unit> near = MakeShip(ShipType::Normal, {89, 0, 0});
    const Ref<Unit> container = MakeShip(ShipType::Container, {50, 0, 0});
    // The two radii of 10 are taken off the distance: 89 leaves 69, within the reach of 70, and 91
    // leaves 71. The ship itself stays at 89, so the number passed in decides.
    EXPECT_TRUE(WorldHelper::CanEnterUnit(current.Get(), near.Get(), 89));
    EXPECT_FALSE(WorldHelper::CanEnterUnit(current.Get(), near.Get(), 91));
    // At 50 the container is well within reach, so it is refused for its type alone.
    EXPECT_FALSE(WorldHelper::CanEnterUnit(current.Get(), container.Get(), 50));
    EXPECT_FALSE(WorldHelper::CanEnterUnit(current.Get(), current.Get(), 0)) << "the ship the player is in";

    // The setting lifts only the limit on distance. The container is still refused, and so is the
    // near ship once it belongs to another faction.
    settings().CanEntershipFromAnyDistance = true;
    EXPECT_TRUE(WorldHelper::CanEnterUnit(current.Get(), near.Get(), 5000));
    EXPECT_FALSE(WorldHelper::CanEnterUnit(current.Get(), container.Get(), 50));
    near->SetFaction(GameObject::Create("Pirates")->AddComponent<Faction>().Get());
    EXPECT_FALSE(WorldHelper::CanEnterUnit(current.Get(), near.Get(), 89)) << "not the player's";
}

} // namespace gatewake
