#include "support/TestSupport.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Lifetime.h"

#include <functional>

namespace gatewake {
namespace {

constexpr double BodyMass = 3;
constexpr double TorqueImpulse = 6;

void AddBall(GameObject& object, float radius, const Vec3& center = Vec3::Zero) {
    const Ref<SphereCollider> ball = object.AddComponent<SphereCollider>();
    ball->SetRadius(radius);
    ball->SetCenter(center);
}

void AddBox(GameObject& object) {
    object.AddComponent<BoxCollider>()->SetSize({2, 4, 6});
}

/// A capsule of radius 1 whose caps' centres are 4 apart: three quarters of its volume is the cylinder.
void AddCapsule(GameObject& object) {
    const Ref<CapsuleCollider> capsule = object.AddComponent<CapsuleCollider>();
    capsule->SetRadius(1);
    capsule->SetHeight(6);
    capsule->SetDirection(Axis::Y);
}

GameObject& AddChild(GameObject& parent, const Vec3& position, const Quat& rotation = Quat::Identity) {
    const Ref<GameObject> child = GameObject::Create("Part", &parent);
    child->GetTransform().SetLocalPosition(position);
    child->GetTransform().SetLocalRotation(rotation);
    return *child;
}

/// The spin, in degrees a second, that a body has a few steps after a torque impulse.
Vec3 SpinAfter(Rigidbody& body, const Vec3& torque) {
    body.SetAngularVelocity({});
    body.AddTorqueImpulse(torque);
    RunSeconds(0.1);
    return body.GetAngularVelocity();
}

TEST(Rigidbodies, TurnWithTheInertiaOfTheirSolids) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> addSolids;
        Vec3 axis;
        /// By the textbook formula, for the body's mass.
        double inertia;
    };
    const double capsAlong = 0.75 * (1.0 / 2) + 0.25 * 0.4;
    const double capsAcross = 0.75 * (1.0 / 4 + 16.0 / 12) + 0.25 * (0.4 + 16.0 / 4 + 3.0 / 8 * 4);
    const Case cases[] = {
        {"ball", [](GameObject& o) { AddBall(o, 2); }, Vec3::Up, 0.4 * BodyMass * 4},
        {"box about x", AddBox, Vec3::Right, BodyMass / 12 * (16 + 36)},
        {"box about y", AddBox, Vec3::Up, BodyMass / 12 * (4 + 36)},
        {"box about z", AddBox, Vec3::Forward, BodyMass / 12 * (4 + 16)},
        {"capsule along its axis", AddCapsule, Vec3::Up, BodyMass * capsAlong},
        {"capsule across", AddCapsule, Vec3::Right, BodyMass * capsAcross},
        {"ball off the centre", [](GameObject& o) { AddBall(o, 1, {0, 0, 3}); }, Vec3::Right, BodyMass * (0.4 + 9)},
        {"ball off the centre, about the line through it", [](GameObject& o) { AddBall(o, 1, {0, 0, 3}); },
         Vec3::Forward, BodyMass * 0.4},
        {"box turned a right angle on a child",
         [](GameObject& o) { AddBox(AddChild(o, Vec3::Zero, Quat::Euler(0, 90, 0))); }, Vec3::Right,
         BodyMass / 12 * (4 + 16)},
        {"two balls share the mass by volume",
         [](GameObject& o) {
             AddBall(o, 1);
             AddBall(AddChild(o, {4, 0, 0}), 2);
         },
         Vec3::Up, BodyMass / 9 * 0.4 + BodyMass * 8 / 9 * (0.4 * 4 + 16)},
    };
    double place = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const Ref<GameObject> object = GameObject::Create("Pod");
        object->GetTransform().SetPosition({place += 100, 0, 0});
        object->GetTransform().SetRotation(Quat::Euler(0, 30, 0));
        test.addSolids(*object);
        const Ref<Rigidbody> body = object->AddComponent<Rigidbody>();
        body->Mass = BodyMass;

        // The torque is about world axes; the table's axes are the body's own.
        const Vec3 axis = object->GetTransform().TransformDirection(test.axis);
        const Vec3 expected = axis * (TorqueImpulse / test.inertia * RadiansToDegrees);
        EXPECT_THAT(SpinAfter(*body, axis * TorqueImpulse), IsNear(expected, expected.Length() * 1e-6));
        Destroy(object);
    }
}

