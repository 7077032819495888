/*
 * These tests drive the engine from waking through start-up to its frame loop, with a real game
 * controller, the headless interface and fixed test frames. Start-up asks the interface for the
 * cinematic, the comms screen and the HUD in that order, and a test counts an engine as started
 * once it holds a HUD. Later tests announce the world as loaded or add a world that initialises,
 * which sets the scenario clock, the autosave and the walks over units and groups going. Time
 * scale, scene source and the engine's instance are global, so the order of set-up and teardown
 * matters as much as the checks.
 */
#include "support/TestSupport.h"

#include "game/economy/cargo/CargoClass.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineResources.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/DialogController.h"
#include "game/engine/interface/HudScreen.h"
#include "game/engine/interface/headless/HeadlessInterface.h"
#include "game/engine/pools/EnginePooler.h"
#include "game/engine/scenarios/ScenarioInfo.h"
#include "game/engine/settings/AutoSaveSettings.h"
#include "game/engine/settings/GameSettings.h"
#include "game/engine/world/TimedAutosaver.h"
#include "game/engine/world/WorldBase.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionTypeInfo.h"
#include "game/support/TestSettings.h"
#include "game/universe/components/holder/ComponentClass.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "platform/content/Resources.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Scenes.h"

namespace gatewake {
namespace {

// Serves as the scene source while a test runs: the scene "engine_scene" is looked up as the
// resource "Scenes/engine_scene". A plain function, since the source is installed as a function
// pointer.
Ref<GameObject> sceneOf(std::string_view name) {
    return Resources::Load("Scenes/" + std::string(name));
}

/// A game controller with the game's settings and the headless interface, and an engine made in code beside it.
class EngineTest : public testing::Test {
protected:
    // The order counts here. The scene source and the content have to be in place before the
    // controller wakes, because its waking brings in the interface's scene. The previous source is
    // kept for the teardown.
    void SetUp() override {
        previousSource = Scenes::SetSource(&sceneOf);
        MountContent();
        MountTestContent("EngineCore");
        // Mounted ahead of the load by path further down. The camera has a switched-off child, so
        // the template is more than a single object.
        Resources::MountText("Cameras/Main.yaml", "Camera: {}\nchildren: [{name: Dust, active: false}]\n");

        const Ref<GameObject> object = GameObject::Create("GameController");
        // Switched off while the component is added and its fields are filled. Otherwise the
        // controller would wake inside AddComponent, before it has settings or a camera.
        object->SetActive(false);
        controller = object->AddComponent<GameController>();
        controller->gameSettings = MakeTestGameSettings();
        controller->MainCameraPrefab = Resources::Load<Camera>("Cameras/Main");
        object->SetActive(true);
        // The interface's scene arrives before the next frame.
        RunFrames(1);
        // Valid only after the frame above, since the interface instance comes with the scene. A
        // test that changes the navigator's makers must do so before it makes its engine.
        navigator = UIController::GetInstance().As<HeadlessUIController>()->GetHeadlessNavigator();
    }

    // Both settings are process-wide. A scale left at 0 or 4 would change the frame time of the
    // tests that run afterwards.
    void TearDown() override {
        Scenes::SetSource(previousSource);
        Time::SetScale(1);
    }

    /// Made switched off, so that its parts are in place when it wakes; it starts on the next frame.
    Ref<EngineWQD> makeEngine() {
        const Ref<GameObject> object = GameObject::Create("Engine");
        object->SetActive(false);
        const Ref<EngineWQD> made = object->AddComponent<EngineWQD>();
        made->Pooler = object->AddComponent<EnginePooler>();
        made->engineResources = object->AddComponent<EngineResources>();
        AddTestEngineSettings(*made);
        object->SetActive(true);
        return made;
    }

    // Waits for the HUD because it is the last screen start-up asks for, so the cinematic and the
    // comms screen have been dealt with by then. EXPECT rather than ASSERT, since an ASSERT needs
    // a function that returns void; after a timeout the test still receives the engine, without a
    // HUD.
    Ref<EngineWQD> startEngine() {
        const Ref<EngineWQD> started = makeEngine();
        EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(started->GetHud()); }, 1));
        return started;
    }

    Ref<GameObject> mainCameraObject() const { return &controller->GetMainCamera()->GetGameObject(); }

    Scenes::Source previousSource = nullptr;
    Ref<GameController> controller;
    Ref<HeadlessNavigator> navigator;
};

