/*
 * Gives a wing of six ships orders through OrdersHelper and runs the game world until each order's
 * end can be read from the state. Most tests form a group, hand it an objective, then let RunUntil
 * step the game while a condition is polled, with a limit in game seconds so that a stuck wing
 * fails instead of hanging. Orders belong to the group, so an order given through one ship counts
 * for its whole wing. The checks then read sector counts, distances, docking and the group's
 * active objective. The attack and guard tests run twice, with the player in the sector of the
 * fight and away from it.
 */
#include "game/ai/runs/AiRunsWorld.h"

#include "game/ai/objectives/AIActiveObjective.h"
#include "game/ai/objectives/ObjectiveCompleteMode.h"
#include "game/ai/objectives/definitions/combat/AttackTargetObjective.h"
#include "game/ai/objectives/definitions/movement/MoveToObjective.h"
#include "game/ai/objectives/definitions/movement/ProtectObjective.h"
#include "game/ai/objectives/definitions/movement/ReturnToBaseObjective.h"
#include "game/combat/damage/DestructableUnit.h"
#include "game/universe/sectors/SceneTarget.h"
#include "game/util/scene/VarnObjectHelper.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace gatewake {
namespace {

/// Game seconds that an order across the sectors may take.
constexpr double OrderSeconds = 1500;

using WingOrders = AiRunsWorld;

/// The order buttons' scene target for a unit: it follows the unit.
std::shared_ptr<SceneTarget> targetOf(Unit& unit) {
    auto target = std::make_shared<SceneTarget>();
    target->TargetUnit = &unit;
    target->HadSceneObject = true;
    return target;
}

/// Whether the player watches the raider's sector or stays in Mid.
class WingAttack : public AiRunsWorld, public ::testing::WithParamInterface<bool> {};

TEST_P(WingAttack, AnAttackOrderSendsTheWingThroughTwoGatesToDestroyItsTarget) {
    // The jump comes before the order, so the fight in the watched case happens in the sector
    // where the player already is.
    if (GetParam())
        jumpPlayerThrough("MidGateEast");
    const Ref<Unit> raider = unitNamed("EastRaider");
    const Ref<AIGroup> group = formWing();
    ASSERT_TRUE(OrdersHelper::CanOrderAttackTarget(pilots.Get(), raider.Get()));
    const Ref<AttackTargetObjective> attack = VarnObjectHelper::NewGameObject<AttackTargetObjective>();
    attack->AllowTimeout = false;
    attack->TargetUnit = raider;
    // With this off, the order cannot end just because the raider's faction is not hostile, and
    // the wait below depends on the raider's destruction.
    attack->CompleteWhenNotHostile = false;
    attack->SetCompletionMode(ObjectiveCompleteMode::Destroy);
    OrdersHelper::SetAiGroupObjective(*group, *attack);
    // Searching backwards from position 0 can match only at the very start, so the result is 0 for
    // a text that begins with "Attack" and npos for one that has the word further on.
    EXPECT_EQ(OrdersHelper::GetCurrentOrderText(*wing[0]).rfind("Attack", 0), 0u)
        << OrdersHelper::GetCurrentOrderText(*wing[0]);

    // The reference can become empty once the destroyed raider is gone, so it is tested before
    // IsDestroyed is called on it.
    ASSERT_TRUE(RunUntil([&] { return !raider || raider->IsDestroyed(); }, OrderSeconds))
        << countIn(*west) << " in West, " << countIn(*mid) << " in Mid, " << countIn(*east) << " in East";
    // Counted as soon as the raider is gone, with no extra time for stragglers: a ship lost or
    // still in Mid at that moment makes this fewer than 6.
    EXPECT_EQ(countIn(*east), 6) << "the whole wing came";
    // The group drops the objective in an update of its own after the kill, hence up to 30 more
    // seconds.
    EXPECT_TRUE(RunUntil([&] { return !group->GetActiveObjective(); }, 30)) << "the order is done";
}

INSTANTIATE_TEST_SUITE_P(Orders, WingAttack, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& info) {
    return std::string(info.param ? "Watched" : "Unwatched");
});

/// Following and protecting a ship that flies on by itself, from West into Mid.
struct EscortCase {
    std::string name;
    bool protect;
};

