/*
 * Checks the rules of a world from its result messages to its opening: waiting for an engine,
 * reporting changes of state, choosing a respawn unit, numbering stations, winning and respawning.
 * The fixtures go from bare to complete. WorldWithoutEngine holds only what a test puts in it, so
 * units, holders and sectors are linked by hand before the world is asked and taken out of their
 * sector at the end. The fixtures built on RunningWorld start the first flight and reach its units
 * by fixed ids. Scenario state ties the later tests together, since it decides whether the opening
 * plays or missions are checked.
 */
#include "support/TestSupport.h"

#include "game/engine/RunningWorld.h"

#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/ScenarioLoaderUI.h"
#include "game/engine/interface/headless/HeadlessInterface.h"
#include "game/engine/scenarios/ScenarioInfo.h"
#include "game/engine/world/World.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "platform/host/Preferences.h"
#include "platform/scene/Scenes.h"

namespace gatewake {

namespace {

// Each case covers both messages, as they take the same two inputs. A title such as Escort follows
// the result in quotes; an empty one adds neither quotes nor a space at the end.
TEST(WorldMessages, ResultsReadWithAndWithoutTheirTitles) {
    struct Case {
        bool success;
        std::string title;
        std::string objective;
        std::string mission;
    };
    for (const Case& c : {Case{true, "", "Objective Complete", "Mission Complete"},
                          Case{false, "", "Objective Failed", "Mission Failed"},
                          Case{true, "Escort", "Objective Complete \"Escort\"", "Mission Complete \"Escort\""},
                          Case{false, "Escort", "Objective Failed  \"Escort\"", "Mission Failed \"Escort\""}}) {
        EXPECT_EQ(WorldBase::GetObjectiveResultMessage(c.success, c.title), c.objective);
        EXPECT_EQ(WorldBase::GetMissionResultMessage(c.success, c.title), c.mission);
    }
}

/// A world that notes each change of its scenario state.
class RecordingWorld : public World {
public:
    // The states that were left, in order. The state reached last is not among them and is read
    // from GetObjectiveState.
    std::vector<ScenarioState> OldStates;

protected:
    void OnStateChanged(ScenarioState oldState) override { OldStates.push_back(oldState); }
};

/// A world scene whose engine never comes.
class WorldWithoutEngine : public ::testing::Test {
protected:
    void SetUp() override {
        MountContent();
        MountTestContent("NoEngine");
    }
};

TEST_F(WorldWithoutEngine, WaitsAndRunsNothingUntilTheEngineAndItsHudExist) {
    const Ref<GameObject> object = GameObject::Create("World");
    const Ref<RecordingWorld> world = object->AddComponent<RecordingWorld>();
    // With this set and no objectives, a world that ran its checks would have cause to finish, so
    // the unchanged Intro below shows that it is still waiting.
    world->CompleteWhenNoObjectivesLeft = true;
    RunSeconds(3);
    EXPECT_FALSE(world->HasInitialised());
    // Waiting is not failing: after three seconds the world has neither initialised nor given up.
    EXPECT_FALSE(world->HasFailedToStart());
    EXPECT_FALSE(world->GetEngine());
    EXPECT_EQ(world->GetObjectiveState(), ScenarioState::Intro);
    EXPECT_TRUE(world->OldStates.empty());
}

TEST_F(WorldWithoutEngine, OnlyARealChangeOfStateIsReported) {
    const Ref<RecordingWorld> world = GameObject::Create("World")->AddComponent<RecordingWorld>();
    // A new world is already in Intro, so this is no change, and neither is the second Playing.
    // Four calls therefore give two reports.
    world->SetObjectiveState(ScenarioState::Intro);
    world->SetObjectiveState(ScenarioState::Playing);
    world->SetObjectiveState(ScenarioState::Playing);
    world->SetObjectiveState(ScenarioState::Complete);
    EXPECT_EQ(world->OldStates, (std::vector{ScenarioState::Intro, ScenarioState::Playing}));
    EXPECT_EQ(world->GetObjectiveState(), ScenarioState::Complete);
}

TEST_F(WorldWithoutEngine, TheNearestRespawnTargetWinsAndTargetsNoRouteReachesComeLast) {
    // Measured from the origin of Haven, Close and Tied are both 100 away and Far is 900. Nowhere
    // lies outside the sector, so no distance or route leads to it.
    const Ref<GameObject> scene = SpawnYaml(R"(
World: {}
children:
  - name: Nowhere
    Unit: {UniqueId: 1}
    UnitComponentHolder: {}
  - name: Haven
    Sector: {UniqueId: 1, Name: Haven}
    children:
      - {name: Far, at: [900, 0, 0], Unit: {UniqueId: 2}, UnitComponentHolder: {}}
      - {name: Close, at: [0, 0, 100], Unit: {UniqueId: 3}, UnitComponentHolder: {}}
      - {name: Tied, at: [100, 0, 0], Unit: {UniqueId: 4}, UnitComponentHolder: {}}
)");
    const Ref<World> world = scene->GetComponent<World>();
    // Finds a holder by the name of its object, and gives an empty Ref when there is none.
    const auto holder = [&](std::string_view name) {
        for (const Ref<UnitComponentHolder>& found : scene->GetComponentsInChildren<UnitComponentHolder>())
            if (found->GetGameObject().GetName() == name)
                return found;
        return Ref<UnitComponentHolder>();
    };
    const Ref<Sector> haven = scene->Find("Haven")->GetComponent<Sector>();
    // The links that a new game's initialisation would make.
    for (const Ref<UnitComponentHolder>& found : scene->GetComponentsInChildren<UnitComponentHolder>()) {
        const Ref<Unit> unit = found->GetGameObject().GetComponent<Unit>();
        found->SetUnit(unit.Get());
        // Nowhere fails this test and stays without a sector, which is what makes it unreachable.
        if (found->GetGameObject().IsWithin(haven->GetGameObject()))
            unit->SetSector(haven.Get());
    }

    struct Case {
        std::vector<std::string_view> targets;
        std::string_view expected;
    };
    // List order decides only between equals: Close wins over Tied when it stands first, and Tied
    // wins when the two are swapped. Nowhere loses to Far although it is listed first, yet it is
    // still chosen when it is the only target.
    for (const Case& c : {Case{{"Nowhere", "Far", "Close", "Tied"}, "Close"}, Case{{"Nowhere", "Far"}, "Far"},
                          Case{{"Tied", "Close"}, "Tied"}, Case{{"Nowhere"}, "Nowhere"}}) {
        world->RespawnTargets.clear();
        for (const std::string_view name : c.targets)
            world->RespawnTargets.push_back(holder(name));
        EXPECT_EQ(world->GetRespawnUnit(haven.Get(), Vec3{}), holder(c.expected)) << c.expected;
    }

    world->RespawnTargets.clear();
    // Without targets the answer is empty; the world does not fall back on some other unit of the
    // sector.
    EXPECT_FALSE(world->GetRespawnUnit(haven.Get(), Vec3{}));

    // Units leave the sector before it goes, as they do when a world is left.
    for (const Ref<Unit>& unit : scene->GetComponentsInChildren<Unit>())
        unit->SetSector(nullptr);
}

/// The first flight world, started through the game controller as the program would: Haven and Drift, joined by a
/// gate pair.
class FirstFlightNewGame : public RunningWorld {
protected:
    // These ids have to match the units in the first flight's content. The raider also serves as
    // the way to Drift, the sector it is in.
    static constexpr int HavenStationId = 11;
    static constexpr int PlayerShipId = 12;
    static constexpr int RaiderId = 21;

