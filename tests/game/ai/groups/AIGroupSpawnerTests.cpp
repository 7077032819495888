/*
 * Checks the component that decides when a group is due, draws its description at random and
 * watches the group it made. Init registers the spawner and settles its dock, objectives and first
 * due time; Tick then spawns once a group is due, and the loss of the group's pilots sets a new
 * due time. AddSpawner returns a spawner before Init, so a test can still set the fields that Init
 * reads. Tests that tick raise EngineWQD::LoadedAndReady and handle two clocks: the scenario time
 * by which spawns are due, and the running time between two checks.
 */
#include "support/TestSupport.h"

#include "game/ai/support/SpawningWorld.h"

#include "game/ai/groups/AIGroupSpawnParams.h"
#include "game/ai/groups/AIGroupSpawner.h"
#include "game/ai/objectives/AIObjective.h"
#include "game/engine/settings/GameSettings.h"
#include "platform/core/Time.h"

namespace gatewake {

class AIGroupSpawnerSteps : public SpawningWorld {
protected:
    void SetUp() override {
        SpawningWorld::SetUp();
        frigate = MakeShipClass("Frigate");
    }

    void TearDown() override {
        // The flag lives outside the fixture, so a test that raised it would otherwise leave it
        // raised for the next one.
        EngineWQD::LoadedAndReady = false;
        SpawningWorld::TearDown();
    }

    /// A configured spawner below the parent (the home sector when none), not yet initialised.
    Ref<AIGroupSpawner> AddSpawner(GameObject* parent = nullptr, const Vec3& position = {}) {
        // The parent decides the kind of spawner: directly below the sector it has no dock, below
        // a station it finds that station as its dock during Init.
        const Ref<GameObject> object =
            GameObject::Create("Spawner", Ref<GameObject>(parent ? parent : &home->GetGameObject()));
        object->GetTransform().SetPosition(position);
        const Ref<AIGroupSpawner> spawner = object->AddComponent<AIGroupSpawner>();
        spawner->GroupPrefab = groupTemplate;
        spawner->GroupFaction = guild;
        spawner->UnitClasses = {frigate};
        spawner->PilotPrefabs = {pilotTemplate->GetGameObject().GetComponent<Person>()};
        return spawner;
    }

    /// Seats the player in a ship of the guild at that place of the home sector.
    void SeatPlayerAt(const Vec3& position) {
        const Ref<Unit> ship = AddShip(*frigate, guild.Get(), position);
        ship->GetComponents()->SetPilot(playerPerson.Get());
        // ASSERT_EQ needs a function that returns void, and a failure leaves only this helper, not
        // the test that called it.
        ASSERT_EQ(engine->GetPlayerUnit(), ship);
    }

    Ref<UnitClass> frigate;
};

TEST_F(AIGroupSpawnerSteps, InitBindsOnceFindsItsDockAndOrdersItsObjectivesByName) {
    const Ref<Unit> station = AddStation({ShipHullType::Cruiser});
    const Ref<AIGroupSpawner> spawner = AddSpawner(&station->GetGameObject());
    for (const char* name : {"b", "C", "a"}) {
        const Ref<GameObject> definition = GameObject::Create(name, Ref<GameObject>(&spawner->GetGameObject()));
        definition->AddComponent<AIObjective>();
        definition->SetActive(name[0] != 'C');
    }

    spawner->Init();
    // The repeated call must change nothing; a second registration would show up as two entries in
    // the engine's list.
    spawner->Init();

    EXPECT_EQ(engine->GroupSpawners, std::vector<Ref<AIGroupSpawner>>{spawner});
    EXPECT_EQ(spawner->GetSector(), home);
    EXPECT_EQ(spawner->SpawnDock, station);
    EXPECT_TRUE(spawner->CanSpawnAtSpawnDock());
    std::vector<std::string> names;
    for (const Ref<AIObjective>& objective : spawner->GetObjectives())
        names.push_back(objective->GetGameObject().GetName());
    // Created in the order b, C, a, with C inactive. Plain byte order would put C before a and b,
    // and a search of active children alone would miss it, so this result needs case to be ignored
    // and inactive children to be included.
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "C"}));

    // A spawner that goes away also takes itself out of the engine's list.
    DestroyImmediate(Ref<GameObject>(&spawner->GetGameObject()));
    EXPECT_TRUE(engine->GroupSpawners.empty());
}

TEST_F(AIGroupSpawnerSteps, TheDesignersDelayCountsFromNowInANewGameWhileARestoredTimeIsKept) {
    engine->ScenarioElapsedTime = 1000;
    const Ref<AIGroupSpawner> fresh = AddSpawner();
    // This is a delay until Init turns it into a scenario time: 1000 + 30 = 1030.
    fresh->NextSpawnTime = 30;
    fresh->Init();
    EXPECT_DOUBLE_EQ(fresh->NextSpawnTime, 1030);

    const Ref<AIGroupSpawner> restored = AddSpawner();
    restored->NextSpawnTime = 1200;
    // A restored value is already a scenario time. Taken for a delay it would become 2200; instead
    // only the random spread of up to 10 is added to 1200.
    restored->IsRestoredFromSave = true;
    restored->InitialSpawnTimeRandomness = 10;
    restored->Init();
    EXPECT_GE(restored->NextSpawnTime, 1200);
    EXPECT_LE(restored->NextSpawnTime, 1210);
}

