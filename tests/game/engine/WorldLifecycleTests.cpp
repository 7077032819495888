/*
 * Drives whole worlds through their life: starting, failing, being won or lost, retried and left
 * for the main menu. The base fixture boots the controller and a headless interface; a test then
 * loads a scene and waits until its world has initialised or failed. After that it calls the
 * world's notifications directly, and checks the scenario state, the engine singleton and what the
 * headless interface recorded. A scene change takes effect later than the call that asks for it,
 * so each one is followed by a wait before the new world is used.
 */
#include "game/engine/WorldLifecycle.h"

#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/ScenarioLoaderUI.h"
#include "game/engine/interface/headless/HeadlessInterface.h"
#include "game/engine/pools/EnginePooler.h"
#include "game/engine/scenarios/ScenarioInfo.h"
#include "game/engine/scenarios/ScenarioLoadData.h"
#include "game/engine/world/World.h"
#include "game/savegame/EngineIO.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "platform/host/Host.h"
#include "platform/host/Preferences.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scenes.h"

#include <filesystem>
#include <functional>
#include <vector>

namespace gatewake {

namespace {

/// The handlers of every game-wide event of the running engine.
std::vector<int> countEngineHandlers() {
    // An engine must exist, as the instance is dereferenced unchecked. The counts come in a fixed
    // order, so two results can be compared element by element and a mismatch shows by its
    // position which event gained or lost a handler.
    const EngineWQD& e = *EngineWQD::GetInstance();
    return {e.UnitInitialised.CountHandlers(),     e.LocalPlayerFactionReceivedDamage.CountHandlers(),
            e.MissionsChanged.CountHandlers(),     e.UnitKilled.CountHandlers(),
            e.UnitDestroyed.CountHandlers(),       e.UnitAttacked.CountHandlers(),
            e.UnitConstructed.CountHandlers(),     e.UnitHangarChanged.CountHandlers(),
            e.PlayerUnitDestroyed.CountHandlers(), e.WorldLoaded.CountHandlers(),
            e.PlayerUnitChanged.CountHandlers(),   e.SectorChanged.CountHandlers(),
            e.CameraMoved.CountHandlers()};
}

/// The units in the scene tree that do not wait in the engine's pool: pooled shots are units too, and the pool is kept
/// for the next world.
std::vector<Ref<Unit>> unitsOutsideThePool() {
    const Ref<EnginePooler> pool = EngineWQD::GetInstance()->Pooler;
    // Inactive units are included, so a unit that was merely switched off still counts as left
    // behind.
    std::vector<Ref<Unit>> units = Scenes::FindComponents<Unit>(Inactive::Include);
    std::erase_if(units, [&](const Ref<Unit>& unit) {
        // The walk begins at the parent and climbs to the root, so a unit is dropped however deep
        // below the pool's object it sits. Without a pool nothing is dropped.
        for (Ref<GameObject> above = unit->GetGameObject().GetParent(); above; above = above->GetParent())
            if (pool && above == Ref<GameObject>(&pool->GetGameObject()))
                return true;
        return false;
    });
    return units;
}

TEST_F(WorldLifecycle, TheControllerBootsAndTheFirstFlightWorldInitialises) {
    const Ref<WorldBase> world = startFirstFlight();
    ASSERT_TRUE(world);
    ASSERT_TRUE(world->HasInitialised());
    EXPECT_TRUE(EngineWQD::LoadedAndReady);

    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    ASSERT_TRUE(engine);
    // The engine is a singleton that also serves the menu, so this proves that it now points at
    // the flight's world.
    EXPECT_EQ(engine->world, world);
    EXPECT_TRUE(engine->GetHud());
    EXPECT_EQ(engine->GetSectors().size(), 2u);
    EXPECT_EQ(engine->GetUnits().size(), 5u);
    ASSERT_TRUE(engine->GetActiveSector());
    EXPECT_EQ(engine->GetActiveSector()->Name, "Haven");
    ASSERT_TRUE(engine->GetLocalPlayer());
    ASSERT_TRUE(engine->GetPlayerUnit());
    EXPECT_EQ(engine->GetPlayerUnit()->GetGameObject().GetName(), "PlayerShip");
    EXPECT_EQ(world->GetLastLoadedData()->scenarioInfo, controller->GetScenarioInfoById(FirstFlightId));
    // The load data was handed over once.
    EXPECT_FALSE(WorldBase::LoadData);
    // The calendar starts at the scenario's date.
    EXPECT_EQ(world->GetGameWorldStartDate(), (DateTime{2236, 4, 1}));
}

TEST_F(WorldLifecycle, StartingAndLeavingTwentyTimesLeavesNothingBehind) {
    // The baseline is taken in a menu reached the same way as at the end of each round, so that
    // like is compared with like.
    ASSERT_TRUE(leaveToMainMenu());
    const int objectsInMenu = countAllObjects();
    const std::vector<int> handlersInMenu = countEngineHandlers();
    std::vector<int> handlersInFlight;
    for (int round = 0; round < 20; ++round) {
        const Ref<WorldBase> world = startFirstFlight();
        ASSERT_TRUE(world && world->HasInitialised()) << round;
        // Round 0 sets the figure for a running flight and so compares it with itself; from round
        // 1 on, a handler that was added again without being removed shows up as a higher count.
        if (round == 0)
            handlersInFlight = countEngineHandlers();
        EXPECT_EQ(countEngineHandlers(), handlersInFlight) << round;
        const Ref<WorldBase> menu = leaveToMainMenu();
        ASSERT_TRUE(menu && menu->HasInitialised()) << round;

        // These searches name the kind of object that stayed behind, which the bare total further
        // down cannot do.
        EXPECT_TRUE(unitsOutsideThePool().empty()) << round;
        EXPECT_TRUE(Scenes::FindComponents<Sector>(Inactive::Include).empty()) << round;
        EXPECT_EQ(Scenes::FindComponents<EngineWQD>(Inactive::Include).size(), 1u) << round;
        EXPECT_EQ(Scenes::FindComponents<GameController>(Inactive::Include).size(), 1u) << round;
        EXPECT_EQ(countAllObjects(), objectsInMenu) << round;
        EXPECT_EQ(countEngineHandlers(), handlersInMenu) << round;
        // The comparison with the menu would also pass if the baseline already held a doubled
        // handler, so one event is pinned to an absolute number.
        EXPECT_EQ(EngineWQD::GetInstance()->UnitKilled.CountHandlers(), 1) << round;
    }
}

TEST_F(WorldLifecycle, ABrokenGameEndsInFailedToStartGameAndGoesBackToTheMenu) {
    auto loadData = std::make_shared<ScenarioLoadData>();
    loadData->scenarioInfo = controller->GetScenarioInfoById(FirstFlightId);
    // The folder is new and nothing is written to it, so the load is sent to a save file that does
    // not exist.
    loadData->FullSaveGamePath = (MakeTempFolder() / "missing.dat").string();
    Ref<WorldBase> world;
    {
        // The error is expected for the length of this block, which covers the load and the wait.
        // The wait also ends on a failed start, so it does not run to its timeout.
        const ExpectedError failure("Failed to start game");
        controller->ScenarioLoader->LoadScenario(loadData);
        world = waitForWorld("FirstFlightWorld");
    }
    ASSERT_TRUE(world);
    EXPECT_TRUE(world->HasFailedToStart());
    EXPECT_FALSE(world->HasInitialised());
    // The flag is static and outlives a single world, so a failed start must leave it false.
    EXPECT_FALSE(EngineWQD::LoadedAndReady);
    ASSERT_EQ(ui->MessageBoxes.size(), 1u);
    EXPECT_TRUE(ui->MessageBoxes[0].Message.starts_with("Failed to start game"));
    EXPECT_EQ(ui->MessageBoxes[0].Buttons, MessageBoxButtons::Ok);
    EXPECT_EQ(ui->MessageBoxes[0].Icon, MessageBoxIcon::Error);

    // Behind the message box nothing of the half-made game runs: the scenario clock stands still.
    const double clock = EngineWQD::GetInstance()->ScenarioElapsedTime;
    RunSeconds(2);
    EXPECT_EQ(EngineWQD::GetInstance()->ScenarioElapsedTime, clock);
    EXPECT_EQ(world->GetObjectiveState(), ScenarioState::Intro);

    // Nothing here asks for the menu: dismissing the box is what must bring it up.
    ui->DismissMessageBox(MessageBoxResult::Ok);
    const Ref<WorldBase> menu = waitForWorld("menu_scene");
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->HasInitialised());
}

TEST_F(WorldLifecycle, AWorldWithBrokenContentEndsInFailedToStartGame) {
    // The first flight's scenario, pointed at a copy of its world whose gate pair is broken.
    const Ref<GameObject> scenarioObject = GameObject::CreateTemplate("BrokenFlight");
    const Ref<ScenarioInfo> scenario = scenarioObject->AddComponent<ScenarioInfo>();
    // This makes the id 101, so the scenario is not taken for the first flight, whose id is 100.
    scenario->UniqueId = FirstFlightId + 1;
    scenario->TargetSceneName = "BrokenWorld";
    Ref<WorldBase> world;
    {
        const ExpectedError failure("Failed to start game");
        controller->ScenarioLoader->LoadScenario(*scenario);
        world = waitForWorld("BrokenWorld");
    }
    ASSERT_TRUE(world);
    EXPECT_TRUE(world->HasFailedToStart());
    EXPECT_FALSE(EngineWQD::LoadedAndReady);
    ASSERT_EQ(ui->MessageBoxes.size(), 1u);
    EXPECT_TRUE(ui->MessageBoxes[0].Message.starts_with("Failed to start game"));
    // The failed world is left to run for a second behind its message box before the player
    // answers.
    RunSeconds(1);
    ui->DismissMessageBox(MessageBoxResult::Ok);
    const Ref<WorldBase> menu = waitForWorld("menu_scene");
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->HasInitialised());
}