    void SetUp() override {
        RunningWorld::SetUp();
        ASSERT_NO_FATAL_FAILURE(startFirstFlightWorld());
        // The member declared below hides the base fixture's world, so that one is named in full.
        // As gives an empty Ref if it is of another class, and the assertion then stops the test
        // here.
        world = RunningWorld::world.As<World>();
        ASSERT_TRUE(world);
    }

    Ref<Unit> unit(int id) const { return engine->GetUnitByid(id); }

    /// The started world, as the class of the first flight's world that the respawn and mission tests reach into.
    Ref<World> world;
};

TEST_F(FirstFlightNewGame, OnlyStationsThatShouldBeNumberedTakeANumberInTheirSector) {
    // Numbers count from 0, and -1 marks a unit that takes none. A missing unit or holder gives
    // -2, so it cannot pass for an unnumbered one.
    const auto numberOf = [&](int id) {
        const Ref<Unit> found = unit(id);
        return found && found->GetComponents() ? found->GetComponents()->StationUnitClassNumber : -2;
    };
    // The trade station is the first of its class in Haven; the ships are not stations at all.
    EXPECT_EQ(numberOf(HavenStationId), 0);
    EXPECT_EQ(numberOf(PlayerShipId), -1);
    EXPECT_EQ(numberOf(RaiderId), -1);
}

TEST_F(FirstFlightNewGame, ARespawnTargetInASectorThatNoGateReachesComesAfterEveryReachableOne) {
    const Ref<GameObject> isle = SpawnYaml(R"(
name: Isle
at: [32000, 0, 0]
Sector: {UniqueId: 3, Name: Isle}
children:
  - {name: Outpost, Unit: {UniqueId: 30}, UnitComponentHolder: {}}
)");
    const Ref<Sector> isleSector = isle->GetComponent<Sector>();
    // Isle is added after the game has started, so the test makes its links itself: sector to
    // engine, holder to unit, and unit to sector.
    isleSector->SetEngine(engine.Get());
    const Ref<Unit> outpost = isle->Find("Outpost")->GetComponent<Unit>();
    const Ref<UnitComponentHolder> outpostDock = outpost->GetGameObject().GetComponent<UnitComponentHolder>();
    outpostDock->SetUnit(outpost.Get());
    outpost->SetSector(isleSector.Get());

    const Ref<UnitComponentHolder> station = unit(HavenStationId)->GetComponents();
    const Ref<Sector> drift = unit(RaiderId)->GetSector();
    // Both orders are tried, so that the station cannot win merely by standing first in the list.
    world->RespawnTargets = {outpostDock, station};
    // The station is a jump away from Drift; the outpost's sector is reached by no route at all.
    EXPECT_EQ(world->GetRespawnUnit(drift.Get(), Vec3{}), station);
    world->RespawnTargets = {station, outpostDock};
    EXPECT_EQ(world->GetRespawnUnit(drift.Get(), Vec3{}), station);

    // The outpost leaves its sector first, and only then does the sector let go of the engine.
    outpost->SetSector(nullptr);
    isleSector->SetEngine(nullptr);
}

TEST_F(FirstFlightNewGame, WithNothingLeftToDoTheMissionCheckWinsTheScenarioButOnlyWhilePlaying) {
    world->CompleteWhenNoObjectivesLeft = true;
    // A world that has been decided checks no missions.
    world->SetObjectiveState(ScenarioState::Complete);
    // A second beyond the interval, so that a check has time to fall due. With nothing left to do
    // it would have moved the state on, so an unchanged Complete means that it was skipped.
    RunSeconds(world->CheckObjectivesCompleteInterval + 1);
    EXPECT_EQ(world->GetObjectiveState(), ScenarioState::Complete);

    // The same wait now has an effect. The state reaches Completing and not yet Complete, but the
    // success is already recorded.
    world->SetObjectiveState(ScenarioState::Playing);
    RunSeconds(world->CheckObjectivesCompleteInterval + 1);
    EXPECT_EQ(world->GetObjectiveState(), ScenarioState::Completing);
    EXPECT_TRUE(world->GetScenarioSuccess());
}

TEST_F(FirstFlightNewGame, ARespawnShipThatFindsNoBayWaitsBesideTheDockAndThePlayerStartsAboardTheDock) {
    const Ref<GameObject> shipTemplate = GameObject::CreateTemplate("Spare");
    const Ref<Unit> spare = shipTemplate->AddComponent<Unit>();
    // Borrowing the class of the player's ship makes the spare a ship as well, so it shows up in
    // the count and the search by type below.
    spare->SetUnitClass(unit(PlayerShipId)->GetUnitClass().Get());
    shipTemplate->AddComponent<UnitComponentHolder>();
    world->RespawnShipPrefab = spare;
    const Ref<Unit> station = unit(HavenStationId);
    // Other ships may already be in the sector, so the test looks for one more than before and not
    // for a fixed number.
    const int shipsBefore = station->GetSector()->GetCountOfUnitType(UnitType::Ship);

    // Without a hangar at the station, which the docking reports.
    station->GetComponents()->HangarComponent = nullptr;
    {
        // Lives only for this block, so the error is expected from the respawn alone and not from
        // the checks that follow.
        const ExpectedError noHangar("Attemping to dock at null target");
        world->RespawnAtUnit(station->GetComponents().Get());
    }
    EXPECT_EQ(station->GetSector()->GetCountOfUnitType(UnitType::Ship), shipsBefore + 1);
    // The failed docking does not stop the respawn: the player is aboard the station while the new
    // ship stays outside.
    EXPECT_EQ(engine->GetLocalPlayer()->GetPerson()->GetCurrentUnit(), station);
    Ref<Unit> placed;
    // The placed ship is known by the start of its name, which it has from the template, so
    // anything added after Spare does not matter.
    for (const Ref<Unit>& ship : *station->GetSector()->GetUnitsByType(UnitType::Ship))
        if (ship && ship->GetGameObject().GetName().starts_with("Spare"))
            placed = ship;
    ASSERT_TRUE(placed);
    EXPECT_FALSE(placed->IsDocked());
    EXPECT_EQ(placed->GetFaction(), engine->GetLocalPlayer()->GetFaction());
    // Beside the dock means at a distance from its position, not on top of it.
    EXPECT_GT(Distance(placed->GetTransform().GetPosition(), station->GetTransform().GetPosition()), 1);
}

/// The first flight world as the player meets it, its opening left to play.
class FirstFlightOpening : public RunningWorld {
protected:
    static constexpr int PlayerShipId = 12;

