/*
 * Presses order buttons for the wingman and reads back what its AI group then runs. A button is
 * built from the name of its component, given the wingman as the ordered unit and clicked in code;
 * givenOrder then fetches the objective data from the group. The first test takes nine buttons
 * through one table, the second follows a return to base and the stop that ends it, and the third
 * lets the game run to see the ship really move.
 */
#include "ui/hud/orders/OrdersWorld.h"

#include "game/ai/OrdersHelper.h"
#include "game/ai/groups/AIGroup.h"
#include "game/ai/objectives/AIActiveObjective.h"
#include "game/ai/objectives/AIObjective.h"
#include "game/ai/objectives/definitions/combat/AttackTargetObjective.h"
#include "game/ai/objectives/definitions/movement/DockObjective.h"
#include "game/ai/objectives/definitions/movement/MoveToObjective.h"
#include "game/ai/objectives/definitions/movement/ProtectObjective.h"
#include "game/ai/objectives/definitions/movement/ReturnToBaseObjective.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/sectors/SceneTarget.h"
#include "game/universe/sectors/Sector.h"
#include "ui/hud/orders/OrderButton.h"

#include <functional>
#include <string>

namespace gatewake {

namespace {

/// Each order button pressed for the wingman: the order lands on the wingman's own AI group, aimed at the unit that
/// the button's rule names.
class OrdersReachTheGroup_ : public OrdersWorld {
protected:
    Ref<OrderButton> make(const std::string& component) {
        const Ref<OrderButton> button = SpawnYaml(component + ": {}")->GetComponent<OrderButton>();
        button->SetOrderedUnit(wingman.Get());
        return button;
    }

    // Null stands both for a ship without a group and for a group with no active objective, so
    // after a stop either one counts as no order.
    Ref<AIObjective> givenOrder() const {
        const Ref<AIGroup> group = OrdersHelper::FindGroupFromController(*wingman);
        const Ref<AIActiveObjective> active = group ? group->GetActiveObjective() : nullptr;
        return active ? active->GetObjectiveData() : nullptr;
    }