TEST_F(WorldLifecycle, ADecidedScenarioCompletesAfterItsDelayAndTheEndScreenMayContinueIt) {
    const Ref<WorldBase> world = startFirstFlight();
    ASSERT_TRUE(world && world->HasInitialised());
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    controller->LastAttemptedScenario = world->scenarioInfo;
    world->SetObjectiveState(ScenarioState::Playing);

    // Winning starts a countdown instead of ending the scenario on the spot, so the state read
    // straight afterwards is Completing, and docking is barred meanwhile.
    world->ForceWin();
    EXPECT_EQ(world->GetObjectiveState(), ScenarioState::Completing);
    EXPECT_FALSE(engine->AllowPlayerDock);
    // The player dying while the win counts down changes nothing.
    world->NotifyLocalPlayerKilled();
    EXPECT_EQ(world->GetObjectiveState(), ScenarioState::Completing);

    // Half the interval must not be enough. The rest is waited for by state, with up to 10 seconds
    // allowed, so the test does not hang on the exact frame of the change.
    RunSeconds(world->CompletionInterval / 2);
    EXPECT_EQ(world->GetObjectiveState(), ScenarioState::Completing);
    ASSERT_TRUE(RunUntil([&] { return world->GetObjectiveState() == ScenarioState::Complete; }, 10));
    EXPECT_TRUE(world->GetScenarioSuccess());
    EXPECT_TRUE(controller->LastAttemptedScenarionCompleted);
    EXPECT_EQ(ui->GetHeadlessNavigator()->EndGameScreensShown, 1);
    // The quick messages are hidden while the end screen is up and must return when play goes on.
    EXPECT_FALSE(ui->GetHeadlessQuickMsg()->Visible);

    // True asks to play on after the end screen; the same call with false leaves for the main
    // menu.
    world->NotifyPlayerRequireExit(true);
    EXPECT_EQ(world->GetObjectiveState(), ScenarioState::Playing);
    EXPECT_TRUE(engine->AllowPlayerDock);
    EXPECT_TRUE(ui->GetHeadlessQuickMsg()->Visible);
}

