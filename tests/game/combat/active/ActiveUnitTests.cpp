/*
 * Checks the in-sector forms of units: their cloak materials, draw-range objects, steering and
 * lean, and the orbits of moons. The form tests share a small model built by hand, and the
 * steering tests put a form and a ship part on one object and call single steps directly. Whatever
 * needs the main camera, the engine's clock or its settings runs on the RunningGame fixture
 * instead of a plain TEST. Orbit positions are computed from an id and a time, which lets the last
 * test predict where a running moon must be.
 */
#include "support/TestSupport.h"

#include "game/universe/support/RunningGame.h"

#include "game/combat/active/ActiveUnit.h"
#include "game/combat/active/ActiveUnitClass.h"
#include "game/combat/active/ActiveUnitMoon.h"
#include "game/combat/active/ActiveUnitShip.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/HullTargetPosition.h"
#include "game/universe/units/Moon.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace gatewake {

namespace {

/// An in-sector form with a renderer, a cloak overlay, two draw-range objects and aim points on its children.
struct Form {
    Ref<GameObject> object = GameObject::Create("Form");
    Ref<GameObject> overlay = GameObject::Create("Overlay", object);
    Ref<GameObject> lights = GameObject::Create("Lights", object);
    Ref<GameObject> antenna = GameObject::Create("Antenna", object);
    Ref<GameObject> nose = GameObject::Create("Nose", object);
    // Carries an aim point but is a grandchild of the form, so it must not turn up among those
    // found.
    Ref<GameObject> deep = GameObject::Create("Deep", nose);
    Ref<Material> own = GameObject::Create("Own")->AddComponent<Material>();
    Ref<Material> cloaked = GameObject::Create("Cloaked")->AddComponent<Material>();
    Ref<Material> glowing = GameObject::Create("Glowing")->AddComponent<Material>();
    Ref<MeshRenderer> renderer = object->AddComponent<MeshRenderer>();
    Ref<MeshRenderer> glow = lights->AddComponent<MeshRenderer>();
    Ref<ActiveUnit> form;

    Form() {
        renderer->SetMaterial(own);
        // Two materials, so that taking the cloak off has to bring back a whole list and not just
        // one entry.
        glow->Materials = {glowing, own};
        nose->AddComponent<HullTargetPosition>();
        deep->AddComponent<HullTargetPosition>();
        antenna->AddComponent<HullTargetPosition>();
        // The object is switched off while the form is added and filled in, and on again at the
        // end. The form's creation step then finds its renderer, overlay and lists already set.
        object->SetActive(false);
        form = object->AddComponent<ActiveUnit>();
        form->activeUnitClass = object->AddComponent<ActiveUnitClass>();
        form->UnitRenderer = renderer;
        form->CloakedUnitMaterial = cloaked;
        form->CloakedRenderer = overlay;
        // The empty entry in the middle checks that a gap in the list is skipped and that the
        // antenna after it is still handled.
        form->DrawRangeObjects = {lights, nullptr, antenna};
        object->SetActive(true);
    }
};

} // namespace

TEST(ActiveUnitForm, OnCreationHidesTheOverlayKeepsTheMaterialAndFindsTheAimPointsOfDirectChildren) {
    Form form;
    EXPECT_FALSE(form.overlay->IsActiveSelf());
    EXPECT_EQ(form.form->DefaultUnitMaterial, form.own);
    // The order is that of the children: the antenna was created before the nose.
    const std::vector<Ref<GameObject>> aimPoints{form.antenna, form.nose};
    EXPECT_EQ(form.form->GetHullTargetPositions(), aimPoints);
    // The largest float stands for a distance not measured yet, which counts as out of draw range
    // until the camera is compared.
    EXPECT_EQ(form.form->GetLastDistanceFromCamera(), 3.4028235e38f);
}

TEST(ActiveUnitForm, InitWithoutAUnitComplainsAndStillHidesTheDrawRangeObjects) {
    Form form;
    // Must exist before Init is called, because it is there to receive the error that the call
    // writes.
    const ExpectedError error("Must set unit before initialising ActiveUnit");
    form.form->Init();
    EXPECT_FALSE(form.lights->IsActiveSelf());
    EXPECT_FALSE(form.antenna->IsActiveSelf());
    EXPECT_FALSE(form.form->IsInDrawRange());
    EXPECT_FALSE(form.form->ShouldEffectsBeDrawn());
}

