/*
 * Opens the unit picker through the navigator and checks what it lists, what it answers and when
 * it stops answering. The fixture's pick shows the screen with a callback and waits for it, and
 * choose turns on a row as a click would. The callback receives the screen, a flag that tells a
 * pick from a cancel, and the chosen item, whose unit is null for the None row. The screen is kept
 * and used again between openings, so choices and callback have to be replaced each time it is
 * shown.
 */
#include "ui/hud/orders/OrdersWorld.h"

#include "game/ai/OrdersHelper.h"
#include "game/ai/groups/AIGroup.h"
#include "game/ai/objectives/AIActiveObjective.h"
#include "game/ai/objectives/definitions/movement/DockObjective.h"
#include "game/combat/damage/DestructableUnit.h"
#include "game/universe/sectors/Sector.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/widgets/Label.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/hud/orders/DockAtOrderButton.h"
#include "ui/station/UnitPickerItem.h"
#include "ui/station/UnitPickerItemList.h"
#include "ui/station/UnitPickerScreen.h"

#include <string>
#include <vector>

namespace gatewake {

namespace {

class UnitPicker_ : public OrdersWorld {
protected:
    // Waits until the picker is the current screen, then runs two more frames before the rows are
    // used. The caller has to check the result before using it.
    Ref<UnitPickerScreen> pick(std::vector<Ref<Unit>> units, bool allowNone,
                               ScreenNavigatorExtensions::UnitPickedCallback callback) {
        ScreenNavigatorExtensions::ShowUnitPicker(*navigator, std::move(units), player->GetSector().Get(), allowNone,
                                                  std::move(callback), "Select Dock...");
        const Ref<UnitPickerScreen> screen = waitForCurrent<UnitPickerScreen>();
        RunFrames(2);
        return screen;
    }

