#include "support/TestSupport.h"

#include "game/universe/support/RunningGame.h"

#include "game/combat/active/ActiveUnit.h"
#include "game/combat/active/ActiveUnitClass.h"
#include "game/combat/active/ShipForm.h"
#include "game/combat/damage/DestructableUnit.h"
#include "game/combat/effects/MainCamera.h"
#include "game/combat/effects/UnitSpectator.h"
#include "game/engine/controller/GameController.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Quat.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/host/Host.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Lifetime.h"

#include <array>
#include <cmath>

namespace gatewake {

namespace {

constexpr float MinDistance = 20;
constexpr float MaxDistance = 60;
constexpr float MinHeight = 8;
constexpr float MaxHeight = 24;

} // namespace

/// A ship in a sector with an in-sector form of known camera limits and a body, the follow camera on the engine, and
/// the game camera it drives.
class UnitSpectatorInGame : public RunningGame {
protected:
    void SetUp() override {
        RunningGame::SetUp();
        // The engine puts up the interface's own HUD once it has loaded.
        ASSERT_TRUE(RunUntil([this] { return static_cast<bool>(engine->GetHud()); }, 2));
        hud = engine->GetHud().As<HeadlessHud>();
        ASSERT_TRUE(hud);
        cameraObject = controller->GetMainCamera()->GetGameObject();
        cameraObject->AddComponent<MainCamera>();
        sector = GameObject::Create("Sector")->AddComponent<Sector>();
        sector->Init();
        ship = makeUnit("Ship", {0, 0, 0});
        const Ref<ActiveUnit> form = AddShipForm(ship->GetGameObject(), [](ActiveUnitClass& made) {
            made.MinCameraDistance = MinDistance;
            made.MaxCameraDistance = MaxDistance;
            made.MinCameraHeight = MinHeight;
            made.MaxCameraHeight = MaxHeight;
        });
        limits = form->activeUnitClass;
        ship->SetActiveUnit(form.Get());
        ship->CreateRigidbodyIfNull();
        spectator = GameObject::Create("FollowCamera")->AddComponent<UnitSpectator>();
        spectator->SpectateTarget = ship;
        engine->unitSpectator = spectator;
    }

    void TearDown() override {
        Time::SetScale(1);
        RunningGame::TearDown();
    }

    Ref<Unit> makeUnit(const std::string& name, const Vec3& position) const {
        const Ref<GameObject> object = GameObject::Create(name);
        object->AddComponent<DestructableUnit>();
        const Ref<Unit> unit = object->AddComponent<Unit>();
        unit->Init();
        unit->SetSector(sector.Get());
        unit->GetTransform().SetPosition(position);
        return unit;
    }

    Transform& camera() const { return cameraObject->GetTransform(); }

    /// The camera's offset from the ship as drawn, in the ship's drawn frame.
    Vec3 drawnOffset() const {
        const Pose shipPose = ship->GetTransform().GetDrawPose();
        return shipPose.rotation.Inverse() * (camera().GetDrawPose().position - shipPose.position);
    }