// Looks at the stored scene itself, without the fixture and without running a frame, so it checks
// the references saved in the content and not what start-up fills in. Switched-off objects are
// included in the search.
TEST(EngineScene, HoldsTheEngineWithItsPartsAndSounds) {
    MountContent();
    const Ref<GameObject> scene = Resources::Load("Scenes/engine_scene");
    ASSERT_TRUE(scene);
    const Ref<EngineWQD> engine = scene->GetComponentInChildren<EngineWQD>(Inactive::Include);
    ASSERT_TRUE(engine);
    EXPECT_EQ(engine->Pooler, engine->GetComponent<EnginePooler>());
    EXPECT_TRUE(engine->GetEngineResources());
    EXPECT_TRUE(engine->WaypointController);
    EXPECT_TRUE(engine->EconomySettings);
    EXPECT_TRUE(engine->DefaultShieldHitAudioSource);
    EXPECT_EQ(engine->HullColors.size(), 3u);
}

// Waking and starting are separate steps: the engine is the instance as soon as it is added, while
// the missing controller is reported in the start and ends it there. Three frames give a late
// start the chance to show itself.
TEST(EngineWithoutController, DoesNotStart) {
    const ExpectedError error("Engine needs GameController");
    const Ref<EngineWQD> engine = GameObject::Create("Engine")->AddComponent<EngineWQD>();
    EXPECT_EQ(EngineWQD::GetInstance(), engine);
    RunFrames(3);
    EXPECT_FALSE(engine->GetHud());
}

// Every screen is requested as load-only and stays switched off, and the comms screen and the HUD
// are bound to this engine. The main camera stays off until the world is announced as loaded.
TEST_F(EngineTest, LoadsItsScreensUnseenAndSwitchesTheCameraOffUntilTheWorldIsReady) {
    const Ref<EngineWQD> engine = startEngine();
    ASSERT_TRUE(engine->GetIntroCinematicPlayer());
    EXPECT_FALSE(engine->GetIntroCinematicPlayer()->GetScreenObject().IsActiveSelf());
    EXPECT_FALSE(engine->GetHud()->GetScreenObject().IsActiveSelf());
    EXPECT_EQ(engine->GetHud()->GetEng(), engine);
    ASSERT_TRUE(engine->dialogController);
    EXPECT_FALSE(engine->dialogController->GetScreenObject().IsActiveSelf());
    EXPECT_EQ(engine->dialogController->GetEng(), engine);
    for (const auto& request : navigator->Requests)
        EXPECT_TRUE(request->LoadOnly);
    EXPECT_FALSE(mainCameraObject()->IsActiveSelf());
    // Without a world nothing but the time compression and the piloting time runs.
    RunFrames(3);
    // Exactly zero, not nearly: the clock must not have moved by a single frame.
    EXPECT_EQ(engine->ScenarioElapsedTime, 0);
}

// No frame runs between making the engine and clearing the instance, so the engine has to take
// hold of the dock interface while it wakes. If it looked the instance up at each call, it would
// find nothing here.
TEST_F(EngineTest, HoldsTheDockScreensThatTheInterfaceHadRegistered) {
    const Ref<HeadlessDockUI> dock = GameObject::Create("Dock")->AddComponent<HeadlessDockUI>();
    const Ref<EngineWQD> engine = makeEngine();
    DockUI::SetInstance(nullptr);
    ASSERT_TRUE(engine->GetDockUI());
    // The cast brings both sides to the same base type before the pointers are compared.
    EXPECT_EQ(engine->GetDockUI().Get(), static_cast<DockUI*>(dock.Get()));
}

TEST_F(EngineTest, WaitsForAScreenThatRegistersLate) {
    // The HUD's scene takes several frames to register; the engine must not give up on it after one.
    navigator->Makers[typeid(HudScreen)] = [] { return Ref<Object>(); };
    // Made without startEngine, which would wait for the very HUD that is held back here.
    const Ref<EngineWQD> engine = makeEngine();
    // The cinematic, the comms screen, then the HUD.
    ASSERT_TRUE(RunUntil([&] { return navigator->Requests.size() == 3; }, 1));
    // Well past the single frame after which a hasty engine would give up.
    RunFrames(5);
    EXPECT_FALSE(engine->GetHud());

    const Ref<HeadlessHud> late = GameObject::Create("HudScreen")->AddComponent<HeadlessHud>();
    // Set to the opposite of the controller's setting, so that the last check passes only if the
    // engine copies the setting to a HUD that arrives late.
    late->AutoCloseMenu = !controller->AutoCloseInGameMenu;
    // The HUD's request is the third and so the last. Filling in its result is what ends the
    // engine's wait.
    navigator->Requests.back()->ScreenResult = Ref<Object>(late);
    RunFrames(1);
    EXPECT_EQ(engine->GetHud(), late);
    EXPECT_FALSE(late->GetGameObject().IsActiveSelf());
    EXPECT_EQ(late->AutoCloseMenu, controller->AutoCloseInGameMenu);
}