class WingEscort : public AiRunsWorld, public ::testing::WithParamInterface<EscortCase> {};

TEST_P(WingEscort, FiveShipsStayWithTheSixthAcrossAGate) {
    // The last of the six leads; the loops over 0 to 4 below take the other five as escorts.
    const Ref<Unit> lead = wing[5];
    SceneTarget away;
    away.sector = mid;
    away.Position = mid->GetTransform().GetPosition() + Vec3{-1000, 0, -1500};
    // The sixth flies alone, in a group of its own.
    OrdersHelper::OrderMoveToSceneTarget(*lead, away);
    const Ref<AIGroup> escorts =
        OrdersHelper::CreateGroup(pilots.Get(), west.Get(), wing[0]->GetTransform().GetPosition());
    for (int i = 0; i < 5; ++i)
        OrdersHelper::FindOrCreateController(*wing[i], true)->SetAIGroup(escorts.Get());
    // Were the lead in the escorts' group, the group would be told to follow one of its own ships.
    ASSERT_NE(OrdersHelper::FindGroupFromController(*lead), escorts);

    Ref<MoveToObjective> order;
    // A ProtectObjective is also a MoveToObjective, so both cases share the setup below and differ
    // only in the type created.
    if (GetParam().protect)
        order = VarnObjectHelper::NewGameObject<ProtectObjective>();
    else
        order = VarnObjectHelper::NewGameObject<MoveToObjective>();
    order->AllowTimeout = false;
    order->Target = targetOf(*lead);
    order->MatchTargetOrientation = true;
    OrdersHelper::SetAiGroupObjective(*escorts, *order);

    // Wherever the sixth is, its escorts are close: 1000 is under the scanners' reach.
    std::vector<double> gaps;
    // The condition also takes the samples: each poll stores the gap of the farthest escort. It
    // ends the run only when the lead has no order left, all six are in Mid and that gap is under
    // 400.
    ASSERT_TRUE(RunUntil(
        [&] {
            double farthest = 0;
            // Positions in different sectors cannot be compared, so an escort in another sector
            // counts as the largest double. Four escorts at 200 and one still in West give that
            // maximum, not 200.
            for (int i = 0; i < 5; ++i)
                farthest =
                    std::max(farthest, wing[i]->GetSector() == lead->GetSector() ? distance(*wing[i], *lead)
                                                                                 : std::numeric_limits<double>::max());
            gaps.push_back(farthest);
            return !OrdersHelper::GetGroupCurrentObjective(*lead) && countIn(*mid) == 6 && farthest < 400;
        },
        OrderSeconds))
        << countIn(*west) << " in West, " << countIn(*mid) << " in Mid";
    // Sorting moves the samples taken across a gate to the end. For 120, 300, 900, max, max the
    // search stops at index 3 and the widest real gap is 900; with no such sample it stops at the
    // end, and the element before it is still the widest.
    std::ranges::sort(gaps);
    const auto apart = std::ranges::find(gaps, std::numeric_limits<double>::max());
    const double widest = apart == gaps.begin() ? 0 : *(apart - 1);
    // The middle sample being under 500 means that more than half of them are. Time spent in
    // different sectors counts against it too.
    EXPECT_LT(gaps[gaps.size() / 2], 500) << "close most of the way";
    EXPECT_LT(widest, 2500) << "never left behind in one sector";
    // The lead has finished its own order by now, so this stretch shows that the escort does not
    // end along with it.
    RunSeconds(20);
    EXPECT_TRUE(escorts->GetActiveObjective()) << "the escort goes on while its ship is there";
    for (int i = 0; i < 5; ++i)
        EXPECT_LT(distance(*wing[i], *lead), 400) << wing[i]->GetGameObject().GetName();
}

INSTANTIATE_TEST_SUITE_P(Orders, WingEscort,
                         ::testing::Values(EscortCase{"Follow", false}, EscortCase{"Protect", true}),
                         [](const ::testing::TestParamInfo<EscortCase>& info) { return info.param.name; });