TEST_F(WorldLifecycle, ThePlayersDeathWhilePlayingEndsTheScenarioAtOnceAsALoss) {
    const Ref<WorldBase> world = startFirstFlight();
    ASSERT_TRUE(world && world->HasInitialised());
    world->SetObjectiveState(ScenarioState::Playing);
    world->NotifyLocalPlayerKilled();
    // No frame runs between the death and this check, so the loss cannot pass through a countdown
    // as a win does.
    EXPECT_EQ(world->GetObjectiveState(), ScenarioState::Complete);
    EXPECT_FALSE(world->GetScenarioSuccess());
    EXPECT_EQ(ui->GetHeadlessNavigator()->EndGameScreensShown, 1);
}

TEST_F(WorldLifecycle, TheCalendarCountsGameWorldDaysFromTheScenariosDate) {
    const Ref<WorldBase> world = startFirstFlight();
    ASSERT_TRUE(world && world->HasInitialised());
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    struct Case {
        double scenarioSeconds;
        int elapsedDays;
        int day;
    };
    // One game-world day is 1800 seconds of scenario time.
    for (const Case& c : {Case{0, 0, 0}, Case{1, 0, 1}, Case{1800, 1, 1}, Case{4500, 2, 3}}) {
        // The clock is set by hand and no frame follows, so the results must come from its present
        // value.
        engine->ScenarioElapsedTime = c.scenarioSeconds;
        EXPECT_EQ(world->GetGameWorldElapsedDays(), c.elapsedDays) << c.scenarioSeconds;
        EXPECT_EQ(world->GetGameWorldDay(), c.day) << c.scenarioSeconds;
    }
    // One full day has elapsed, which moves the date from the first of April to the second.
    engine->ScenarioElapsedTime = 1800;
    EXPECT_EQ(world->GetGameWorldDateTime(), (DateTime{2236, 4, 2}));
}