// Having no maker differs from a maker that returns nothing: the request fails at once with an
// error, and the engine moves on to the next screen instead of waiting.
TEST_F(EngineTest, GoesOnWithoutAScreenWhoseLoadFailed) {
    navigator->Makers.erase(typeid(IntroCinematic));
    const ExpectedError unmapped("Couldn't get scene name for screen of type");
    const Ref<EngineWQD> engine = startEngine();
    EXPECT_FALSE(engine->GetIntroCinematicPlayer());
    EXPECT_TRUE(engine->GetHud());
}

// Two errors are expected, one from the interface that has no scene for the screen and one from
// the engine that misses its comms screen. The HUD, asked for afterwards, must still arrive.
TEST_F(EngineTest, GoesOnWithoutTheCommsScreenAndSaysSo) {
    navigator->Makers.erase(typeid(DialogController));
    const ExpectedError unmapped("Couldn't get scene name for screen of type");
    const ExpectedError missing("Failed to find DialogController");
    const Ref<EngineWQD> engine = startEngine();
    EXPECT_FALSE(engine->dialogController);
    EXPECT_TRUE(engine->GetHud());
}

// The extra content is mounted before the engine starts, because the catalogue is read during
// start-up. The count is 3 + 9 + 23 = 35, and an id that nothing holds yields an empty reference,
// not an error.
TEST_F(EngineTest, CataloguesWorldDataAndKeepsTheFirstHolderOfAnId) {
    MountTestContent("EngineCoreDuplicates");
    const ExpectedError duplicate("found duplicated cargoclass id: Scrap");
    const Ref<EngineWQD> engine = startEngine();

    // Ore, Food, Scrap, the nine kinds of ammunition and the 23 goods that the stations' recipes name.
    ASSERT_EQ(engine->GetCargoClasses().size(), 35u);
    EXPECT_EQ(engine->GetCargoClassById(1)->GetObjectName(), "Ore");
    EXPECT_EQ(engine->GetCargoClassById(2)->GetObjectName(), "Food");
    EXPECT_FALSE(engine->GetCargoClassById(3));

    EXPECT_FALSE(engine->GetFactionPrefabById(-1));
    EXPECT_EQ(engine->GetFactionPrefabById(4)->GetObjectName(), "NewGuild");
    EXPECT_EQ(engine->GetFactionTypes().size(), 3u);
}

