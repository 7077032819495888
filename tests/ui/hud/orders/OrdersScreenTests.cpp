/*
 * Opens the orders screen on a running world and checks what it shows, which orders its buttons
 * give and when it closes. Each test gets its screen from openFor, which goes through the
 * navigator as the game does, then picks buttons by their class out of the screen's own list.
 * Targets are set on the HUD, and the buttons and the target label are expected to follow them.
 * The results are read back from the ship's AI group, from the labels and from which screen is
 * current.
 */
#include "ui/hud/orders/OrdersWorld.h"

#include "game/ai/OrdersHelper.h"
#include "game/ai/groups/AIGroup.h"
#include "game/ai/objectives/AIActiveObjective.h"
#include "game/ai/objectives/AIObjective.h"
#include "game/ai/objectives/definitions/movement/DockObjective.h"
#include "game/combat/damage/DestructableUnit.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/units/UnitExtensions.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Toggle.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/hud/orders/DockOrderButton.h"
#include "ui/hud/orders/FollowOrderButton.h"
#include "ui/hud/orders/MoveToUnitOrderButton.h"
#include "ui/hud/orders/OrderButton.h"
#include "ui/hud/orders/OrdersScreen.h"
#include "ui/hud/orders/TaskOrderButtons.h"

#include <string>
#include <vector>

namespace gatewake {

namespace {

// The trailing underscore keeps the fixture's name apart from the screen class OrdersScreen, which
// the tests name as well.
class OrdersScreen_ : public OrdersWorld {
protected:
    // Returns null when the screen has not become current within the wait of waitForCurrent, so
    // each test asserts the result before using it. The two extra frames let the screen update
    // before anything is read from it.
    Ref<OrdersScreen> openFor(Unit& unit) {
        ScreenNavigatorExtensions::ShowOrdersScreen(*navigator, unit);
        const Ref<OrdersScreen> screen = waitForCurrent<OrdersScreen>();
        RunFrames(2);
        return screen;
    }

    template <class Button>
    Ref<Button> button(const OrdersScreen& screen) const {
        // The first button that converts to the wanted class wins, in the order of the screen's
        // list.
        for (const Ref<OrderButton>& found : screen.GetOrderButtons())
            if (const Ref<Button> match = found.As<Button>())
                return match;
        // A fatal assertion cannot stand in a function that returns a value, so this one marks the
        // test as failed and lets it run on with a null.
        ADD_FAILURE() << "no such order button";
        return nullptr;
    }

