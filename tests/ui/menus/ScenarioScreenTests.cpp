/*
 * Drives the battles, tutorials and scenarios lists in the loaded menu world. The tests open a
 * list, read its items, rows, selection and play button, and change the controller, the
 * preferences or the scenarios to see how the screen follows. Attempts to play are judged by
 * queued and lastSkirmish, which the subscription made in MenuWorld's SetUp fills whenever a load
 * is announced. Several tests call PlaySelectedScenario, Refresh or SetSelectedScenario directly,
 * so they test the screen's own rules and not only the state of its buttons.
 */
#include "ui/menus/MenuWorld.h"

#include "game/engine/scenarios/ScenarioInfo.h"
#include "game/engine/settings/GameDifficultyLevel.h"
#include "platform/core/Strings.h"
#include "platform/host/Host.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Widgets.h"
#include "ui/framework/ScreenAudit.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/widgets/GraphicExtensions.h"
#include "ui/menus/BattlesScreen.h"
#include "ui/menus/DifficultySlider.h"
#include "ui/menus/ScenarioItemListUI.h"
#include "ui/menus/ScenarioSelectButtonUI.h"
#include "ui/menus/ScenariosUI.h"

#include <functional>
#include <string>
#include <vector>

namespace gatewake {
namespace {

class ScenarioScreens : public MenuWorld {
protected:
    // The result is null when the battles screen has not become current within waitForScreen's
    // limit, so callers assert it before use.
    Ref<BattlesScreen> openBattles() {
        menu->Battles();
        return waitForScreen<BattlesScreen>();
    }

    // The callers pass scenarios taken from GetActiveItems, for which the list has a row.
    static Ref<ScenarioSelectButtonUI> rowOf(const ScenarioUI& screen, const Ref<ScenarioInfo>& scenario) {
        return screen.ScenarioItemList->GetButton(scenario).As<ScenarioSelectButtonUI>();
    }

