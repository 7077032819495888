/*
 * Runs the physics through scene objects and compares the outcome with values worked out by hand:
 * top speeds, stopping distances, shared impulses and spring forces. Tests build bodies with
 * MakeBody, let simulated time pass with RunSeconds or RunFrames, then read velocities and places.
 * Small components on the same objects push the bodies or record the notices they hear. Other
 * tests cover how colliders find their body while objects are moved and destroyed, whether a run
 * repeats exactly, and how content sets the components up.
 */
#include "support/TestSupport.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsListener.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SpringJoint.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Lifetime.h"

namespace gatewake {
namespace {

/// Pushes its body forward in every physics step, as an engine does.
class Thruster : public Component {
public:
    Vec3 Force;
    bool UsesImpulses = false;

private:
    void FixedUpdate() override {
        // Looked up in each step, so the component keeps no reference to the body. Force times the
        // step's length is the impulse that the force gives in that step, so both ways must lead
        // to the same top speed.
        const Ref<Rigidbody> body = GetComponent<Rigidbody>();
        if (UsesImpulses)
            body->AddImpulse(Force * Time::Delta());
        else
            body->AddForce(Force);
    }
};

/// Keeps every physics notice that its object hears.
class Recorder : public Component, public PhysicsListener {
public:
    std::vector<Contact> contacts;
    std::vector<float> breaks;

