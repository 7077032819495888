/*
 * Checks how a group description becomes a group with ships and pilots. The group tests take the
 * params filled in SetUp, add ship entries made by Entry(), pass them to SpawnGroupFromParams and,
 * where ships are expected, read them back through ShipsOf. Between them they cover the row in
 * open space, the choice between docking and waiting outside, bad entries, and a description that
 * yields no group. Warnings are read from a LogRecorder and errors are announced by an
 * ExpectedError, both created before the call they watch.
 */
#include "support/TestSupport.h"

#include "game/ai/support/SpawningWorld.h"

#include "game/ai/groups/AIGroupSpawn.h"
#include "game/ai/groups/AIGroupSpawnParams.h"
#include "game/ai/pilots/AIUnitControllerProfile.h"

namespace gatewake {

class AIGroupSpawnSteps : public SpawningWorld {
protected:
    void SetUp() override {
        // Runs first because the templates, the faction and the sector copied into the params
        // below belong to the base class.
        SpawningWorld::SetUp();
        frigate = MakeShipClass("Frigate");
        params.GroupPrefab = groupTemplate;
        params.faction = guild;
        params.TargetScene = home;
    }

    AIGroupSpawnShipParams Entry(const std::string& shipName = {}) const {
        AIGroupSpawnShipParams entry;
        entry.unitClass = frigate;
        entry.PilotPrefab = pilotTemplate->GetGameObject().GetComponent<Person>();
        entry.ShipName = shipName;
        return entry;
    }

    // Goes through the holders the group controls, so a ship whose pilot could not be made is not
    // listed. An index therefore counts the ships that joined, not the entries of the description.
    static std::vector<Ref<Unit>> ShipsOf(const AIGroup& group) {
        std::vector<Ref<Unit>> ships;
        for (const Ref<UnitComponentHolder>& holder : group.GetControlledUnitComponents())
            ships.push_back(holder->GetUnit());
        return ships;
    }

    Ref<UnitClass> frigate;
    AIGroupSpawnParams params;
};

TEST_F(AIGroupSpawnSteps, ShipsStandInARowAtHeightZeroNamedByTheDesignationAndFlownByPilotsOfTheGroup) {
    params.TargetPosition = {100, 75, 200};
    params.ShipDesignation = "Picket";
    params.Ships = {Entry("Lark"), Entry(), Entry()};

    const Ref<AIGroup> group = AIGroupSpawn::SpawnGroupFromParams(params);

    ASSERT_TRUE(group);
    EXPECT_EQ(group->GetFaction(), guild);
    EXPECT_EQ(group->GetGameObject().GetParent().Get(), &home->GetGameObject());
    // The height of 75 in the target position is dropped to 0, while x and z are kept.
    EXPECT_THAT(group->GetTransform().GetPosition(), IsNear(Vec3{100, 0, 200}, 1e-9));
    const std::vector<Ref<Unit>> ships = ShipsOf(*group);
    ASSERT_EQ(ships.size(), 3u);
    for (std::size_t i = 0; i < ships.size(); ++i) {
        // Each ship stands 50 further along x than the one before it: 100, 150 and 200.
        EXPECT_THAT(ships[i]->GetTransform().GetPosition(), IsNear(Vec3{100 + 50.0 * i, 0, 200}, 1e-9)) << i;
        EXPECT_EQ(ships[i]->GetSector(), home) << i;
        // The designation reaches every ship, also the two entries without a name. An entry's own
        // name is kept apart from it, in the ship's components.
        EXPECT_EQ(ships[i]->UnitName, "Picket") << i;
    }
    EXPECT_EQ(ships[0]->GetComponents()->GetShipName(), "Lark");
    for (const Ref<AIUnitController>& pilot : group->GetControllers()) {
        EXPECT_EQ(pilot->GetAIGroup(), group);
        const float preference = pilot->GetProfile()->RestrictedWeaponPreference;
        EXPECT_GE(preference, 0);
        EXPECT_LE(preference, 1);
    }
}

TEST_F(AIGroupSpawnSteps, ABadEntryIsWarnedAboutAndSkippedWhileTheOthersAreBuilt) {
    AIGroupSpawnShipParams noClass = Entry();
    noClass.unitClass = nullptr;
    AIGroupSpawnShipParams noPilot = Entry("Unflown");
    noPilot.PilotPrefab = nullptr;
    params.Ships = {noClass, noPilot, Entry()};
    LogRecorder log;

    const Ref<AIGroup> group = AIGroupSpawn::SpawnGroupFromParams(params);

    ASSERT_TRUE(group);
    EXPECT_TRUE(log.HasWarning("AIGroupSpawner failed to spawn unit"));
    EXPECT_TRUE(log.HasWarning("AIGroupSpawner failed to spawn controller"));
    ASSERT_EQ(group->GetControllers().size(), 1u);
    // The third entry keeps its place in the row.
    EXPECT_THAT(ShipsOf(*group)[0]->GetTransform().GetPosition(), IsNear(Vec3{100, 0, 0}, 1e-9));

    // A description without entries is not a failure: the group is still made and has its faction,
    // but no pilots.
    params.Ships.clear();
    const Ref<AIGroup> empty = AIGroupSpawn::SpawnGroupFromParams(params);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->GetFaction(), guild);
    EXPECT_TRUE(empty->GetControllers().empty());
}

