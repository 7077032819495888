/*
 * Checks the rename screen through what it reports to its caller. The callbacks given by
 * renamePilot and renameShip add a line to answers for each confirm or cancel, and the tests
 * compare the whole vector, so a doubled answer fails as surely as a wrong one. Both helpers end
 * in shown, which waits until the screen is current and faded in.
 */
#include "ui/hud/orders/OrdersWorld.h"

#include "platform/widgets/Label.h"
#include "platform/widgets/TextField.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/menus/RenameUnitScreen.h"

#include <string>
#include <vector>

namespace gatewake {

namespace {

class RenameUnitScreen_ : public OrdersWorld {
protected:
    Ref<RenameUnitScreen> renamePilot(const std::string& tag) {
        // The callback runs after this helper has returned, so it captures its own copy of tag; a
        // reference to the parameter could dangle by then.
        ScreenNavigatorExtensions::ShowRenameScreen(
            *navigator, "Ann", 3, 12, [this, tag](RenameUnitScreen&, bool rename, const std::string& name) {
                answers.push_back(tag + (rename ? " rename " : " cancel ") + name);
            });
        return shown();
    }

    Ref<RenameUnitScreen> renameShip() {
        ScreenNavigatorExtensions::ShowRenameShipScreen(*navigator, *player->GetComponents(),
                                                        [this](RenameUnitScreen&, bool rename, const std::string&) {
                                                            answers.push_back(rename ? "ship rename" : "ship cancel");
                                                        });
        return shown();
    }

    Ref<RenameUnitScreen> shown() {
        const Ref<RenameUnitScreen> screen = waitForCurrent<RenameUnitScreen>();
        // The back key waits for the screen to have faded in.
        RunSeconds(1);
        return screen;
    }

    static void pressBack() {
        Input::Push(KeyEvent{Key::Escape, true});
        RunFrames(1);
        Input::Push(KeyEvent{Key::Escape, false});
        RunFrames(2);
    }

    std::vector<std::string> answers;
};

TEST_F(RenameUnitScreen_, TheLimitsAreShownAndATooShortNameCannotBeConfirmed) {
    const Ref<RenameUnitScreen> screen = renamePilot("pilot");
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->MaxCharactersText->Text, "(3-12 chars)");
    EXPECT_EQ(screen->InputField->GetText(), "Ann");
    // Two characters are one short of the minimum of 3, and the frame that follows lets the button
    // take its new state.
    screen->InputField->SetText("Al");
    RunFrames(1);
    EXPECT_FALSE(screen->OkButton->Interactable);
    // The handler is called directly, past the disabled button, so it has to check the length
    // itself.
    screen->OkButtonClick();
    EXPECT_TRUE(answers.empty()) << "a click on last frame's state confirms nothing";
    screen->CancelButtonClick();
    EXPECT_EQ(answers, std::vector<std::string>{"pilot cancel Al"}) << "a cancel reports the text as entered";
}

TEST_F(RenameUnitScreen_, GoingBackIsACancelReportedOnce) {
    const Ref<RenameUnitScreen> screen = renamePilot("pilot");
    ASSERT_TRUE(screen);
    pressBack();
    EXPECT_FALSE(screen->IsCurrentScreen());
    EXPECT_EQ(answers, std::vector<std::string>{"pilot cancel Ann"});
}

TEST_F(RenameUnitScreen_, EachOpeningAnswersOnlyItsCallerWithTheScenesLimits) {
    const Ref<RenameUnitScreen> first = renamePilot("pilot");
    ASSERT_TRUE(first);
    first->OkButtonClick();
    RunFrames(2);

    // The same screen object is opened again, so the pilot's 3 and 12 must give way to 1 and 24.
    const Ref<RenameUnitScreen> second = renameShip();
    ASSERT_EQ(second, first) << "the screen stays loaded";
    EXPECT_EQ(second->MinCharacters, 1) << "the ship takes the scene's limits, not the pilot's";
    EXPECT_EQ(second->GetMaxCharacters(), 24);
    EXPECT_EQ(second->InputField->GetText(), player->GetComponents()->GetShipName());
    second->OkButtonClick();
    // A pilot callback left over from the first opening would add a third entry here.
    EXPECT_EQ(answers, (std::vector<std::string>{"pilot rename Ann", "ship rename"}));
}

} // namespace

} // namespace gatewake