    /// Which completion marks a row shows.
    static std::vector<bool> marksShown(const ScenarioSelectButtonUI& row) {
        // The flags follow the order of CompletionImages: {true, true, false} means that the first
        // two marks show.
        std::vector<bool> shown;
        shown.reserve(row.CompletionImages.size());
        for (const Ref<Graphic>& image : row.CompletionImages)
            shown.push_back(image->GetGameObject().IsActiveSelf());
        return shown;
    }
};

TEST_F(ScenarioScreens, TheBattlesListShowsEveryBattleByDateWithItsSides) {
    const Ref<BattlesScreen> battles = openBattles();
    ASSERT_TRUE(battles);
    const std::vector<Ref<ScenarioInfo>>& items = battles->ScenarioItemList->GetActiveItems();
    ASSERT_EQ(items.size(), 6u);
    // Neighbours are compared from the second item on, and equal dates are accepted.
    for (std::size_t i = 1; i < items.size(); ++i)
        EXPECT_LE(items[i - 1]->GetScenarioStartDateTime(), items[i]->GetScenarioStartDateTime());
    // Nothing completed yet: the first open battle is chosen, and its details and sides are shown.
    const Ref<ScenarioInfo> selected = battles->GetSelectedScenario();
    ASSERT_EQ(selected, items.front());
    EXPECT_EQ(battles->ScenarioTitleLabel->Text, selected->Title);
    EXPECT_EQ(battles->ScenarioStarDateLabel->Text, ScenarioUI::GetStarDateText(*selected));
    ASSERT_GT(battles->FriendlyShipsContainer->GetChildCount(), 0);
    // The first icon on the friendly side is the player's: a count of one at the start and the
    // "(P1)" mark at the end, with the text between them left open.
    const Ref<Label> playerIcon = battles->FriendlyShipsContainer->GetChild(0)->GetComponentInChildren<Label>();
    EXPECT_TRUE(playerIcon->Text.starts_with("1x ") && playerIcon->Text.ends_with(" (P1)")) << playerIcon->Text;
    EXPECT_GT(battles->HostileShipsContainer->GetChildCount(), 0);
    EXPECT_TRUE(battles->PlayButton->Interactable);
}

TEST_F(ScenarioScreens, PlayingABattleStartsItsPresetAndComesBackToTheBattles) {
    const Ref<BattlesScreen> battles = openBattles();
    ASSERT_TRUE(battles);
    const Ref<ScenarioInfo> selected = battles->GetSelectedScenario();
    battles->PlaySelectedScenario();
    // SetUp empties queued once the menu shows, so the single entry can only come from this play.
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued.front(), selected);
    ASSERT_TRUE(lastSkirmish);
    EXPECT_GE(lastSkirmish->Teams.size(), 2u);
    EXPECT_FALSE(lastSkirmish->Teams.front().Ships.empty());
    // The controller now knows where the battle was started from and which one it was, and counts
    // it as not completed until it is won. The choice of battle on return builds on the last two.
    EXPECT_EQ(controller->LaunchOrigin, EngineLaunchSource::BattlesUI);
    EXPECT_EQ(controller->LastAttemptedScenario, selected);
    EXPECT_FALSE(controller->LastAttemptedScenarionCompleted);
}

TEST_F(ScenarioScreens, AfterAWonBattleTheNextOneIsChosenAndAfterALostOneTheSameAgain) {
    const Ref<BattlesScreen> battles = openBattles();
    ASSERT_TRUE(battles);
    // Held by value, so the indices below keep naming the same battles whatever Refresh does to
    // the list.
    const std::vector<Ref<ScenarioInfo>> items = battles->ScenarioItemList->GetActiveItems();
    // Index 2 has a battle after it, and neither 2 nor 3 is the first battle, which is the choice
    // when nothing has been attempted. Each expected result therefore differs from that default.
    controller->LastAttemptedScenario = items[2];
    controller->LastAttemptedScenarionCompleted = true;
    battles->Refresh();
    EXPECT_EQ(battles->GetSelectedScenario(), items[3]);
    controller->LastAttemptedScenarionCompleted = false;
    battles->Refresh();
    EXPECT_EQ(battles->GetSelectedScenario(), items[2]);
}

TEST_F(ScenarioScreens, CompletionMarksShowTheLevelReachedInItsColour) {
    const Ref<BattlesScreen> battles = openBattles();
    ASSERT_TRUE(battles);
    const Ref<ScenarioInfo> scenario = battles->ScenarioItemList->GetActiveItems().front();
    const std::vector<Color>& colors = controller->CompletionColors;
    ASSERT_EQ(colors.size(), 3u);
    // The last field is an index into colors, and -1 means that no mark shows and no colour is
    // checked.
    struct Case {
        int stored;
        bool showLevels;
        std::vector<bool> shown;
        int colour;
    };
    // A stored level beyond the game's levels, as a hand-edited or older store may hold, shows every mark in the
    // last colour instead of reading past the colours.
    for (const Case& c : {Case{-1, true, {false, false, false}, -1}, Case{0, true, {true, false, false}, 0},
                          Case{1, true, {true, true, false}, 1}, Case{2, false, {true, false, false}, 0},
                          Case{7, true, {true, true, true}, 2}}) {
        // Levels count from zero, so a stored 1 shows two marks in colour 1, while -1 shows none.
        // A stored 7 is held to three marks in colour 2. With the levels turned off, a stored 2
        // shows a single mark in colour 0.
        Preferences::SetInt(scenario->GetPlayerPrefsKey(), c.stored);
        scenario->ShowCompletionDifficultyLevels = c.showLevels;
        const Ref<ScenarioSelectButtonUI> row = rowOf(*battles, scenario);
        row->Refresh();
        EXPECT_EQ(marksShown(*row), c.shown) << "stored " << c.stored;
        if (c.colour >= 0)
            EXPECT_EQ(GraphicExtensions::GetColor(*row->CompletionImages[0]), colors[c.colour])
                << "stored " << c.stored;
    }
    scenario->ShowCompletionDifficultyLevels = true;
}

TEST_F(ScenarioScreens, AListWithNothingToShowSelectsNothingAndCannotPlay) {
    // The tutorials' list, left with only scenarios that it does not show, after it has chosen a tutorial.
    ScreenNavigatorExtensions::ShowTutorialsScreen(*UIScreenNavigator::GetInstance());
    const Ref<ScenariosUI> tutorials = waitForScreen<ScenariosUI>();
    ASSERT_TRUE(tutorials);
    RunFrames(2);
    EXPECT_EQ(tutorials->TitleText->Text, "Tutorials");
    ASSERT_TRUE(tutorials->GetSelectedScenario());
    // The null check comes first because the list may hold empty entries, which stay in it.
    std::erase_if(tutorials->ScenarioItemList->VisibleScenarios,
                  [](const Ref<ScenarioInfo>& scenario) { return scenario && scenario->IsTutorial; });
    // Other scenarios must remain, or the test would cover an empty source and not a list whose
    // filter leaves nothing.
    ASSERT_FALSE(tutorials->ScenarioItemList->VisibleScenarios.empty());
    tutorials->Refresh();
    RunFrames(2);
    EXPECT_TRUE(tutorials->ScenarioItemList->GetActiveItems().empty());
    EXPECT_FALSE(tutorials->GetSelectedScenario());
    EXPECT_FALSE(tutorials->SelectedScenarioRoot->IsActiveSelf());
    EXPECT_FALSE(tutorials->PlayButton->Interactable);
    // Called past the disabled button, so the method itself has to cope with having no selection.
    tutorials->PlaySelectedScenario();
    EXPECT_TRUE(queued.empty());
}

TEST_F(ScenarioScreens, LeavingTheListKeepsTheChosenDifficultyButPlaysTheScenariosOwnLevel) {
    const Ref<BattlesScreen> battles = openBattles();
    ASSERT_TRUE(battles && battles->DiffSlider);
    // Level 2 differs from the level 0 set below, so the checks can tell the player's choice from
    // the scenario's override.
    battles->DiffSlider->SetDifficultyLevelIndex(2);
    EXPECT_EQ(controller->GetDifficultyLevelIndex(), 2);
    EXPECT_EQ(battles->DiffSlider->DifficultyLevelLabel->Text, "Hard");
    // The loader applies a scenario's override before it clears the screens.
    controller->DifficultyLevel = controller->DifficultyLevels[0];
    // Deactivating the screen plays the clearing. The slider's 2 must end up in the preferences
    // while the controller keeps level 0; writing the slider's value to the controller at this
    // point would undo the override.
    battles->GetGameObject().SetActive(false);
    EXPECT_EQ(controller->DifficultyLevel, controller->DifficultyLevels[0]);
    // The default of -1 tells a key that was never written from a stored level.
    EXPECT_EQ(Preferences::GetInt(ScenarioUI::DifficultyLevelKey, -1), 2);
}

TEST_F(ScenarioScreens, ALockedScenarioSaysWhatUnlocksItAndCannotBePlayed) {
    const Ref<BattlesScreen> battles = openBattles();
    ASSERT_TRUE(battles);
    const std::vector<Ref<ScenarioInfo>> items = battles->ScenarioItemList->GetActiveItems();
    // SetUp cleared the preferences, so the first battle counts as not completed and locks the
    // second.
    items[1]->Prereqs = {items[0]};
    battles->Refresh();
    // The selection is made after Refresh, because Refresh chooses a scenario itself and could
    // replace an earlier one.
    battles->SetSelectedScenario(items[1]);
    RunFrames(1);
    EXPECT_FALSE(battles->PlayButton->Interactable);
    EXPECT_NE(battles->GetDescriptionText(*items[1]).find("Complete \"" + items[0]->Title + "\" to unlock"),
              std::string::npos);
    // Completing the prerequisite at the easiest level unlocks it.
    Preferences::SetInt(items[0]->GetPlayerPrefsKey(), 0);
    // There is no Refresh here: the play button is expected to follow the stored completion within
    // a frame.
    RunFrames(1);
    EXPECT_TRUE(battles->PlayButton->Interactable);
    items[1]->Prereqs.clear();
}

TEST_F(ScenarioScreens, EveryListShowsItsTitlesWholeAtEveryDisplayShape) {
    // The rows once gave their tag and marks a fixed share beside the title, which cut "Flying and Fighting" and
    // the other long titles short at every size.
    UIScreenNavigator& navigator = *UIScreenNavigator::GetInstance();
    // Waits for the title and not just the type, because the list opened before is a ScenarioUI
    // too and would match at once while the next one is still on its way.
    const auto listTitled = [&](const std::string& title) {
        Ref<ScenarioUI> screen;
        const bool shown = RunUntil(
            [&] {
                screen = navigator.GetCurrentScreen().As<ScenarioUI>();
                return screen && screen->TitleText && screen->TitleText->Text == title;
            },
            5);
        return shown ? screen : nullptr;
    };
    struct Case {
        const char* list;
        std::function<Ref<ScenarioUI>()> open;
    };
    // The lists are opened one after another without going back to the menu. The battles can be
    // awaited by type alone, since no earlier case opens a BattlesScreen.
    for (const Case& c : {Case{"tutorials",
                               [&] {
                                   ScreenNavigatorExtensions::ShowTutorialsScreen(navigator);
                                   return listTitled("Tutorials");
                               }},
                          Case{"scenarios",
                               [&] {
                                   ScreenNavigatorExtensions::ShowScenariosScreen(navigator);
                                   return listTitled("Scenarios");
                               }},
                          Case{"battles", [&] { return openBattles().As<ScenarioUI>(); }}}) {
        const Ref<ScenarioUI> screen = c.open();
        ASSERT_TRUE(screen) << c.list;
        // An empty list would pass the title checks below without testing a single row.
        ASSERT_FALSE(screen->ScenarioItemList->GetActiveItems().empty()) << c.list;
        // The three sizes are 16:9, 4:3 and 21:9. The display keeps the last one when the inner
        // loop ends, so the next list opens at 2520x1080 before it is set to 1280x720.
        for (const Vec2 size : {Vec2(1280, 720), Vec2(1024, 768), Vec2(2520, 1080)}) {
            Host::SetDisplay({static_cast<int>(size.x), static_cast<int>(size.y), 0});
            // The layout has to settle at the new size before the audit and the truncation checks
            // read it, as measurements left from the previous size could hide a title that is cut
            // now.
            RunSeconds(0.3);
            Widgets::Refresh();
            // The findings are joined into one string, so a failure prints them all and an empty
            // string means there were none.
            EXPECT_EQ(Join(ScreenAudit::Run(), "\n"), "") << c.list << " at " << size.x << "x" << size.y;
            for (const Ref<ScenarioInfo>& scenario : screen->ScenarioItemList->GetActiveItems())
                EXPECT_FALSE(rowOf(*screen, scenario)->Label->GetLayout().isTruncated)
                    << "\"" << scenario->Title << "\" in the " << c.list << " at " << size.x << "x" << size.y;
        }
    }
}

} // namespace
} // namespace gatewake