    void OnContact(const Contact& contact) override { contacts.push_back(contact); }
    void OnJointBroken(float breakForce) override { breaks.push_back(breakForce); }
};

// Makes a new object with a sphere collider and a body, and returns the body. Callers reach the
// object through GetGameObject.
Ref<Rigidbody> MakeBody(std::string name, const Vec3& position, float radius = 1) {
    const Ref<GameObject> object = GameObject::Create(std::move(name));
    object->GetTransform().SetPosition(position);
    object->AddComponent<SphereCollider>()->SetRadius(radius);
    return object->AddComponent<Rigidbody>();
}

// Speed settles where drag takes away as much as the force adds: force / (drag * mass). With a
// force of 60, a drag of 0.5 and a mass of 4 that is 30; with a drag of 2.5 it is 6. The starts
// far from the origin check that the place makes no difference.
TEST(Rigidbodies, TopSpeedIsForceOverDragOverMass) {
    struct Case {
        Vec3 start;
        float drag;
        bool usesImpulses;
    };
    const Case cases[] = {
        {{0, 0, 0}, 0.5f, false},
        {{100000, 0, -100000}, 0.5f, true},
        {{100000, 0, 100000}, 2.5f, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::PrintToString(test.start));
        const Ref<Rigidbody> body = MakeBody("Ship", test.start);
        body->Mass = 4;
        body->Drag = test.drag;
        body->Locks = BodyLocks::PositionY | BodyLocks::Rotation;
        const Ref<Thruster> thruster = body->GetGameObject().AddComponent<Thruster>();
        // The 5 along y pushes against the locked axis and must move nothing, which is why y is
        // compared exactly with 0 below.
        thruster->Force = {0, 5, 60};
        thruster->UsesImpulses = test.usesImpulses;

        RunSeconds(30);
        const double topSpeed = 60 / test.drag / 4;
        EXPECT_THAT(body->GetVelocity(), IsNear(Vec3(0, 0, topSpeed), topSpeed * 1e-4));
        EXPECT_EQ(body->GetTransform().GetPosition().y, 0);
        // Speeding up costs the distance of about 1 / drag seconds, 2 seconds at a drag of 0.5, so
        // some 28 of the 30 seconds count at top speed; 25 leaves room.
        EXPECT_GT(body->GetTransform().GetPosition().z, test.start.z + 25 * topSpeed);

        // A body that gains mass slows to its new top speed.
        body->Mass = 8;
        RunSeconds(30);
        EXPECT_NEAR(body->GetVelocity().Length(), topSpeed / 2, topSpeed * 1e-4);
        Destroy(&body->GetGameObject());
    }
}

// Speed falls off exponentially at the rate of the drag, so the whole way is speed / drag: 40 /
// 0.25 = 160, and 40 / 3 is about 13.3. After 90 seconds even the weakest drag has all but stopped
// the body.
TEST(Rigidbodies, StoppingDistanceIsSpeedOverDrag) {
    for (const float drag : {0.25f, 1.f, 3.f}) {
        const Ref<Rigidbody> body = MakeBody("Ship", {100000, 0, 0});
        body->Drag = drag;
        body->SetVelocity({40, 0, 0});
        RunSeconds(90);
        EXPECT_NEAR(body->GetTransform().GetPosition().x - 100000, 40 / drag, 40 / drag * 1e-3) << drag;
        Destroy(&body->GetGameObject());
    }
}

TEST(Rigidbodies, ImpulsesPushAndTurnInTheirOwnFrames) {
    const Ref<Rigidbody> body = MakeBody("Pod", {0, 0, 0});
    body->Mass = 2;
    body->GetTransform().SetRotation(Quat::Euler(0, 90, 0));
    body->AddLocalImpulse({0, 0, 10});
    body->AddTorqueImpulse({0, 0.4, 0});
    RunSeconds(1);
    // A turn of 90 degrees about y points the body's own z along the world's x, and an impulse of
    // 10 on a mass of 2 gives a speed of 5.
    EXPECT_THAT(body->GetVelocity(), IsNear(Vec3(5, 0, 0), 1e-9));
    const Vec3 spin = body->GetAngularVelocity();
    EXPECT_GT(spin.y, 10);
    // After one second the angle turned equals the spin per second, which shows that both are in
    // the same unit.
    EXPECT_NEAR(Angle(body->GetTransform().GetRotation(), Quat::Euler(0, 90, 0)), spin.y, 0.05 * spin.y);

    // Code may turn and place the body; it carries on from there with its velocity.
    body->SetAngularVelocity({});
    body->GetTransform().SetPosition({0, 0, 1000});
    body->GetTransform().SetRotation(Quat::Identity);
    RunSeconds(1);
    EXPECT_THAT(body->GetTransform().GetPosition(), IsNear(Vec3(5, 0, 1000), 0.2));
    EXPECT_LT(Angle(body->GetTransform().GetRotation(), Quat::Identity), 1e-9);
}

TEST(Rigidbodies, AreDrawnBetweenTheirLastTwoSteps) {
    const Ref<Rigidbody> body = MakeBody("Ship", {0, 0, 0});
    body->SetVelocity({0, 0, 50});
    // An odd number of frames that leaves part of a step over; the check after it makes sure of
    // that, so that the drawn place lies truly between two steps.
    RunFrames(31);
    ASSERT_GT(Time::StepFraction(), 0.1);
    const double stepLength = 50 * Time::FixedStep;
    const double place = body->GetTransform().GetPosition().z;
    // The drawn place runs from the step before last to the last one. With a quarter of a step
    // left over it is three quarters of a step behind the body's own position.
    EXPECT_NEAR(body->GetTransform().GetDrawPose().position.z, place - stepLength * (1 - Time::StepFraction()), 1e-6);

    // A teleport is shown at once.
    body->GetTransform().SetPosition({0, 0, 5000});
    EXPECT_EQ(body->GetTransform().GetDrawPose().position.z, 5000);
}

TEST(Rigidbodies, KinematicBodiesGoWhereTheyAreMoved) {
    const Ref<Rigidbody> pod = MakeBody("Pod", {0, 0, 0});
    pod->IsKinematic = true;
    // A kinematic body ignores the impulse and must not store it either: once it is free below,
    // only the later impulse of 1 may move it, to about 1 after a second.
    pod->AddImpulse({100, 0, 0});
    RunSeconds(0.5);
    EXPECT_THAT(pod->GetTransform().GetPosition(), IsNear(Vec3::Zero, 1e-12));

    pod->MovePosition({0, 0, 30});
    RunSeconds(0.1);
    EXPECT_THAT(pod->GetTransform().GetPosition(), IsNear(Vec3(0, 0, 30), 1e-12));

    pod->IsKinematic = false;
    pod->AddImpulse({1, 0, 0});
    RunSeconds(1);
    EXPECT_NEAR(pod->GetTransform().GetPosition().x, 1, 0.05);
}

TEST(Rigidbodies, ABodyBeingReplacedIsPassedOver) {
    const Ref<Rigidbody> old = MakeBody("Ship", {0, 0, 0});
    GameObject& ship = old->GetGameObject();
    EXPECT_EQ(Rigidbody::FindOn(ship), old);

    // The ship leaves its sector and comes back in one frame.
    Destroy(Ref<Component>(old));
    // Destroy marks the component at once, though it is removed only as frames run. Until then the
    // object carries both bodies, and lookups must give the new one.
    EXPECT_FALSE(Rigidbody::FindOn(ship));
    const Ref<Rigidbody> fresh = ship.AddComponent<Rigidbody>();
    EXPECT_EQ(Rigidbody::FindOn(ship), fresh);
    EXPECT_EQ(ship.GetComponent<SphereCollider>()->GetAttachedRigidbody(), fresh);

    // The old body can still be called here, but its speed along z must not reach the ship, which
    // ends on the x axis.
    old->SetVelocity({0, 0, 100});
    fresh->SetVelocity({10, 0, 0});
    RunSeconds(1);
    EXPECT_FALSE(old);
    EXPECT_THAT(ship.GetTransform().GetPosition(), IsNear(Vec3(10, 0, 0), 0.2));
}

// A collider belongs to the nearest body on its own object or above it. Each step here changes
// that answer by adding, moving or destroying something, and the collider must give the new one
// without a frame in between.
TEST(Rigidbodies, AColliderFindsItsBodyAgainAfterEveryChangeAboveIt) {
    const Ref<GameObject> ship = GameObject::Create("Ship");
    const Ref<GameObject> hull = GameObject::Create("Hull", ship);
    const Ref<SphereCollider> collider = hull->AddComponent<SphereCollider>();
    EXPECT_FALSE(collider->GetAttachedRigidbody());

    const Ref<Rigidbody> shipBody = ship->AddComponent<Rigidbody>();
    EXPECT_EQ(collider->GetAttachedRigidbody(), shipBody);
    const Ref<Rigidbody> carrierBody = MakeBody("Carrier", {});
    hull->SetParent(&carrierBody->GetGameObject());
    EXPECT_EQ(collider->GetAttachedRigidbody(), carrierBody);
    Destroy(Ref<Component>(carrierBody));
    EXPECT_FALSE(collider->GetAttachedRigidbody());
    // Lets the carrier's body be removed for good before the hull moves back under the ship.
    RunFrames(1);

    hull->SetParent(ship);
    const Ref<Rigidbody> own = hull->AddComponent<Rigidbody>();
    EXPECT_EQ(collider->GetAttachedRigidbody(), own);
    DestroyImmediate(Ref<Component>(own));
    // With the hull's own body gone, the search goes on upwards and finds the ship's again.
    EXPECT_EQ(collider->GetAttachedRigidbody(), shipBody);
    // The ship is only marked for destruction at this point, yet its body must no longer be found.
    Destroy(ship);
    EXPECT_FALSE(collider->GetAttachedRigidbody());
}

TEST(Rigidbodies, ContactsTellBothSides) {
    const Ref<Rigidbody> ship = MakeBody("Ship", {0, 0, -20}, 2);
    ship->SetVelocity({0, 0, 20});
    const Ref<Rigidbody> freighter = MakeBody("Freighter", {0, 0, 20}, 2);
    freighter->Mass = 3;
    freighter->SetVelocity({0, 0, -10});
    const Ref<GameObject> station = GameObject::Create("Station");
    station->GetTransform().SetPosition({0, 0, 500});
    station->AddComponent<BoxCollider>()->SetSize({100, 100, 100});
    const Ref<Recorder> shipHears = ship->GetGameObject().AddComponent<Recorder>();
    const Ref<Recorder> freighterHears = freighter->GetGameObject().AddComponent<Recorder>();
    const Ref<Recorder> stationHears = station->AddComponent<Recorder>();

    RunSeconds(3);
    // The surfaces are 36 apart and close at 30 a second, so they meet after 1.2 seconds. The two
    // then stay together, and that must still be one notice and not one for each step.
    ASSERT_EQ(shipHears->contacts.size(), 1u);
    ASSERT_EQ(freighterHears->contacts.size(), 1u);
    // A reference into the recorder's vector, which another contact of the ship could move; its
    // last use is before the next run.
    const Contact& seen = shipHears->contacts[0];
    EXPECT_EQ(seen.otherObject, &freighter->GetGameObject());
    EXPECT_EQ(seen.otherBody, freighter);
    EXPECT_EQ(seen.otherCollider, freighter->GetComponent<SphereCollider>());
    // The listener's own velocity less the other's: 20 - (-10) = 30.
    EXPECT_THAT(seen.relativeVelocity, IsNear(Vec3(0, 0, 30), 1e-9));
    // They stick together: the ship loses 3/4 of the 30 units a second between them, at a mass of 1.
    EXPECT_THAT(seen.impulse, IsNear(Vec3(0, 0, -22.5), 0.5));
    EXPECT_THAT(freighterHears->contacts[0].impulse, IsNear(-seen.impulse, 1e-9));
    EXPECT_EQ(freighterHears->contacts[0].otherObject, &ship->GetGameObject());

    // The freighter, pushed back, runs into the station, which has no body.
    freighter->SetVelocity({0, 0, 200});
    RunSeconds(3);
    ASSERT_EQ(stationHears->contacts.size(), 1u);
    EXPECT_EQ(stationHears->contacts[0].otherObject, &freighter->GetGameObject());
    ASSERT_EQ(freighterHears->contacts.size(), 2u);
    EXPECT_FALSE(freighterHears->contacts[1].otherBody);
    EXPECT_LT(freighter->GetTransform().GetPosition().z, 450);
}

TEST(Rigidbodies, ASpringPullsUntilItBreaks) {
    const Ref<Rigidbody> tug = MakeBody("Tug", {0, 0, 0});
    tug->IsKinematic = true;
    const Ref<Rigidbody> wreck = MakeBody("Wreck", {0, 0, 100});
    wreck->Drag = 1;
    const Ref<SpringJoint> line = tug->GetGameObject().AddComponent<SpringJoint>();
    line->ConnectedBody = wreck;
    // With both distances equal the spring has one rest length and pulls as soon as the wreck is
    // farther away than 50. The wreck's drag lets it settle there instead of swinging on.
    line->MinDistance = line->MaxDistance = 50;
    line->Spring = 2;
    const Ref<Recorder> tugHears = tug->GetGameObject().AddComponent<Recorder>();

    RunSeconds(20);
    EXPECT_NEAR(wreck->GetTransform().GetPosition().z, 50, 1);
    EXPECT_TRUE(tugHears->breaks.empty());

    // Set only now, because the first pull was just as strong: 50 units beyond the rest length at
    // a spring of 2 make a force of 100, twice what the joint now bears.
    line->BreakForce = 50;
    wreck->GetTransform().SetPosition({0, 0, 100});
    RunSeconds(0.1);
    ASSERT_EQ(tugHears->breaks.size(), 1u);
    EXPECT_NEAR(tugHears->breaks[0], 100, 1);
    // The joint is gone after it breaks, so the reference to it is empty.
    EXPECT_FALSE(line);
}

/// Writes every notice that its object hears into one log, in the order they come.
class Chronicle : public Component, public PhysicsListener {
public:
    // Must be set before the first notice, since note writes through it without a check.
    std::vector<std::string>* log = nullptr;

