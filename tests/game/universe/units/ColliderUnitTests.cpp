#include "support/TestSupport.h"

#include "game/universe/units/ColliderUnit.h"
#include "game/universe/units/Unit.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"

namespace gatewake {

namespace {

/// Two ships side by side in a fleet, the first with a hull below a mount; templates get no hooks, so the tree can be
/// rearranged freely.
struct Fleet {
    Ref<GameObject> root = GameObject::CreateTemplate("Fleet");
    Ref<GameObject> first = GameObject::Create("First", root);
    Ref<GameObject> mount = GameObject::Create("Mount", first);
    Ref<GameObject> hull = GameObject::Create("Hull", mount);
    Ref<GameObject> second = GameObject::Create("Second", root);
    Ref<Unit> firstUnit = first->AddComponent<Unit>();
    Ref<Unit> secondUnit = second->AddComponent<Unit>();
    Ref<SphereCollider> collider = hull->AddComponent<SphereCollider>();
};

} // namespace

TEST(ColliderUnit, TheKeptUnitFollowsEveryChangeBetweenTheColliderAndWhereTheSearchEnded) {
    // Each change is made after the answer before it was kept, so a kept answer that outlived its change shows.
    Fleet fleet;
    ASSERT_EQ(UnitOfCollider(*fleet.collider), fleet.firstUnit);
    EXPECT_EQ(UnitOfCollider(*fleet.collider), fleet.firstUnit);

    const Ref<Unit> mounted = fleet.mount->AddComponent<Unit>();
    EXPECT_EQ(UnitOfCollider(*fleet.collider), mounted) << "a unit nearer the collider";

    DestroyImmediate(Ref<Component>(mounted));
    EXPECT_EQ(UnitOfCollider(*fleet.collider), fleet.firstUnit) << "the nearer unit gone";

    fleet.hull->SetParent(fleet.second);
    EXPECT_EQ(UnitOfCollider(*fleet.collider), fleet.secondUnit) << "the collider moved to another ship";

    fleet.hull->SetParent(fleet.root);
    EXPECT_FALSE(UnitOfCollider(*fleet.collider)) << "the collider under no unit";

    const Ref<Unit> fleetUnit = fleet.root->AddComponent<Unit>();
    EXPECT_EQ(UnitOfCollider(*fleet.collider), fleetUnit) << "a unit come above a collider that had none";

    const Ref<Unit> own = fleet.hull->AddComponent<Unit>();
    EXPECT_EQ(UnitOfCollider(*fleet.collider), own) << "a unit on the collider's own object";
}

TEST(ColliderUnit, TheKeptUnitOnAnObjectComesAndGoesWithIt) {
    Fleet fleet;
    EXPECT_EQ(UnitOn(*fleet.first), fleet.firstUnit);
    EXPECT_FALSE(UnitOn(*fleet.mount));

    // Each after the answer before it was kept.
    const Ref<Unit> mounted = fleet.mount->AddComponent<Unit>();
    EXPECT_EQ(UnitOn(*fleet.mount), mounted);
    DestroyImmediate(Ref<Component>(mounted));
    EXPECT_FALSE(UnitOn(*fleet.mount));
}

} // namespace gatewake