TEST(ActiveUnitForm, EveryCloakStateButDecloakedDressesTheWholeModelInItsOwnCloakedMaterial) {
    Form form;
    const Ref<Material> cloaked = form.form->GetCloakedMaterial();
    ASSERT_TRUE(cloaked);
    // The form works with a material of its own, not the one assigned to it, so changes to it do
    // not reach others that use the assigned one.
    EXPECT_NE(cloaked, form.cloaked);
    const std::vector<Ref<Material>> cloakedLook{cloaked};
    const std::vector<Ref<Material>> hull{form.own};
    const std::vector<Ref<Material>> glow{form.glowing, form.own};
    // Decloaked comes twice, after Cloaked and after Decloaking. The second time shows that going
    // through the cloaked look again has not overwritten the remembered materials.
    const struct {
        CloakState state;
        bool cloakedMaterial;
    } cases[] = {{CloakState::Cloaking, true},
                 {CloakState::Cloaked, true},
                 {CloakState::Decloaked, false},
                 {CloakState::Decloaking, true},
                 {CloakState::Decloaked, false}};
    for (const auto& c : cases) {
        form.form->SetupRenderersForCloak(c.state);
        EXPECT_EQ(form.renderer->Materials, c.cloakedMaterial ? cloakedLook : hull) << EnumName(c.state);
        // The lights' two materials shrink to the single cloaked one and must return as two, in
        // their old order.
        EXPECT_EQ(form.glow->Materials, c.cloakedMaterial ? cloakedLook : glow) << EnumName(c.state);
    }
    // Still the same material after five changes, so a change of state does not make a new one.
    EXPECT_EQ(form.form->GetCloakedMaterial(), cloaked);
    // Without a unit nobody is allied, so the overlay stays hidden even for a cloaked state.
    form.form->UpdateCloakedRendererActive(CloakState::Cloaked);
    EXPECT_FALSE(form.overlay->IsActiveSelf());
}

TEST(ActiveUnitForm, WithoutABodyTheGateExitPushAndAnExplosionDoNothing) {
    Form form;
    form.form->PropelFromJumpGate();
    // The form has no rigid body to push or blow apart, so the calls must return quietly, the
    // explosion reporting false and leaving no animation object.
    EXPECT_FALSE(form.form->GetUnitRigidBody());
    EXPECT_FALSE(form.form->RequestAnimatedExplosion());
    EXPECT_FALSE(form.form->DestructionAnimGameObject);
}

// The controller's main camera measures the distances.
using ActiveUnitInGame = RunningGame;

TEST_F(ActiveUnitInGame, DrawRangeObjectsFollowTheCameraDistanceWithinTheirBand) {
    Form form;
    const Ref<Unit> unit = GameObject::Create("Ship")->AddComponent<Unit>();
    form.form->SetUnit(unit.Get());
    form.form->Init();
    Transform& camera = controller->GetMainCamera()->GetTransform();
    camera.SetPosition({});
    // Near 800, far 1000: a distance in between keeps whatever was shown or hidden.
    const struct {
        double distance;
        // The distance 900 appears three times and gives hidden, shown and hidden, according to
        // the side it was reached from. A single threshold could not produce that.
        bool shown;
    } steps[] = {{900, false}, {799, true}, {900, true}, {1001, false}, {900, false}};
    for (const auto& step : steps) {
        form.object->GetTransform().SetPosition({step.distance, 0, 0});
        form.form->UpdateVisibility();
        EXPECT_FLOAT_EQ(form.form->GetLastDistanceFromCamera(), static_cast<float>(step.distance));
        EXPECT_EQ(form.form->IsInDrawRange(), step.shown) << step.distance;
        EXPECT_EQ(form.lights->IsActiveSelf(), step.shown) << step.distance;
        EXPECT_EQ(form.antenna->IsActiveSelf(), step.shown) << step.distance;
    }
}

TEST(ActiveUnitShipSteering, TheDesiredTurnIsClampedAndRemovingForcesStopsTheTurn) {
    const Ref<ActiveUnitShip> ship = GameObject::Create("Ship")->AddComponent<ActiveUnitShip>();
    const struct {
        float set;
        // Values beyond either end are cut to 1 or -1, and one inside the range is kept as it is.
        float stored;
    } cases[] = {{3, 1}, {-7, -1}, {0.25f, 0.25f}};
    for (const auto& c : cases) {
        ship->SetDesiredTurn(c.set);
        EXPECT_EQ(ship->GetDesiredTurn(), c.stored) << c.set;
    }
    // The last case left a desired turn of 0.25, so both values are away from 0 before
    // RemoveForces has to clear them.
    ship->SetCurrentTurn(45);
    ship->RemoveForces();
    EXPECT_EQ(ship->GetCurrentTurn(), 0);
    EXPECT_EQ(ship->GetDesiredTurn(), 0);
}