    void OnContact(const Contact& contact) override { note("hits", contact.otherObject->GetName()); }
    void OnTriggerEnter(Collider& other) override { note("enters", other.GetObjectName()); }
    void OnTriggerExit(Collider& other) override { note("leaves", other.GetObjectName()); }

private:
    void note(const char* what, const std::string& other) {
        // The step count is part of the line, so a notice that comes one step later in another run
        // shows up as a difference.
        log->push_back(Format("{0} {1} {2} at {3}", GetObjectName(), what, other, Time::StepCount()));
    }
};

/// A brawl of ships, a station and shots, and the notices and places that come of it.
std::vector<std::string> Brawl() {
    std::vector<std::string> log;
    // A generator of its own with a fixed seed: each call draws the same places and masses,
    // whatever else has used the shared one.
    Random random(3);
    std::vector<Ref<Rigidbody>> ships;
    for (int index = 0; index < 40; ++index) {
        const Vec3 place(random.Range(-60.f, 60.f), 0, random.Range(-60.f, 60.f));
        const Ref<Rigidbody> ship = MakeBody(Format("Ship {0}", index), place + Vec3(100000, 0, 0), 3);
        ship->Locks = BodyLocks::PositionY;
        ship->Mass = random.Range(1.f, 5.f);
        // Aims each ship at the station in the middle, which it would reach after 2 of the 3
        // seconds if nothing got in its way. From (60, 0, -40) the velocity is (-30, 0, 20).
        ship->SetVelocity(-place * 0.5);
        ship->GetGameObject().AddComponent<Chronicle>()->log = &log;
        ships.push_back(ship);
    }
    const Ref<GameObject> station = GameObject::Create("Station");
    station->GetTransform().SetPosition({100000, 0, 0});
    station->AddComponent<BoxCollider>()->SetSize({20, 20, 20});
    // The trigger reaches 40 out, well beyond the box, so ships enter and leave it and the log
    // holds those notices beside the hits.
    const Ref<SphereCollider> bay = station->AddComponent<SphereCollider>();
    bay->SetRadius(40);
    bay->SetTrigger(true);
    station->AddComponent<Chronicle>()->log = &log;

    RunSeconds(3);
    // The end positions catch runs whose notices agree but whose movements do not.
    for (const Ref<Rigidbody>& ship : ships)
        log.push_back(ship->GetObjectName() + " ends at " + testing::PrintToString(ship->GetTransform().GetPosition()));
    return log;
}

TEST(Rigidbodies, OneSetUpGivesOneRun) {
    const std::vector<std::string> first = Brawl();
    // 40 of the lines are end positions, so more than 60 notices must have come; a run with few
    // contacts would prove little.
    ASSERT_GT(first.size(), 100u);
    // Notices carry Time::StepCount, so the two logs can agree only if both runs count their steps
    // from the same start.
    FrameLoop::Reset();
    // Objects of the second run sit at other addresses, and take slots that the first run freed.
    std::vector<std::unique_ptr<char[]>> ballast;
    ballast.reserve(1000);
    // Blocks of seven sizes, from 64 to 352 bytes, held until the second run is over so that its
    // objects cannot get the same memory again.
    for (int index = 0; index < 1000; ++index)
        ballast.push_back(std::make_unique<char[]>(64 + index % 7 * 48));
    for (int index = 0; index < 20; ++index)
        Destroy(GameObject::Create("Ballast"));
    // Destroyed objects go as frames run, so this frame frees the slots that the second run is to
    // take.
    RunFrames(1);
    EXPECT_EQ(Brawl(), first);
}

TEST(Rigidbodies, ContentSetsUpBodiesCollidersAndSprings) {
    const Ref<GameObject> ship = SpawnYaml(R"(
Rigidbody: {Mass: 30, Drag: 0.5, AngularDrag: 2, Locks: [PositionY, Rotation]}
CapsuleCollider: {Radius: 3, Height: 20, Direction: Z, Center: [0, 0, 2]}
SpringJoint: {ConnectedAnchor: [0, 0, 100], Spring: 4, MaxDistance: 50, BreakForce: 1000}
children:
  - {name: Scoop, SphereCollider: {Radius: 10, IsTrigger: true}}
  - {name: Hull, BoxCollider: {Size: [4, 2, 8]}}
)");
    ASSERT_TRUE(ship);
    // The body is on the root, while the scoop and the hull are children without one; the hull's
    // collider must therefore find the root's body.
    const Ref<Rigidbody> body = Rigidbody::FindOn(*ship);
    EXPECT_EQ(body->Mass, 30);
    // The list of names in the content becomes one set of flags, the same as joining them in code.
    EXPECT_EQ(body->Locks, BodyLocks::PositionY | BodyLocks::Rotation);
    const Ref<CapsuleCollider> capsule = ship->GetComponent<CapsuleCollider>();
    EXPECT_EQ(capsule->GetDirection(), Axis::Z);
    EXPECT_EQ(capsule->GetCenter(), Vec3(0, 0, 2));
    EXPECT_TRUE(ship->Find("Scoop")->GetComponent<SphereCollider>()->IsTrigger());
    EXPECT_EQ(ship->Find("Hull")->GetComponent<BoxCollider>()->GetAttachedRigidbody(), body);
    EXPECT_EQ(ship->GetComponent<SpringJoint>()->BreakForce, 1000);
}

} // namespace
} // namespace gatewake
