#include "game/ai/runs/AiRunsWorld.h"

#include "game/ai/groups/AIGroupState.h"
#include "game/ai/objectives/definitions/movement/MoveToObjective.h"
#include "game/universe/sectors/SceneTarget.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/util/scene/VarnObjectHelper.h"

#include <algorithm>
#include <limits>
#include <string>

namespace gatewake {
namespace {

/// Game seconds that a crossing of the four sectors may take.
constexpr double CrossingSeconds = 1500;
/// Game seconds for docking, for leaving the hangar and for forming up again.
constexpr double DockingSeconds = 300;

/// Where the player watches from: the outpost's sector, which the wing crosses, or the far one, where it docks.
class WingCrossing : public AiRunsWorld, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        AiRunsWorld::SetUp();
        if (HasFatalFailure())
            return;
        if (GetParam() == "Far") {
            jumpPlayerThrough("MidGateEast");
            jumpPlayerThrough("EastGateEast");
        }
        ASSERT_EQ(engine->GetActiveSector(), sectorNamed(GetParam()));
        group = formWing();
        outpost = unitNamed("MidOutpost");
        station = unitNamed("FarStation");
    }

    /// Runs until the condition holds, keeping the wing's closest pass of the outpost and the shape of the
    /// formation while the whole wing flies in one sector.
    bool runUntil(const std::function<bool()>& condition, double seconds) {
        return RunUntil(
            [&] {
                const bool together = group->GetSector() && countIn(*group->GetSector()) == 6;
                // Only ships in the player's sector fly by themselves; elsewhere the group places them.
                if (together && group->GetSector() == mid && engine->GetActiveSector() == mid)
                    for (const Ref<Unit>& ship : wing)
                        closestToOutpost = std::min(closestToOutpost, distance(*ship, *outpost));
                if (together && group->GetCurState() == AIGroupState::MoveToTarget)
                    shapes.push_back(worstFormationError());
                return condition();
            },
            seconds);
    }

    /// How far the member farthest out of the formation's shape is from its place in it. The anchor runs ahead of a
    /// moving wing, so the shape is measured about the members' mean offset from their places.
    double worstFormationError() const {
        std::vector<Vec3> offsets;
        Vec3 mean;
        for (const Ref<AIUnitController>& pilot : group->GetControllers()) {
            offsets.push_back(pilot->GetPilottedUnit()->GetTransform().GetPosition() - formationPlace(*group, *pilot));
            mean = mean + offsets.back();
        }
        mean = mean * (1.0 / static_cast<double>(offsets.size()));
        double worst = 0;
        for (const Vec3& offset : offsets)
            worst = std::max(worst, (offset - mean).Length());
        return worst;
    }

    int countDockedAtStation() const {
        int count = 0;
        for (const Ref<Unit>& ship : wing)
            if (ship->GetComponents()->GetDockUnit() == station)
                ++count;
        return count;
    }

    /// The median of the shapes kept since the last call.
    double takeMedianShape() {
        if (shapes.empty())
            return std::numeric_limits<double>::max();
        std::ranges::nth_element(shapes, shapes.begin() + static_cast<std::ptrdiff_t>(shapes.size() / 2));
        const double median = shapes[shapes.size() / 2];
        shapes.clear();
        return median;
    }

    Ref<AIGroup> group;
    Ref<Unit> outpost;
    Ref<Unit> station;
    double closestToOutpost = std::numeric_limits<double>::max();
    std::vector<double> shapes;
};

TEST_P(WingCrossing, TheWingCrossesThreeGatesInFormationDocksUndocksAndFormsUpAgain) {
    ASSERT_EQ(group->GetControllers().size(), 6u);
    SceneTarget target;
    target.sector = far;
    target.Position = far->GetTransform().GetPosition() + Vec3{0, 0, -600};
    OrdersHelper::OrderMoveToSceneTarget(*wing[0], target);

    ASSERT_TRUE(runUntil([&] { return countIn(*far) == 6 && !group->GetActiveObjective(); }, CrossingSeconds))
        << countIn(*west) << " in West, " << countIn(*mid) << " in Mid, " << countIn(*east) << " in East";
    EXPECT_EQ(group->GetSector(), far);
    for (const Ref<Unit>& ship : wing)
        EXPECT_LT((ship->GetTransform().GetPosition() - target.Position).Length(), 300)
            << ship->GetGameObject().GetName() << " arrived";
    // Gates and turns scatter a wing for a while; the rest of the way it keeps its shape.
    EXPECT_LT(takeMedianShape(), WingSpacing) << "in formation on the way";
    // The outpost stands on the line between Mid's gates, its hull 60 round; a Kestrel is 10.
    if (GetParam() == "Mid")
        EXPECT_GT(closestToOutpost, 80) << "the wing went round the outpost";

    OrdersHelper::OrderDockAtTarget(*wing[0], *station);
    ASSERT_TRUE(runUntil([&] { return countDockedAtStation() == 6 && !group->GetActiveObjective(); }, DockingSeconds))
        << countDockedAtStation() << " docked";

    // The undock order of the orders screen: the spot outside the bay of the ship ordered.
    const Ref<MoveToObjective> undock = VarnObjectHelper::NewGameObject<MoveToObjective>();
    undock->AllowTimeout = false;
    undock->Target = std::make_shared<SceneTarget>();
    undock->Target->sector = far;
    undock->Target->Position = UnitExtensions::GetUndockPosition(*station, *wing[0], 1);
    undock->CompleteOnReachTarget = true;
    OrdersHelper::SetAiGroupObjective(*group, *undock);
    ASSERT_TRUE(runUntil([&] { return countDockedAtStation() == 0 && !group->GetActiveObjective(); }, DockingSeconds))
        << countDockedAtStation() << " still docked";
    for (const Ref<Unit>& ship : wing)
        EXPECT_EQ(ship->GetSector(), far) << ship->GetGameObject().GetName();
    if (GetParam() == "Far")
        for (const Ref<Unit>& ship : wing)
            EXPECT_GT(distance(*ship, *station), 60) << ship->GetGameObject().GetName() << " out of the hull";

    // Out of six bays round the station, the wing forms up again on its way on.
    takeMedianShape();
    target.Position = far->GetTransform().GetPosition() + Vec3{0, 0, -2500};
    OrdersHelper::OrderMoveToSceneTarget(*wing[0], target);
    ASSERT_TRUE(runUntil([&] { return !group->GetActiveObjective(); }, DockingSeconds));
    EXPECT_LT(takeMedianShape(), WingSpacing) << "formed up again";
    EXPECT_LT((wing[0]->GetTransform().GetPosition() - target.Position).Length(), 300);
}

INSTANTIATE_TEST_SUITE_P(WatchedFrom, WingCrossing, ::testing::Values("Mid", "Far"),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
} // namespace gatewake
