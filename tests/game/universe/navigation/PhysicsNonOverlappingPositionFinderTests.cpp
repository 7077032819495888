/*
 * Places sphere colliders around a wanted point and checks where the finder puts a ball of a given
 * radius. It keeps a free point, otherwise tries rings further and further out, and falls back to
 * the wanted point when the permitted rings are all blocked.
 */
#include "support/TestSupport.h"

#include "game/universe/navigation/PhysicsNonOverlappingPositionFinder.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"

namespace gatewake {

namespace {

void AddBall(const Vec3& position, float radius) {
    const Ref<GameObject> ball = GameObject::Create("Ball");
    ball->GetTransform().SetPosition(position);
    ball->AddComponent<SphereCollider>()->SetRadius(radius);
}

TEST(FreePosition, AFreePositionIsKeptWithoutDrawingAnything) {
    AddBall({500, 0, 0}, 10);
    const Vec3 found = PhysicsNonOverlappingPositionFinder::Find({0, 0, 0}, 10, LayerMask::All, 4);

    EXPECT_THAT(found, IsNear(Vec3(0, 0, 0), 1e-9));
    // Equal values mean the shared generator still stood where Seed(0) puts it, so Find drew
    // nothing from it.
    const float next = Random::Shared().Value();
    Random::Shared().Seed(0);
    EXPECT_EQ(next, Random::Shared().Value());
}

TEST(FreePosition, MovesToTheFirstRingInTheHorizontalPlane) {
    AddBall({0, 5, 0}, 100);
    const Vec3 found = PhysicsNonOverlappingPositionFinder::Find({0, 5, 0}, 100, LayerMask::All, 4);

    // The first ring lies 2.02 radii out: 2.02 * 100 = 202, just beyond the 200 at which two such
    // balls touch.
    EXPECT_NEAR(Distance(found, Vec3(0, 5, 0)), 202, 1e-3);
    EXPECT_NEAR(found.y, 5, 1e-9);
    EXPECT_FALSE(PhysicsNonOverlappingPositionFinder::IsOverlapping(found, 100, LayerMask::All));
}

TEST(FreePosition, GoesOutRingByRingAndKeepsTheWantedPointWhenNoneIsFree) {
    // A ring of balls that blocks the first two rings but not the third.
    AddBall({0, 0, 0}, 10);
    for (int k = 0; k < 6; ++k) {
        const Vec3 direction = Quat::AngleAxis(60.0 * k, Vec3::Up) * Vec3::Forward;
        AddBall(direction * 20.2, 10);
        AddBall(direction * 40.4, 10);
    }
    // For radius 10 the rings lie at 20.2, 40.4 and 80.8, each twice as far as the last. A limit
    // of 4 reaches the third, while a limit of 2 ends with both rings blocked and returns the
    // wanted point.
    EXPECT_NEAR(Distance(PhysicsNonOverlappingPositionFinder::Find({}, 10, LayerMask::All, 4), Vec3()), 80.8, 1e-3);
    EXPECT_THAT(PhysicsNonOverlappingPositionFinder::Find({}, 10, LayerMask::All, 2), IsNear(Vec3(), 1e-9));
}

} // namespace

} // namespace gatewake