TEST(Rigidbodies, FollowTheirMassAndSolidsAsTheyChange) {
    const Ref<GameObject> object = GameObject::Create("Hauler");
    AddBall(*object, 1);
    const Ref<Rigidbody> body = object->AddComponent<Rigidbody>();
    body->Mass = 2;
    // 0.4·2·1² = 0.8: 67.5 degrees a second would be the inertia of the ball's bounding box.
    EXPECT_THAT(SpinAfter(*body, {0, 0.8 * 90 * DegreesToRadians, 0}), IsNear(Vec3(0, 90, 0), 1e-6));

    // As a tractor does, in a running body.
    body->Mass = 8;
    EXPECT_THAT(SpinAfter(*body, {0, 3.2, 0}), IsNear(Vec3(0, RadiansToDegrees, 0), 1e-6));
    object->GetComponent<SphereCollider>()->SetRadius(2);
    EXPECT_THAT(SpinAfter(*body, {0, 12.8, 0}), IsNear(Vec3(0, RadiansToDegrees, 0), 1e-6));

    // A frozen axis takes none of the impulse, and the free ones take theirs as before.
    body->Locks = BodyLocks::RotationX;
    EXPECT_THAT(SpinAfter(*body, {12.8, 12.8, 25.6}), IsNear(Vec3(0, 1, 2) * RadiansToDegrees, 1e-6));
}

TEST(Rigidbodies, TurnWithTheirSolidsAsTheyMoveOrAreSwitchedOff) {
    const Ref<GameObject> object = GameObject::Create("Tug");
    AddBall(*object, 1);
    GameObject& boom = AddChild(*object, {4, 0, 0});
    AddBall(boom, 2);
    const Ref<Rigidbody> body = object->AddComponent<Rigidbody>();
    body->Mass = BodyMass;
    // The small ball has a ninth of the mass, the large one the rest, 4 units out and then 6.
    const auto spinFor = [](double armSquared) {
        return TorqueImpulse / (BodyMass / 9 * 0.4 + BodyMass * 8 / 9 * (0.4 * 4 + armSquared)) * RadiansToDegrees;
    };
    EXPECT_THAT(SpinAfter(*body, {0, TorqueImpulse, 0}), IsNear(Vec3(0, spinFor(16), 0), 1e-6));

    boom.GetTransform().SetLocalPosition({6, 0, 0});
    EXPECT_THAT(SpinAfter(*body, {0, TorqueImpulse, 0}), IsNear(Vec3(0, spinFor(36), 0), 1e-6));

    // Switched off, the large ball leaves the body, and the slot it was filed in with it, which a buoy far off takes.
    boom.GetComponent<SphereCollider>()->SetEnabled(false);
    const Ref<GameObject> buoy = GameObject::Create("Buoy");
    buoy->GetTransform().SetPosition({1000, 0, 0});
    AddBall(*buoy, 3);
    const double alone = TorqueImpulse / (BodyMass * 0.4) * RadiansToDegrees;
    EXPECT_THAT(SpinAfter(*body, {0, TorqueImpulse, 0}), IsNear(Vec3(0, alone, 0), 1e-6));
}

TEST(Rigidbodies, TakeTorqueImpulsesInRadiansAsALeverTimesAPush) {
    // A wreck of mass 3 and radius 5 is spun by (0, r·mass·10, 0) with r = 0.5: its inertia is 0.4·3·5² = 30, so it
    // turns at 15 / 30 = 0.5 radians, 28.65 degrees, a second about the vertical.
    const Ref<GameObject> object = GameObject::Create("Wreck");
    AddBall(*object, 5);
    const Ref<Rigidbody> body = object->AddComponent<Rigidbody>();
    body->Mass = 3;
    body->Locks = BodyLocks::PositionY;
    const double r = 0.5;
    const Vec3 spin = SpinAfter(*body, {0, r * 3 * 10, 0});
    EXPECT_NEAR(spin.y, 28.6479, 1e-4);
    EXPECT_THAT(spin, IsNear(Vec3(0, 0.5 * RadiansToDegrees, 0), 1e-9));

    // A push at the rim, as a lever: 6 across an arm of 5 is a torque of 30, one radian a second.
    EXPECT_THAT(SpinAfter(*body, Cross(Vec3(5, 0, 0), Vec3(0, 0, -6))), IsNear(Vec3(0, RadiansToDegrees, 0), 1e-9));
}

} // namespace
} // namespace gatewake