// The tables name pictures, and a definition finds its picture by having the same name. Food, the
// engine bay's EngineS1 and the capacitor are left without one on purpose, to reach the fallbacks
// one after another.
TEST_F(EngineTest, MatchesPicturesToDefinitionsByNameAndFallsBackForTheRest) {
    Resources::MountText("Textures/UI/CargoIcons.yaml", "table: [{name: Ore, Texture: {}}]\n");
    Resources::MountText("Textures/UI/ComponentIcons.yaml",
                         "table: [{name: GeneratorS1, Texture: {}}, {name: ShieldS1, Texture: {}}, "
                         "{name: BigShield, Texture: {}}]\n");
    Resources::MountText("Textures/UI/ComponentBayTypeIcons.yaml", "table: [{name: Engine, Texture: {}}]\n");
    const auto componentClass = [](std::string_view name) {
        return Resources::Load<ComponentClass>("Prefabs/WorldData/ComponentClasses/" + std::string(name));
    };
    // Changed before the engine starts, so that the override is already there when pictures are
    // matched.
    componentClass("ShieldS1")->IconSpriteNameOverride = "BigShield";
    const Ref<EngineWQD> engine = startEngine();
    EngineResources& resources = *engine->GetEngineResources();
    // Two separate blanks, so that a comparison tells which fallback was given and not merely that
    // some texture came back.
    resources.DefaultCargoIconSprite = GameObject::CreateTemplate("NoCargo")->AddComponent<Texture>();
    resources.DefaultComponentBayTypeSprite = GameObject::CreateTemplate("NoBay")->AddComponent<Texture>();
    const auto icon = [](std::string_view path) {
        return Resources::Load<Texture>("Textures/UI/" + std::string(path));
    };

    EXPECT_EQ(resources.GetCargoSprite(engine->GetCargoClassById(1).Get()), icon("CargoIcons/Ore"));
    // The plain getter reports a missing picture as empty; the variant with the default is the one
    // that is safe to show without a check. It takes null as well.
    EXPECT_FALSE(resources.GetCargoSprite(engine->GetCargoClassById(2).Get()));
    EXPECT_EQ(resources.GetCargoSpriteOrDefault(engine->GetCargoClassById(2).Get()), resources.DefaultCargoIconSprite);
    EXPECT_EQ(resources.GetCargoSpriteOrDefault(nullptr), resources.DefaultCargoIconSprite);

    EXPECT_EQ(resources.GetComponentClassSprite(componentClass("GeneratorS1").Get()),
              icon("ComponentIcons/GeneratorS1"));
    // The override names the picture, not the class's own name.
    EXPECT_EQ(resources.GetComponentClassSprite(componentClass("ShieldS1").Get()), icon("ComponentIcons/BigShield"));
    // Without an icon of its own a class shows its bay's, and without that the bay blank.
    EXPECT_EQ(resources.GetComponentClassOrBaySpriteOrDefault(componentClass("EngineS1").Get()),
              icon("ComponentBayTypeIcons/Engine"));
    EXPECT_EQ(resources.GetComponentClassOrBaySpriteOrDefault(componentClass("CapacitorS1").Get()),
              resources.DefaultComponentBayTypeSprite);
    EXPECT_EQ(resources.GetBayComponentOrAmmoSprite(nullptr), resources.DefaultComponentBayTypeSprite);
}

// Icons are painted when the interface first asks for them; without a renderer to draw a model, a ship shows the
// fallback thumbnail.
TEST_F(EngineTest, PaintsACatalogueIconWhenFirstAskedForAndFallsBackWithoutAModelPicture) {
    const Ref<EngineWQD> engine = startEngine();
    EngineResources& resources = *engine->GetEngineResources();
    const Ref<ComponentClass> generator =
        Resources::Load<ComponentClass>("Prefabs/WorldData/ComponentClasses/GeneratorS1");
    const Ref<Texture> icon = resources.GetComponentClassSprite(generator.Get());
    ASSERT_TRUE(icon);
    // Loading the same path again has to give the very texture that the engine handed out, so the
    // painted icon is kept and not painted anew for each request.
    EXPECT_EQ(icon, Resources::Load<Texture>("Textures/UI/ComponentIcons/GeneratorS1"));
    EXPECT_EQ(icon->GetWidth(), 64);

    resources.DefaultComponentBayTypeSprite = Resources::Load<Texture>("Textures/UI/Defaults/BayType");
    EXPECT_EQ(resources.GetBayComponentOrAmmoSprite(nullptr)->GetWidth(), 64);
    resources.DefaultUnitClassThumbnailSprite = Resources::Load<Texture>("Textures/UI/Defaults/UnitThumbnail");
    const Ref<UnitClass> wren = EngineWQD::LoadUnitClass("Wren");
    ASSERT_TRUE(wren);
    // Compared by identity: the getter returns the default object itself, not a copy of it.
    EXPECT_EQ(resources.GetUnitClassThumbnailSpriteOrDefault(wren.Get()), resources.DefaultUnitClassThumbnailSprite);
    EXPECT_EQ(resources.DefaultUnitClassThumbnailSprite->GetWidth(), 128);
}

// Three registered sectors give a cap of 90. Shares in the ratio 1 : 1 : 2 make 22.5, 22.5 and 45,
// and the halves are rounded up to 23. Since each share is rounded by itself, the three add up to
// 91, one more than the cap.
TEST_F(EngineTest, SharesTheShipCapByWeightingOverTheRegisteredSectors) {
    const Ref<EngineWQD> engine = startEngine();
    for (int id = 1; id <= 3; ++id) {
        const Ref<GameObject> object = GameObject::Create("Sector");
        // Kept switched off so that the sector does not start up; registering by hand is enough
        // for it to count.
        object->SetActive(false);
        const Ref<Sector> sector = object->AddComponent<Sector>();
        sector->UniqueId = id;
        engine->RegisterSector(*sector);
    }
    EXPECT_EQ(engine->GetAIShipCap(), 90);
    const auto& types = engine->GetFactionTypes();
    EXPECT_EQ(engine->GetFactionTypeShipCap(*types[0]), 23);
    EXPECT_EQ(engine->GetFactionTypeShipCap(*types[1]), 23);
    EXPECT_EQ(engine->GetFactionTypeShipCap(*types[2]), 45);
}

