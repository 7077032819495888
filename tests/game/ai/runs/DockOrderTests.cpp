/*
 * Sends the player's ship to dock at a station whose bays are all taken and checks both ways the
 * order can end. The fixture brings the player and the wing to Far, docks the wing and gives the
 * order last, so each test starts with the approach. One test leaves the bays full until the order
 * gives up; the other frees one during the wait.
 */
#include "game/ai/runs/AiRunsWorld.h"

#include "game/ai/objectives/AIActiveDockObjective.h"
#include "game/engine/interface/headless/HeadlessInterface.h"

#include <string>
#include <vector>

namespace gatewake {
namespace {

/// Game seconds that the player's ship may take to fly from Far's gate to the station and give up there.
constexpr double DockOrderSeconds = 240;

/// The player's ship in Far, ordered to dock at the station there, whose six bays the wing fills.
class DockOrder : public AiRunsWorld {
protected:
    void SetUp() override {
        AiRunsWorld::SetUp();
        // The player starts in Mid, so the two gates must be taken in this order: Mid to East,
        // then East to Far.
        ASSERT_NO_FATAL_FAILURE(jumpPlayerThrough("MidGateEast"));
        ASSERT_NO_FATAL_FAILURE(jumpPlayerThrough("EastGateEast"));
        station = unitNamed("FarStation");
        own = engine->GetPlayerUnit();
        for (const Ref<Unit>& ship : wing) {
            ship->SetSector(far.Get());
            ASSERT_TRUE(ship->GetComponents()->TryDockInUnit(station.Get())) << ship->GetGameObject().GetName();
        }
        // The tests compare or search the whole list, so it must hold nothing from before the
        // order.
        ui->GetHeadlessQuickMsg()->Messages.clear();
        OrdersHelper::OrderDockAtTarget(*own, *station);
    }

    // False once the order is gone, whether the ship docked or gave up; the tests tell these apart
    // by dock and messages.
    bool isOrdered() const {
        return static_cast<bool>(OrdersHelper::GetGroupCurrentObjective(*own).As<AIActiveDockObjective>());
    }

    std::vector<std::string> messages() const { return ui->GetHeadlessQuickMsg()->GetTexts(); }

    Ref<Unit> station;
    Ref<Unit> own;
};

TEST_F(DockOrder, EndsAndTellsThePlayerWhenNoBayComesFree) {
    ASSERT_TRUE(isOrdered());
    ASSERT_TRUE(RunUntil([&] { return !isOrdered(); }, DockOrderSeconds)) << OrdersHelper::GetCurrentOrderText(*own);
    EXPECT_FALSE(own->IsDocked());
    EXPECT_LT(distance(*own, *station), 400) << "it came to the station first";
    EXPECT_EQ(messages(), (std::vector<std::string>{"No available bays in hangar",
                                                    "Docking cancelled: no bay came free at Trade Station A"}));
    RunFrames(2);
    EXPECT_FALSE(OrdersHelper::IsAutoPilotEnabled(own.Get())) << "the controls are the player's again";
}

TEST_F(DockOrder, DocksWhenABayComesFreeWhileItWaits) {
    ASSERT_TRUE(RunUntil([&] { return !messages().empty(); }, DockOrderSeconds)) << "the ship came to a full dock";
    // Half the limit leaves the order still waiting when the bay is freed.
    RunSeconds(AIActiveDockObjective::MaxBayWaitSeconds / 2);
    ASSERT_TRUE(wing[0]->GetComponents()->UndockIfDocked());

    ASSERT_TRUE(RunUntil([&] { return !isOrdered(); }, AIActiveDockObjective::MaxBayWaitSeconds));
    EXPECT_EQ(own->GetComponents()->GetDockUnit(), station);
    EXPECT_THAT(messages(), testing::Not(testing::Contains(testing::StartsWith("Docking cancelled"))));
}

} // namespace
} // namespace gatewake