    // A null button counts as hidden. The whole hierarchy is asked, so a button that is itself
    // active under an inactive parent is hidden too.
    static bool isShown(const Ref<OrderButton>& button) {
        return button && button->GetGameObject().IsActiveInHierarchy();
    }
};

TEST_F(OrdersScreen_, OpeningSeatsThePilotAndShowsTheShipAndTheTarget) {
    const Ref<OrdersScreen> screen = openFor(*wingman);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(OrdersHelper::FindGroupFromController(*wingman)) << "the ship has its AI pilot and group at once";
    EXPECT_EQ(screen->GetOrderButtons().size(), 20u) << "every order button is found at creation";
    for (const Ref<OrderButton>& orderButton : screen->GetOrderButtons())
        EXPECT_EQ(orderButton->GetOrderedUnit(), wingman);
    EXPECT_FALSE(screen->UnitNameLabel->Text.empty());
    EXPECT_EQ(screen->CurrentTargetLabel->Text, "None");
    EXPECT_FALSE(screen->ShipsInFleetRoot->IsActiveSelf()) << "the ship is in no fleet";
    EXPECT_TRUE(screen->ShowAdvancedToggle->Interactable) << "the ship has a group";

    hud->SetCurrentTarget(station.Get());
    // No frame runs between the new target and the check, so the label has to change within this
    // call.
    screen->Refresh();
    EXPECT_NE(screen->CurrentTargetLabel->Text, "None");
}

TEST_F(OrdersScreen_, ATargetsClassAndNameTakeASecondLineRatherThanLosingTheirEnd) {
    const Ref<OrdersScreen> screen = openFor(*wingman);
    ASSERT_TRUE(screen);
    // The fixture's wingman and hostile are the same unit, so the ship under orders is also the
    // target here.
    hostile->GetComponents()->SetShipName("Rotten Scar");
    hud->SetCurrentTarget(hostile.Get());
    screen->Refresh();
    EXPECT_EQ(screen->CurrentTargetLabel->Text, UnitExtensions::GetFriendlyName(*hostile, false));
    EXPECT_EQ(cutTextsAtEveryShape({screen->CurrentTargetLabel}), std::vector<std::string>());
}

TEST_F(OrdersScreen_, ACategoryShowsOnlyItsOwnButtons) {
    const Ref<OrdersScreen> screen = openFor(*wingman);
    ASSERT_TRUE(screen);
    const Ref<OrderButton> follow = button<FollowMeOrderButton>(*screen);
    const Ref<OrderButton> mine = button<MineAsteroidsOrderButton>(*screen);
    EXPECT_TRUE(isShown(follow));
    EXPECT_FALSE(isShown(mine));
    screen->SetSpecialCategory();
    EXPECT_FALSE(isShown(follow));
    EXPECT_TRUE(isShown(mine)) << "a category hidden before is shown";
}

TEST_F(OrdersScreen_, DockingAtTheTargetOrdersOnlyWhileTheTargetIsThere) {
    hud->SetCurrentTarget(station.Get());
    const Ref<OrdersScreen> screen = openFor(*wingman);
    ASSERT_TRUE(screen);
    const Ref<OrderButton> dock = button<DockAtMyTargetOrderButton>(*screen);
    ASSERT_TRUE(dock);
    EXPECT_TRUE(dock->ShouldBeInteractable());

    // The button still shows last frame's state when the target goes before the click.
    hud->SetCurrentTarget(nullptr);
    dock->ButtonClick();
    const Ref<AIGroup> group = OrdersHelper::FindGroupFromController(*wingman);
    ASSERT_TRUE(group);
    // The group may have no objective at all, or one of another kind; only a docking objective
    // fails the check below.
    const Ref<AIActiveObjective> before = group->GetActiveObjective();
    EXPECT_FALSE(before && before->GetObjectiveData().As<DockObjective>()) << "no order without a target";

    hud->SetCurrentTarget(station.Get());
    int ordered = 0;
    // Subscribed after the click without a target, so the count of 1 covers the second click
    // alone.
    dock->Ordered.Subscribe(*dock, [&ordered](OrderButton&) { ++ordered; });
    dock->ButtonClick();
    const Ref<AIActiveObjective> active = group->GetActiveObjective();
    ASSERT_TRUE(active);
    EXPECT_TRUE(active->GetObjectiveData().As<DockObjective>());
    EXPECT_EQ(ordered, 1);
}

TEST_F(OrdersScreen_, TheStopButtonLightsOnceAnOrderPutsThePlayersShipOnAutopilot) {
    const Ref<OrdersScreen> screen = openFor(*player);
    ASSERT_TRUE(screen);
    // Opening the screen seats the AI pilot; the player takes the ship back until an order is given.
    OrdersHelper::CancelAutoPilot(*player);
    RunFrames(2);
    const Ref<OrderButton> stop = button<StopOrderButton>(*screen);
    ASSERT_TRUE(stop);
    EXPECT_FALSE(stop->ShouldBeInteractable());

    hud->SetCurrentTarget(station.Get());
    button<MoveToMyTargetOrderButton>(*screen)->ButtonClick();
    RunFrames(1);
    EXPECT_TRUE(stop->ShouldBeInteractable());
}

TEST_F(OrdersScreen_, AShipThatIsDestroyedTakesTheScreenAway) {
    const Ref<OrdersScreen> screen = openFor(*wingman);
    ASSERT_TRUE(screen);
    wingman->GetDestructable()->Kill();
    RunFrames(3);
    EXPECT_FALSE(screen->IsCurrentScreen());
    EXPECT_TRUE(hud->IsCurrentScreen());
}

TEST_F(OrdersScreen_, OpenedAgainAfterItsShipIsGoneItShowsTheNewShip) {
    // As after selling the ship the screen last showed and boarding another: the screen stays loaded, holding the
    // old ship, and is shown at once when opened again.
    const Ref<OrdersScreen> screen = openFor(*wingman);
    ASSERT_TRUE(screen);
    // The screen is left before the ship dies, so it is not current when its unit goes, unlike in
    // the test above.
    screen->NavigateBack();
    RunFrames(2);
    wingman->GetDestructable()->Kill();
    RunFrames(2);
    ASSERT_FALSE(screen->IsCurrentScreen());

    ScreenNavigatorExtensions::ShowOrdersScreen(*navigator, *player);
    RunFrames(3);
    // This is the reference from the first opening, so the check also fails if a second screen was
    // made for the new ship.
    EXPECT_TRUE(screen->IsCurrentScreen()) << "the screen stays open for the new ship";
    EXPECT_EQ(screen->GetOrderedUnit(), player);
}

} // namespace

} // namespace gatewake
