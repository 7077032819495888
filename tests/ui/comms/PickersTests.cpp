/*
 * Opens the cargo and sector pickers through the screen navigator and checks what they show and
 * what they hand to their callbacks. The fixture opens a picker with its entries and a callback,
 * runs frames until that screen is current and returns it; the tests then select, confirm or
 * cancel and compare the answers the callback gathered. A loaded picker is used again at its next
 * opening, so its entries and callback have to be replaced each time. The last test goes the
 * longer way, from the faction settings screen through the picker and back to the faction's
 * excluded sectors.
 */
#include "ui/comms/CommsWorld.h"

#include "game/economy/cargo/CargoClass.h"
#include "game/factions/FactionDiscovery.h"
#include "game/universe/sectors/Sector.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/menus/factions/FactionSettingsScreen.h"
#include "ui/menus/maps/ScenePickerItemList.h"
#include "ui/menus/maps/ScenePickerScreenUI.h"
#include "ui/menus/maps/SectorIcons.h"
#include "ui/station/CargoPickerList.h"
#include "ui/station/CargoPickerScreenUI.h"

namespace gatewake {
namespace {

class Pickers_ : public CommsWorld {
protected:
    /// The picker, known to the navigator by the game's interface of it, once it is current.
    template <class Interface, class Screen>
    Ref<Screen> waitForCurrent() {
        // Declared outside the condition so that the screen found by the last poll is still at
        // hand after the wait.
        Ref<Screen> screen;
        const bool shown = RunUntil(
            [&] {
                // Looked up afresh on every poll, since the screen may not be loaded yet when the
                // wait begins.
                screen = ui->screenNavigator->GetLoadedScreen(typeid(Interface)).template As<Screen>();
                return screen && screen->IsCurrentScreen();
            },
            5);
        RunFrames(1);
        // A screen that is loaded but did not become current in time also gives null, so the tests
        // assert on the result before they use it.
        return shown ? screen : nullptr;
    }

    Ref<CargoPickerScreenUI> pickCargo(std::vector<std::shared_ptr<CargoPickerItem>> items,
                                       CargoPickerScreen::CargoPickerFinishedHandler callback) {
        ScreenNavigatorExtensions::ShowCargoPickerScreen(*ui->screenNavigator, std::move(items), std::move(callback),
                                                         "Select Cargo...", false);
        return waitForCurrent<CargoPickerScreen, CargoPickerScreenUI>();
    }

    Ref<ScenePickerScreenUI> pickSectors(std::vector<Ref<Sector>> sectors, std::vector<Ref<Sector>> selected,
                                         bool allowMultiple, ScenePickerScreen::ScenePickedHandler callback) {
        ScreenNavigatorExtensions::ShowUniverseScenePicker(*ui->screenNavigator, false, allowMultiple,
                                                           std::move(sectors), std::move(selected), "Select Sector",
                                                           std::move(callback));
        return waitForCurrent<ScenePickerScreen, ScenePickerScreenUI>();
    }

    template <class Row, class List>
    static Ref<Row> row(const List& list, std::size_t index) {
        // An index past the last row throws from at() and fails the test instead of reading beyond
        // the list.
        return list.GetUIItems().at(index).template As<Row>();
    }

    Ref<CargoClass> cargo(std::size_t index) const { return engine->GetCargoClasses().at(index); }
    Ref<Sector> near() const { return player->GetSector(); }
    // Found by name among the engine's sectors; null when none is called "Far".
    Ref<Sector> far() const {
        for (const Ref<Sector>& sector : engine->GetSectors())
            if (sector && sector->Name == "Far")
                return sector;
        return nullptr;
    }
};

TEST_F(Pickers_, TheCargoPickerWaitsForAChoiceAndReportsItsClassAndWholeQuantity) {
    // The two numbers are the least and the most that can be picked: this entry leaves no choice
    // but 1, the next one runs from 1 to 2500.
    const auto one = std::make_shared<CargoPickerItem>(CargoPickerItem{cargo(0), 1, 1});
    const auto many = std::make_shared<CargoPickerItem>(CargoPickerItem{cargo(1), 1, 2500});
    std::vector<std::string> answers;
    // The callback gets a null result on cancel, recorded as "none". It does not navigate back,
    // which lets one opening give several answers below.
    const Ref<CargoPickerScreenUI> screen = pickCargo({one, many}, [&](CargoPickerScreen&, const auto* result) {
        answers.push_back(result ? Format("{0} x{1}", result->CargoClass, result->Quantity) : "none");
    });
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->TitleLabel->Text, "Select Cargo...");
    EXPECT_EQ(row<CargoPickerListItem>(*screen->CargoPickerList, 1)->NameLabel->Text,
              Format("{0} (2,500 available)", cargo(1)->ClassName));
    // Nothing is selected at first, so there is nothing to confirm and no range for the slider to
    // show.
    EXPECT_FALSE(screen->OkButton->Interactable);
    EXPECT_FALSE(screen->CargoAmountSlider->GetGameObject().IsActiveSelf());

