/*
 * Builds patrol paths as trees of game objects below a sector and checks what `Init` makes of
 * them: an entry in the engine under a unique id, a link to the sector above, and a sorted list of
 * the active nodes. An id set beforehand is kept if it is free, while -1 asks for a fresh one, so
 * the order in which paths are initialised decides which of them holds an id. The last test looks
 * at nodes with no path above them.
 */
#include "support/TestSupport.h"

#include "game/universe/support/Universe.h"

#include "game/ai/patrols/AIPatrolPath.h"
#include "game/ai/patrols/AIPatrolPathNode.h"
#include "game/ai/patrols/AIPatrolPathNodeBehaviour.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/sectors/Sector.h"

#include <vector>

namespace gatewake {

class AIPatrolPathSteps : public Universe {
protected:
    /// A path below the sector with one node for each order, in that child order.
    Ref<AIPatrolPath> AddPath(Sector* sector, const std::vector<int>& orders, int id = -1) {
        // A null sector gives a null parent, so the path then stands below nothing.
        const Ref<GameObject> object =
            GameObject::Create("Route", sector ? Ref<GameObject>(&sector->GetGameObject()) : Ref<GameObject>());
        const Ref<AIPatrolPath> path = object->AddComponent<AIPatrolPath>();
        path->UniqueId = id;
        for (int order : orders) {
            const Ref<GameObject> nodeObject = GameObject::Create(Format("Node{0}", order), object);
            // The position follows the order and not the child index, so a node of order 3 stands
            // at x = 300 wherever it is among its siblings.
            nodeObject->GetTransform().SetLocalPosition({order * 100.0, 0, 0});
            nodeObject->AddComponent<AIPatrolPathNodeBehaviour>()->Order = order;
        }
        return path;
    }
};

TEST_F(AIPatrolPathSteps, InitRegistersThePathInItsSectorAndOrdersTheActiveNodesStably) {
    const Ref<Sector> sector = AddSector("Home", 0);
    // The sibling indexes 0 to 3 carry the orders 3, 1, 2, 1, so a stable sort must yield the
    // indexes 1, 3, 2, 0.
    const Ref<AIPatrolPath> path = AddPath(sector.Get(), {3, 1, 2, 1});
    // A switched-off node is no part of the route.
    const Ref<GameObject> off = GameObject::Create("Off", Ref<GameObject>(&path->GetGameObject()));
    // Order 0 would sort before the others, so a wrongly counted node would show up both in the
    // count and at index 0.
    off->AddComponent<AIPatrolPathNodeBehaviour>()->Order = 0;
    off->SetActive(false);

    path->Init();

    EXPECT_EQ(path->GetEngine(), engine);
    EXPECT_EQ(path->GetSector(), sector);
    EXPECT_EQ(engine->GetPatrolPathByid(path->UniqueId), path);
    ASSERT_EQ(path->GetNodeCount(), 4);
    const std::vector<std::string> expected{"Node1", "Node1", "Node2", "Node3"};
    for (int i = 0; i < 4; ++i) {
        const Ref<AIPatrolPathNodeBehaviour> node = path->GetNodeAtIndex(i);
        EXPECT_EQ(node->GetGameObject().GetName(), expected[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(node->GetPath(), path);
        EXPECT_EQ(node->GetSector(), sector);
    }
    // The two nodes of order 1 keep the order in which they stand.
    EXPECT_EQ(path->GetNodeAtIndex(0)->GetGameObject().GetSiblingIndex(), 1);
    EXPECT_THAT(path->GetNodeAtIndex(3)->GetPosition(), IsNear(Vec3{300, 0, 0}, 1e-9));
}

TEST_F(AIPatrolPathSteps, FreshIdsSkipTakenOnesAndADuplicateIdIsRefusedWhileTheFirstPathKeepsIt) {
    const Ref<Sector> sector = AddSector("Home", 0);
    const Ref<AIPatrolPath> loaded = AddPath(sector.Get(), {1}, 10000);
    // This must come before the other paths are initialised: 10000 has to be taken for them to get
    // 10001 and 10002.
    loaded->Init();
    const Ref<AIPatrolPath> fresh = AddPath(sector.Get(), {1});
    fresh->Init();
    EXPECT_EQ(fresh->UniqueId, 10001);
    const Ref<AIPatrolPath> next = AddPath(sector.Get(), {1});
    next->Init();
    EXPECT_EQ(next->UniqueId, 10002);

    const Ref<AIPatrolPath> duplicate = AddPath(sector.Get(), {1}, 10000);
    {
        ExpectedError error("Path has non-unique id: 10000 (Route)");
        duplicate->Init();
    }
    EXPECT_EQ(engine->GetPatrolPathByid(10000), loaded);

    // Leaving the engine frees the id.
    loaded->SetEngine(nullptr);
    EXPECT_FALSE(engine->GetPatrolPathByid(10000));
}

TEST_F(AIPatrolPathSteps, AGivenSectorIsKeptAndANodeWithoutAPathHasNoSector) {
    const Ref<Sector> standsIn = AddSector("Home", 0);
    const Ref<Sector> saved = AddSector("Away", 16000);
    const Ref<AIPatrolPath> path = AddPath(standsIn.Get(), {1});
    // The path stands below `standsIn`, so `Init` would find that sector if none had been set
    // before it.
    path->SetSector(saved.Get());
    path->Init();
    EXPECT_EQ(path->GetSector(), saved);

    const Ref<AIPatrolPathNodeBehaviour> loose = GameObject::Create("Loose")->AddComponent<AIPatrolPathNodeBehaviour>();
    EXPECT_FALSE(loose->GetPath());
    EXPECT_FALSE(loose->GetSector());
    loose->SetPosition({5, 0, 7});
    EXPECT_THAT(loose->GetTransform().GetPosition(), IsNear(Vec3{5, 0, 7}, 1e-9));

    // A node made below a path finds it at once.
    const Ref<AIPatrolPathNodeBehaviour> added =
        GameObject::Create("Added", Ref<GameObject>(&path->GetGameObject()))->AddComponent<AIPatrolPathNodeBehaviour>();
    EXPECT_EQ(added->GetPath(), path);

    AIPatrolPathNode plain;
    plain.SetSector(saved.Get());
    plain.SetPosition({1, 2, 3});
    EXPECT_EQ(plain.GetSector(), saved);
    EXPECT_THAT(plain.GetPosition(), IsNear(Vec3{1, 2, 3}, 1e-9));
}

} // namespace gatewake
