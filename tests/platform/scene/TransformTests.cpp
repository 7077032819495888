/*
 * Checks poses, changes of parent, move notices and the smoothing of drawn poses against numbers
 * that can be worked out by hand. MoveWatcher counts the notices it gets, and Mover shifts its
 * object in each fixed step, so a test picks a frame length to decide how many steps run and what
 * fraction is left over. The number of notices depends on which poses were read in between, so
 * adding or dropping a read can change the expected counts.
 */
#include "Probe.h"

#include "platform/core/Time.h"
#include "platform/scene/FrameLoop.h"

namespace gatewake {

namespace {

/// Counts the notes it is given, as the physics grid does.
class MoveWatcher : public Component {
public:
    int moves = 0;

protected:
    void Awake() override { WatchMoves(); }
    void OnMoved() override { ++moves; }
};

/// Moves its object by code inside each physics step.
class Mover : public Component {
public:
    Vec3 Step{1, 0, 0};

private:
    void FixedUpdate() override { GetTransform().Translate(Step); }
};

} // namespace

TEST(Transform, ComposesPosesAndReparentsKeepingWorldOrLocalPose) {
    const Ref<GameObject> ship = GameObject::Create("Ship");
    ship->GetTransform().SetLocalPose({{10, 0, 0}, Quat::Euler(0, 90, 0), {2, 2, 2}});
    const Ref<GameObject> turret = GameObject::Create("Turret", ship);
    turret->GetTransform().SetLocalPosition({0, 0, 1});
    // The local (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and moved by 10 to (12, 0,
    // 0).
    EXPECT_EQ(turret->GetTransform().GetPosition(), Vec3(12, 0, 0)) << "forward turned right, twice as far";
    // Undoing the ship's pose takes (12, 0, 2) to (-1, 0, 1), and taking away the turret's own (0,
    // 0, 1) leaves (-1, 0, 0).
    EXPECT_EQ(turret->GetTransform().InverseTransformPoint({12, 0, 2}), Vec3(-1, 0, 0));

    const Ref<GameObject> station = GameObject::Create("Station");
    station->GetTransform().SetPosition({0, 5, 0});
    // By default the world pose is kept, so the local position becomes (12, 0, 0) less the
    // station's (0, 5, 0).
    turret->SetParent(station);
    EXPECT_EQ(turret->GetTransform().GetPosition(), Vec3(12, 0, 0));
    EXPECT_EQ(turret->GetTransform().GetLocalPosition(), Vec3(12, -5, 0));
    EXPECT_EQ(turret->GetTransform().GetScale(), Vec3(2, 2, 2));
    // Now the local (12, -5, 0) is kept instead. The ship doubles it to (24, -10, 0), turns it to
    // (0, -10, -24) and adds its own 10 along x.
    turret->SetParent(ship, Keep::LocalPose);
    EXPECT_EQ(turret->GetTransform().GetPosition(), Vec3(10 + 2 * 0, 2 * -5, -2 * 12));
    // The turret is below the ship, so this would close a loop.
    EXPECT_THROW(ship->SetParent(turret), std::invalid_argument);

    ship->GetTransform().SetPosition({0, 0, 0});
    EXPECT_EQ(turret->GetTransform().GetPosition(), Vec3(0, -10, -24)) << "children follow their parent";
}

TEST(Transform, WatchersHearOfMovesOfTheirObjectAndOfAnythingAboveIt) {
    const Ref<GameObject> sector = GameObject::Create("Sector");
    const Ref<GameObject> unit = GameObject::Create("Unit", sector);
    const Ref<MoveWatcher> watcher = unit->AddComponent<MoveWatcher>();
    // Read first, because a watcher is not told again until its pose has been read since the last
    // notice.
    unit->GetTransform().GetPose();
    sector->GetTransform().Translate({16000, 0, 0});
    EXPECT_EQ(watcher->moves, 1);
    unit->GetTransform().GetPose();
    // A change of layer counts as a notice too, though the position stays the same.
    unit->SetLayer(Layer{3});
    EXPECT_EQ(watcher->moves, 2);
    // Leaving the parent gives a notice even though the world position is kept.
    unit->SetParent(nullptr);
    EXPECT_EQ(unit->GetTransform().GetPosition(), Vec3(16000, 0, 0));
    EXPECT_EQ(watcher->moves, 3);
}

TEST(Transform, AMoveReachesEveryPoseReadBelowItWhicheverWereReadBefore) {
    const Ref<GameObject> ship = GameObject::Create("Ship");
    const Ref<GameObject> mount = GameObject::Create("Mount", ship);
    mount->GetTransform().SetLocalPosition({0, 1, 0});
    const Ref<GameObject> gun = GameObject::Create("Gun", mount);
    gun->GetTransform().SetLocalPosition({0, 0, 1});
    const Ref<MoveWatcher> watcher = gun->AddComponent<MoveWatcher>();
    const auto gunAt = [&] { return gun->GetTransform().GetPosition(); };
    const auto mountAt = [&] { return mount->GetTransform().GetPosition(); };

    EXPECT_EQ(gunAt(), Vec3(0, 1, 1));
    ship->GetTransform().SetPosition({10, 0, 0});
    EXPECT_EQ(watcher->moves, 1);
    EXPECT_EQ(mountAt(), Vec3(10, 1, 0)) << "read on the way to the gun, and moved since";
    ship->GetTransform().SetPosition({20, 0, 0});
    EXPECT_EQ(watcher->moves, 1) << "the gun was not read since it heard";
    EXPECT_EQ(gunAt(), Vec3(20, 1, 1)) << "moved twice while the mount alone was read";

    mount->GetTransform().SetLocalPosition({0, 2, 0});
    // The gun is not read between these two moves, so they add one notice together, from 1 to 2.
    ship->GetTransform().SetPosition({30, 0, 0});
    EXPECT_EQ(gunAt(), Vec3(30, 2, 1)) << "moved below, then from above";
    EXPECT_EQ(watcher->moves, 2);

    const Ref<GameObject> station = GameObject::Create("Station");
    EXPECT_EQ(station->GetTransform().GetPosition(), Vec3::Zero);
    // The local (0, 0, 1) is kept, and with the station at the origin it is the world position
    // too.
    gun->SetParent(station, Keep::LocalPose);
    EXPECT_EQ(gunAt(), Vec3(0, 0, 1));
    station->GetTransform().SetPosition({0, 0, 5});
    ship->GetTransform().SetPosition({40, 0, 0});
    EXPECT_EQ(gunAt(), Vec3(0, 0, 6)) << "it follows its new parent, not its old one";

    Destroy(Ref<Component>(watcher));
    // Destroy takes effect by the end of a frame, so one must run before the station moves.
    FrameLoop::RunFrame(Time::FixedStep);
    station->GetTransform().SetPosition({0, 0, 7});
    EXPECT_EQ(gunAt(), Vec3(0, 0, 8)) << "a watcher that is gone is not called";
}

TEST(Transform, DrawPoseIsSmoothedThroughTheLastPhysicsStepUnlessItJumped) {
    const Ref<Mover> mover = GameObject::Create("Mover")->AddComponent<Mover>();
    // One step runs and moves the object from 0 to 1; half a step is left over, so it is drawn at
    // 0.5. A further quarter runs no step and brings it to 0.75.
    FrameLoop::RunFrame(Time::FixedStep * 1.5);
    Transform& transform = mover->GetTransform();
    EXPECT_EQ(transform.GetPosition(), Vec3(1, 0, 0));
    EXPECT_NEAR(transform.GetDrawPose().position.x, 0.5, 1e-6);
    FrameLoop::RunFrame(Time::FixedStep * 0.25);
    EXPECT_NEAR(transform.GetDrawPose().position.x, 0.75, 1e-6);

    transform.SetPosition({100, 0, 0});
    EXPECT_EQ(transform.GetDrawPose().position, Vec3(100, 0, 0)) << "a move by code between steps shows at once";

    // The 0.75 left over plus 1 gives one step and 0.75 again. The step goes from 100 to 101, so
    // the object is drawn at 100.75.
    FrameLoop::RunFrame(Time::FixedStep);
    EXPECT_NEAR(transform.GetDrawPose().position.x, 100.75, 1e-6);
    transform.SkipInterpolation();
    EXPECT_EQ(transform.GetDrawPose().position, Vec3(101, 0, 0));

    const Ref<GameObject> rider = GameObject::Create("Rider", &mover->GetGameObject());
    rider->GetTransform().SetLocalPosition({0, 1, 0});
    // The mover goes from 101 to 102 with 0.75 left over, and the rider has no offset of its own
    // along x.
    FrameLoop::RunFrame(Time::FixedStep);
    EXPECT_NEAR(rider->GetTransform().GetDrawPose().position.x, 101.75, 1e-6) << "a child follows its parent's";
}

} // namespace gatewake

namespace gatewake {

TEST(Transform, WhatIsMadeOrGivenAnotherParentInAStepIsDrawnWhereItIs) {
    const Ref<GameObject> station = GameObject::Create("Station");
    station->GetTransform().SetPosition({1000, 0, 0});
    const Ref<Mover> ship = GameObject::Create("Ship")->AddComponent<Mover>();
    const Ref<Probe> gunner = MakeProbe("Gunner");
    Ref<GameObject> shot;
    // Acts inside a physics step, once, since it clears itself first. Both the new shot and the
    // ship under its new parent have no earlier pose that would be right to blend from.
    gunner->On("FixedUpdate", [&] {
        gunner->actions.clear();
        shot = GameObject::Create("Shot");
        shot->GetTransform().SetPosition({0, 0, 500});
        ship->GetGameObject().SetParent(station);
    });
    // The half step left over makes a wrong blend visible: a shot smoothed from the origin would
    // be drawn at z = 250.
    FrameLoop::RunFrame(Time::FixedStep * 1.5);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->GetTransform().GetDrawPose().position, Vec3(0, 0, 500));
    EXPECT_EQ(ship->GetTransform().GetDrawPose().position, ship->GetTransform().GetPosition());
}

} // namespace gatewake