TEST_F(WingOrders, AnOrderToThePlayersShipFliesItByAutopilotAndHandsItBackOnArrival) {
    const Ref<Unit> own = engine->GetPlayerUnit();
    ASSERT_TRUE(own && OrdersHelper::CanOrderUnit(own.Get()));
    EXPECT_FALSE(OrdersHelper::IsAutoPilotEnabled(own.Get()));
    SceneTarget target;
    target.sector = mid;
    // The target is 800 from where the ship starts, so ending within 150 of it takes at least 650
    // of real flight.
    target.Position = own->GetTransform().GetPosition() + Vec3{800, 0, 0};
    OrdersHelper::OrderMoveToSceneTarget(*own, target);
    EXPECT_TRUE(OrdersHelper::IsAutoPilotEnabled(own.Get()));
    EXPECT_TRUE(OrdersHelper::DoesUnitHaveOrders(own.Get()));

    // Nothing here switches the autopilot off; the wait succeeds only if arrival does so within
    // 120 seconds.
    ASSERT_TRUE(RunUntil([&] { return !OrdersHelper::IsAutoPilotEnabled(own.Get()); }, 120))
        << OrdersHelper::GetCurrentOrderText(*own);
    EXPECT_LT((own->GetTransform().GetPosition() - target.Position).Length(), 150);
    // The autopilot lets go of the controls, which the flight display gives back to the player.
    EXPECT_FALSE(own->GetComponents()->GetPilot());
    EXPECT_FALSE(OrdersHelper::DoesUnitHaveOrders(own.Get()));
}

/// Whether the player watches West, where the guard is kept, or stays in Mid.
class WingGuard : public AiRunsWorld, public ::testing::WithParamInterface<bool> {};

TEST_P(WingGuard, ProtectorsDestroyARaiderThatAttacksTheShipTheyGuard) {
    if (GetParam())
        jumpPlayerThrough("MidGateWest");
    const Ref<Unit> lead = wing[5];
    const Ref<AIGroup> escorts =
        OrdersHelper::CreateGroup(pilots.Get(), west.Get(), wing[0]->GetTransform().GetPosition());
    for (int i = 0; i < 5; ++i)
        OrdersHelper::FindOrCreateController(*wing[i], true)->SetAIGroup(escorts.Get());
    const Ref<ProtectObjective> guard = VarnObjectHelper::NewGameObject<ProtectObjective>();
    guard->AllowTimeout = false;
    guard->Target = targetOf(*lead);
    guard->MatchTargetOrientation = true;
    OrdersHelper::SetAiGroupObjective(*escorts, *guard);
    // Gives the escorts time to take up their places before the raider appears.
    RunSeconds(20);

    // The raider of East comes in from 1200 away, ordered to kill the guarded ship, its faction at war with ours.
    const Ref<Unit> raider = unitNamed("EastRaider");
    // War is declared before the raider is moved in and ordered to attack, so it is an enemy from
    // its first moment in West.
    raider->GetFaction()->SetAsHostileToTwoWay(*pilots, 0, true);
    ASSERT_TRUE(pilots->IsHostileTo(raider->GetFaction().Get()));
    raider->SetSector(west.Get());
    raider->GetTransform().SetPosition(lead->GetTransform().GetPosition() + Vec3{0, 0, 1200});
    const Ref<AIGroup> raiders =
        OrdersHelper::CreateGroup(raider->GetFaction().Get(), west.Get(), raider->GetTransform().GetPosition());
    OrdersHelper::FindOrCreateController(*raider, true)->SetAIGroup(raiders.Get());
    const Ref<AttackTargetObjective> attack = VarnObjectHelper::NewGameObject<AttackTargetObjective>();
    attack->AllowTimeout = false;
    attack->TargetUnit = lead;
    attack->CompleteWhenNotHostile = false;
    OrdersHelper::SetAiGroupObjective(*raiders, *attack);

    // Either death ends the wait, so a lost guard fails at once instead of after 600 seconds. The
    // two checks that follow tell which ship died.
    ASSERT_TRUE(RunUntil([&] { return !raider || raider->IsDestroyed() || !lead || lead->IsDestroyed(); }, 600));
    EXPECT_TRUE(!raider || raider->IsDestroyed()) << "the raider was seen off";
    EXPECT_TRUE(lead && !lead->IsDestroyed()) << "before it killed the guarded ship";
    EXPECT_TRUE(escorts->GetActiveObjective()) << "and the guard goes on";
}

