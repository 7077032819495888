/*
 * Raises the new-game event in a running world and counts the wrecks that the debris seeder leaves
 * in sectors of chosen security. The chance of debris is set to 1, so the results depend on
 * security and on the list of ship classes, not on luck. Sectors are made before the event is
 * raised, since the seeder does its work then.
 */
#include "game/engine/RunningWorld.h"

#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/worldgen/seeding/WorldUnitDebrisSeeder.h"
#include "platform/content/Resources.h"
#include "platform/core/Random.h"

namespace gatewake {

namespace {

/// Wrecks need the game's own loot settings, so the seeder works in a running world of the game's content.
class WorldUnitDebrisSeederTest : public RunningWorld {
protected:
    void SetUp() override {
        RunningWorld::SetUp();
        startFirstFlightWorld();
        seeder = GameObject::Create("Debris", Ref<GameObject>(&world->GetGameObject()))
                     ->AddComponent<WorldUnitDebrisSeeder>();
        seeder->NewGameShipDebrisClasses = {Resources::Load<UnitClass>("Prefabs/WorldData/UnitClasses/Kestrel")};
        seeder->ChanceOfNewGameShipDebris = 1;
    }

    Ref<Sector> sectorOfSecurity(float security) {
        const Ref<Sector> sector = GameObject::Create("Sector")->AddComponent<Sector>();
        sector->SecurityLevel = security;
        sector->Init();
        return sector;
    }

    static int wrecks(const Sector& sector) { return sector.GetCountOfUnitType(UnitType::Debris); }

    Ref<WorldUnitDebrisSeeder> seeder;
};

TEST_F(WorldUnitDebrisSeederTest, AFullySecureSectorNeverHoldsAWreckAndTheSeederActsOnce) {
    // An empty reference here would leave the seeder without a ship to wreck.
    ASSERT_TRUE(seeder->NewGameShipDebrisClasses.front());
    const Ref<Sector> secure = sectorOfSecurity(1);
    const Ref<Sector> lawless = sectorOfSecurity(0);
    world->NewGame.Raise(*world);
    EXPECT_EQ(wrecks(*secure), 0);
    EXPECT_EQ(wrecks(*lawless), 1);
    // The wreck comes with one unit of cargo beside it, counted under its own unit type.
    EXPECT_EQ(lawless->GetCountOfUnitType(UnitType::Cargo), 1);

    // The lawless sector would gain a second wreck here if the seeder answered the event again.
    world->NewGame.Raise(*world);
    EXPECT_EQ(wrecks(*lawless), 1);
}

TEST_F(WorldUnitDebrisSeederTest, WithoutShipClassesNoWreckAppears) {
    seeder->NewGameShipDebrisClasses.clear();
    // The same security and chance gave one wreck in the test above, so the empty class list alone
    // accounts for the 0.
    const Ref<Sector> lawless = sectorOfSecurity(0);
    world->NewGame.Raise(*world);
    EXPECT_EQ(wrecks(*lawless), 0);
}

} // namespace

} // namespace gatewake