// The ready flag is set after the handlers have run, so both of them see false. The first handler
// destroys its own subscriber while the event is being raised, and the second must be called all
// the same.
TEST_F(EngineTest, BecomesReadyAfterItsWorldLoadedHandlersAndKeepsAPauseAsItIs) {
    const Ref<EngineWQD> engine = startEngine();
    std::vector<bool> seenReady;
    const Ref<GameObject> first = GameObject::Create("First");
    const Ref<GameObject> second = GameObject::Create("Second");
    engine->WorldLoaded.Subscribe(*first, [&](EngineWQD& sender) {
        seenReady.push_back(EngineWQD::LoadedAndReady);
        DestroyImmediate(Ref<GameObject>(first));
        (void)sender;
    });
    engine->WorldLoaded.Subscribe(*second, [&](EngineWQD&) { seenReady.push_back(EngineWQD::LoadedAndReady); });

    // A scale of 0 is a pause and survives the announcement. Any other scale, such as the 3.5
    // further down, is put back to 1.
    Time::SetScale(0);
    engine->NotifyWorldLoadedAndReady();
    EXPECT_EQ(seenReady, std::vector<bool>({false, false}));
    EXPECT_TRUE(EngineWQD::LoadedAndReady);
    EXPECT_EQ(Time::GetScale(), 0);
    EXPECT_TRUE(mainCameraObject()->IsActiveSelf());

    Time::SetScale(3.5f);
    engine->NotifyWorldLoadedAndReady();
    EXPECT_EQ(Time::GetScale(), 1);

    // Destroy takes effect with the next frame, unlike DestroyImmediate above. The flag and the
    // instance are static and would otherwise outlast the engine.
    Destroy(Ref<GameObject>(engine->GetGameObject()));
    RunFrames(1);
    EXPECT_FALSE(EngineWQD::LoadedAndReady);
    EXPECT_FALSE(EngineWQD::GetInstance());
}

// The walk's share for one frame is the count times the scaled frame time times the scale, divided
// by the second argument and cut to a whole number. It is kept between one and the count, so the
// walk moves on even during a pause and does not visit a unit twice in one frame.
TEST_F(EngineTest, BudgetsTheInactiveWalkByTheFrameTimeAndTheScale) {
    const Ref<EngineWQD> engine = startEngine();
    // The numbers fit a frame of 1/60 s. At scale 4 with 500 units that is 500 × 4 × 4 / 60 / 3 =
    // 44.4, so 44; at scale 1 it is 2.8, so 2. Ten units at scale 4 give 0.9, which is raised to
    // 1.
    struct Case {
        float scale;
        int count;
        int expected;
    };
    // The scale counts twice, once through the frame time.
    for (const Case& c :
         {Case{1, 500, 2}, Case{4, 500, 44}, Case{4, 10, 1}, Case{4, 20000, 1777}, Case{0, 500, 1}, Case{4, 3, 1}}) {
        Time::SetScale(c.scale);
        // The new scale reaches the frame time with the next frame, so without this one the count
        // would mix the old frame time with the new scale.
        RunFrames(1);
        EXPECT_EQ(engine->GetInactiveUpdateCount(c.count, 3), c.expected) << c.scale << " " << c.count;
    }
    Time::SetScale(4);
    RunFrames(1);
    // The upper bound: 5 × 16 / 60 / 0.001 is about 1333, which is held down to the five that
    // exist.
    EXPECT_EQ(engine->GetInactiveUpdateCount(5, 0.001f), 5);
}

/// An engine whose world has initialised, so that the whole frame loop runs.
class EngineFrameLoopTest : public EngineTest {
protected:
    // The engine is started first and the world is made afterwards. The world object stays off
    // until its root is set, and the wait ends when the world has initialised, because the frame
    // loop does little before that.
    void SetUp() override {
        EngineTest::SetUp();
        engine = startEngine();
        const Ref<GameObject> object = GameObject::Create("World");
        object->SetActive(false);
        world = object->AddComponent<WorldBase>();
        world->NewGameRoot = GameObject::Create("NewGameRoot", object);
        object->SetActive(true);
        ASSERT_TRUE(RunUntil([&] { return world->HasInitialised(); }, 1));
    }

