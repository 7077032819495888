/*
 * Logs attacks on AI groups and asks, as time passes, whether a group was attacked at all or by a
 * given unit. The two questions have different windows: the group alone is judged by the time the
 * caller passes in, a group and attacker together by the log's own `RecentAttackTime`.
 */
#include "support/TestSupport.h"

#include "game/combat/damage/GroupRecentAttacksLog.h"

#include "game/ai/groups/AIGroup.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"

namespace gatewake {

TEST(GroupRecentAttacksLog, TheKeyKeepsTheGroupAndTheAttackerApartThoughTheirIdsShareOneRange) {
    // Swapping the two ids must give a different key; one that merely added them would mix up the
    // pairs. The -1 puts a negative id through the same check.
    EXPECT_NE(GroupRecentAttacksLog::GroupAttackerKey(100001, 100002),
              GroupRecentAttacksLog::GroupAttackerKey(100002, 100001));
    EXPECT_NE(GroupRecentAttacksLog::GroupAttackerKey(100001, -1), GroupRecentAttacksLog::GroupAttackerKey(-1, 100001));
}

TEST(GroupRecentAttacksLog, AnAttackIsRecentForItsTimeAgainstItsGroupAndAttackerOnly) {
    const Ref<GroupRecentAttacksLog> log = GameObject::Create("Log")->AddComponent<GroupRecentAttacksLog>();
    const Ref<AIGroup> attacked = GameObject::Create("Attacked")->AddComponent<AIGroup>();
    const Ref<AIGroup> other = GameObject::Create("Other")->AddComponent<AIGroup>();
    const Ref<Unit> raider = GameObject::Create("Raider")->AddComponent<Unit>();
    const Ref<Unit> bystander = GameObject::Create("Bystander")->AddComponent<Unit>();
    // The other group's id is the raider's: the log must not take one for the other.
    attacked->UniqueId = 100001;
    other->UniqueId = 100002;
    raider->UniqueId = 100002;
    bystander->UniqueId = 100003;

    log->LogAttack(*attacked, raider.Get());
    const double attackedAt = Time::Now();
    EXPECT_TRUE(log->GroupRecentlyAttackedBy(*attacked, *raider));
    EXPECT_FALSE(log->GroupRecentlyAttackedBy(*attacked, *bystander));
    EXPECT_FALSE(log->GroupRecentlyAttacked(*other, 60));
    EXPECT_EQ(log->GetRecentTimeOfAttack(*attacked, *raider), attackedAt);
    EXPECT_FALSE(log->GetRecentTimeOfAttack(*other, *raider));

    RunSeconds(5);
    EXPECT_TRUE(log->GroupRecentlyAttacked(*attacked, 10));
    EXPECT_FALSE(log->GroupRecentlyAttacked(*attacked, 2));
    // With 5 seconds already gone, this makes the attack `RecentAttackTime` + 1 seconds old: 21
    // against a window of 20.
    RunSeconds(log->RecentAttackTime - 4);
    EXPECT_FALSE(log->GroupRecentlyAttackedBy(*attacked, *raider)) << "recent for 20 seconds only";
    EXPECT_TRUE(log->GroupRecentlyAttacked(*attacked, 60)) << "as long as the caller asks";

    // An attack without an attacker counts for the group alone.
    log->LogAttack(*other, nullptr);
    EXPECT_TRUE(log->GroupRecentlyAttacked(*other, 1));
    EXPECT_FALSE(log->GroupRecentlyAttackedBy(*other, *raider));
    log->Clear();
    // The 60 second window still held this attack before, so it is Clear() that removed it.
    EXPECT_FALSE(log->GroupRecentlyAttacked(*attacked, 60));
}

} // namespace gatewake
