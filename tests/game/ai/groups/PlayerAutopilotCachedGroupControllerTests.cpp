/*
 * Checks how cached groups of the player's ships are created, reused and cleaned up. One ship
 * stays with the guild, one changes faction and one is destroyed, and the cleanup must keep only
 * the first one's entry.
 */
#include "support/TestSupport.h"

#include "game/ai/support/SpawningWorld.h"

#include "game/ai/OrdersHelper.h"

namespace gatewake {

using PlayerAutopilotCachedGroupControllerSteps = SpawningWorld;

TEST_F(PlayerAutopilotCachedGroupControllerSteps, StaleEntriesLoseTheirGroupWhileThePlayersShipsKeepTheirs) {
    PlayerAutopilotCachedGroupController& cache = *engine->playerAutopilotCachedGroupController;
    const Ref<UnitClass> frigate = MakeShipClass("Frigate");
    const Ref<Faction> pirates = GameObject::Create("Pirates")->AddComponent<Faction>();
    const Ref<Unit> kept = AddShip(*frigate, guild.Get());
    const Ref<Unit> sold = AddShip(*frigate, guild.Get());
    const Ref<Unit> lost = AddShip(*frigate, guild.Get());
    const Ref<AIGroup> keptGroup = OrdersHelper::GetCachedGroupOrCreate(*kept);
    const Ref<AIGroup> soldGroup = OrdersHelper::GetCachedGroupOrCreate(*sold);
    const Ref<AIGroup> lostGroup = OrdersHelper::GetCachedGroupOrCreate(*lost);
    cache.SetUnitCachedGroup(999, nullptr);
    EXPECT_EQ(OrdersHelper::GetCachedGroupOrCreate(*kept), keptGroup);
    // Three ships plus the bare id 999 with a null group make four; asking again for the kept
    // ship's group adds no entry.
    EXPECT_EQ(cache.GetCachedUnitGroups().Count(), 4);

    sold->SetFaction(pirates.Get());
    DestroyImmediate(Ref<GameObject>(&lost->GetGameObject()));
    cache.DestroyInvalidGroups();
    RunFrames(1);

    EXPECT_EQ(cache.GetCachedUnitGroups().Count(), 1);
    EXPECT_EQ(cache.GetUnitCachedGroup(kept.Get()), keptGroup);
    // These references test false because the groups themselves are gone, not just their cache
    // entries.
    EXPECT_FALSE(soldGroup);
    EXPECT_FALSE(lostGroup);
    EXPECT_FALSE(cache.GetUnitCachedGroup(nullptr));
    {
        // Looking up a null unit just above yields nothing quietly, while storing under one logs
        // this error. The block limits the expectation to that single call.
        ExpectedError error("Null unit reference");
        cache.SetUnitCachedGroup(nullptr, keptGroup.Get());
    }
}

} // namespace gatewake
