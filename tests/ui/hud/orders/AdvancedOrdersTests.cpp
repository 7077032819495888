/*
 * Checks the advanced panel and the stance controls of the orders screen against the settings of
 * the wingman's AI group. The fixture opens the screen for the wingman, waits until it is current
 * and then takes the group and both controllers. Values written straight to the group are given a
 * frame or an explicit refresh to reach the widgets, while a toggle or slider that is moved has to
 * act at once.
 */
#include "ui/hud/orders/OrdersWorld.h"

#include "game/ai/OrdersHelper.h"
#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/AIGroupSettings.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/engine/settings/GameSettings.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/hud/orders/AdvancedOrdersController.h"
#include "ui/hud/orders/OrdersScreen.h"
#include "ui/hud/orders/StanceSettingsController.h"
#include "ui/station/UnitPickerItem.h"
#include "ui/station/UnitPickerScreen.h"

namespace gatewake {

namespace {

class AdvancedOrders_ : public OrdersWorld {
protected:
    void SetUp() override {
        OrdersWorld::SetUp();
        if (HasFatalFailure())
            return;
        ScreenNavigatorExtensions::ShowOrdersScreen(*navigator, *wingman);
        screen = waitForCurrent<OrdersScreen>();
        ASSERT_TRUE(screen);
        RunFrames(2);
        group = OrdersHelper::FindGroupFromController(*wingman);
        ASSERT_TRUE(group && group->Settings);
        advanced = screen->AdvancedOrdersController;
        stance = screen->StanceSettingsController;
        ASSERT_TRUE(advanced && stance);
    }

    Ref<OrdersScreen> screen;
    Ref<AIGroup> group;
    Ref<AdvancedOrdersController> advanced;
    Ref<StanceSettingsController> stance;
};

// The panel is opened first so that losing the group has something to undo: the toggle must go off
// by itself and the orders must come back in the panel's place.
TEST_F(AdvancedOrders_, ThePanelIsOffWhenTheShipLosesItsGroup) {
    screen->ShowAdvancedToggle->SetOn(true);
    EXPECT_TRUE(screen->AdvancedRoot->IsActiveSelf());
    EXPECT_FALSE(screen->OrdersRoot->IsActiveSelf());

    OrdersHelper::RemoveAutoPilotController(OrdersHelper::FindController(*wingman).Get());
    RunFrames(2);
    EXPECT_FALSE(screen->ShowAdvancedToggle->Interactable);
    EXPECT_FALSE(screen->ShowAdvancedToggle->IsOn());
    EXPECT_FALSE(screen->AdvancedRoot->IsActiveSelf());
    EXPECT_TRUE(screen->OrdersRoot->IsActiveSelf());
    EXPECT_FALSE(stance->StanceSettingsRoot->IsActiveSelf()) << "no stance without a group";
}

TEST_F(AdvancedOrders_, TheJumpsRowNeedsAHomeBaseAndTheSliderTheRestriction) {
    screen->ShowAdvancedToggle->SetOn(true);
    RunFrames(1);
    EXPECT_FALSE(advanced->MaxJumpsRoot->IsActiveSelf());
    EXPECT_EQ(advanced->HomeBaseText->Text, "[None]");

    group->HomeBaseUnit = station;
    group->Settings->RestrictMaxJumps = false;
    RunFrames(1);
    EXPECT_TRUE(advanced->MaxJumpsRoot->IsActiveSelf());
    EXPECT_FALSE(advanced->MaxJumpsSlider->GetGameObject().IsActiveSelf());
    EXPECT_NE(advanced->HomeBaseText->Text, "[None]");
    advanced->MaxJumpsToggle->SetOn(true);
    EXPECT_TRUE(advanced->MaxJumpsSlider->GetGameObject().IsActiveSelf());

    // 3.7 has to become 4, so the value is rounded and not cut off, and 12 is held at 10.
    advanced->MaxJumpsSlider->SetValue(3.7f);
    EXPECT_EQ(group->Settings->MaxJumpDistance, 4) << "whole jumps";
    advanced->MaxJumpsSlider->SetValue(12);
    EXPECT_EQ(group->Settings->MaxJumpDistance, 10) << "at most 10";
}

TEST_F(AdvancedOrders_, PickingTheEmptyChoiceClearsTheHomeBaseAndACancelChangesNothing) {
    group->HomeBaseUnit = station;
    ScreenNavigatorExtensions::ShowUnitPicker(*navigator, {station}, nullptr, true, {}, "Select Home Base...");
    const Ref<UnitPickerScreen> picker = waitForCurrent<UnitPickerScreen>();
    ASSERT_TRUE(picker);
    // The cancel runs first, while a home base is set, since afterwards there would be nothing
    // left for it to clear by mistake. The handler is called directly: false stands for a cancel,
    // and true with an item that was given no unit is the empty choice.
    advanced->HomeUnitPickedHandler(*picker, false, nullptr);
    EXPECT_EQ(group->HomeBaseUnit, station);
    advanced->HomeUnitPickedHandler(*picker, true, std::make_shared<UnitPickerItem>());
    EXPECT_FALSE(group->HomeBaseUnit);
    EXPECT_EQ(advanced->HomeBaseText->Text, "[None]");
}

// The slider runs against the threshold: the expected values follow 1 - threshold / maximum, held
// at 0.01 or more. Half the maximum gives 0.5, the maximum gives 0 and so 0.01, and twice the
// maximum gives -1 and again 0.01.
TEST_F(AdvancedOrders_, TheAggressionSliderShowsTheGroupsAggression) {
    const float maxThreshold = engine->GetGameSettings().AIMaxAttackPriorityThreshold;
    const struct {
        float threshold;
        float shown;
    } cases[] = {{maxThreshold / 2, 0.5f}, {maxThreshold, 0.01f}, {maxThreshold * 2, 0.01f}};
    for (const auto& test : cases) {
        group->Settings->AttackTargetScoreThreshold = test.threshold;
        stance->SelectCorrectStanceSetting();
        EXPECT_FLOAT_EQ(stance->AggressionSlider->GetValue(), test.shown) << test.threshold;
    }
    stance->CanAttackToggle->SetOn(false);
    EXPECT_FALSE(group->Settings->AllowAttack);
}

} // namespace

} // namespace gatewake