    screen->CargoPickerList->SetSelectedItem(many);
    RunFrames(1);
    EXPECT_TRUE(screen->OkButton->Interactable);
    EXPECT_EQ(screen->SliderQuantityLabel->Text, "2,500") << "a new choice starts at its most";
    // Leaves a value far outside the other entry's range of 1 to 1, to show that it does not carry
    // over to the next choice.
    screen->CargoAmountSlider->SetValue(1234.7f);
    screen->CargoPickerList->SetSelectedItem(one);
    EXPECT_EQ(screen->CargoAmountSlider->GetValue(), 1) << "another choice starts again from its own bounds";
    screen->OkButtonClick();
    screen->CargoPickerList->SetSelectedItem(many);
    // With whole numbers off the slider can hold a fraction, so the whole quantity has to come
    // from the screen: 1234.7 is reported as 1234, cut off and not rounded to 1235.
    screen->CargoAmountSlider->WholeNumbers = false;
    screen->CargoAmountSlider->SetValue(1234.7f);
    screen->OkButtonClick();
    screen->CancelButtonClick();
    EXPECT_EQ(answers, (std::vector<std::string>{Format("{0} x1", cargo(0)), Format("{0} x1234", cargo(1)), "none"}));
    EXPECT_TRUE(screen->IsCurrentScreen()) << "the one who opened it closes it";
}

TEST_F(Pickers_, EachOpeningOfAPickerReplacesItsAnswerAndItsEntries) {
    std::vector<std::string> answers;
    const Ref<CargoPickerScreenUI> cargoPicker =
        pickCargo({std::make_shared<CargoPickerItem>(CargoPickerItem{cargo(0), 1, 5})},
                  [&](CargoPickerScreen& sender, const auto*) {
                      answers.push_back("first cargo");
                      // Here the callback closes the picker itself, so that it can be opened a
                      // second time.
                      sender.NavigateBack();
                  });
    ASSERT_TRUE(cargoPicker);
    cargoPicker->CancelButtonClick();
    // Lets the navigation back run before the same screen is asked for again.
    RunFrames(2);
    const Ref<CargoPickerScreenUI> again =
        pickCargo({std::make_shared<CargoPickerItem>(CargoPickerItem{cargo(1), 1, 5})},
                  [&](CargoPickerScreen& sender, const auto*) {
                      answers.push_back("second cargo");
                      sender.NavigateBack();
                  });
    ASSERT_EQ(again, cargoPicker) << "the picker stays loaded";
    // One entry and not two: the entry of the first opening is gone.
    EXPECT_EQ(again->CargoPickerList->GetActiveItems().size(), 1u);
    again->CancelButtonClick();
    RunFrames(2);

    const Ref<ScenePickerScreenUI> scenePicker =
        pickSectors({near(), far()}, {}, false, [&](ScenePickerScreen&, const auto&) { answers.push_back("first"); });
    ASSERT_TRUE(scenePicker);
    // Unlike the cargo picker, this one does not call back on cancel, which is why "first" is
    // missing from the expected answers.
    scenePicker->CancelButtonClick();
    RunFrames(2);
    const Ref<ScenePickerScreenUI> sameScenePicker =
        pickSectors({near(), far()}, {}, false, [&](ScenePickerScreen&, const auto&) { answers.push_back("second"); });
    ASSERT_EQ(sameScenePicker, scenePicker);
    EXPECT_EQ(sameScenePicker->ItemList->GetActiveItems().size(), 2u) << "no sector listed twice";
    // No sector was handed over as selected, yet confirming still calls back.
    sameScenePicker->ConfirmButtonClick();
    sameScenePicker->ConfirmButtonClick();
    EXPECT_EQ(answers, (std::vector<std::string>{"first cargo", "second cargo", "second", "second"}))
        << "the picker stays open and answers every confirmation";
}

TEST_F(Pickers_, AnUnknownSectorIsListedByNameAloneQuieterAndWithoutIcons) {
    const Ref<Sector> unknown = far();
    ASSERT_TRUE(unknown && near());
    // The rest of the test depends on this sector being undiscovered, as its colour and missing
    // icons follow from that.
    ASSERT_FALSE(engine->GetLocalFaction()->GetDiscovery()->IsSectorDiscovered(*unknown));
    std::vector<Ref<Sector>> picked;
    // The undiscovered sector starts out selected although it is second in the list, which sets
    // the order of picking apart from the order of the rows.
    const Ref<ScenePickerScreenUI> screen =
        pickSectors({near(), unknown}, {unknown}, true, [&](ScenePickerScreen&, const auto& items) {
            for (const auto& item : items)
                picked.push_back(item->Sector);
        });
    ASSERT_TRUE(screen);
    const Ref<ScenePickerItemListItem> here = row<ScenePickerItemListItem>(*screen->ItemList, 0);
    const Ref<ScenePickerItemListItem> there = row<ScenePickerItemListItem>(*screen->ItemList, 1);
    EXPECT_EQ(here->NameLabel->Text, "Near") << "the active sector has no distance";
    EXPECT_EQ(here->NameLabel->color, engine->DiscoveredSectorColor);
    EXPECT_EQ(there->NameLabel->Text, "Far");
    EXPECT_EQ(there->NameLabel->color, engine->UndiscoveredSectorColor);
    // Only the display icons are left without a sector; the path icons still get it, discovered or
    // not.
    EXPECT_FALSE(there->SectorDisplayIcons->GetSector());
    EXPECT_EQ(there->SectorPathIconsDisplay->GetSector(), unknown);

    // Adds to the selection, since several may be picked: the sector selected at the opening stays
    // and comes first in the answer.
    screen->ItemList->SetItemSelected(screen->ItemList->GetActiveItems().at(0), true);
    screen->ConfirmButtonClick();
    EXPECT_EQ(picked, (std::vector<Ref<Sector>>{unknown, near()})) << "in the order they were picked";
}

TEST_F(Pickers_, TheFactionSettingsPickTheSectorsTheAutopilotAvoidsAndCloseThePicker) {
    const Ref<Faction> local = engine->GetLocalFaction();
    local->GetDiscovery()->DiscoverAllSectors();
    // The faction keeps excluded sectors by their unique id, so the picker's selection has to be
    // translated from ids and back.
    local->GetAutopilotExcludedSectors().Add(far()->UniqueId);
    ScreenNavigatorExtensions::ShowFactionSettingsScreen(*ui->screenNavigator, *local);
    ASSERT_TRUE(RunUntil(
        [&] {
            const Ref<FactionSettingsScreen> settings = ui->screenNavigator->GetLoadedScreen<FactionSettingsScreen>();
            return settings && settings->IsCurrentScreen();
        },
        5));
    const Ref<FactionSettingsScreen> settings = ui->screenNavigator->GetLoadedScreen<FactionSettingsScreen>();
    RunFrames(1);
    ASSERT_TRUE(settings->AutopilotExcludeSectorsButton->Interactable);
    ClickCentreOf(*settings->AutopilotExcludeSectorsButton);
    const Ref<ScenePickerScreenUI> picker = waitForCurrent<ScenePickerScreen, ScenePickerScreenUI>();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->TitleText->Text, "Exclude Sectors...");
    EXPECT_EQ(picker->ItemList->GetSelectedItems().size(), 1u) << "the excluded sector starts picked";

    // Drops the sector selected at the opening, so that the first row is the whole answer.
    picker->ItemList->ClearSelection();
    picker->ItemList->SetItemSelected(picker->ItemList->GetActiveItems().at(0), true);
    ClickCentreOf(*picker->ConfirmButton);
    ASSERT_TRUE(RunUntil([&] { return settings->IsCurrentScreen(); }, 5));
    // The answer replaces the old set. Were it merged in, a first row other than the old sector
    // would make the count 2.
    EXPECT_EQ(local->GetAutopilotExcludedSectors().Count(), 1);
    // Reads the entries after the picker has given way to the settings screen, which works because
    // the picker is still held here and keeps its list.
    EXPECT_TRUE(
        local->GetAutopilotExcludedSectors().Contains(picker->ItemList->GetActiveItems().at(0)->Sector->UniqueId));
}

} // namespace
} // namespace gatewake