TEST(ActiveUnitShipSteering, TheTurnRateClimbsByTheClassAccelerationAndASlowTurnLeavesTheHeading) {
    const Ref<UnitClass> unitClass =
        LoadYaml("UnitClass: {className: Heron, turnRate: 30, TurnAcceleration: 90}")->GetComponent<UnitClass>();
    const Ref<GameObject> object = GameObject::Create("Ship");
    const Ref<Unit> unit = object->AddComponent<Unit>();
    unit->SetUnitClass(unitClass.Get());
    const Ref<ActiveUnit> form = object->AddComponent<ActiveUnit>();
    const Ref<ActiveUnitShip> ship = object->AddComponent<ActiveUnitShip>();
    form->SetUnit(unit.Get());
    form->Init();
    ASSERT_EQ(form->GetActiveUnitShip(), ship);
    ASSERT_EQ(ship->GetUnit(), unit);
    // A frame has to run first so that Time::Delta holds the length of a step.
    RunFrames();

    ship->SetDesiredTurn(1);
    ship->MoveTurnToDesired();
    EXPECT_FLOAT_EQ(ship->GetCurrentTurn(), 90 * Time::Delta());
    // One step adds 90 times the frame time, so a frame longer than about 0.0011 seconds would
    // carry 29.9 past 30. The result must stop at the class's turn rate.
    ship->SetCurrentTurn(29.9f);
    ship->MoveTurnToDesired();
    EXPECT_FLOAT_EQ(ship->GetCurrentTurn(), 30);

    const Quat heading = Quat::Euler(0, 10, 5);
    unit->GetTransform().SetLocalRotation(heading);
    // A turn this small counts as none: the rotation must be left untouched, including its roll of
    // 5 degrees.
    ship->SetCurrentTurn(0.005f);
    ship->ApplyTurn();
    const Quat kept = unit->GetTransform().GetLocalRotation();
    // The parts are compared exactly, since even a rotation by almost nothing could change their
    // last digits.
    EXPECT_EQ(kept.x, heading.x);
    EXPECT_EQ(kept.y, heading.y);
    EXPECT_EQ(kept.z, heading.z);
    EXPECT_EQ(kept.w, heading.w);
}

// The lean turns the hull with its colliders and turrets, so a ship out of the camera's sight must lean as one in it
// does, or watching a fight would change it.
TEST_F(ActiveUnitInGame, AShipLeansIntoItsTurnsAsFarFromTheCameraAsNearIt) {
    const Ref<UnitClass> unitClass =
        LoadYaml("UnitClass: {className: Heron, turnRate: 30, TurnAcceleration: 90}")->GetComponent<UnitClass>();
    controller->GetMainCamera()->GetTransform().SetPosition({});
    // Builds a new ship for each distance and returns its rotation after one step of the same
    // turn. UpdateVisibility comes before ApplyTurn, so the form already knows how far the camera
    // is when it turns.
    const auto turnAt = [&](double distance) {
        const Ref<GameObject> object = GameObject::Create("Ship");
        const Ref<Unit> unit = object->AddComponent<Unit>();
        unit->SetUnitClass(unitClass.Get());
        const Ref<ActiveUnit> form = object->AddComponent<ActiveUnit>();
        const Ref<ActiveUnitShip> ship = object->AddComponent<ActiveUnitShip>();
        form->SetUnit(unit.Get());
        form->Init();
        object->GetTransform().SetPosition({distance, 0, 0});
        form->UpdateVisibility();
        ship->SetCurrentTurn(30);
        ship->ApplyTurn();
        return unit->GetTransform().GetLocalRotation();
    };
    // No further frame runs between the two calls, so both ships turn with the same frame time and
    // can be compared exactly.
    RunFrames();

    const Quat near = turnAt(50);
    // A turn about the vertical axis alone leaves z at 0, so this proves that there is a lean.
    // Without it, two ships that both stayed level would pass as equal.
    EXPECT_GT(std::abs(near.z), 1e-4) << "the ship near the camera leans";
    const Quat far = turnAt(20000);
    EXPECT_EQ(far.x, near.x);
    EXPECT_EQ(far.y, near.y);
    EXPECT_EQ(far.z, near.z);
    EXPECT_EQ(far.w, near.w);
}