    Ref<EngineWQD> engine;
    Ref<WorldBase> world;
};

// Setting the clock by hand also moves the time of the last autosave to the same value. Otherwise
// a jump of 1000 seconds would look like 1000 seconds without a save.
TEST_F(EngineFrameLoopTest, AdvancesTheScenarioClockOnlyOnceTheWorldHasInitialised) {
    const double before = engine->ScenarioElapsedTime;
    RunFrames(6);
    EXPECT_NEAR(engine->ScenarioElapsedTime - before, 6 * TestFrameSeconds, 1e-6);
    engine->ChangeScenarioElapsedTime(1000);
    EXPECT_EQ(engine->TimeOfLastAutoSave, 1000);
}

TEST_F(EngineFrameLoopTest, TheTimedAutosaveComesWhenTheMinutesHavePassedSinceTheLastOne) {
    // Without a scenario definition the world allows no autosave, and the timer would not restart.
    world->scenarioInfo = GameObject::Create("Scenario")->AddComponent<ScenarioInfo>();
    GameObject::Create("Autosaver")->AddComponent<TimedAutosaver>();
    AutoSaveSettings& settings = *controller->GetAutoSaveSettings();
    settings.AutoSaveAfterDuration = true;
    settings.AutoSaveAfterDurationMinutes = 15;

    // Fifteen minutes are 900 seconds. From 899 one frame does not reach the limit, while 901 is
    // past it; with no save so far, the time counts from zero.
    engine->ScenarioElapsedTime = 899;
    RunFrames(1);
    EXPECT_FALSE(engine->TimeOfLastAutoSave);
    engine->ScenarioElapsedTime = 901;
    RunFrames(1);
    ASSERT_TRUE(engine->TimeOfLastAutoSave);
    const double first = *engine->TimeOfLastAutoSave;
    // The tolerance leaves room for the clock's own step within the frame.
    EXPECT_NEAR(first, 901, 0.1);

    // The next one counts from the last, not from the start.
    engine->ScenarioElapsedTime = first + 899;
    RunFrames(1);
    EXPECT_EQ(engine->TimeOfLastAutoSave, first);
    settings.AutoSaveAfterDuration = false;
    // Far beyond the limit, so that only the switched-off setting can hold the save back.
    engine->ScenarioElapsedTime = first + 5000;
    RunFrames(1);
    EXPECT_EQ(engine->TimeOfLastAutoSave, first);
}

// A switched-off HUD gets no frame updates of its own, so the engine makes one inactive update a
// frame for it. Once the HUD is on, the engine has to stop, or the work would be done twice.
TEST_F(EngineFrameLoopTest, KeepsTheHiddenHudScanningAndEndsCombatWithoutAPlayer) {
    const Ref<HeadlessHud> hud = engine->GetHud().As<HeadlessHud>();
    ASSERT_TRUE(hud);
    ASSERT_FALSE(hud->GetGameObject().IsActiveSelf());
    const int before = hud->InactiveUpdates;
    RunFrames(3);
    EXPECT_EQ(hud->InactiveUpdates, before + 3);
    hud->GetGameObject().SetActive(true);
    RunFrames(1);
    EXPECT_EQ(hud->InactiveUpdates, before + 3);

    // The fixture has no local player, so the combat flag falls with the next frame.
    engine->SetPlayerInCombat(true);
    RunFrames(1);
    EXPECT_FALSE(engine->PlayerInCombat());
}

