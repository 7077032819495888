#include "support/TestSupport.h"

#include "game/combat/damage/GroupRecentAttacksLog.h"
#include "game/universe/units/Unit.h"

namespace gatewake {

TEST(GroupRecentAttacksLog, TheKeyKeepsTheGroupAndTheAttackerApartThoughTheirIdsShareOneRange) {
    EXPECT_NE(GroupRecentAttacksLog::GroupAttackerKey(100001, 100002),
              GroupRecentAttacksLog::GroupAttackerKey(100002, 100001));
    EXPECT_NE(GroupRecentAttacksLog::GroupAttackerKey(100001, -1), GroupRecentAttacksLog::GroupAttackerKey(-1, 100001));
}

// TODO(ai): a test that an attack is recent for 20 seconds and logged against its group for as long as asked, with
// the group and the attacker kept apart, once `AIGroup` has its source.

} // namespace gatewake
