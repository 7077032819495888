/*
 * Checks how the spectator camera films a target: which state it chooses, where a state puts the
 * camera, and when the camera-moved event fires. The fixture places a spectator on an object of
 * its own. Most tests narrow the permitted states with allowOnly, then set a target or call
 * ChooseState, and measure the camera against the target. The last test goes through the engine
 * instead, which looks for the spectator on its main camera.
 */
#include "support/TestSupport.h"

#include "game/universe/support/RunningGame.h"

#include "game/combat/effects/CameraSpectator.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Time.h"

namespace gatewake {

namespace {

Ref<UnitClass> makeClass(UnitType type, float radius) {
    // Doubled braces come out as single ones in the formatted text; only {0} and {1} are filled
    // in, with the type's name and the radius.
    const Ref<GameObject> object = LoadYaml(Format(R"(
UnitClass: {{className: Filmed, UnitType: {0}, DisplayData: .}}
UnitClassDisplayData: {{Radius: {1}}}
)",
                                                   EnumName(type), radius));
    return object->GetComponent<UnitClass>();
}

} // namespace

/// A spectator on its own camera object, and a unit to film.
class CameraSpectatorInGame : public RunningGame {
protected:
    void SetUp() override {
        RunningGame::SetUp();
        // Tests that read this count set it to zero first, so that moves made while the target is
        // being set are left out.
        engine->CameraMoved.Subscribe(*engine, [this](EngineWQD&) { ++cameraMoves; });
    }

    Ref<Unit> makeUnit(UnitType type, float radius) {
        const Ref<GameObject> object = GameObject::Create("Filmed");
        const Ref<Unit> unit = object->AddComponent<Unit>();
        unit->Init();
        unit->SetUnitClass(makeClass(type, radius).Get());
        // Well away from the origin: a target filmed for the first time is measured against the
        // origin, and one test relies on that apparent movement.
        unit->GetTransform().SetPosition({100, 0, 100});
        return unit;
    }

    // Only stores the permissions. The current state stays as it is until the next choice, so a
    // test calls this before SetTarget or ChooseState.
    void allowOnly(bool flyby, bool viewport, bool orbit) const {
        spectator->AllowFlyby = flyby;
        spectator->AllowViewport = viewport;
        spectator->AllowOrbit = orbit;
    }

    double distanceTo(const GameObject& filmed) const {
        return Distance(cameraObject->GetTransform().GetPosition(), filmed.GetTransform().GetPosition());
    }

    Ref<GameObject> cameraObject = GameObject::Create("Spectator");
    Ref<CameraSpectator> spectator = cameraObject->AddComponent<CameraSpectator>();
    int cameraMoves = 0;
};

TEST_F(CameraSpectatorInGame, TheOrbitKeepsItsMinimumDistanceAndStandsFurtherOffAStation) {
    struct Case {
        UnitType type;
        float radius;
        double distance;
    };
    // With a single state permitted, setting a target can only lead to the orbit.
    allowOnly(false, false, true);
    for (const Case& orbitCase :
         {Case{UnitType::Ship, 10, 40}, Case{UnitType::Station, 10, 48}, Case{UnitType::Ship, 50, 120}}) {
        const Ref<Unit> unit = makeUnit(orbitCase.type, orbitCase.radius);
        spectator->SetTarget(&unit->GetGameObject());
        EXPECT_EQ(spectator->GetCurrentState(), CameraSpectator::SpectateState::Orbit);
        // The small ship is held at 40, the station of the same radius stands a fifth further off
        // at 48, and a radius of 50 pushes the ship beyond the minimum to 120.
        EXPECT_FLOAT_EQ(spectator->GetTargetRadius(), orbitCase.radius);
        RunFrames(3);
        EXPECT_NEAR(distanceTo(unit->GetGameObject()), orbitCase.distance, 1e-4) << EnumName(orbitCase.type);
        Destroy(unit->GetGameObject());
    }
}