TEST_F(AIGroupSpawnerSteps, ThePlayerNearbyHoldsASpawnBackUnlessARuleAllowsIt) {
    struct Case {
        const char* name;
        bool allowSpawners;
        bool activeSector;
        Vec3 player;
        bool allowInActive;
        bool dock;
        bool expected;
    };
    // Seen from the spawner in space, which stands at the origin, these places are 700 and 900
    // away, one on each side of the distance within which the player holds a spawn back.
    const Vec3 near{0, 0, 700};
    const Vec3 far{0, 0, 900};
    // In the first case everything else favours a spawn (player far, rule on, a dock), so only the
    // setting can refuse it. The last three keep the player near and differ in one permission at a
    // time: none, the rule, the dock.
    const std::vector<Case> cases{
        {"spawners off", false, false, far, true, true, false}, {"other sector", true, false, near, false, false, true},
        {"player far", true, true, far, false, false, true},    {"player near", true, true, near, false, false, false},
        {"allowed near", true, true, near, true, false, true},  {"dock near", true, true, near, false, true, true},
    };
    SeatPlayerAt(near);
    const Ref<AIGroupSpawner> inSpace = AddSpawner();
    inSpace->Init();
    const Ref<Unit> station = AddStation({ShipHullType::Cruiser});
    const Ref<AIGroupSpawner> atDock = AddSpawner(&station->GetGameObject());
    atDock->Init();
    const Ref<Unit> playerShip = engine->GetPlayerUnit();
    for (const Case& c : cases) {
        settings().AllowAiGroupSpawners = c.allowSpawners;
        // With no active sector the spawner's own sector is not the active one, and then even a
        // player 700 away does not matter.
        engine->SetActiveSector(c.activeSector ? home : nullptr);
        playerShip->GetTransform().SetPosition(c.player);
        AIGroupSpawner& spawner = c.dock ? *atDock : *inSpace;
        // Both spawners are reused from case to case, so the rule is written each time and not
        // left over from the case before.
        spawner.AllowRespawnInActiveScene = c.allowInActive;
        EXPECT_EQ(spawner.CanSpawn(), c.expected) << c.name;
    }
}

TEST_F(AIGroupSpawnerSteps, AMisconfiguredSpawnerWarnsAndDescribesNothing) {
    const Ref<AIGroupSpawner> spawner = AddSpawner();
    spawner->Init();
    struct Case {
        const char* name;
        std::function<void(AIGroupSpawner&)> breakIt;
        const char* warning;
    };
    const std::vector<Case> cases{
        {"no group", [](AIGroupSpawner& s) { s.GroupPrefab = nullptr; }, "AIGroupSpawner has no group prefab set"},
        {"no classes", [](AIGroupSpawner& s) { s.UnitClasses.clear(); }, "AIGroupSpawner has no unit prefabs set"},
        {"no ships",
         [](AIGroupSpawner& s) {
             // Both bounds have to be 0, so that the draw between them can give nothing else.
             s.MinGroupUnitCount = 0;
             s.MaxGroupUnitCount = 0;
         },
         "AIGroupSpawner has unit zero count"},
    };
    for (const Case& c : cases) {
        const Ref<AIGroupSpawner> broken = AddSpawner();
        broken->Init();
        // The fault is put in after Init and the log is recorded only after that, so the warning
        // has to come from CreateSpawnParams.
        c.breakIt(*broken);
        LogRecorder log;
        EXPECT_FALSE(broken->CreateSpawnParams()) << c.name;
        EXPECT_TRUE(log.HasWarning(c.warning)) << c.name;
    }
}

TEST_F(AIGroupSpawnerSteps, TheDescriptionDrawsShipsFromTheListsWithinTheCountAndNoNames) {
    const Ref<UnitClass> corvette = MakeShipClass("Corvette");
    const Ref<AIGroupSpawner> spawner = AddSpawner(nullptr, {40, 25, 60});
    spawner->UnitClasses = {frigate, corvette};
    spawner->MinGroupUnitCount = 2;
    spawner->MaxGroupUnitCount = 4;
    // These three names are set so that a leak would be seen: the description below must leave its
    // designation and its ship names empty.
    spawner->ShipDesignation = "Never";
    spawner->ShipName = "Never";
    spawner->NamePrefix = "Never";
    spawner->GroupHomeScene = home;
    spawner->Init();
    std::set<std::size_t> counts;
    // Enough draws to see both bounds and the count between them. If 2, 3 and 4 are equally
    // likely, the chance that 60 draws miss one of them is about 3 * (2/3)^60, less than one in a
    // billion.
    for (int draw = 0; draw < 60; ++draw) {
        const std::unique_ptr<AIGroupSpawnParams> params = spawner->CreateSpawnParams();
        ASSERT_TRUE(params);
        counts.insert(params->Ships.size());
        EXPECT_EQ(params->TargetScene, home);
        // The height of 25 is kept here; it is SpawnGroupFromParams that lays a group at height 0.
        EXPECT_THAT(params->TargetPosition, IsNear(Vec3{40, 25, 60}, 1e-9));
        EXPECT_EQ(params->HomeScene, home);
        EXPECT_FALSE(params->TargetDock);
        EXPECT_TRUE(params->ShipDesignation.empty());
        for (const AIGroupSpawnShipParams& ship : params->Ships) {
            EXPECT_TRUE(ship.unitClass == frigate || ship.unitClass == corvette);
            EXPECT_TRUE(ship.ShipName.empty());
            EXPECT_TRUE(ship.AddCargoLoadout);
        }
    }
    EXPECT_EQ(counts, (std::set<std::size_t>{2, 3, 4}));
}

