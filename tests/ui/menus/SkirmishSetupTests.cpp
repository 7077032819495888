/*
 * Drives the skirmish menus as a player would, from the team line-up through the editor of one
 * team to the choice of sector, and checks what reaches the preferences, the labels and the
 * launch. A test opens the set-up through the fixture's helper, acts on that screen or on one
 * opened from it, and compares line-ups as lists of class ids. The started battle is read from
 * queued and lastSkirmish, which belong to the base fixture, as do the menu and the controller.
 */
#include "ui/menus/MenuWorld.h"

#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "ui/menus/SkirmishSceneSelectUI.h"
#include "ui/menus/SkirmishSetupScreen.h"
#include "ui/menus/SkirmishTeamList.h"
#include "ui/menus/SkirmishTeamSetupScreen.h"
#include "ui/menus/SkirmishTeamSetupShipList.h"

#include <algorithm>
#include <string>
#include <vector>

namespace gatewake {
namespace {

class SkirmishSetup : public MenuWorld {
protected:
    // Goes through the menu's own action and gives the screen one more frame after it has become
    // current. Tests assert the result before they use it.
    Ref<SkirmishSetupScreen> openSetup() {
        menu->Skirmish();
        const Ref<SkirmishSetupScreen> setup = waitForScreen<SkirmishSetupScreen>();
        RunFrames(1);
        return setup;
    }

    // Takes the first loaded class with this id and gives null when none has it, so a caller has
    // to check before it dereferences.
    Ref<UnitClass> classWithId(int id) const {
        for (const Ref<UnitClass>& unitClass : controller->GetLoadedUnitClasses())
            if (unitClass->UniqueID == id)
                return unitClass;
        return nullptr;
    }

    /// The classes of each team, as ids.
    static std::vector<std::vector<int>> lineUp(const SkirmishSetupScreen& setup) {
        std::vector<std::vector<int>> ids;
        for (const SkirmishTeamRef& team : setup.GetTeams()) {
            // The reference into ids holds for this turn of the loop, since ids itself grows again
            // only at the next team. A team without ships still adds an empty list, so an index
            // here is the team's index.
            std::vector<int>& teamIds = ids.emplace_back();
            for (const SkirmishShipItemRef& ship : team->Ships)
                teamIds.push_back(ship->unitClass->UniqueID);
        }
        return ids;
    }