TEST_F(CameraSpectatorInGame, ASideAngleHoldsTheTargetThatFarRightOfTheViewInOrbitAndFlyby) {
    const Ref<Unit> unit = makeUnit(UnitType::Ship, 10);
    // The horizontal angle in the camera's own frame: 0 is straight ahead and positive is to the
    // right, so a target at local x 1, z 1 reads 45 degrees.
    const auto bearing = [&] {
        const Vec3 local = cameraObject->GetTransform().InverseTransformPoint(unit->GetTransform().GetPosition());
        return std::atan2(local.x, local.z) * 180 / Pi;
    };
    spectator->SetTarget(&unit->GetGameObject());
    for (const float side : {0.f, 22.f, -15.f}) {
        spectator->TargetSideAngle = side;
        allowOnly(false, false, true);
        spectator->ChooseState();
        ASSERT_EQ(spectator->GetCurrentState(), CameraSpectator::SpectateState::Orbit);
        RunFrames(2);
        EXPECT_NEAR(bearing(), side, 1e-3) << "orbit " << side;

        allowOnly(true, false, false);
        // The old position is stored before the unit moves, so that the step of 5 counts as
        // movement when the fly-by is chosen.
        spectator->UpdateLastTargetPosition();
        unit->GetTransform().Translate({0, 0, 5});
        spectator->ChooseState();
        ASSERT_EQ(spectator->GetCurrentState(), CameraSpectator::SpectateState::Flyby);
        // Moved once more before the frame runs, because a fly-by whose target stands still turns
        // into an orbit.
        unit->GetTransform().Translate({0, 0, 5});
        RunFrames(1);
        EXPECT_NEAR(bearing(), side, 1e-3) << "fly-by " << side;
    }
}

TEST_F(CameraSpectatorInGame, TheFlybyWaitsAheadByThreeTimesTheMovementOfAFrameUpToItsCap) {
    struct Case {
        double step;
        double distance;
    };
    allowOnly(true, false, false);
    const Ref<GameObject> filmed = GameObject::Create("Plain");
    spectator->SetTarget(filmed.Get());
    // Three times the step, up to the cap: 5 gives 15, while 200 would give 600 and is held at
    // 300.
    for (const Case& flybyCase : {Case{5, 15}, Case{200, 300}}) {
        spectator->UpdateLastTargetPosition();
        filmed->GetTransform().Translate({0, 0, flybyCase.step});
        // The speed is the distance from the stored position and not a rate per second: a step of
        // 5 reads as 5.
        EXPECT_FLOAT_EQ(spectator->GetTargetSpeed(), static_cast<float>(flybyCase.step));
        spectator->ChooseState();
        ASSERT_EQ(spectator->GetCurrentState(), CameraSpectator::SpectateState::Flyby);
        // Without a unit there is no side offset: the camera stands on the course, within half the angle.
        EXPECT_NEAR(distanceTo(*filmed), flybyCase.distance, 1e-6) << flybyCase.step;
        // Taken from the target to the camera, so its angle to forward tells how far the camera
        // stands off the course, and its negative is the direction the camera has to look in.
        const Vec3 toCamera = cameraObject->GetTransform().GetPosition() - filmed->GetTransform().GetPosition();
        EXPECT_LE(Angle(toCamera, Vec3::Forward), 15) << flybyCase.step;
        EXPECT_LE(Angle(cameraObject->GetTransform().GetForward(), -toCamera), 1e-6);
    }
}

TEST_F(CameraSpectatorInGame, AFlybyOfATargetThatStandsStillTurnsIntoAnOrbit) {
    allowOnly(true, true, true);
    const Ref<Unit> unit = makeUnit(UnitType::Ship, 10);
    // Measured against the origin, where nothing was filmed before, the target seems to move fast.
    spectator->SetTarget(&unit->GetGameObject());
    // Set by hand, so that the test does not depend on which of the three permitted states
    // SetTarget chose.
    spectator->SetCurrentState(CameraSpectator::SpectateState::Flyby);
    // The unit never moves, so once its real position has been stored the measured movement is
    // zero, and the fly-by gives way within these two frames.
    RunFrames(2);
    EXPECT_EQ(spectator->GetCurrentState(), CameraSpectator::SpectateState::Orbit);
    EXPECT_NEAR(distanceTo(unit->GetGameObject()), 40, 1e-6);
}

