#include "support/TestSupport.h"

#include "game/ai/groups/AIGroup.h"
#include "game/combat/damage/GroupRecentAttacksLog.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Time.h"

namespace gatewake {

TEST(GroupRecentAttacksLog, TheKeyKeepsTheGroupAndTheAttackerApartThoughTheirIdsShareOneRange) {
    EXPECT_NE(GroupRecentAttacksLog::GroupAttackerKey(100001, 100002),
              GroupRecentAttacksLog::GroupAttackerKey(100002, 100001));
    EXPECT_NE(GroupRecentAttacksLog::GroupAttackerKey(100001, -1), GroupRecentAttacksLog::GroupAttackerKey(-1, 100001));
}

// Runs once the AI groups can be made.
TEST(GroupRecentAttacksLog, DISABLED_AnAttackByAUnitIsRecentFor20SecondsAndOnAGroupForAsLongAsAsked) {
    const Ref<GroupRecentAttacksLog> log = GameObject::Create("Engine")->AddComponent<GroupRecentAttacksLog>();
    const Ref<AIGroup> group = GameObject::Create("Group")->AddComponent<AIGroup>();
    group->UniqueId = 100001;
    const Ref<AIGroup> other = GameObject::Create("Other")->AddComponent<AIGroup>();
    other->UniqueId = 100002;
    const Ref<Unit> raider = GameObject::Create("Raider")->AddComponent<Unit>();
    raider->UniqueId = 100002;
    const Ref<Unit> victim = GameObject::Create("Victim")->AddComponent<Unit>();
    victim->UniqueId = 100001;

    log->LogAttack(*group, nullptr);
    EXPECT_TRUE(log->GroupRecentlyAttacked(*group, 30));
    EXPECT_FALSE(log->GetRecentTimeOfAttack(*group, *raider));

    log->LogAttack(*group, raider.Get());
    EXPECT_EQ(log->GetRecentTimeOfAttack(*group, *raider), Time::Now());
    // Group 100001 was hit by unit 100002; that says nothing of group 100002 and unit 100001.
    EXPECT_FALSE(log->GroupRecentlyAttackedBy(*other, *victim));
    EXPECT_FALSE(log->GroupRecentlyAttacked(*other, 30));

    RunSeconds(15);
    EXPECT_TRUE(log->GroupRecentlyAttackedBy(*group, *raider));
    RunSeconds(10);
    EXPECT_FALSE(log->GroupRecentlyAttackedBy(*group, *raider));
    EXPECT_TRUE(log->GroupRecentlyAttacked(*group, 30));
    EXPECT_FALSE(log->GroupRecentlyAttacked(*group, 20));

    log->Clear();
    EXPECT_FALSE(log->GroupRecentlyAttacked(*group, 30));
}

} // namespace gatewake