    // The row is checked against the number of active items, not the number of row widgets. A
    // failed assertion here only leaves this function; the calling test goes on.
    static void choose(UnitPickerScreen& screen, int row) {
        const auto& rows = screen.ItemList->GetUIItems();
        ASSERT_LT(row, static_cast<int>(screen.ItemList->GetActiveItems().size()));
        rows.at(static_cast<std::size_t>(row))->toggle->SetOn(true);
    }
};

// One unit and the None choice make two rows, None at 0 and the station at 1. The callback tells
// three outcomes apart: a pick with a unit, a pick without one, and a cancel. Choosing None must
// count as a pick.
TEST_F(UnitPicker_, NoneComesFirstAndItsPickCarriesNoUnit) {
    std::vector<std::string> answers;
    const Ref<UnitPickerScreen> screen = pick({station}, true, [&](UnitPickerScreen&, bool picked, const auto& item) {
        answers.push_back(picked ? (item && item->Unit ? "unit" : "none") : "cancel");
    });
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->ItemList->GetActiveItems().size(), 2u);
    const auto& rows = screen->ItemList->GetUIItems();
    EXPECT_EQ(rows[0].As<UnitPickerItemListItem>()->NameLabel->Text, "None");
    EXPECT_EQ(rows[0].As<UnitPickerItemListItem>()->SectorLabel->Text, "");
    EXPECT_EQ(rows[1].As<UnitPickerItemListItem>()->SectorLabel->Text, "Near") << "no distance in the local sector";
    choose(*screen, 0);
    EXPECT_EQ(answers, std::vector<std::string>{"none"});
}

// A scale of 2 shows that the picker puts back the speed it found; with the usual 1, a plain reset
// would pass too.
TEST_F(UnitPicker_, TheGameStandsStillWhileThePickerIsShownAndResumesAfterACancel) {
    Time::SetScale(2);
    const Ref<UnitPickerScreen> screen = pick({station}, false, {});
    ASSERT_TRUE(screen);
    EXPECT_EQ(Time::GetScale(), 0);
    screen->Cancel();
    RunFrames(2);
    EXPECT_EQ(Time::GetScale(), 2);
}

// The first opening offers two units and the second only one, on the same screen object. One row
// and the single answer "second" prove that neither the old list nor the old callback is left.
TEST_F(UnitPicker_, EachOpeningReplacesTheAnswerAndTheChoices) {
    std::vector<std::string> answers;
    const Ref<UnitPickerScreen> first =
        pick({station, player}, false, [&](UnitPickerScreen& sender, bool, const auto&) {
            answers.push_back("first");
            sender.NavigateBack();
        });
    ASSERT_TRUE(first);
    first->Cancel();
    RunFrames(2);
    // Cancelling the first picker also calls its callback; that answer is dropped so that only the
    // second opening is judged.
    answers.clear();

    const Ref<UnitPickerScreen> second = pick({station}, false, [&](UnitPickerScreen& sender, bool, const auto&) {
        answers.push_back("second");
        sender.NavigateBack();
    });
    ASSERT_EQ(second, first) << "the picker stays loaded";
    EXPECT_EQ(second->ItemList->GetActiveItems().size(), 1u);
    choose(*second, 0);
    EXPECT_EQ(answers, std::vector<std::string>{"second"});
}

TEST_F(UnitPicker_, APickedDockThatHasGoneIsNotOrdered) {
    const Ref<DockAtOrderButton> dockAt = LoadYaml("DockAtOrderButton: {}")->GetComponent<DockAtOrderButton>();
    ASSERT_TRUE(dockAt);
    dockAt->SetOrderedUnit(wingman.Get());
    const Ref<AIGroup> group = OrdersHelper::FindOrCreateGroup(*wingman, true);
    // Reads the group's objective anew at each call, and copes with a group that has none.
    const auto isDocking = [&] {
        const Ref<AIActiveObjective> active = group->GetActiveObjective();
        return active && active->GetObjectiveData().As<DockObjective>();
    };

    const Ref<UnitPickerScreen> screen = pick({station}, false, {});
    ASSERT_TRUE(screen);
    // The item is made by hand and the station is killed before the confirmation, as if it were
    // lost between the choice and the order. The picker's own callback is empty, so the
    // confirmation below is the only thing that could order or go back.
    const auto item = std::make_shared<UnitPickerItem>(UnitPickerItem{station, nullptr});
    station->GetDestructable()->Kill();
    dockAt->DockAtConfirmed(*screen, true, item);
    EXPECT_FALSE(isDocking());
    RunFrames(2);
    EXPECT_FALSE(screen->IsCurrentScreen()) << "the picker goes back all the same";
}

// A picker that has been left fades out under the pointer: a row pressed then is no choice, and its answer would
// have the caller take back a screen that is no longer current.
TEST_F(UnitPicker_, ARowPressedWhileThePickerFadesOutIsNoChoice) {
    std::vector<std::string> errors;
    const Log::Sink outer = Log::SetSink([&](LogLevel level, const std::string& message) {
        if (level == LogLevel::Error)
            errors.push_back(message);
    });
    std::vector<std::string> answers;
    const Ref<UnitPickerScreen> screen =
        pick({station}, false, [&](UnitPickerScreen& sender, bool picked, const auto&) {
            answers.push_back(picked ? "pick" : "cancel");
            if (picked)
                sender.NavigateBack();
        });
    ASSERT_TRUE(screen);
    // The widget is taken while the picker is still current; its rectangle is read after the
    // cancel, when the row is already fading.
    const Ref<Widget> row = screen->ItemList->GetUIItems().at(0)->GetGameObject().GetComponent<Widget>();
    ASSERT_TRUE(row);
    screen->Cancel();
    // A single frame is enough for the picker to stop being current, yet short enough for the row
    // to be still there under the pointer.
    RunFrames(1);
    ASSERT_FALSE(screen->IsCurrentScreen());
    const Vec2 centre = row->GetScreenRect().Centre();
    // The move puts the pointer over the row before it is pressed. Press and release fall in
    // different frames, so the row gets a whole click.
    Input::Push(PointerEvent{PointerEvent::Kind::Move, centre});
    Input::Push(PointerEvent{PointerEvent::Kind::Down, centre});
    RunFrames(1);
    Input::Push(PointerEvent{PointerEvent::Kind::Up, centre});
    RunFrames(2);
    Log::SetSink(outer);
    // Exactly one answer is allowed, the one from the cancel. A second entry would mean that the
    // late click was taken as a choice.
    EXPECT_EQ(answers, std::vector<std::string>{"cancel"});
    EXPECT_EQ(errors, std::vector<std::string>{});
}

} // namespace

} // namespace gatewake