TEST(ActiveUnitMoonOrbit, AMoonIsWhereItsIdAndTheScenarioTimePutItAndTheSharedGeneratorIsLeftAlone) {
    const ActiveUnitMoon::OrbitSettings settings;
    const Vec3 planet{100, 0, 50};
    Random::Shared().Seed(7);
    const Vec3 first = ActiveUnitMoon::GetOrbitPosition(4321, planet, 30, settings);
    // A generator newly seeded with 7 gives the value the shared one must give next; a single draw
    // by the orbit would put them out of step.
    EXPECT_EQ(Random::Shared().Bits(), Random(7).Bits()) << "the orbit draws nothing from the shared generator";

    // Whatever state the shared generator is in, the moon is in the same place.
    Random::Shared().Seed(99);
    EXPECT_THAT(ActiveUnitMoon::GetOrbitPosition(4321, planet, 30, settings), IsNear(first, 1e-9));
    // The defaults fix the distance, and one revolution later the moon is back.
    EXPECT_NEAR(Distance(first, planet), 20, 1e-4);
    // From 30 to 150 is 120 seconds, one full revolution with the default settings.
    EXPECT_THAT(ActiveUnitMoon::GetOrbitPosition(4321, planet, 150, settings), IsNear(first, 1e-6));
    // A quarter revolution turns it a quarter round the planet's vertical axis when the orbit is not tilted.
    ActiveUnitMoon::OrbitSettings flat;
    // With no tilt the orbit lies level, so the quarter turn can be measured in x and z alone.
    flat.MaxAngleX = 0;
    const Vec3 start = ActiveUnitMoon::GetOrbitPosition(4321, planet, 0, flat) - planet;
    const Vec3 quarter = ActiveUnitMoon::GetOrbitPosition(4321, planet, 30, flat) - planet;
    // The dot product of two directions at right angles is 0. At a distance of 20, a moon that had
    // not moved would give 400.
    EXPECT_NEAR(start.x * quarter.x + start.z * quarter.z, 0, 1e-4);
    EXPECT_NEAR(quarter.y, 0, 1e-9);
}

TEST_F(ActiveUnitInGame, AMoonCirclesItsPlanetOnceTheWorldIsReadyAndAMoonWithoutAPlanetStaysPut) {
    const Ref<Unit> planet = GameObject::Create("Planet")->AddComponent<Unit>();
    planet->GetTransform().SetPosition({300, 0, -200});
    const Ref<GameObject> moonObject = GameObject::Create("Moon");
    const Ref<Unit> moonUnit = moonObject->AddComponent<Unit>();
    moonUnit->UniqueId = 4321;
    const Ref<Moon> moon = moonObject->AddComponent<Moon>();
    // The form is a child of the moon's object, but its motion has to show on the unit, whose
    // position is the one checked.
    const Ref<GameObject> formObject = GameObject::Create("Form", moonObject);
    formObject->AddComponent<ActiveUnit>()->SetUnit(moonUnit.Get());
    formObject->AddComponent<ActiveUnitMoon>();
    // The test sets the clock by hand and does not advance it, so the place predicted for 30
    // seconds holds for all the frames below.
    engine->ScenarioElapsedTime = 30;
    const Vec3 expected = ActiveUnitMoon::GetOrbitPosition(4321, planet->GetTransform().GetPosition(), 30,
                                                           ActiveUnitMoon::ReadOrbitSettings(settings()));

    RunFrames();
    EXPECT_THAT(moonUnit->GetTransform().GetPosition(), IsNear(Vec3::Zero, 1e-9)) << "the world is not ready yet";
    // From here on only the missing planet can keep the moon at the origin, so the two conditions
    // are checked one at a time.
    EngineWQD::LoadedAndReady = true;
    RunFrames();
    EXPECT_THAT(moonUnit->GetTransform().GetPosition(), IsNear(Vec3::Zero, 1e-9)) << "it circles nothing";
    // The planet is set last, and one run of frames puts the moon straight at its predicted place;
    // it does not travel there from the origin.
    moon->OrbitingAroundUnit = planet;
    RunFrames();
    EXPECT_THAT(moonUnit->GetTransform().GetPosition(), IsNear(expected, 1e-6));
}

} // namespace gatewake