INSTANTIATE_TEST_SUITE_P(Orders, WingGuard, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& info) {
    return std::string(info.param ? "Watched" : "Unwatched");
});

TEST_F(WingOrders, TheStopOrderHaltsEveryShipOfTheWingAndClearsItsOrders) {
    const Ref<AIGroup> group = formWing();
    SceneTarget target;
    target.sector = mid;
    target.Position = mid->GetTransform().GetPosition();
    OrdersHelper::OrderMoveToSceneTarget(*wing[0], target);
    RunSeconds(30);
    const Vec3 start = wing[0]->GetTransform().GetPosition();
    // Without this, a wing that had never left its start would pass the halting checks below.
    ASSERT_GT((start - west->GetTransform().GetPosition()).Length(), 300) << "under way";

    // The move went through the first ship and the stop goes through the fourth: whichever member
    // is addressed, the group's order is the one that changes.
    OrdersHelper::OrderStop(*wing[3]);
    EXPECT_FALSE(group->GetActiveObjective());
    // An objective left in the queue could start next and set the wing moving again.
    EXPECT_TRUE(group->ObjectiveQueue.empty());
    EXPECT_EQ(OrdersHelper::GetCurrentOrderText(*wing[0]), "Idle");
    std::vector<Vec3> stopped;
    // No frame runs between the stop and this loop, so the throttles must already be 0 and any
    // coasting afterwards counts as drift from the stored positions.
    for (const Ref<Unit>& ship : wing) {
        EXPECT_EQ(ship->GetComponents()->GetEngineThrottle(), 0) << ship->GetGameObject().GetName();
        stopped.push_back(ship->GetTransform().GetPosition());
    }
    RunSeconds(30);
    for (std::size_t i = 0; i < wing.size(); ++i)
        EXPECT_LT((wing[i]->GetTransform().GetPosition() - stopped[i]).Length(), 1) << "ship " << i;
}

TEST_F(WingOrders, ReturningToBaseDocksTheWholeWingAtItsHomeStationThreeSectorsAway) {
    const Ref<Unit> station = unitNamed("FarStation");
    const Ref<AIGroup> group = formWing();
    // The objective itself is given no station; the home base set on the group is where this test
    // names it.
    group->HomeBaseUnit = station;
    const Ref<ReturnToBaseObjective> home = VarnObjectHelper::NewGameObject<ReturnToBaseObjective>();
    home->AllowTimeout = false;
    OrdersHelper::SetAiGroupObjective(*group, *home);
    EXPECT_EQ(OrdersHelper::GetCurrentOrderText(*wing[0]), "Return to base");

    ASSERT_TRUE(RunUntil([&] { return !group->GetActiveObjective(); }, OrderSeconds))
        << countIn(*west) << " in West, " << countIn(*mid) << " in Mid, " << countIn(*east) << " in East";
    EXPECT_TRUE(group->AllUnitsAtDock(*station));
    // Checks each ship's own record of its dock as well as the group's answer above.
    for (const Ref<Unit>& ship : wing)
        EXPECT_EQ(ship->GetComponents()->GetDockUnit(), station) << ship->GetGameObject().GetName();
}

TEST_F(WingOrders, ADockOrderToAWingAlreadyInThatHangarIsDoneAtOnce) {
    // Flying the wing into the hangar first is the crossing's business; here it is put there.
    const Ref<Unit> station = unitNamed("FarStation");
    const Ref<AIGroup> group = formWing();
    // Each ship is put in the station's sector before it docks, and a refused docking stops the
    // test here, since the order would then have real flying to do.
    for (const Ref<Unit>& ship : wing) {
        ship->SetSector(far.Get());
        ASSERT_TRUE(ship->GetComponents()->TryDockInUnit(station.Get())) << ship->GetGameObject().GetName();
    }
    // The ships were moved by hand, so the group's own position has to be brought to its leader.
    group->SetGroupPositionAtLeader();
    RunFrames(2);
    OrdersHelper::OrderDockAtTarget(*wing[0], *station);
    EXPECT_TRUE(RunUntil([&] { return !group->GetActiveObjective(); }, 30)) << "the order would block the queue";
    EXPECT_TRUE(group->AllUnitsAtDock(*station));
}

} // namespace
} // namespace gatewake