TEST_F(AIGroupSpawnSteps, ShipsDockOnlyWhenAllFitElseTheyWaitInTheDocksSector) {
    struct Case {
        const char* name;
        std::vector<ShipHullType> bays;
        bool withHangar;
        bool docked;
    };
    const std::vector<Case> cases{
        {"two bays", {ShipHullType::Cruiser, ShipHullType::Cruiser}, true, true},
        {"one bay", {ShipHullType::Cruiser}, true, false},
        {"no hangar", {}, false, false},
    };
    for (const Case& c : cases) {
        const Ref<Unit> station = AddStation(c.bays, c.withHangar);
        params.TargetDock = station;
        // With no target sector given, the sector has to come from the dock.
        params.TargetScene = nullptr;
        params.HomeBase = station;
        // An entry without a class takes no bay.
        AIGroupSpawnShipParams noClass = Entry();
        noClass.unitClass = nullptr;
        // Two ships need two bays. Were the classless entry counted, three would be needed and the
        // first case could not dock.
        params.Ships = {Entry(), noClass, Entry()};
        LogRecorder log;

        const Ref<AIGroup> group = AIGroupSpawn::SpawnGroupFromParams(params);

        ASSERT_TRUE(group) << c.name;
        EXPECT_EQ(group->HomeBaseUnit, station) << c.name;
        EXPECT_THAT(group->GetTransform().GetPosition(), IsNear(Vec3{0, 0, 500}, 1e-9)) << c.name;
        ASSERT_EQ(ShipsOf(*group).size(), 2u) << c.name;
        for (const Ref<Unit>& ship : ShipsOf(*group)) {
            EXPECT_EQ(ship->IsDocked(), c.docked) << c.name;
            EXPECT_EQ(ship->GetSector(), home) << c.name;
        }
        // The skipped entry still uses up its place in the row, so the ships stand at 0 and 100
        // and the place at 50 stays empty.
        if (!c.docked)
            for (std::size_t i = 0; const Ref<Unit>& ship : ShipsOf(*group))
                EXPECT_THAT(ship->GetTransform().GetPosition(), IsNear(Vec3{(i++ == 0 ? 0.0 : 100.0), 0, 500}, 1e-9))
                    << c.name;
        // Takes away the ships of this case before the next one adds its station.
        group->DestroyPilotsAndShips();
    }
}

TEST_F(AIGroupSpawnSteps, AShipThatFailsToDockAfterAllFitIsReportedAndWaitsInTheDocksSector) {
    // The entry's class passes the bay test, but its template builds a battleship that takes no cruiser bay.
    const Ref<UnitClass> battleship = MakeShipClass("Battleship", ShipHullType::Battleship);
    const Ref<UnitClass> misfiled = MakeShipClass("Misfiled");
    misfiled->UnitPrefab = battleship->UnitPrefab;
    const Ref<Unit> station = AddStation({ShipHullType::Cruiser});
    params.TargetDock = station;
    params.TargetScene = nullptr;
    AIGroupSpawnShipParams entry = Entry();
    entry.unitClass = misfiled;
    params.Ships = {entry};
    const ExpectedError failedDocking("Failed to spawn unit at dock");

    const Ref<AIGroup> group = AIGroupSpawn::SpawnGroupFromParams(params);

    ASSERT_TRUE(group);
    ASSERT_EQ(ShipsOf(*group).size(), 1u);
    const Ref<Unit> ship = ShipsOf(*group)[0];
    EXPECT_FALSE(ship->IsDocked());
    EXPECT_EQ(ship->GetSector(), home);
    // A failed docking costs the ship its bay but not its existence. As the only entry it gets the
    // first place of the row, the same as in the undocked cases above.
    EXPECT_THAT(ship->GetTransform().GetPosition(), IsNear(Vec3{0, 0, 500}, 1e-9));
}

TEST_F(AIGroupSpawnSteps, ADescriptionWithoutASectorSpawnsNothing) {
    const Ref<Unit> station = AddStation({ShipHullType::Cruiser});
    params.TargetDock = station;
    params.TargetScene = nullptr;
    params.Ships = {Entry()};
    // The params still refer to the station, but a Ref to a destroyed object tests false, so
    // neither the dock nor TargetScene can name a sector any more.
    DestroyImmediate(Ref<GameObject>(&station->GetGameObject()));
    LogRecorder log;

    EXPECT_FALSE(AIGroupSpawn::SpawnGroupFromParams(params));
    EXPECT_TRUE(log.HasWarning("AIGroupSpawner has no sector to spawn the group in"));
}

TEST_F(AIGroupSpawnSteps, AUnitAloneIsMadeFromItsClassWithItsNameButPlacedNowhere) {
    AIGroupSpawnShipParams entry = Entry("Heron");
    const Ref<Unit> unit = AIGroupSpawn::SpawnUnitFromParams(entry, {10, 20, 30}, Quat::Identity);
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->GetUnitClass(), frigate);
    EXPECT_EQ(unit->GetComponents()->GetShipName(), "Heron");
    EXPECT_THAT(unit->GetTransform().GetPosition(), IsNear(Vec3{10, 20, 30}, 1e-9));
    // A unit made alone gets a position but no sector, whereas the ships spawned with a group are
    // in one.
    EXPECT_FALSE(unit->GetSector());

    entry.unitClass = nullptr;
    EXPECT_FALSE(AIGroupSpawn::SpawnUnitFromParams(entry, {}, Quat::Identity));
}

} // namespace gatewake