    Ref<HeadlessHud> hud;
    Ref<GameObject> cameraObject;
    Ref<Sector> sector;
    Ref<Unit> ship;
    Ref<ActiveUnitClass> limits;
    Ref<UnitSpectator> spectator;
};

TEST_F(UnitSpectatorInGame, TheCameraStandsBehindAndAboveTheShipBetweenItsClassLimitsAndLooksDownAlongItsHeading) {
    struct Case {
        float distance;
        float elevation;
        float heading;
        Vec3 expected;
    };
    const float half = (MinDistance + MaxDistance) / 2;
    for (const Case& pose :
         {Case{0, 0, 0, {0, MinHeight, -MinDistance}}, Case{0.5f, 0, 0, {0, MinHeight, -half}},
          Case{1, 1, 0, {0, MaxHeight, -MaxDistance}}, Case{0, 0, 90, {-MinDistance, MinHeight, 0}}}) {
        ship->GetTransform().SetRotation(Quat::Euler(0, pose.heading, 0));
        spectator->SetCamUnitDistance(pose.distance);
        spectator->SetCameraElevation(pose.elevation);
        spectator->UpdateDesiredCameraOrientation();
        spectator->MoveCameraToDesired(true);
        EXPECT_THAT(camera().GetPosition(), IsNear(pose.expected, 1e-4)) << pose.distance << " " << pose.heading;
        const Vec3 look = camera().GetForward();
        EXPECT_NEAR(std::asin(-look.y) * 180 / M_PI, 10, 1e-3);
        EXPECT_NEAR(Unit::GetYBearing(look), pose.heading, 1e-3);
    }
}

TEST_F(UnitSpectatorInGame, TheCameraIsPlacedByTheGameCameraPartThatItsObjectHasNow) {
    // The spectator keeps the part it found between steps; a part put on after it last looked must still be found.
    spectator->UpdateDesiredCameraOrientation();
    DestroyImmediate(Ref<Component>(cameraObject->GetComponent<MainCamera>()));
    camera().SetPosition({0, 0, 0});
    spectator->MoveCameraToDesired(true);
    EXPECT_THAT(camera().GetPosition(), IsNear(Vec3(0, 0, 0), 1e-9)) << "no part, no move";
    cameraObject->AddComponent<MainCamera>();
    spectator->MoveCameraToDesired(true);
    EXPECT_THAT(camera().GetPosition(), IsNear(Vec3(0, MinHeight, -MinDistance), 1e-4));
}

TEST_F(UnitSpectatorInGame, SettingsAreKeptBetweenZeroAndOneAndTheFormIsRequired) {
    spectator->SetCamUnitDistance(1.7f);
    spectator->SetCameraElevation(-0.2f);
    EXPECT_EQ(spectator->GetCamUnitDistance(), 1);
    EXPECT_EQ(spectator->GetCameraElevation(), 0);
    EXPECT_THROW(spectator->UpdateDesiredCameraOrientation(nullptr, 0), std::invalid_argument);
}

TEST_F(UnitSpectatorInGame, ALockedCameraFacesTheTargetAndAnUnlockedOneTheHeadingEvenWithATarget) {
    spectator->SetHudTarget(HudTarget::Position({100, 0, 0}));
    for (const bool locked : {true, false}) {
        hud->LockCameraToTarget = locked;
        spectator->UpdateDesiredCameraOrientation();
        spectator->MoveCameraToDesired(true);
        EXPECT_NEAR(Unit::GetYBearing(camera().GetForward()), locked ? 90 : 0, 1e-3) << locked;
    }
}

TEST_F(UnitSpectatorInGame, LockedOnATargetTheCameraStandsBackOnADisplayNarrowerThanItsKeptWidth) {
    // The ship, seen from its side as it turns after the target, takes the same share of the room between the panels
    // at a 4:3 display's sides, which take a third more of its width than at 16:9 while the view shows as much of the
    // world across, and no less; the unlocked camera, which sees the ship from behind, and wider displays keep their
    // distance.
    const auto display = Host::GetDisplay();
    cameraObject->GetComponent<MainCamera>()->KeptWidthAspect = 16.0f / 9;
    spectator->SetHudTarget(HudTarget::Position({0, 0, 100}));
    struct Case {
        int width;
        int height;
        bool locked;
        double standOff;
    };
    for (const Case& shape : {Case{1280, 720, true, 1}, Case{2520, 1080, true, 1}, Case{1024, 768, true, 4.0 / 3},
                              Case{1024, 768, false, 1}}) {
        Host::SetDisplay({.width = shape.width, .height = shape.height, .density = 0});
        hud->LockCameraToTarget = shape.locked;
        spectator->UpdateDesiredCameraOrientation();
        spectator->MoveCameraToDesired(true);
        EXPECT_THAT(camera().GetPosition(), IsNear(Vec3(0, MinHeight, -MinDistance) * shape.standOff, 1e-3))
            << shape.width << "x" << shape.height << (shape.locked ? " locked" : "");
    }
    Host::SetDisplay(display);
}

TEST_F(UnitSpectatorInGame, OutOfAGateTheCameraLooksBackAtItThenSwingsRoundBehindTheShip) {
    // The ship flies along +z out of a gate at its back: the camera stands beside it, a little ahead, looking back
    // across it at the gate, until the swing brings it behind again, on the real clock even with time sped up.
    Time::SetScale(4);
    spectator->StartArrivalView();
    spectator->UpdateDesiredCameraOrientation();
    spectator->MoveCameraToDesired(true);
    EXPECT_LT(camera().GetForward().z, -0.2) << "looks back";
    EXPECT_GT(std::abs(camera().GetPosition().x), MinDistance * 0.9) << "from beside the ship";
    EXPECT_GT(camera().GetPosition().z, 0) << "and ahead of it, the gate behind it in view";

    struct Step {
        double seconds;
        float turnAtLeast;
        float turnAtMost;
    };
    const float turn = spectator->ArrivalViewTurn;
    const double steady = spectator->ArrivalViewDuration - spectator->ArrivalViewSwingTime;
    for (const Step& step : {Step{steady - 0.2, turn, turn}, Step{0.95, 0.1f * turn, 0.9f * turn}, Step{1, 0, 0}}) {
        RunSeconds(step.seconds);
        EXPECT_GE(spectator->GetArrivalViewTurn(), step.turnAtLeast - 1e-3) << step.seconds;
        EXPECT_LE(spectator->GetArrivalViewTurn(), step.turnAtMost + 1e-3) << step.seconds;
    }
    spectator->UpdateDesiredCameraOrientation();
    spectator->MoveCameraToDesired(true);
    EXPECT_THAT(camera().GetPosition(), IsNear(Vec3(0, MinHeight, -MinDistance), 1e-3));
}

TEST_F(UnitSpectatorInGame, ADestroyedTargetIsWatchedWhereItWasLastSeenForTenSecondsThenLetGo) {
    hud->LockCameraToTarget = true;
    const Ref<Unit> target = makeUnit("Target", {0, 0, 100});
    int lost = 0;
    Ref<Unit> lostUnit = ship;
    spectator->LostTarget.Subscribe(*spectator, [&](UnitSpectator&, Ref<Unit> unit) {
        ++lost;
        lostUnit = unit;
    });
    spectator->SetHudTarget(HudTarget::CreateFromUnit(target));
    RunFrames(1);
    target->GetTransform().SetPosition({100, 0, 0});
    RunFrames(1);
    target->GetDestructable()->SetIsDestroyed(true);
    target->GetTransform().SetPosition({-500, 0, 0});
    RunFrames(1);
    ASSERT_TRUE(spectator->HudTargetTimeout());
    EXPECT_FALSE(spectator->GetHudTarget().IsUnit());
    EXPECT_THAT(spectator->GetHudTarget().GetWorldPosition(), IsNear(Vec3(100, 0, 0), 1e-6));
    RunSeconds(9.5);
    EXPECT_TRUE(spectator->HasTarget());
    EXPECT_NEAR(Unit::GetYBearing(spectator->GetCamDesiredRotation() * Vec3::Forward), 90, 1e-3);
    RunSeconds(1);
    EXPECT_FALSE(spectator->HasTarget());
    EXPECT_FALSE(spectator->HudTargetTimeout());
    EXPECT_EQ(lost, 1);
    EXPECT_FALSE(lostUnit);
}

TEST_F(UnitSpectatorInGame, ATargetInAnotherSectorIsDroppedAtOnceWithoutATimeout) {
    const Ref<Unit> target = makeUnit("Target", {0, 0, 100});
    int lost = 0;
    spectator->LostTarget.Subscribe(*spectator, [&](UnitSpectator&, Ref<Unit>) { ++lost; });
    spectator->SetHudTarget(HudTarget::CreateFromUnit(target));
    RunFrames(1);
    EXPECT_TRUE(spectator->HasTarget());
    const Ref<Sector> elsewhere = GameObject::Create("Elsewhere")->AddComponent<Sector>();
    elsewhere->Init();
    target->SetSector(elsewhere.Get());
    RunFrames(1);
    EXPECT_FALSE(spectator->HasTarget());
    EXPECT_FALSE(spectator->HudTargetTimeout());
    RunSeconds(11);
    EXPECT_EQ(lost, 0);
}

TEST_F(UnitSpectatorInGame, WhilePausedTheCameraStillEasesOnTheRealClock) {
    spectator->UpdateDesiredCameraOrientation();
    spectator->MoveCameraToDesired(true);
    engine->SetPaused(true);
    RunFrames(1);
    ship->GetTransform().SetRotation(Quat::Euler(0, 90, 0));
    RunSeconds(2);
    EXPECT_THAT(camera().GetPosition(), IsNear(Vec3(-MinDistance, MinHeight, 0), 0.01));
}

TEST_F(UnitSpectatorInGame, AKeptOutCameraStopsAtAnObstacleOnTheLineFromTheShip) {
    controller->SelectableMask = LayerMask::All;
    const Ref<GameObject> rock = GameObject::Create("Rock");
    rock->GetTransform().SetPosition({0, MinHeight / 2, -MinDistance / 2});
    rock->AddComponent<SphereCollider>()->SetRadius(2);
    const Vec3 desired{0, MinHeight, -MinDistance};
    for (const bool through : {true, false}) {
        spectator->AllowCameraThroughObjects = through;
        spectator->UpdateDesiredCameraOrientation();
        spectator->MoveCameraToDesired(true);
        RunFrames(30);
        const Vec3 expected = through ? desired : desired.Normalized() * (desired.Length() / 2 - 2);
        EXPECT_THAT(camera().GetPosition(), IsNear(expected, 0.01)) << through;
    }
}

/// At a steady speed and turn the camera must keep the same place relative to the ship as drawn, whatever the
/// lengths of the frames: an easing on the frame's clock, or out of step with the ship's own motion, wobbles.
TEST_F(UnitSpectatorInGame, TheDrawnCameraKeepsItsPlaceBesideTheShipAtAnyFrameRate) {
    Rigidbody& body = *ship->GetRBody();
    body.SetVelocity({0, 0, 80});
    body.SetAngularVelocity({0, 0.4, 0});
    spectator->SetCamUnitDistance(0.3f);
    spectator->UpdateDesiredCameraOrientation();
    spectator->MoveCameraToDesired(true);
    // The ship keeps turning, so its velocity turns with it; the steady state takes a few seconds to settle.
    const auto keepFlying = [&] {
        body.SetVelocity(ship->GetTransform().GetForward() * 80);
        body.SetAngularVelocity({0, 0.4, 0});
    };
    for (int frame = 0; frame < 300; ++frame) {
        keepFlying();
        FrameLoop::RunFrame(TestFrameSeconds);
    }
    const Vec3 settled = drawnOffset();
    const Vec3 start = ship->GetTransform().GetPosition();
    Random frames(7);
    double largestWobble = 0;
    for (const double rate : {30.0, 60.0, 144.0, 0.0}) {
        for (int frame = 0; frame < 200; ++frame) {
            keepFlying();
            // A rate of 0 mixes the three, as a loaded machine does.
            const double seconds = rate > 0 ? 1 / rate : 1 / std::array{30.0, 60.0, 144.0}[frames.Range(0, 3)];
            FrameLoop::RunFrame(seconds);
            largestWobble = std::max(largestWobble, Distance(drawnOffset(), settled));
        }
    }
    EXPECT_GT(Distance(ship->GetTransform().GetPosition(), start), 500);
    EXPECT_LT(largestWobble, 0.05) << "the camera moved against the ship it follows";
}

} // namespace gatewake