TEST_F(EngineFrameLoopTest, TheInactiveWalkDropsUnitsThatAreGoneAndKeepsTheRest) {
    const Ref<UnitClass> shipClass = GameObject::CreateTemplate("Ship")->AddComponent<UnitClass>();
    std::vector<Ref<Unit>> made;
    for (int id = 1; id <= 4; ++id) {
        const Ref<GameObject> object = GameObject::Create("Unit" + std::to_string(id));
        object->SetActive(false);
        const Ref<Unit> unit = object->AddComponent<Unit>();
        unit->UniqueId = id;
        unit->SetUnitClass(shipClass.Get());
        // Registered without being given the engine, so that an end does not take it out of the list.
        engine->RegisterUnit(*unit);
        made.push_back(unit);
    }
    // Two neighbours go, which is the awkward case: after the first is dropped, the second must
    // not slip past the walk. With one unit a frame, four frames are just enough for four entries,
    // and the remaining two keep their order.
    DestroyImmediate(Ref<GameObject>(made[1]->GetGameObject()));
    DestroyImmediate(Ref<GameObject>(made[2]->GetGameObject()));
    // One unit a frame at this size; units in no sector are passed over.
    RunFrames(4);
    ASSERT_EQ(engine->GetUnits().size(), 2u);
    EXPECT_EQ(engine->GetUnits()[0], made[0]);
    EXPECT_EQ(engine->GetUnits()[1], made[3]);
}

// Two frames bring four empty entries down to two. The list is then cut to one behind the check's
// back, and the check has to start again from the front instead of reading past the end; the last
// entry goes in that same frame.
TEST_F(EngineFrameLoopTest, TheEmptyGroupCheckWrapsWhenTheListHasShrunkPastIt) {
    // Groups that are gone are dropped one a frame by the check.
    engine->AIGroups.assign(4, nullptr);
    RunFrames(2);
    ASSERT_EQ(engine->AIGroups.size(), 2u);
    // Other groups leave by themselves meanwhile, so that the check stands past the end.
    engine->AIGroups.resize(1);
    RunFrames(1);
    EXPECT_TRUE(engine->AIGroups.empty());
}

TEST_F(EngineFrameLoopTest, DropsATractorRestoreWhoseTurretIsGone) {
    const Ref<GameObject> object = GameObject::Create("Towed");
    object->SetActive(false);
    const Ref<Unit> towed = object->AddComponent<Unit>();
    towed->GetTransform().SetPosition({900, 0, 0});
    // The last argument, the turret, is null. The restore must be given up without moving the
    // towed unit from its place.
    engine->RestoreTractorBeam = RestoreTractorBeamArgs{Time::Now(), towed, nullptr};
    RunFrames(1);
    EXPECT_FALSE(engine->RestoreTractorBeam);
    EXPECT_THAT(towed->GetTransform().GetPosition(), IsNear(Vec3(900, 0, 0), 1e-9));
}

// The raise takes effect within the call. Starting at 1.05 keeps the way back short enough for ten
// frames, and it has to end at exactly 1, since the compression counts as over only then.
TEST_F(EngineFrameLoopTest, EasesThePlayersTimeCompressionBackToOne) {
    Time::SetScale(1.05f);
    engine->AddPlayerTimeCompression();
    const float raised = Time::GetScale();
    EXPECT_GT(raised, 1.05f);
    // The frame of the raise keeps it; the next one, without a raise, eases it.
    RunFrames(1);
    EXPECT_EQ(Time::GetScale(), raised);
    RunFrames(1);
    EXPECT_TRUE(engine->PlayerTimeCompression());
    EXPECT_LT(Time::GetScale(), raised);
    RunFrames(10);
    EXPECT_EQ(Time::GetScale(), 1);
    EXPECT_FALSE(engine->PlayerTimeCompression());

    // A pause during compression ends the compression but is itself left alone; easing towards 1
    // would unpause the game.
    engine->AddPlayerTimeCompression();
    Time::SetScale(0);
    RunFrames(2);
    EXPECT_FALSE(engine->PlayerTimeCompression());
    EXPECT_EQ(Time::GetScale(), 0);
}

TEST_F(EngineFrameLoopTest, TimeCompressionRisesFasterAtAHigherScaleAndStopsAtItsTop) {
    Time::SetScale(2);
    // Lets the frame time take on the scale of 2 before the raise is measured.
    RunFrames(1);
    engine->AddPlayerTimeCompression();
    // By the scaled frame time: at twice the speed a frame adds twice as much.
    EXPECT_NEAR(Time::GetScale(), 2 + 2 * TestFrameSeconds, 1e-5);
    // Each raise adds a sixtieth of the current scale, so 200 of them from 2 would lead to about
    // 54 if nothing stopped them. The result must equal the top exactly.
    for (int frame = 0; frame < 200; ++frame) {
        engine->AddPlayerTimeCompression();
        RunFrames(1);
    }
    EXPECT_EQ(Time::GetScale(), engine->GetGameSettings().MaxTimeScale);
}

} // namespace
} // namespace gatewake