    // Reads the names as drawn, pairing active items and UI items by index. The count comes from
    // the active items, so UI items beyond them are not read.
    static std::vector<std::string> names(const SkirmishTeamSetupShipList& list) {
        std::vector<std::string> shown;
        shown.reserve(list.GetActiveItems().size());
        for (int i = 0; i < static_cast<int>(list.GetActiveItems().size()); ++i)
            shown.push_back(list.GetUIItems()[i].As<SkirmishTeamSetupShipItem>()->NameLabel->Text);
        return shown;
    }
};

TEST_F(SkirmishSetup, TheLineUpIsStoredUnderTwoDigitKeys) {
    // Both numbers are padded to two digits: 3 gives "03" and 11 stays "11". A changed format
    // would leave line-ups stored under the former keys unread.
    EXPECT_EQ(SkirmishSetupScreen::GetShipPrefsKey(0, 3), "skirmish_team00_03");
    EXPECT_EQ(SkirmishSetupScreen::GetShipPrefsKey(3, 11), "skirmish_team03_11");
}

TEST_F(SkirmishSetup, TheFirstVisitShowsAPresetFilledToFourTeamsWithThePlayerFirst) {
    const Ref<SkirmishSetupScreen> setup = openSetup();
    ASSERT_TRUE(setup);
    // Nothing has set this key before the screen opens, unlike in the test of a stored line-up, so
    // the preset is used, and the visit is recorded at once.
    EXPECT_EQ(Preferences::GetInt(SkirmishSetupScreen::VisitedKey), 1);
    const std::vector<SkirmishTeamRef>& teams = setup->GetTeams();
    ASSERT_EQ(teams.size(), 4u);
    EXPECT_EQ(teams[0]->TeamName, "Team 1");
    EXPECT_EQ(teams[3]->TeamName, "Team 4");
    ASSERT_FALSE(teams[0]->Ships.empty());
    // The mark is counted over all teams, so a second player's ship in another team fails here
    // even when the first place is right.
    int players = 0;
    for (const SkirmishTeamRef& team : teams)
        for (const SkirmishShipItemRef& ship : team->Ships)
            players += ship->IsPlayer ? 1 : 0;
    EXPECT_EQ(players, 1);
    EXPECT_TRUE(teams[0]->Ships[0]->IsPlayer);
    EXPECT_TRUE(setup->PlayButton->Interactable);
}

TEST_F(SkirmishSetup, AStoredLineUpLoadsWithoutGapsOrUnknownClassesAndNeedsAFriendlyShipToPlay) {
    const int kestrel = 1;
    Preferences::SetInt(SkirmishSetupScreen::VisitedKey, 1);
    // Puts -1, the value of an empty slot, into all 24 slots, so that the line-up consists of
    // nothing but the three entries set below.
    for (int t = 0; t < 4; ++t)
        for (int s = 0; s < 6; ++s)
            Preferences::SetInt(SkirmishSetupScreen::GetShipPrefsKey(t, s), -1);
    // Only the second team has ships, in slots 0 and 2, and one unknown class between them.
    Preferences::SetInt(SkirmishSetupScreen::GetShipPrefsKey(1, 0), kestrel);
    Preferences::SetInt(SkirmishSetupScreen::GetShipPrefsKey(1, 1), 99999);
    Preferences::SetInt(SkirmishSetupScreen::GetShipPrefsKey(1, 2), kestrel);
    const Ref<SkirmishSetupScreen> setup = openSetup();
    ASSERT_TRUE(setup);
    // Slots holding 1, 99999 and 1 load as {1, 1}: the unknown id is dropped and the ship after it
    // moves up. Empty teams keep their place, so the ships remain at index 1.
    EXPECT_EQ(lineUp(*setup), (std::vector<std::vector<int>>{{}, {kestrel, kestrel}, {}, {}}));
    RunFrames(1);
    EXPECT_FALSE(setup->PlayButton->Interactable);
    // Called past the disabled button, because the method has to refuse by itself when the first
    // team is empty.
    setup->TryPlay();
    EXPECT_TRUE(queued.empty());
    // Stored again, the ships stand in slots 0 and 1.
    setup->SaveShipSelectionToPrefs();
    // Slot 1 held 99999 and slot 2 held a ship. Saving has to overwrite both, the freed slot with
    // -1, or the next load would find a third ship.
    EXPECT_EQ(Preferences::GetInt(SkirmishSetupScreen::GetShipPrefsKey(1, 1)), kestrel);
    EXPECT_EQ(Preferences::GetInt(SkirmishSetupScreen::GetShipPrefsKey(1, 2)), -1);
}

TEST_F(SkirmishSetup, PlayingStartsTheLineUpAndComesBackToTheSetUp) {
    const Ref<SkirmishSetupScreen> setup = openSetup();
    ASSERT_TRUE(setup);
    // Taken before the launch, so the battle is compared with what the screen held at that moment,
    // ship order included.
    const std::vector<std::vector<int>> expected = lineUp(*setup);
    setup->TryPlay();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(controller->LaunchOrigin, EngineLaunchSource::Skirmish);
    ASSERT_TRUE(lastSkirmish);
    ASSERT_EQ(lastSkirmish->Teams.size(), expected.size());
    for (std::size_t t = 0; t < expected.size(); ++t) {
        std::vector<int> ids;
        for (const Ref<UnitClass>& ship : lastSkirmish->Teams[t].Ships)
            ids.push_back(ship->UniqueID);
        EXPECT_EQ(ids, expected[t]);
    }
    EXPECT_TRUE(lastSkirmish->sector);
}

TEST_F(SkirmishSetup, TheTeamEditorSwapsThePlayersShipAndHandsItsShipsBackOnlyWhenLeftByBack) {
    const Ref<SkirmishSetupScreen> setup = openSetup();
    ASSERT_TRUE(setup);
    // The editor opens for the team selected in the list, so the selection has to come before
    // EditTeam.
    setup->TeamList->SetSelectedItem(setup->GetTeams()[0]);
    setup->EditTeam();
    const Ref<SkirmishTeamSetupScreen> editor = waitForScreen<SkirmishTeamSetupScreen>();
    ASSERT_TRUE(editor);
    RunFrames(2);
    EXPECT_EQ(editor->GetEditedTeamIndex(), 0);
    editor->ClearShipSelection();
    // Three different classes from the offer, cheapest first.
    const std::vector<SkirmishShipItemRef> offer = editor->AvailableShipList->GetActiveItems();
    ASSERT_GE(offer.size(), 3u);
    // Neighbours are compared with "at most", so classes of equal cost may follow each other.
    for (std::size_t i = 1; i < offer.size(); ++i)
        EXPECT_LE(offer[i - 1]->unitClass->SaleCost, offer[i]->unitClass->SaleCost);
    for (int i = 0; i < 3; ++i) {
        editor->AvailableShipList->SetSelectedItem(offer[i]);
        editor->AddShip();
    }
    const std::vector<SkirmishShipItemRef> added = editor->SelectedShipList->GetActiveItems();
    ASSERT_EQ(added.size(), 3u);
    editor->SelectedShipList->SetSelectedItem(added[2]);
    editor->SetAsPlayerButtonClick();
    // A swap of the third and the first, not a move to the front; the mark follows the first place.
    const std::vector<SkirmishShipItemRef> swapped = editor->SelectedShipList->GetActiveItems();
    // With A, B, C in the list a swap gives C, B, A, where a move to the front would give C, A, B.
    // The expected order is built from the copy taken before the click.
    EXPECT_EQ(swapped, (std::vector<SkirmishShipItemRef>{added[2], added[1], added[0]}));
    const std::vector<std::string> shown = names(*editor->SelectedShipList);
    EXPECT_TRUE(shown[0].ends_with(" (You)"));
    EXPECT_FALSE(shown[1].ends_with(" (You)"));
    for (const std::string& name : names(*editor->AvailableShipList))
        EXPECT_FALSE(name.ends_with(" (You)")) << name;

    // A screen that is still fading in does not hear the back key.
    RunSeconds(1);
    Input::Push(KeyEvent{Key::Escape, true});
    RunFrames(1);
    Input::Push(KeyEvent{Key::Escape, false});
    ASSERT_TRUE(waitForScreen<SkirmishSetupScreen>());
    // The ships were added as offer 0, 1, 2 and the swap made them 2, 1, 0. That order, not just
    // the set of ships, has to arrive in the set-up's first team.
    EXPECT_EQ(lineUp(*setup)[0], (std::vector<int>{offer[2]->unitClass->UniqueID, offer[1]->unitClass->UniqueID,
                                                   offer[0]->unitClass->UniqueID}));
    EXPECT_TRUE(setup->GetTeams()[0]->Ships[0]->IsPlayer);
}

TEST_F(SkirmishSetup, TheEditorOffersOnlyShipsThatMayFight) {
    for (const Ref<UnitClass>& unitClass : SkirmishTeamSetupScreen::GetAvailableShips()) {
        EXPECT_TRUE(unitClass->IsPilottable && unitClass->IsUsable && unitClass->ShowInSkirmishUI);
        EXPECT_FALSE(unitClass->IsBarebonesShip());
    }
    const Ref<UnitClass> kestrel = classWithId(1);
    ASSERT_TRUE(kestrel);
    kestrel->ShowInSkirmishUI = false;
    const std::vector<Ref<UnitClass>> without = SkirmishTeamSetupScreen::GetAvailableShips();
    // The class object is shared with the controller, so its flag is put back before the check.
    // The list in without was built while the flag was off.
    kestrel->ShowInSkirmishUI = true;
    EXPECT_EQ(std::ranges::find(without, kestrel), without.end());
}

TEST_F(SkirmishSetup, TheSectorChoiceWrapsAtBothEndsAndPlaysThere) {
    const Ref<SkirmishSetupScreen> setup = openSetup();
    ASSERT_TRUE(setup);
    setup->ChooseSector();
    const Ref<SkirmishSceneSelectUI> choice = waitForScreen<SkirmishSceneSelectUI>();
    ASSERT_TRUE(choice);
    RunFrames(1);
    const std::vector<Ref<Sector>> sectors = SkirmishSceneSelectUI::GetAvailableSectors();
    // Two sectors are needed for sectors[1] to exist and for the first to differ from the last.
    ASSERT_GE(sectors.size(), 2u);
    EXPECT_EQ(choice->GetCurrentSector(), sectors.front());
    EXPECT_EQ(choice->SceneNameLabel->Text, sectors.front()->Name);
    choice->PreviousScene();
    EXPECT_EQ(choice->GetCurrentSector(), sectors.back());
    // From the last sector one step wraps to index 0 and the second reaches index 1.
    choice->NextScene();
    choice->NextScene();
    EXPECT_EQ(choice->GetCurrentSector(), sectors[1]);
    choice->Play();
    ASSERT_TRUE(lastSkirmish);
    EXPECT_EQ(lastSkirmish->sector, sectors[1]);
    EXPECT_EQ(controller->LaunchOrigin, EngineLaunchSource::Skirmish);
}

TEST_F(SkirmishSetup, TheSectorChoiceStartsNoBattleWithoutShipsOnBothSides) {
    const Ref<SkirmishSetupScreen> setup = openSetup();
    ASSERT_TRUE(setup);
    setup->Clear();
    setup->ChooseSector();
    const Ref<SkirmishSceneSelectUI> choice = waitForScreen<SkirmishSceneSelectUI>();
    ASSERT_TRUE(choice);
    RunFrames(1);
    EXPECT_FALSE(choice->PlayButton->Interactable);
    // Calls the method despite the disabled button, so the refusal is shown to lie in Play itself
    // as well.
    choice->Play();
    EXPECT_FALSE(lastSkirmish);
}

} // namespace
} // namespace gatewake
