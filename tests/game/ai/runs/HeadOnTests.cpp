#include "game/ai/runs/AiRunsWorld.h"

#include "game/universe/sectors/SceneTarget.h"

namespace gatewake {
namespace {

using HeadOn = AiRunsWorld;

// The player's ship on autopilot and the wing's Drover fly the same line towards each other. Neither may be left
// pressed nose to nose against the other at full throttle: once they touch, one asks the other for room and turns
// aside.
TEST_F(HeadOn, TheAutopilotAndAFreighterOnTheSameLineTurnAsideAndBothArrive) {
    const Ref<Unit> own = engine->GetPlayerUnit();
    ASSERT_TRUE(own && OrdersHelper::CanOrderUnit(own.Get()));
    const Vec3 start = own->GetTransform().GetPosition();
    SceneTarget ownTarget;
    ownTarget.sector = mid;
    ownTarget.Position = start + Vec3{800, 0, 0};

    const Ref<Unit> freighter = wing[5];
    freighter->SetSector(mid.Get());
    freighter->GetTransform().SetPosition(start + Vec3{900, 0, 0});
    const Ref<AIGroup> group =
        OrdersHelper::CreateGroup(pilots.Get(), mid.Get(), freighter->GetTransform().GetPosition());
    OrdersHelper::FindOrCreateController(*freighter, true)->SetAIGroup(group.Get());
    SceneTarget freighterTarget;
    freighterTarget.sector = mid;
    freighterTarget.Position = start + Vec3{-100, 0, 0};

    OrdersHelper::OrderMoveToSceneTarget(*own, ownTarget);
    OrdersHelper::OrderMoveToSceneTarget(*freighter, freighterTarget);
    ASSERT_TRUE(OrdersHelper::IsAutoPilotEnabled(own.Get()));

    const auto arrived = [](const Unit& ship, const SceneTarget& target) {
        return (ship.GetTransform().GetPosition() - target.Position).Length() < 150;
    };
    EXPECT_TRUE(RunUntil(
        [&] {
            return !OrdersHelper::IsAutoPilotEnabled(own.Get()) && !group->GetActiveObjective() &&
                   arrived(*own, ownTarget) && arrived(*freighter, freighterTarget);
        },
        240))
        << "the player's ship is " << (own->GetTransform().GetPosition() - ownTarget.Position).Length()
        << " from its target, the freighter "
        << (freighter->GetTransform().GetPosition() - freighterTarget.Position).Length() << " from its own, "
        << distance(*own, *freighter) << " apart";
}

} // namespace
} // namespace gatewake