    static Ref<Unit> sceneTargetUnit(const std::shared_ptr<SceneTarget>& target) {
        return target ? target->TargetUnit : nullptr;
    }
};

TEST_F(OrdersReachTheGroup_, EachButtonGivesItsOrderAtItsTarget) {
    struct Case {
        const char* button;
        std::function<void()> setUp;
        /// The unit the given order aims at, or none where the order has a place rather than a unit.
        std::function<Ref<Unit>()> expectedTarget;
        /// The order's own target, read off the objective of its kind; none when the kind is wrong.
        std::function<Ref<Unit>(const Ref<AIObjective>&)> actualTarget;
        /// Whether the order may come without a unit (a place).
        bool place = false;
    };
    // The type is compared as well as the class, so an order that shares the class but reports
    // another type gives null. These readers all answer a wrong kind with null, which differs from
    // the station or player expected and so fails the case.
    const auto moveTarget = [](const Ref<AIObjective>& order) {
        const Ref<MoveToObjective> move = order ? order.As<MoveToObjective>() : nullptr;
        return move && move->GetObjectiveType() == AIObjectiveType::MoveTo ? sceneTargetUnit(move->Target) : nullptr;
    };
    const auto dockTarget = [](const Ref<AIObjective>& order) {
        const Ref<DockObjective> dock = order ? order.As<DockObjective>() : nullptr;
        return dock ? dock->TargetDock : nullptr;
    };
    const auto protectTarget = [](const Ref<AIObjective>& order) {
        const Ref<ProtectObjective> protect = order ? order.As<ProtectObjective>() : nullptr;
        return protect ? sceneTargetUnit(protect->Target) : nullptr;
    };
    const auto attackTarget = [](const Ref<AIObjective>& order) {
        const Ref<AttackTargetObjective> attack = order ? order.As<AttackTargetObjective>() : nullptr;
        return attack ? attack->TargetUnit : nullptr;
    };
    // These run when their case comes up, not when the table is built, so the target is set after
    // the loop has cleared the old one.
    const auto targetStation = [this] { hud->SetCurrentTarget(station.Get()); };
    const auto targetPlayer = [this] { hud->SetCurrentTarget(player.Get()); };
    const auto nothing = [] {};
    const auto theStation = [this] { return station; };
    const auto thePlayer = [this] { return player; };
    const Case cases[] = {
        {"FollowMeOrderButton", nothing, thePlayer, moveTarget},
        {"FollowMyTargetOrderButton", targetPlayer, thePlayer, moveTarget},
        {"MoveToMyTargetOrderButton", targetStation, theStation, moveTarget},
        {"DockAtMyTargetOrderButton", targetStation, theStation, dockTarget},
        {"DockAtMyWaypointOrderButton", [this] { engine->GetLocalPlayer()->SetCustomWaypoint(*station, false, false); },
         theStation, dockTarget},
        {"ProtectMeOrderButton", nothing, thePlayer, protectTarget},
        {"ProtectMyTargetOrderButton", targetStation, theStation, protectTarget},
        {"AttackMyTargetOrderButton", targetStation, theStation, attackTarget},
        {"MoveToMyWaypointOrderButton",
         [this] { engine->GetLocalPlayer()->SetCustomWaypoint(*player->GetSector(), Vec3(400, 0, -400), false); },
         [] { return Ref<Unit>(); }, moveTarget, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.button);
        // The cases share one HUD, one player and one wingman, so what the last case set must go
        // first; otherwise a button could light up on a leftover target or waypoint and hide a
        // broken set-up.
        hud->SetCurrentTarget(nullptr);
        engine->GetLocalPlayer()->ClearCustomWaypoint();
        test.setUp();
        const Ref<OrderButton> button = make(test.button);
        ASSERT_TRUE(button->ShouldBeInteractable());
        button->ButtonClick();
        const Ref<AIObjective> order = givenOrder();
        ASSERT_TRUE(order) << "the group runs no order";
        EXPECT_FALSE(order->AllowTimeout);
        // A place has no unit, so the expected target would be null, and so would the reading of a
        // wrong kind of order; comparing the two would prove nothing. The class of the order is
        // checked instead.
        if (test.place)
            EXPECT_TRUE(order.As<MoveToObjective>()) << "a move to the place";
        else
            EXPECT_EQ(test.actualTarget(order), test.expectedTarget());
    }
}

TEST_F(OrdersReachTheGroup_, ReturnToBaseNeedsAHomeBaseAndStopEndsTheOrder) {
    const Ref<OrderButton> home = make("ReturnToBaseOrderButton");
    const Ref<OrderButton> stop = make("StopOrderButton");
    // The group has to exist first because it holds the home base; the dark button below is then
    // down to the missing base and not to a missing group.
    const Ref<AIGroup> group = OrdersHelper::FindOrCreateGroup(*wingman, true);
    ASSERT_TRUE(group);
    EXPECT_FALSE(home->ShouldBeInteractable()) << "no home base";

    // No frame is run between this and the check, so the button has to work out its state when
    // asked.
    group->HomeBaseUnit = station;
    ASSERT_TRUE(home->ShouldBeInteractable());
    home->ButtonClick();
    const Ref<AIObjective> order = givenOrder();
    EXPECT_TRUE(order && order.As<ReturnToBaseObjective>());

    ASSERT_TRUE(stop->ShouldBeInteractable()) << "the wingman flies on its autopilot";
    stop->ButtonClick();
    EXPECT_FALSE(givenOrder());
}

// Compares distances rather than the stored order: starting 400 apart, the wingman would have to
// be closer than 350 after 8 seconds. The margin of 50 keeps a slight drift from passing, and it
// needs the two ships to start more than 50 apart.
TEST_F(OrdersReachTheGroup_, AFollowingWingmanClosesOnThePlayer) {
    const Ref<OrderButton> follow = make("FollowMeOrderButton");
    const double before = Distance(wingman->GetTransform().GetPosition(), player->GetTransform().GetPosition());
    follow->ButtonClick();
    RunSeconds(8);
    const double after = Distance(wingman->GetTransform().GetPosition(), player->GetTransform().GetPosition());
    EXPECT_LT(after, before - 50) << "from " << before;
}

} // namespace

} // namespace gatewake
