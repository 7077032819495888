/*
 * Exercises the ready-made comms replies and their pointer type directly, with no world or screen
 * behind them. Replies are selected against a TestCommsController, which stores the group filter
 * and counts refresh requests, so a test reads the outcome from that controller or from the
 * arguments handed to the reply's event. The pointer test covers both kinds of ownership a reply
 * can have: shared, or tied to a game object.
 */
#include "game/scripting/comms/TestCommsController.h"

#include "game/scripting/comms/CommsHelper.h"
#include "game/scripting/comms/CommsStageEventOption.h"
#include "game/scripting/comms/CommsStageOptionGroup.h"
#include "game/scripting/comms/CommsStageOptionTargetGroup.h"
#include "game/scripting/dialogs/DialogOption.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"

#include <memory>

namespace gatewake {
namespace {

TEST(CommsHelper, AReplyThatCostsCreditsNamesThePriceWithDigitGrouping) {
    EXPECT_EQ(CommsHelper::FormatMessageWithCreditsCost("Buy the truce", 500), "Buy the truce [Pay 500 credits]");
    EXPECT_EQ(CommsHelper::FormatMessageWithCreditsCost("Hire", 1000500), "Hire [Pay 1,000,500 credits]");
    EXPECT_EQ(CommsHelper::DefaultDismissText, "Nevermind");
}

TEST(CommsStageEventOption, SelectingRaisesItsEventWithItselfAndNeverCounts) {
    TestCommsController controller;
    const auto option = std::make_shared<CommsStageEventOption>("Confirm");
    option->NumberTimesSelected = 2;
    // Selecting must also work while nobody has subscribed. With the later call this makes two
    // selections, yet the counter preset to 2 still reads 2.
    option->Select(controller);

    const CommsStageEventOption* raisedWith = nullptr;
    const ICommsController* raisedFor = nullptr;
    option->Selected.Subscribe(controller, [&](CommsStageEventOption& sender, ICommsController& target) {
        raisedWith = &sender;
        raisedFor = &target;
    });
    option->Select(controller);
    EXPECT_EQ(raisedWith, option.get());
    EXPECT_EQ(raisedFor, &controller);
    EXPECT_EQ(option->GetNumberTimesSelected(), 2);
}

TEST(CommsStageOptionTargetGroup, AnEntryOpensItsGroupAndOneWithoutATargetReturnsToTheTop) {
    TestCommsController controller;
    const auto cargo = std::make_shared<CommsStageOptionGroup>("Cargo");
    CommsStageOptionTargetGroup open;
    open.TargetOptionGroup = cargo;
    // This entry is listed inside the cargo group but names no target, so selecting it clears the
    // filter that the first entry set.
    CommsStageOptionTargetGroup back;
    back.OptionText = std::string(CommsHelper::DefaultDismissText);
    back.OptionGroup = cargo;

    open.Select(controller);
    EXPECT_EQ(controller.GetOptionGroupFilter(), CommsPtr<ICommsStageOptionGroup>(cargo));
    EXPECT_EQ(controller.GetOptionGroupFilter()->GetDisplayText(), "Cargo");
    back.Select(controller);
    EXPECT_FALSE(controller.GetOptionGroupFilter());
    EXPECT_EQ(controller.Refreshes, 2);
}

TEST(CommsPtr, ASharedReplyLivesWhileHeldAndAComponentReadsAsNoneOnceDestroyed) {
    CommsPtr<ICommsStageOption> held;
    {
        const auto option = std::make_shared<CommsStageEventOption>("Dismiss");
        held = option;
    }
    ASSERT_TRUE(held);
    EXPECT_EQ(held->GetOptionText(), "Dismiss");
    EXPECT_TRUE(held.As<CommsStageEventOption>());
    EXPECT_FALSE(held.As<CommsStageOptionTargetGroup>());

    // A component lives and dies with its game object, so holding it does not keep it alive. The
    // pointer must turn empty without being reset.
    const Ref<DialogOption> authored = GameObject::Create("Reply")->AddComponent<DialogOption>();
    held = *authored;
    EXPECT_TRUE(held);
    DestroyImmediate(authored->GetGameObject());
    EXPECT_FALSE(held);
}

} // namespace
} // namespace gatewake
