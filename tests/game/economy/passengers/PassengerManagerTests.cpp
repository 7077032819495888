#include "game/engine/RunningWorld.h"

#include "game/economy/passengers/PassengerGroup.h"
#include "game/economy/passengers/PassengerManager.h"
#include "game/economy/passengers/PasssengerGroupHelper.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/units/Unit.h"

#include <cstddef>

namespace gatewake {
namespace {

using PassengerManagerOnRealContent = RunningWorld;

std::size_t groupsAt(const Unit& station) {
    const Ref<UnitComponentHolder> holder = station.GetComponents();
    return holder ? holder->GetPassengerGroups().size() : 0;
}

/// The trade route's two markets, visited one a step by a manager placed on its world: each station that trades fills
/// to its own share of groups and no further, and a full station still loses the groups that waited too long.
TEST_F(PassengerManagerOnRealContent, FillsEachTradingStationToItsShareAndReplacesGroupsThatWaitedTooLong) {
    ASSERT_NO_FATAL_FAILURE(startWorld(110, "TradeRouteWorld"));
    world->GetGameObject().AddComponent<PassengerManager>();
    RunSeconds(20);
    int trading = 0;
    for (const Ref<Unit>& station : engine->GetStations()) {
        if (!station)
            continue;
        if (!PassengerManager::ShouldCreatePassengersAtUnit(*station)) {
            EXPECT_EQ(groupsAt(*station), 0u) << station->GetObjectName();
            continue;
        }
        ++trading;
        const int share = PasssengerGroupHelper::GetMaxPassengerGroupCountAtUnit(*station);
        EXPECT_GT(share, 0) << station->GetObjectName();
        EXPECT_EQ(groupsAt(*station), static_cast<std::size_t>(share)) << station->GetObjectName();
        for (const Ref<PassengerGroup>& group : station->GetComponents()->GetPassengerGroups()) {
            EXPECT_EQ(group->GetSource(), station);
            EXPECT_GE(group->GetPassengerCount(), 1);
            EXPECT_LE(group->GetPassengerCount(), 9);
        }
    }
    ASSERT_GT(trading, 0) << "the trade route has stations that trade";

    // Every group's wait is over: each visit takes the old groups away and the following ones make new groups.
    const double before = engine->ScenarioElapsedTime;
    engine->ScenarioElapsedTime += 10000;
    RunSeconds(20);
    for (const Ref<Unit>& station : engine->GetStations()) {
        if (!station || !PassengerManager::ShouldCreatePassengersAtUnit(*station))
            continue;
        EXPECT_GT(groupsAt(*station), 0u) << station->GetObjectName();
        for (const Ref<PassengerGroup>& group : station->GetComponents()->GetPassengerGroups())
            EXPECT_GT(group->ExpiryTime, before + 10000) << "a group from before the wait ran out is still there";
    }
}

} // namespace
} // namespace gatewake