TEST_F(AIGroupSpawnerSteps, TheNextSpawnComesBetweenTheBoundsAndTheSpreadFromNow) {
    const Ref<AIGroupSpawner> spawner = AddSpawner();
    spawner->Init();
    engine->ScenarioElapsedTime = 500;
    double lowest = 1e9;
    double highest = 0;
    for (int draw = 0; draw < 400; ++draw) {
        spawner->SetNextSpawnTime();
        lowest = std::min(lowest, spawner->NextSpawnTime);
        highest = std::max(highest, spawner->NextSpawnTime);
    }
    // Now is 500, so a draw lies 60 to 240 ahead, in 560 to 740. The strict checks ask that the
    // 400 draws also spread out: one must come within 10 of the lower end and one within 60 of the
    // upper.
    EXPECT_GE(lowest, 560);
    EXPECT_LT(lowest, 570);
    EXPECT_LE(highest, 740);
    EXPECT_GT(highest, 680);
}

TEST_F(AIGroupSpawnerSteps, AGroupIsSpawnedWhenDueWithItsObjectivesAndRespawnedAfterItLosesItsPilots) {
    const Ref<AIGroupSpawner> spawner = AddSpawner();
    GameObject::Create("Patrol", Ref<GameObject>(&spawner->GetGameObject()))->AddComponent<AIObjective>();
    spawner->NextSpawnTime = 5;
    spawner->Init();
    EngineWQD::LoadedAndReady = true;

    RunFrames(1);
    spawner->Tick();
    EXPECT_FALSE(spawner->GetSpawnedGroup()) << "not yet due";
    engine->ScenarioElapsedTime = 10;
    spawner->Tick();
    EXPECT_FALSE(spawner->GetSpawnedGroup()) << "checked less than 2 s ago";
    // Setting ScenarioElapsedTime makes the group due but does not bring the next check nearer;
    // only running time does that.
    RunSeconds(2.1);
    spawner->Tick();

    const Ref<AIGroup> group = spawner->GetSpawnedGroup();
    ASSERT_TRUE(group);
    EXPECT_EQ(spawner->SpawnCounter, 1);
    EXPECT_EQ(group->GetControllers().size(), 1u);
    ASSERT_EQ(group->ObjectiveQueue.size(), 1u);
    EXPECT_EQ(group->ObjectiveQueue[0]->GetGameObject().GetParent().Get(), &group->GetGameObject());
    // The group gets a copy below its own object, so the spawner's definition stays behind for the
    // groups that follow.
    EXPECT_NE(group->ObjectiveQueue[0], spawner->GetObjectives()[0]);

    {
        LogRecorder log;
        // Raised by hand while the pilot is still in the group: the spawner acts on the event and
        // does not count pilots itself.
        group->AllPilotsRemoved.Raise(*group);
        EXPECT_TRUE(log.HasWarning("because no pilots left"));
    }
    EXPECT_FALSE(spawner->GetSpawnedGroup());
    // The new time is drawn from the present, 10, and lies at least 60 ahead.
    EXPECT_GE(spawner->NextSpawnTime, 70);
    // The destruction is carried out as the frame runs, after which the Ref tests false.
    RunFrames(1);
    EXPECT_FALSE(group);
}

TEST_F(AIGroupSpawnerSteps, AnEmptiedGroupIsKeptWhenThePilotRuleIsOffAndNothingRespawnsMeanwhile) {
    const Ref<AIGroupSpawner> spawner = AddSpawner();
    spawner->RespawnWhenNoPilots = false;
    spawner->Init();
    EngineWQD::LoadedAndReady = true;
    engine->ScenarioElapsedTime = 10;
    RunSeconds(2.1);
    spawner->Tick();
    const Ref<AIGroup> group = spawner->GetSpawnedGroup();
    ASSERT_TRUE(group);

    group->AllPilotsRemoved.Raise(*group);
    RunSeconds(2.1);
    // More than 2 s have passed since the last check, and 10000 is far beyond the 240 that a
    // default draw adds at most. Only the group still held can now stop a second spawn.
    engine->ScenarioElapsedTime = 10000;
    spawner->Tick();
    EXPECT_EQ(spawner->GetSpawnedGroup(), group);
    EXPECT_EQ(spawner->SpawnCounter, 1);
}

} // namespace gatewake
