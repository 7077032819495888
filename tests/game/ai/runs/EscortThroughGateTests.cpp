#include "game/engine/RunningWorld.h"

#include "game/ai/OrdersHelper.h"
#include "game/ai/groups/AIGroup.h"
#include "game/ai/objectives/definitions/movement/ProtectObjective.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/combat/damage/DestructableUnit.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/navigation/JumpGate.h"
#include "game/universe/sectors/SceneTarget.h"
#include "game/util/scene/VarnObjectHelper.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gatewake {
namespace {

constexpr int TarnRunId = 110;
/// Game seconds that the frigates may take to come through a gate after the carrier.
constexpr double FollowSeconds = 240;
/// Game seconds in which the frigates, from where they guard the carrier, come through the gate after it.
constexpr double GateLagSeconds = 40;
/// Close enough to fight beside the carrier: well inside the scanners' reach.
constexpr double EscortReach = 700;

/// Whether the carrier docks at the market and leaves it before it makes for the gate, as the run begins.
struct EscortCase {
    std::string name;
    bool loadsFirst;
};

/// The Tarn Run's two lent frigates, under the player's order to protect the carrier, and the carrier's jump from
/// Lantern into the Narrows.
class EscortThroughGate : public RunningWorld, public ::testing::WithParamInterface<EscortCase> {
protected:
    void SetUp() override {
        RunningWorld::SetUp();
        ASSERT_NO_FATAL_FAILURE(startWorld(TarnRunId, "TradeRouteWorld"));
        world->SetObjectiveState(ScenarioState::Playing);
        carrier = engine->GetPlayerUnit();
        ASSERT_TRUE(carrier);
        // The raiders of the Narrows are not what is tried here.
        carrier->GetDestructable()->IsInvulnerable = true;
        escorts = {unitNamed("EscortOne"), unitNamed("EscortTwo")};
        // The factor's contract lends them into the scenario's own group; the comms that carry it need the flight
        // display, so the lending is done here as the contract does it.
        for (const Ref<AIGroup>& group : sectorNamed("Lantern")->GetComponentsInChildren<AIGroup>(Inactive::Skip))
            if (group && group->GetGameObject().GetName() == "Escort")
                escortGroup = group;
        ASSERT_TRUE(escortGroup);
        for (const Ref<Unit>& escort : escorts)
            escort->GetController().As<AIUnitController>()->SetAIGroup(escortGroup.Get());
    }

    /// The order that the flight display's "Protect me" gives the frigates' group.
    void orderProtectMe() const {
        const Ref<ProtectObjective> protect = VarnObjectHelper::NewGameObject<ProtectObjective>();
        protect->AllowTimeout = false;
        protect->Target = std::make_shared<SceneTarget>();
        protect->Target->TargetUnit = carrier;
        protect->Target->HadSceneObject = true;
        protect->MatchTargetOrientation = true;
        OrdersHelper::SetAiGroupObjective(*OrdersHelper::FindOrCreateGroup(*escorts[0], true), *protect);
    }

    bool escortsClose() const {
        for (const Ref<Unit>& escort : escorts) {
            if (escort->GetSector() != carrier->GetSector() || escort->IsDocked())
                return false;
            if ((escort->GetTransform().GetPosition() - carrier->GetTransform().GetPosition()).Length() > EscortReach)
                return false;
        }
        return true;
    }

    /// Flies the carrier by autopilot to a stop in front of the gate, then into it as the player would.
    void flyThrough(std::string_view gateName) {
        const Ref<Unit> gateUnit = unitNamed(gateName);
        const Ref<JumpGate> gate = gateUnit->GetGameObject().GetComponent<JumpGate>();
        ASSERT_TRUE(gate && gate->GetActualTargetSector());
        const Transform& placement = gateUnit->GetTransform();
        SceneTarget front;
        front.sector = gateUnit->GetSector();
        front.Position = placement.GetPosition() + placement.GetForward() * 500;
        OrdersHelper::OrderMoveToSceneTarget(*carrier, front);
        ASSERT_TRUE(RunUntil([&] { return !OrdersHelper::IsAutoPilotEnabled(carrier.Get()); }, FollowSeconds));
        const Ref<Sector> beyond = gate->GetActualTargetSector();
        engine->StartJumpgateSceneTransition(*carrier, *gate, *beyond);
        ASSERT_TRUE(RunUntil([&] { return engine->GetActiveSector() == beyond; }, 10));
    }

    Ref<AIGroup> escortGroup;
    Ref<Unit> carrier;
    std::vector<Ref<Unit>> escorts;
};

TEST_P(EscortThroughGate, FrigatesOrderedToProtectTheCarrierFollowItThroughTheGate) {
    orderProtectMe();
    if (GetParam().loadsFirst) {
        const Ref<Unit> market = unitNamed("LanternMarket");
        ASSERT_TRUE(RunUntil([&] { return escortsClose(); }, FollowSeconds));
        ASSERT_TRUE(carrier->GetComponents()->TryDockInUnit(market.Get()));
        RunSeconds(20);
        ASSERT_TRUE(carrier->GetComponents()->UndockIfDocked());
    }
    ASSERT_TRUE(RunUntil([&] { return escortsClose(); }, FollowSeconds)) << "with the carrier at Lantern";
    ASSERT_NO_FATAL_FAILURE(flyThrough("LanternGate"));
    // Behind the carrier by the few hundred metres they kept from it, they are through soon after.
    EXPECT_TRUE(RunUntil(
        [&] {
            return escorts[0]->GetSector() == carrier->GetSector() && escorts[1]->GetSector() == carrier->GetSector();
        },
        GateLagSeconds))
        << escorts[0]->GetSector()->Name << ", " << escorts[1]->GetSector()->Name;
    EXPECT_TRUE(RunUntil([&] { return escortsClose(); }, FollowSeconds))
        << escorts[0]->GetSector()->Name << ", " << escorts[1]->GetSector()->Name << ": "
        << OrdersHelper::GetCurrentOrderText(*escorts[0]);
    EXPECT_EQ(OrdersHelper::GetCurrentOrderText(*escorts[0]).rfind("Protect", 0), 0u) << "the order stands";
}

INSTANTIATE_TEST_SUITE_P(TarnRun, EscortThroughGate,
                         ::testing::Values(EscortCase{"Straight", false}, EscortCase{"AfterLoading", true}),
                         [](const ::testing::TestParamInfo<EscortCase>& info) { return info.param.name; });

} // namespace
} // namespace gatewake