    void SetUp() override {
        RunningWorld::SetUp();
        // Has to be cleared before the world starts, or the opening would be over before the test
        // could watch it.
        skipsOpening = false;
        ASSERT_NO_FATAL_FAILURE(startFirstFlightWorld());
    }
};

TEST_F(FirstFlightOpening, NamesTheSectorTheClassAndTheShipAndPlayBeginsWhenItEnds) {
    // The cast gives an empty Ref for any other kind of cinematic; the test needs this one for the
    // texts it records.
    const Ref<HeadlessIntroCinematic> cinematic = engine->GetIntroCinematicPlayer().As<HeadlessIntroCinematic>();
    ASSERT_TRUE(cinematic);
    // A reference and not a copy, so the last check sees the list as it is by then: the cinematic
    // is on top at first, and the HUD once it has ended.
    const auto& roots = ui->GetHeadlessNavigator()->RootScreens;
    EXPECT_TRUE(cinematic->IsPlaying());
    ASSERT_FALSE(roots.empty());
    EXPECT_EQ(roots.back(), cinematic);
    EXPECT_EQ(world->GetObjectiveState(), ScenarioState::Intro);

    // 60 is an upper limit on the wait, not the length of the opening.
    ASSERT_TRUE(RunUntil([&] { return !cinematic->IsPlaying(); }, 60));
    const Ref<Unit> ship = engine->GetUnitByid(PlayerShipId);
    const std::string shipName = ship->GetComponents()->GetShipName();
    EXPECT_FALSE(shipName.empty());
    // The names are read from the ship and its sector, so they may change with the content. Only
    // the order, the spacing, the quotes and the words around them are fixed here.
    EXPECT_EQ(cinematic->TypedTexts, (std::vector<std::string>{" " + ship->GetSector()->Name + " Sector",
                                                               ship->GetClassAndSeriesName(false) + " class Fighter",
                                                               "\"" + shipName + "\""}));
    // Nothing in the test sets this state; the end of the cinematic takes the world out of Intro.
    EXPECT_EQ(world->GetObjectiveState(), ScenarioState::Playing);
    EXPECT_EQ(roots.back(), engine->GetHud());
}

} // namespace

} // namespace gatewake
