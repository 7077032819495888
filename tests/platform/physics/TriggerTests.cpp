#include "support/TestSupport.h"

#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsListener.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Lifetime.h"

namespace gatewake {
namespace {

/// Writes down what enters and leaves, as "+Name" and "-Name".
class Crossings : public Component, public PhysicsListener {
public:
    std::vector<std::string> crossings;

    void OnTriggerEnter(Collider& other) override { crossings.push_back("+" + other.GetObjectName()); }
    void OnTriggerExit(Collider& other) override { crossings.push_back("-" + other.GetObjectName()); }
};

/// Flies straight on by moving its transform in each physics step, as a shot without a body does.
class Shot : public Component {
public:
    Vec3 Velocity;

private:
    void FixedUpdate() override { GetTransform().Translate(Velocity * Time::Delta()); }
};

struct Scene {
    Ref<Crossings> targetLog;
    Ref<Crossings> shotLog;
    Ref<GameObject> target;
    Ref<GameObject> shot;
};

/// A thin target plate 100 units ahead of a small shot, in a far sector.
Scene Build(double shotSpeed) {
    const Vec3 sector{48000, 0, -32000};
    Scene scene;
    scene.target = GameObject::Create("Target");
    scene.target->GetTransform().SetPosition(sector + Vec3(0, 0, 100));
    scene.target->AddComponent<BoxCollider>()->SetSize({20, 20, 2});
    scene.targetLog = scene.target->AddComponent<Crossings>();

    scene.shot = GameObject::Create("Shot");
    scene.shot->GetTransform().SetPosition(sector);
    const Ref<SphereCollider> trigger = scene.shot->AddComponent<SphereCollider>();
    trigger->SetRadius(0.25f);
    trigger->SetTrigger(true);
    scene.shot->AddComponent<Shot>()->Velocity = {0, 0, shotSpeed};
    scene.shotLog = scene.shot->AddComponent<Crossings>();
    return scene;
}

TEST(Triggers, AShotMovedByItsTransformEntersAndLeaves) {
    // The fast shot moves 60 units a step, so no step finds it inside the plate.
    for (const double speed : {50.0, 3000.0}) {
        const Scene scene = Build(speed);
        RunSeconds(250 / speed);
        EXPECT_THAT(scene.targetLog->crossings, testing::ElementsAre("+Shot", "-Shot")) << speed;
        EXPECT_THAT(scene.shotLog->crossings, testing::ElementsAre("+Target", "-Target")) << speed;
        Destroy(scene.target);
        Destroy(scene.shot);
        RunFrames(1);
    }
}

TEST(Triggers, AShotPutPastTheTargetJumpsOverIt) {
    const Scene scene = Build(0);
    RunSeconds(0.1);
    // Placed by code between two frames, as a ship that comes out of a gate is, and shown there at once.
    scene.shot->GetTransform().Translate({0, 0, 200});
    RunSeconds(0.1);
    EXPECT_THAT(scene.targetLog->crossings, testing::IsEmpty());

    // A move inside a physics step is a flight, as long as it is.
    scene.shot->GetComponent<Shot>()->Velocity = {0, 0, -200 / Time::FixedStep};
    RunSeconds(0.05);
    EXPECT_THAT(scene.targetLog->crossings, testing::ElementsAre("+Shot", "-Shot"));
}

TEST(Triggers, NoExitWhenTheOtherSideIsDestroyed) {
    const Scene scene = Build(0);
    scene.shot->GetTransform().SetPosition(scene.target->GetTransform().GetPosition());
    RunSeconds(0.1);
    ASSERT_THAT(scene.targetLog->crossings, testing::ElementsAre("+Shot"));

    Destroy(scene.shot);
    RunSeconds(0.1);
    EXPECT_THAT(scene.targetLog->crossings, testing::ElementsAre("+Shot"));
}

TEST(Triggers, PairsFoundAgainAreHeardOnceButOneSwitchedOffAndOnEntersAnew) {
    const Scene scene = Build(0);
    const Vec3 plate = scene.target->GetTransform().GetPosition();
    const auto place = [](std::string name, const Vec3& position) {
        const Ref<GameObject> shot = GameObject::Create(std::move(name));
        shot->GetTransform().SetPosition(position);
        const Ref<SphereCollider> trigger = shot->AddComponent<SphereCollider>();
        trigger->SetRadius(0.25f);
        trigger->SetTrigger(true);
        return trigger;
    };
    const Ref<SphereCollider> a = place("A", plate);
    place("B", plate + Vec3(5, 0, 0));
    RunSeconds(0.1);
    EXPECT_THAT(scene.targetLog->crossings, testing::ElementsAre("+A", "+B"));

    // Between two passes, as a ship that jumps out and back is.
    a->SetEnabled(false);
    a->SetEnabled(true);
    RunSeconds(0.1);
    EXPECT_THAT(scene.targetLog->crossings, testing::ElementsAre("+A", "+B", "+A"));

    // As many pairs as before, but not the same ones.
    a->GetTransform().Translate({0, 0, 50});
    place("C", plate - Vec3(5, 0, 0));
    RunSeconds(0.1);
    EXPECT_THAT(scene.targetLog->crossings, testing::ElementsAre("+A", "+B", "+A", "+C", "-A"));

    // A pair found ahead of the others moves them all along, and they are heard once still.
    a->GetTransform().Translate({0, 0, -50});
    RunSeconds(0.1);
    EXPECT_THAT(scene.targetLog->crossings, testing::ElementsAre("+A", "+B", "+A", "+C", "-A", "+A"));
}

TEST(Triggers, ATriggerInAFreedSlotStartsWhereItComes) {
    const Scene scene = Build(0);
    RunSeconds(0.1);
    // The newcomer takes the slot that the shot left, beyond the plate: swept from where the shot stood, it would
    // cross it.
    DestroyImmediate(scene.shot);
    const Ref<GameObject> late = GameObject::Create("Late");
    late->GetTransform().SetPosition(scene.target->GetTransform().GetPosition() + Vec3(0, 0, 100));
    const Ref<SphereCollider> trigger = late->AddComponent<SphereCollider>();
    trigger->SetRadius(0.25f);
    trigger->SetTrigger(true);
    RunSeconds(0.1);
    EXPECT_THAT(scene.targetLog->crossings, testing::IsEmpty());
}

TEST(Triggers, ACollidersTurnToATriggerOrASolidAndItsPlaceAfterItAreHeardAsTheyAreNow) {
    const Scene scene = Build(0);
    scene.shot->GetTransform().SetPosition(scene.target->GetTransform().GetPosition());
    const Ref<SphereCollider> trigger = scene.shot->GetComponent<SphereCollider>();
    trigger->SetTrigger(false);
    RunSeconds(0.1);
    EXPECT_THAT(scene.targetLog->crossings, testing::IsEmpty());

    trigger->SetTrigger(true);
    RunSeconds(0.1);
    EXPECT_THAT(scene.targetLog->crossings, testing::ElementsAre("+Shot"));

    // A solid that comes where the trigger was, after it has gone, triggers nothing.
    DestroyImmediate(Ref<Component>(trigger));
    const Ref<GameObject> rock = GameObject::Create("Rock");
    rock->GetTransform().SetPosition(scene.target->GetTransform().GetPosition());
    rock->AddComponent<SphereCollider>()->SetRadius(0.25f);
    RunSeconds(0.1);
    EXPECT_THAT(scene.targetLog->crossings, testing::ElementsAre("+Shot"));
}

TEST(Triggers, ListenersAddedOrRemovedBetweenNoticesAreHeardAsTheyAreNow) {
    const Scene scene = Build(0);
    scene.shot->GetTransform().SetPosition(scene.target->GetTransform().GetPosition());
    RunSeconds(0.1);
    ASSERT_THAT(scene.targetLog->crossings, testing::ElementsAre("+Shot"));

    const Ref<Crossings> lateLog = scene.target->AddComponent<Crossings>();
    Destroy(scene.targetLog);
    RunFrames(1);
    scene.shot->GetTransform().Translate({0, 0, 50});
    RunSeconds(0.1);
    EXPECT_THAT(lateLog->crossings, testing::ElementsAre("-Shot"));
    EXPECT_FALSE(scene.targetLog);
}

TEST(Triggers, ATriggerAndASolidThatComeOnOneBodyLeaveEachOther) {
    const Scene scene = Build(0);
    scene.shot->GetTransform().SetPosition(scene.target->GetTransform().GetPosition());
    RunSeconds(0.1);
    ASSERT_THAT(scene.shotLog->crossings, testing::ElementsAre("+Target"));

    // The shot is taken aboard the plate, which then gets a body: the two are parts of one body from the next pass.
    scene.shot->SetParent(scene.target);
    scene.target->AddComponent<Rigidbody>();
    RunSeconds(0.1);
    EXPECT_THAT(scene.shotLog->crossings, testing::ElementsAre("+Target", "-Target"));
    EXPECT_THAT(scene.targetLog->crossings, testing::ElementsAre("+Shot", "-Target", "-Shot"));
}

TEST(Triggers, ABodyWithATriggerIsSweptToo) {
    const Scene scene = Build(0);
    scene.shot->GetComponent<Shot>()->SetEnabled(false);
    const Ref<Rigidbody> missile = scene.shot->AddComponent<Rigidbody>();
    missile->SetVelocity({0, 0, 4000});
    // The body's listener is told also about a trigger on a child.
    const Ref<GameObject> seeker = GameObject::Create("Seeker", scene.shot);
    const Ref<SphereCollider> cone = seeker->AddComponent<SphereCollider>();
    cone->SetTrigger(true);
    cone->SetCenter({0, 0, 1});
    RunSeconds(0.2);
    EXPECT_THAT(scene.targetLog->crossings, testing::ElementsAre("+Shot", "+Seeker", "-Shot", "-Seeker"));
    EXPECT_THAT(scene.shotLog->crossings, testing::ElementsAre("+Target", "+Target", "-Target", "-Target"));
}

} // namespace
} // namespace gatewake
