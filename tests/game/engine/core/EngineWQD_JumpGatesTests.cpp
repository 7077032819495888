/*
 * Follows a jump from one sector to another: the engine puts away the active sector and the HUD,
 * stops time, plays a wormhole and, once its mover is switched off, opens the target sector with
 * the ship in it. The base fixture builds two sectors with gates that point at each other; the
 * derived one sets up a game controller before that, for the tests that carry a jump to its end.
 * The rest covers refused jumps, the states in which gates may be entered, jump counts and the
 * sector scenes in the game's content.
 */
#include "game/engine/core/EngineTestWorld.h"

#include "game/combat/active/ActiveSectorData.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/WormholeAnimator.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/navigation/JumpGate.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "platform/content/Resources.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Sky.h"
#include "platform/scene/Scenes.h"

namespace gatewake {

/// Stands for the real-time mover of the wormhole: the test says when it has arrived.
class StandInWormholeMover : public Component {};

GATEWAKE_COMPONENT(StandInWormholeMover);

namespace {

/// The player's ship in Alpha, beside a gate paired with one in Beta, and a wormhole whose arrival the test decides.
class EngineJumpGatesTest : public EngineTestWorld {
protected:
    void SetUp() override {
        EngineTestWorld::SetUp();
        world->SetObjectiveState(ScenarioState::Playing);
        hud = GameObject::Create("Hud", root)->AddComponent<HeadlessHud>();
        engine->SetHud(hud);
        alpha = makeSector("Alpha", 1);
        beta = makeSector("Beta", 2);
        gate = makeGate(*alpha);
        exitGate = makeGate(*beta);
        // Both links are in place before either gate is told of the change, so each gate handles
        // it with the whole pair already joined.
        gate->TargetGate = exitGate;
        exitGate->TargetGate = gate;
        gate->OnTargetGateChanged();
        exitGate->OnTargetGateChanged();

        // The wormhole is a template, which the engine holds as a prefab. The search in
        // runningAnimator does not find it, so what that search returns is the wormhole of a
        // running jump.
        const Ref<GameObject> wormhole = GameObject::CreateTemplate("Wormhole");
        const Ref<WormholeAnimator> animator = wormhole->AddComponent<WormholeAnimator>();
        animator->Mover = wormhole->AddComponent<StandInWormholeMover>();
        engine->WormholeAnimationPrefab = animator;

        const Ref<UnitClass> fighter = GameObject::Create("Fighter", root)->AddComponent<UnitClass>();
        fighter->IsPilottable = true;
        const Ref<GameObject> shipObject = GameObject::Create("Ship", alpha->GetGameObject());
        ship = shipObject->AddComponent<Unit>();
        ship->SetUnitClass(fighter.Get());
        // The pilot is set through GetComponents, so the holder has to be added and initialised
        // before the last line of this set-up.
        shipObject->AddComponent<UnitComponentHolder>()->Init();
        ship->SetSector(alpha.Get());
        ship->GetComponents()->SetPilot(person.Get());
    }

    void TearDown() override {
        // The time scale is global. Several tests end in the middle of a jump with the scale at 0,
        // and without this reset the next test would begin with a stopped clock.
        Time::SetScale(1);
        EngineTestWorld::TearDown();
    }

    Ref<Sector> makeSector(const std::string& name, int id) {
        const Ref<Sector> sector = GameObject::Create(name, root)->AddComponent<Sector>();
        sector->Name = name;
        sector->UniqueId = id;
        sector->Init();
        return sector;
    }

    // The gate is created below the sector's own object, which is the only thing here that ties it
    // to that sector.
    static Ref<JumpGate> makeGate(Sector& sector) {
        const Ref<JumpGate> jumpGate = GameObject::Create("Gate", sector.GetGameObject())->AddComponent<JumpGate>();
        jumpGate->FindScene();
        return jumpGate;
    }