TEST_F(WorldLifecycle, RetryStartsTheSameScenarioAgain) {
    const Ref<WorldBase> world = startFirstFlight();
    ASSERT_TRUE(world && world->HasInitialised());
    // The headless loader records its loads; the cast gives access to that list.
    const auto* loader = dynamic_cast<HeadlessScenarioLoader*>(controller->ScenarioLoader.Get());
    ASSERT_NE(loader, nullptr);
    world->NotifyPlayerRequireRetry();
    ASSERT_FALSE(loader->Loads.empty());
    // A retry hands the loader the very load data the world was started from.
    EXPECT_EQ(loader->Loads.back(), world->GetLastLoadedData());
    // Both worlds belong to a scene of the same name and the old one is already initialised, so
    // without naming it the wait could end on the world being replaced.
    const Ref<WorldBase> again = waitForWorld("FirstFlightWorld", world.Get());
    ASSERT_TRUE(again);
    EXPECT_NE(again, world);
    EXPECT_TRUE(again->HasInitialised());
}

TEST_F(WorldLifecycle, RetryingFromADeletedSaveLoadsTheNewestSaveLeftOrGoesBackToTheMenu) {
    // Saves go to a temporary folder of this test's own, which matters because the folder holding
    // them is deleted below.
    Host::SetDataFolder(MakeTempFolder());
    const Ref<WorldBase> world = startFirstFlight();
    ASSERT_TRUE(world && world->HasInitialised());
    // Saving points another go at the file just written; the player then deletes it on the load screen.
    ASSERT_TRUE(EngineIO::Save(*world->GetEngine()));
    // The path is copied because the next save puts its own path into the load data.
    const std::string older = world->GetLastLoadedData()->FullSaveGamePath;
    ASSERT_TRUE(EngineIO::Save(*world->GetEngine()));
    const std::string newest = world->GetLastLoadedData()->FullSaveGamePath;
    ASSERT_NE(newest, older);
    ASSERT_TRUE(std::filesystem::remove(newest));

    world->NotifyPlayerRequireRetry();
    const Ref<WorldBase> again = waitForWorld("FirstFlightWorld", world.Get());
    ASSERT_TRUE(again && again->HasInitialised());
    // The retry pointed at the deleted file, so the older save must have been chosen in its place.
    EXPECT_EQ(again->GetLastLoadedData()->FullSaveGamePath, older);

    // With every save deleted, the autosave of the load included, there is nothing to go again from.
    std::filesystem::remove_all(std::filesystem::path(older).parent_path());
    again->NotifyPlayerRequireRetry();
    const Ref<WorldBase> menu = waitForWorld("menu_scene");
    ASSERT_TRUE(menu && menu->HasInitialised());
    // Having no save to return to is not treated as an error: the menu comes up without a message
    // box.
    EXPECT_TRUE(ui->MessageBoxes.empty());
}

TEST_F(WorldLifecycle, QuittingFromTheEndScreenReturnsToTheMainMenu) {
    const Ref<WorldBase> world = startFirstFlight();
    ASSERT_TRUE(world && world->HasInitialised());
    world->NotifyPlayerRequireExit(false);
    const Ref<WorldBase> menu = waitForWorld("menu_scene");
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->HasInitialised());
    // The menu's world has an engine too, but the player of the flight must not survive in it.
    EXPECT_FALSE(menu->GetEngine()->GetLocalPlayer());
}

TEST_F(WorldLifecycle, TheSkyCamerasStayAtTheActiveSectorsOriginAndTurnWithTheView) {
    const Ref<WorldBase> world = startFirstFlight();
    ASSERT_TRUE(world && world->HasInitialised());
    const Ref<Sector> sector = EngineWQD::GetInstance()->GetActiveSector();
    ASSERT_TRUE(sector);
    const Ref<GameObject> sky = SpawnYaml("Camera: {Depth: -2}");
    controller->BackgroundCamera = sky->GetComponent<Camera>();
    // The camera is placed by hand here, so no follow camera may take it over when the HUD comes up.
    EngineWQD::GetInstance()->TrySetUnitSpectatorEnabled(false);
    EngineWQD::GetInstance()->unitSpectator = nullptr;
    // The main camera stands well away from the origin and is turned by 90 degrees, so a sky
    // camera that copied its position, or ignored its rotation, would fail the checks.
    controller->GetMainCamera()->GetTransform().SetPosition({100, 0, 200});
    controller->GetMainCamera()->GetTransform().SetRotation(Quat::Euler({0, 90, 0}));
    RunFrames(1);
    EXPECT_THAT(sky->GetTransform().GetPosition(), IsNear(sector->GetTransform().GetPosition(), 1e-6));
    const Vec3 forward{0, 0, 1};
    // The product applies the view's turn first and the sector's background rotation after it;
    // swapping the factors would in general give another direction.
    const Quat expected = sector->GetBackgroundRotation() * Quat::Euler({0, 90, 0});
    // Turned forward vectors are compared because a quaternion and its negative describe the same
    // rotation. A roll about the viewing axis would not be noticed.
    EXPECT_THAT(sky->GetTransform().GetRotation() * forward, IsNear(expected * forward, 1e-6));
}

} // namespace

} // namespace gatewake