TEST_F(CameraSpectatorInGame, TheSameStateAgainRestartsItWithoutCountingAsAChange) {
    allowOnly(false, false, true);
    const Ref<Unit> unit = makeUnit(UnitType::Ship, 10);
    spectator->SetTarget(&unit->GetGameObject());
    const double changed = spectator->GetLastStateChangeTime();
    RunSeconds(1);
    const Vec3 before = cameraObject->GetTransform().GetPosition();
    spectator->SetCurrentState(CameraSpectator::SpectateState::Orbit);
    EXPECT_EQ(spectator->GetLastStateChangeTime(), changed);
    // No frame runs between the two position readings, so the jump can only come from the restart
    // of the orbit.
    EXPECT_GT(Distance(cameraObject->GetTransform().GetPosition(), before), 1e-3);

    // Setting a state directly works even though allowOnly ruled this one out, and as a real
    // change it stamps the current time.
    spectator->SetCurrentState(CameraSpectator::SpectateState::Viewpoint);
    EXPECT_EQ(spectator->GetLastStateChangeTime(), Time::Now());
}

TEST_F(CameraSpectatorInGame, WithNoStateAllowedTheStateStaysAndTheNextChoiceWaits) {
    allowOnly(false, false, true);
    const Ref<Unit> unit = makeUnit(UnitType::Ship, 10);
    spectator->SetTarget(&unit->GetGameObject());
    // The orbit was chosen while it was allowed. Withdrawing every permission afterwards leaves it
    // standing, and no camera-moved event may fire in the six seconds that follow.
    allowOnly(false, false, false);
    cameraMoves = 0;
    RunSeconds(6);
    EXPECT_EQ(spectator->GetCurrentState(), CameraSpectator::SpectateState::Orbit);
    EXPECT_EQ(cameraMoves, 0);
}

TEST_F(CameraSpectatorInGame, ClearingTheTargetStopsFilmingAndMovesTheCameraOnce) {
    const Ref<Unit> unit = makeUnit(UnitType::Ship, 10);
    spectator->SetTarget(&unit->GetGameObject());
    cameraMoves = 0;
    spectator->SetTarget(nullptr);
    EXPECT_EQ(spectator->GetCurrentState(), CameraSpectator::SpectateState::None);
    EXPECT_FALSE(spectator->GetTarget());
    EXPECT_EQ(cameraMoves, 1);
    // Setting the same target again changes nothing.
    spectator->SetTarget(nullptr);
    EXPECT_EQ(cameraMoves, 1);
}

TEST_F(CameraSpectatorInGame, TheEngineHandsAUnitToTheSpectatorOnItsMainCameraWithThePermissionsItWasGiven) {
    const Ref<Unit> unit = makeUnit(UnitType::Ship, 10);
    {
        // The main camera carries no spectator yet. The expected error lives only as long as this
        // block, so it does not cover the second call below.
        const ExpectedError missing("Cannot find CameraSpectator");
        engine->CameraStartSpectateUnit(unit.Get(), true, true, true);
    }

    const Ref<CameraSpectator> onCamera = controller->GetMainCamera()->GetGameObject().AddComponent<CameraSpectator>();
    // Switched off beforehand, so that finding it enabled later shows the engine did it.
    onCamera->SetEnabled(false);
    ASSERT_EQ(engine->GetCameraSpectator(), onCamera);
    engine->CameraStartSpectateUnit(unit.Get(), false, false, true);
    EXPECT_TRUE(onCamera->IsEnabled());
    EXPECT_FALSE(onCamera->AllowFlyby);
    EXPECT_FALSE(onCamera->AllowViewport);
    EXPECT_EQ(onCamera->GetTarget(), &unit->GetGameObject());
    EXPECT_EQ(onCamera->GetCurrentState(), CameraSpectator::SpectateState::Orbit);
}

} // namespace gatewake
