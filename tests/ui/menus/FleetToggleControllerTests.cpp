/*
 * Checks the fleet options of the orders screen against the player's fleets. SetUp opens the
 * screen for the wingman and keeps its toggle controller beside the engine's fleet controller; the
 * tests then act on the toggles and read the result from the fleets, or the other way round. Fleet
 * indexes count from zero throughout, while the labels count from one.
 */
#include "ui/hud/orders/OrdersWorld.h"

#include "game/ai/OrdersHelper.h"
#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/PlayerFleetController.h"
#include "game/ai/objectives/AIActiveObjective.h"
#include "game/ai/objectives/definitions/movement/MoveToObjective.h"
#include "game/engine/settings/GameSettings.h"
#include "game/universe/sectors/SceneTarget.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Toggle.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/hud/orders/OrdersScreen.h"
#include "ui/menus/FleetToggleController.h"

namespace gatewake {

namespace {

class FleetToggles_ : public OrdersWorld {
protected:
    void SetUp() override {
        OrdersWorld::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so this one has to
        // stop by itself before it uses the navigator or the wingman.
        if (HasFatalFailure())
            return;
        ScreenNavigatorExtensions::ShowOrdersScreen(*navigator, *wingman);
        screen = waitForCurrent<OrdersScreen>();
        ASSERT_TRUE(screen);
        toggles = screen->FleetToggleController;
        ASSERT_TRUE(toggles);
        fleets = engine->FleetController;
        ASSERT_TRUE(fleets && fleets->GetGroup(2));
    }

    Ref<OrdersScreen> screen;
    Ref<FleetToggleController> toggles;
    Ref<PlayerFleetController> fleets;
};

TEST_F(FleetToggles_, ThereIsAnOptionPerFleetNumberedFromOne) {
    ASSERT_EQ(static_cast<int>(toggles->GetFleetToggles().size()), engine->GetGameSettings().MaxPlayerFleets);
    EXPECT_EQ(toggles->GetFleetToggles()[2]->GetComponentInChildren<Label>()->Text, "3");
    EXPECT_TRUE(toggles->UnitNoFleetToggle->IsOn()) << "the ship is in no fleet";
}

TEST_F(FleetToggles_, ShowingTheShipsFleetTellsNoOne) {
    toggles->GetFleetToggles()[2]->SetOn(true);
    const Ref<AIGroup> fleet = fleets->GetGroup(2);
    ASSERT_EQ(fleets->GetUnitFleetIndex(*wingman), 2);

    // The fleet is on its way to the ship; merely showing the ship's fleet must not end that move.
    const Ref<MoveToObjective> move = VarnObjectHelper::NewGameObject<MoveToObjective>();
    move->Target = std::make_shared<SceneTarget>();
    move->Target->TargetUnit = wingman;
    move->Target->HadSceneObject = true;
    OrdersHelper::SetAiGroupObjective(*fleet, *move);
    const Ref<AIActiveObjective> active = fleet->GetActiveObjective();
    ASSERT_TRUE(active);

    // Puts the wrong option on display first, so that Refresh has something to correct: it has to
    // find the wingman's fleet, index 2, and turn that option on. The active objective must still
    // be the same one afterwards.
    toggles->UnitNoFleetToggle->SetOnSilently(true);
    toggles->Refresh();
    EXPECT_TRUE(toggles->GetFleetToggles()[2]->IsOn());
    EXPECT_FALSE(toggles->UnitNoFleetToggle->IsOn());
    EXPECT_EQ(fleet->GetActiveObjective(), active);
}

TEST_F(FleetToggles_, NoFleetGivesAFleetShipItsOwnGroup) {
    toggles->GetFleetToggles()[2]->SetOn(true);
    ASSERT_EQ(fleets->GetUnitFleetIndex(*wingman), 2);
    // The ship loses its fleet index but must still be found in a group.
    toggles->UnitNoFleetToggle->SetOn(true);
    EXPECT_FALSE(fleets->GetUnitFleetIndex(*wingman));
    EXPECT_TRUE(OrdersHelper::FindGroupFromController(*wingman));
}

} // namespace

} // namespace gatewake