    // Taking the first match is enough, because a second jump is refused while one is running.
    // Null means that no wormhole is playing, which the first jump test uses to see that it has
    // been removed.
    Ref<WormholeAnimator> runningAnimator() const {
        const auto animators = Scenes::FindComponents<WormholeAnimator>();
        return animators.empty() ? nullptr : animators.front();
    }

    Ref<HeadlessHud> hud;
    Ref<Sector> alpha;
    Ref<Sector> beta;
    Ref<JumpGate> gate;
    Ref<JumpGate> exitGate;
    Ref<Unit> ship;
};

/// With the game's controller, by which the exit sector separates its ships.
class EngineJumpGatesWithControllerTest : public EngineJumpGatesTest {
protected:
    // The controller has to be running before the base set-up deals with the engine, since an
    // engine that starts without one reports an error. Content is mounted first, so that it is
    // there when the controller starts.
    void SetUp() override {
        MountContent();
        MountTestContent("Sectors");
        const Ref<GameObject> object = GameObject::Create("Controller");
        // The object stays switched off while the controller's fields are filled, so that its
        // start-up, let loose by SetActive(true) below, finds them set.
        object->SetActive(false);
        const Ref<GameController> controller = object->AddComponent<GameController>();
        controller->gameSettings = MakeTestGameSettings();
        // The headless interface stands in for the interface's scene.
        controller->UIControllerScene = "SectorsEmpty";
        controller->MainCameraPrefab = GameObject::CreateTemplate("Camera")->AddComponent<Camera>();
        object->SetActive(true);
        EngineJumpGatesTest::SetUp();
    }
};

TEST_F(EngineJumpGatesWithControllerTest, TheJumpStopsTimeUntilTheWormholeArrivesThenOpensTheTargetSector) {
    // A scale of 2 differs from the usual 1, so the check at the end can tell a restored scale
    // from one that was merely reset.
    Time::SetScale(2);
    engine->SetActiveSector(alpha);
    engine->StartJumpgateSceneTransition(*ship, *gate, *beta);
    EXPECT_TRUE(engine->IsShowingJumpGateAnimation());
    EXPECT_EQ(Time::GetScale(), 0);
    EXPECT_FALSE(engine->GetActiveSector());
    EXPECT_FALSE(hud->GetGameObject().IsActiveSelf());

    // Frames go on while the time scale is 0, so waiting alone does not end the jump; it is the
    // mover that decides.
    RunFrames(3);
    EXPECT_TRUE(engine->IsShowingJumpGateAnimation()) << "the wormhole has not arrived";
    const Ref<WormholeAnimator> animator = runningAnimator();
    ASSERT_TRUE(animator);
    // Switching the mover off is the signal of arrival that the animator watches for.
    animator->Mover->SetEnabled(false);
    RunFrames(2);

    EXPECT_FALSE(engine->IsShowingJumpGateAnimation());
    EXPECT_TRUE(engine->GetActiveSector() == beta);
    EXPECT_TRUE(ship->GetSector() == beta);
    EXPECT_EQ(Time::GetScale(), 2);
    EXPECT_FALSE(runningAnimator());
}

// The new sector's scene arrives a frame after the ship; the frame in between is lit as the sector is.
TEST_F(EngineJumpGatesWithControllerTest, TheShipComesOutUnderTheNewSectorsSkyInTheFrameOfTheExit) {
    beta->ActiveSceneResourceName = "DriftScene";
    const Ref<ActiveSectorData> scene = EngineWQD::LoadActiveScene(beta->ActiveSceneResourceName);
    // The material must be there before the comparison below means anything: with no sky on either
    // side, two nulls would be equal and the test would pass.
    ASSERT_TRUE(scene && scene->SkyMaterial);
    engine->SetActiveSector(alpha);
    engine->StartJumpgateSceneTransition(*ship, *gate, *beta);
    // No sky is set while the wormhole plays, so the sky found later must have been put there by
    // the exit.
    EXPECT_FALSE(Environment::GetSky());
    RunFrames(1);
    runningAnimator()->Mover->SetEnabled(false);
    // Exactly one frame: after a second one the sector's own scene could have set the sky, and the
    // frame of the exit would go unchecked.
    RunFrames(1);

    ASSERT_TRUE(engine->GetActiveSector() == beta);
    EXPECT_TRUE(Environment::GetSky() == scene->SkyMaterial);
    EXPECT_EQ(Environment::GetAmbient(), scene->AmbientLightColor);
}

TEST_F(EngineJumpGatesTest, ASecondJumpDuringTheFirstIsRefused) {
    engine->StartJumpgateSceneTransition(*ship, *gate, *beta);
    // Created after the first jump, so the expected error covers the second call alone.
    const ExpectedError refused("Cannot start wormhole transition. Transition already in progress");
    engine->StartJumpgateSceneTransition(*ship, *gate, *beta);
}

// A jump on autopilot may start under the opening cinematic, which then ends while the wormhole plays.
TEST_F(EngineJumpGatesTest, TheOpeningCinematicEndingInMidJumpLeavesTheSectorBehindRetired) {
    world->SetObjectiveState(ScenarioState::Intro);
    engine->SetActiveSector(alpha);
    engine->StartJumpgateSceneTransition(*ship, *gate, *beta);
    // The end of the cinematic moves the world on to Playing, but it must not bring back the old
    // sector or the HUD, which stay away until the jump is over.
    engine->OnIntroCinematicFinished();
    EXPECT_EQ(world->GetObjectiveState(), ScenarioState::Playing);
    EXPECT_TRUE(engine->IsShowingJumpGateAnimation());
    EXPECT_FALSE(engine->GetActiveSector());
    EXPECT_FALSE(hud->GetGameObject().IsActiveSelf());
}

TEST_F(EngineJumpGatesTest, GatesAreEnteredOnlyWhilePlaying) {
    EXPECT_TRUE(engine->AllowPlayerEnterGate());
    world->SetObjectiveState(ScenarioState::Intro);
    EXPECT_FALSE(engine->AllowPlayerEnterGate());
    // Without a world there is no state to ask for, and the answer is a refusal.
    engine->world = nullptr;
    EXPECT_FALSE(engine->AllowPlayerEnterGate());
}

TEST_F(EngineJumpGatesTest, JumpCountsAreSymmetricAndZeroWithinASector) {
    // The count is the number of gates passed on the way: 0 from Alpha to itself and 1 through its
    // gate to Beta. The way back is also 1, as the exit gate points back.
    EXPECT_EQ(engine->GetSceneJumpCount(*alpha, *alpha), 0);
    EXPECT_EQ(engine->GetSceneJumpCount(*alpha, *beta), 1);
    EXPECT_EQ(engine->GetSceneJumpCount(*beta, *alpha), 1);
    // The island has no gate, so no route exists; -1 keeps that apart from the 0 of staying in the
    // same sector.
    const Ref<Sector> island = makeSector("Island", 3);
    EXPECT_EQ(engine->GetSceneJumpCount(*island, *alpha), -1);
}

// The sky of the sector behind a gate is baked while the wormhole plays, from the scene that the sector names.
TEST(EngineJumpGatesContent, EverySectorsSceneIsFoundWithTheSkyToBake) {
    MountContent();
    const std::vector<Ref<Sector>> sectors = Resources::LoadAll<Sector>("Prefabs/WorldData/WorldScenes");
    // Guards the loop below, which would pass without checking anything if the load found no
    // sectors.
    ASSERT_GE(sectors.size(), 6u);
    for (const Ref<Sector>& sector : sectors) {
        const Ref<ActiveSectorData> scene = EngineWQD::LoadActiveScene(sector->ActiveSceneResourceName);
        // A missing scene ends the test here, as the next line reads through it. A missing sky is
        // only noted, so one run can list several sectors.
        ASSERT_TRUE(scene) << sector->Name;
        EXPECT_TRUE(scene->SkyMaterial) << sector->Name;
    }
}

} // namespace
} // namespace gatewake
