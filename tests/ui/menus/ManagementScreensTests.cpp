/*
 * Runs the faction and property screens over a live HUD world and checks both what they show and
 * what they change. The fixture docks the player's ship at the station; a test then opens a screen
 * through ScreenNavigatorExtensions, waits for it, changes the world or presses its controls, and
 * lets frames run before reading rows and labels. The same station, player and hostile units serve
 * throughout, with two of them handed to the player for the property tests. Plain TEST cases cover
 * static helpers that need no world, and the last group covers cheats and developer helpers.
 */
#include "support/Clicks.h"
#include "ui/hud/HudWorld.h"

#include "game/ai/OrdersHelper.h"
#include "game/ai/groups/PlayerFleetController.h"
#include "game/combat/damage/DestructableUnit.h"
#include "game/economy/cargo/Cargo.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/FactionTransaction.h"
#include "game/factions/diplomacy/Neutrality.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/UnitExtensions.h"
#include "platform/content/Resources.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TextField.h"
#include "platform/widgets/Toggle.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/menus/FleetToggleController.h"
#include "ui/menus/RenameUnitScreen.h"
#include "ui/menus/devtools/TestHelper.h"
#include "ui/menus/devtools/TestScreen.h"
#include "ui/menus/factions/DiplomacyItemList.h"
#include "ui/menus/factions/DiplomacyUI.h"
#include "ui/menus/factions/FactionSettingsScreen.h"
#include "ui/menus/factions/FactionTransactionsScreen.h"
#include "ui/menus/property/PlayerPropertyList.h"
#include "ui/menus/property/PropertyScreen.h"

#include <algorithm>
#include <vector>

namespace gatewake {
namespace {

/// The HUD world with the player's ship docked at the Union's station, and a way to open a management screen.
class ManagementScreens : public HudWorld {
protected:
    // Docks the player before any test runs, with up to five seconds for the docking to finish.
    // The factions are read from the units afterwards, so pilots, union_ and raiders stay those
    // factions even when a test gives a unit another owner.
    void SetUp() override {
        HudWorld::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(player->GetComponents()->TryDockInUnit(station.Get()));
        ASSERT_TRUE(RunUntil([&] { return player->IsDocked(); }, 5));
        RunSeconds(0.5);
        pilots = player->GetFaction();
        union_ = station->GetFaction();
        raiders = hostile->GetFaction();
    }

    // Waits up to five seconds for a screen of the given type, then half a second more for it to
    // settle, and looks the current screen up again. A failure here does not stop the test: the
    // result can be null, and the caller has to assert on it.
    template <class Screen>
    Ref<Screen> waitFor() const {
        const bool shown =
            RunUntil([&] { return static_cast<bool>(ui->screenNavigator->GetCurrentScreen().As<Screen>()); }, 5);
        EXPECT_TRUE(shown) << "the screen did not come up";
        RunSeconds(0.5);
        return ui->screenNavigator->GetCurrentScreen().As<Screen>();
    }

    template <class Item>
    static std::vector<std::string> texts(const std::vector<Ref<Item>>& rows, Ref<Label> Item::* label) {
        std::vector<std::string> shown;
        for (const Ref<Item>& row : rows)
            if (row && row->GetGameObject().IsActiveInHierarchy() && row->*label)
                shown.push_back((row.Get()->*label)->Text);
        return shown;
    }

    Ref<Faction> pilots;
    Ref<Faction> union_;
    Ref<Faction> raiders;
};

// ---- Transactions ----

TEST(FactionTransactionsItem, DescribesEachKindAsPurchaseOrSale) {
    // Trade reads as Purchase or Sale by the flag, and a ShipPurchase with the flag off is a Ship
    // Sale, while the texts expected for Mission, PassengerFare and Tribute name no direction. The
    // value 99 belongs to none of the kinds listed here and has to give an empty text.
    const struct {
        FactionTransactionType type;
        bool isPurchase;
        const char* text;
    } cases[] = {
        {FactionTransactionType::Trade, true, "Trade Purchase"},
        {FactionTransactionType::Trade, false, "Trade Sale"},
        {FactionTransactionType::ShipPurchase, false, "Ship Sale"},
        {FactionTransactionType::EquipmentPurchase, true, "Equipment Purchase"},
        {FactionTransactionType::Mission, true, "Mission Reward"},
        {FactionTransactionType::PassengerFare, false, "Fares"},
        {FactionTransactionType::Tribute, true, "Tribute"},
        {static_cast<FactionTransactionType>(99), true, ""},
    };
    for (const auto& [type, isPurchase, text] : cases) {
        FactionTransaction transaction;
        transaction.TransactionType = type;
        EXPECT_EQ(FactionTransactionsItem::GetTransactionDescription(transaction, isPurchase), text) << text;
    }
}

TEST(FactionTransactionsScreen, KeepsTheRecordsItListedWhenNewerOnesComeFirst) {
    std::vector<FactionTransaction> records(3);
    for (int i = 0; i < 3; ++i)
        records[i].Value = std::int64_t{100} * (i + 1);
    const std::vector<ListedTransaction> first = FactionTransactionsScreen::Relist(records, {});
    // Two new records at the head push the oldest out of a list of three.
    std::vector<FactionTransaction> later(3);
    later[0].Value = 7;
    later[1].Value = 8;
    // The list is now 7, 8, 100: what was first has moved to index 2, and the records of 200 and
    // 300 have dropped out. Relist gets the earlier list as well, so it can hand back the entry it
    // already had for the 100 rather than a new one.
    later[2] = records[0];
    const std::vector<ListedTransaction> second = FactionTransactionsScreen::Relist(later, first);
    ASSERT_EQ(second.size(), 3U);
    EXPECT_EQ(second[2], first[0]) << "the same record, so that a selection of it stays";
    EXPECT_EQ(second[0]->Value, 7);
    EXPECT_NE(second[0], first[0]);
}

TEST_F(ManagementScreens, TheStatementListsTheNewestFirstInTheColoursOfTheirDirection) {
    const Ref<UnitClass> kestrel = player->GetUnitClass();
    // The sign of the amount sets the direction, not the name of the kind: 5000 comes in, so this
    // ShipPurchase must read as a sale. The zero payment is booked after it and therefore takes
    // row 0, which leaves the sale in row 1.
    pilots->ApplyTransaction(5000, FactionTransactionType::ShipPurchase, union_.Get(), station.Get(), nullptr,
                             kestrel.Get());
    pilots->ApplyTransaction(0, FactionTransactionType::Trade, nullptr, nullptr, nullptr, nullptr);
    ScreenNavigatorExtensions::ShowTransactionsScreen(*ui->screenNavigator, *pilots);
    const Ref<FactionTransactionsScreen> screen = waitFor<FactionTransactionsScreen>();
    ASSERT_TRUE(screen);
    const std::vector<Ref<ItemListItemU<ListedTransaction>>>& pool = screen->TransactionsItemList->GetUIItems();
    ASSERT_GE(pool.size(), 2U);
    // The pool holds rows, not records: the row at index 0 shows the zero payment now and the
    // salvage later, so its labels must be read before the next booking.
    const Ref<FactionTransactionsItem> zero = pool[0].As<FactionTransactionsItem>();
    const Ref<FactionTransactionsItem> sale = pool[1].As<FactionTransactionsItem>();
    EXPECT_EQ(zero->DescriptionText->Text, "Trade Sale") << "nothing paid is no purchase";
    EXPECT_EQ(zero->ValueText->color, engine->CreditsNeutralColor);
    EXPECT_EQ(zero->LocationText->Text, "-");
    EXPECT_EQ(sale->ValueText->Text, "5,000");
    EXPECT_EQ(sale->ValueText->color, engine->CreditsUpColor);
    EXPECT_EQ(sale->DescriptionText->Text, kestrel->GetClassAndSeriesName(false) + " Sale");
    EXPECT_EQ(sale->LocationText->Text, UnitExtensions::GetFriendlyName(*station, false));
    EXPECT_EQ(sale->FactionText->Text, "Union");

    // The sale stays selected while a payment booked with the screen open comes in at the top.
    screen->TransactionsItemList->SetSelectedItem(screen->TransactionsItemList->GetActiveItems()[1]);
    // Keeps the entry itself, not its index, since the new payment moves the sale from index 1 to
    // index 2.
    const ListedTransaction selected = screen->TransactionsItemList->GetSelectedItem();
    RunFrames(1);
    EXPECT_TRUE(screen->SetWaypointButton->Interactable);
    RunSeconds(0.1);
    pilots->ApplyTransaction(-250, FactionTransactionType::Salvage, raiders.Get(), hostile.Get(), nullptr, nullptr);
    RunFrames(1);
    const Ref<FactionTransactionsItem> salvage = pool[0].As<FactionTransactionsItem>();
    EXPECT_EQ(salvage->ValueText->Text, "-250");
    EXPECT_EQ(salvage->ValueText->color, engine->CreditsDownColor);
    EXPECT_EQ(screen->TransactionsItemList->GetSelectedItem(), selected);

    // The wreck's name stays while its object is there, but the waypoint does not lead to it.
    screen->TransactionsItemList->SetSelectedItem(screen->TransactionsItemList->GetActiveItems()[0]);
    RunFrames(1);
    EXPECT_TRUE(screen->SetWaypointButton->Interactable);
    // The name is taken before the kill, so that the label can be compared with what it read while
    // the unit was whole.
    const std::string name = UnitExtensions::GetFriendlyName(*hostile, false);
    hostile->GetDestructable()->Kill();
    RunFrames(1);
    EXPECT_FALSE(screen->SetWaypointButton->Interactable);
    EXPECT_EQ(salvage->LocationText->Text, name);
}

// The place and the faction with the longest names that the content gives take a second line rather than losing
// their ends; at 4:3 a bounty's faction once read "Jagged Ra...", beside an empty place.
TEST_F(ManagementScreens, TheStatementsLongestPlaceAndFactionReadWholeAtEveryDisplayShape) {
    pilots->ApplyTransaction(5000, FactionTransactionType::Bounty, union_.Get(), station.Get(), nullptr, nullptr);
    ScreenNavigatorExtensions::ShowTransactionsScreen(*ui->screenNavigator, *pilots);
    const Ref<FactionTransactionsScreen> screen = waitFor<FactionTransactionsScreen>();
    ASSERT_TRUE(screen);
    const Ref<FactionTransactionsItem> row =
        screen->TransactionsItemList->GetUIItems().at(0).As<FactionTransactionsItem>();
    ASSERT_TRUE(row && row->LocationText && row->FactionText);
    // Builds a worst case from the content's own names: the widest station class with the widest
    // letter for the place, and the widest faction name, each chosen for the label that will show
    // it.
    const ContentNames names = contentNames();
    station->UnitName = Format("{0} {1}", widestIn(names.stationClasses, *row->LocationText),
                               widestIn(names.stationLetters, *row->LocationText));
    union_->ShortName = widestIn(names.factionNames, *row->FactionText);
    // The names were changed without the row being told, so it has to be refreshed. The two
    // assertions then make sure that the long names are really on show; without them the cut check
    // could pass on the old texts.
    row->Refresh();
    ASSERT_EQ(row->LocationText->Text, UnitExtensions::GetFriendlyName(*station, false));
    ASSERT_EQ(row->FactionText->Text, union_->ShortName);
    EXPECT_EQ(cutTextsAtEveryShape({row->DescriptionText, row->LocationText, row->FactionText}),
              std::vector<std::string>());
}

// ---- Faction settings ----

TEST_F(ManagementScreens, RenamingTheFactionPausesTheGameAndKeepsTheLimits) {
    ScreenNavigatorExtensions::ShowFactionSettingsScreen(*ui->screenNavigator, *pilots);
    const Ref<FactionSettingsScreen> screen = waitFor<FactionSettingsScreen>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->FactionNameText->Text, "Independent Pilot");
    EXPECT_EQ(screen->PilotNameText->Text, "Player");
    EXPECT_FALSE(screen->AutopilotExcludeSectorsButton->Interactable) << "one sector known";

    // Pairs each rename button with the most characters its name may have, so that one loop can
    // check all three. The least is 3 for each.
    const struct {
        void (FactionSettingsScreen::*click)();
        int maxCharacters;
    } buttons[] = {
        {&FactionSettingsScreen::RenamePilotButtonClick, 12},
        {&FactionSettingsScreen::RenameFactionButtonClick, 30},
        {&FactionSettingsScreen::RenameFactionShortNameButtonClick, 10},
    };
    for (const auto& [click, maxCharacters] : buttons) {
        (screen.Get()->*click)();
        const Ref<RenameUnitScreen> rename = waitFor<RenameUnitScreen>();
        ASSERT_TRUE(rename);
        EXPECT_TRUE(engine->IsPaused());
        EXPECT_EQ(rename->MinCharacters, 3);
        EXPECT_EQ(rename->GetMaxCharacters(), maxCharacters);
        // Each pass cancels back to the settings screen, from which the next button is clicked.
        // The faction's name is checked after the loop to show that no cancel changed it.
        rename->CancelButtonClick();
        ASSERT_TRUE(waitFor<FactionSettingsScreen>());
        EXPECT_FALSE(engine->IsPaused()) << "a cancel unpauses too";
    }
    EXPECT_EQ(pilots->Name, "Independent Pilot");

    screen->RenameFactionShortNameButtonClick();
    const Ref<RenameUnitScreen> rename = waitFor<RenameUnitScreen>();
    ASSERT_TRUE(rename);
    // Three characters is exactly the least allowed, so this also tries the lower limit.
    rename->InputField->SetText("Ace");
    rename->OkButtonClick();
    ASSERT_TRUE(waitFor<FactionSettingsScreen>());
    EXPECT_EQ(pilots->ShortName, "Ace");
    EXPECT_EQ(screen->FactionShortNameText->Text, "Ace");
    EXPECT_FALSE(engine->IsPaused());
}

TEST_F(ManagementScreens, TheAutopilotExclusionsKeepOnlySectorsTheGameKnows) {
    ScreenNavigatorExtensions::ShowFactionSettingsScreen(*ui->screenNavigator, *pilots);
    const Ref<FactionSettingsScreen> screen = waitFor<FactionSettingsScreen>();
    ASSERT_TRUE(screen);
    const Ref<Sector> near = engine->GetSectorById(1);
    const Ref<Sector> far = engine->GetSectorById(2);
    // The game knows no sector with the id 777, so the screen's list must leave it out and hold
    // only sector 2, though the faction's set contains both ids.
    pilots->GetAutopilotExcludedSectors().Add(777);
    pilots->GetAutopilotExcludedSectors().Add(2);
    EXPECT_EQ(screen->GetExcludedSectors(), std::vector<Ref<Sector>>{far});
    // Replaces the whole set rather than adding to it: {777, 2} becomes {1, 2}, so the unknown id
    // goes as soon as a choice is made. An empty choice clears the set.
    screen->ExcludeSectors(std::vector<Ref<Sector>>{near, far});
    EXPECT_EQ(pilots->GetAutopilotExcludedSectors().Count(), 2);
    EXPECT_FALSE(pilots->GetAutopilotExcludedSectors().Contains(777));
    screen->ExcludeSectors({});
    EXPECT_EQ(pilots->GetAutopilotExcludedSectors().Count(), 0);
}

// ---- Property ----

class PropertyScreenTest : public ManagementScreens {
protected:
    // Hands both units to the player before the screen opens, so that its first list already holds
    // them. All three units are then the player's own, and hostile is hostile only in name.
    void SetUp() override {
        ManagementScreens::SetUp();
        if (HasFatalFailure())
            return;
        // The player's own station, with the player's ship docked in it, and an own Raider outside.
        station->SetFaction(pilots.Get());
        hostile->SetFaction(pilots.Get());
        ScreenNavigatorExtensions::ShowPropertyScreen(*ui->screenNavigator);
        screen = waitFor<PropertyScreen>();
        ASSERT_TRUE(screen);
    }

    std::vector<Ref<Unit>> listed() const { return screen->PropertyList->GetActiveItems(); }

    Ref<PropertyScreen> screen;
};

TEST_F(PropertyScreenTest, ListsEachCarrierBeforeWhatIsDockedInItAndFollowsTheFilters) {
    EXPECT_EQ(listed(), (std::vector<Ref<Unit>>{station, player, hostile}));
    const Ref<PlayerPropertyListItem> docked = screen->PropertyList->GetUIItems()[1].As<PlayerPropertyListItem>();
    EXPECT_EQ(docked->DockOffsetLayout->Preferred.x, docked->OffsetPerDockLevel) << "one carrier deep";

    // The filters build on each other from here. Without stations the docked ship stays; without
    // docked ships only the one outside is left; with stations back and ships off, the station
    // stands alone.
    screen->ShowStationsToggle->SetOn(false);
    EXPECT_EQ(listed(), (std::vector<Ref<Unit>>{player, hostile})) << "a hidden station's ships stay";
    screen->ShowDockedShipsToggle->SetOn(false);
    EXPECT_EQ(listed(), (std::vector<Ref<Unit>>{hostile}));
    screen->ShowStationsToggle->SetOn(true);
    screen->ShowShipsToggle->SetOn(false);
    EXPECT_EQ(listed(), (std::vector<Ref<Unit>>{station}));
}

TEST_F(PropertyScreenTest, ALongNameAndPlaceTakeASecondLineRatherThanLosingTheirEnds) {
    player->GetComponents()->SetShipName("Thunder Paladin");
    station->UnitName = "Free Port A";
    screen->RefreshPropertyList();
    RunFrames(2);
    const Ref<PlayerPropertyListItem> docked = screen->PropertyList->GetUIItems()[1].As<PlayerPropertyListItem>();
    ASSERT_TRUE(docked);
    EXPECT_EQ(docked->NameLabel->Text, UnitExtensions::GetFriendlyName(*player, false));
    EXPECT_EQ(cutTextsAtEveryShape({docked->NameLabel, docked->LocationLabel}), std::vector<std::string>());
}

TEST_F(PropertyScreenTest, OffersTheWaypointOnlyOutsideThePlayersCarrier) {
    // The station is the carrier the player is in, and player is the ship itself, so neither is a
    // place to travel to.
    for (const Ref<Unit>& unit : {station, player})
        EXPECT_FALSE(screen->AllowSetWaypointToUnit(unit.Get())) << unit->GetGameObject().GetName();
    EXPECT_TRUE(screen->AllowSetWaypointToUnit(hostile.Get()));
    EXPECT_TRUE(screen->CanEnterUnit(hostile.Get())) << "from any distance";
    EXPECT_FALSE(screen->CanEnterUnit(player.Get())) << "the player is in it";
}

TEST_F(PropertyScreenTest, OffersNoFleetToAUnitThatCannotJoinOne) {
    // A pod of the player's cargo is listed with the cargo shown; like the station, it has no seat for a fleet's
    // pilot, and the option of a fleet used to seat one all the same.
    const Ref<CargoClass> food = Resources::Load<CargoClass>("Prefabs/WorldData/CargoClasses/Food");
    const Ref<Cargo> cargo =
        hostile->CreateCargoItem(food.Get(), 5, hostile->GetTransform().GetPosition() + Vec3(0, 0, 60));
    ASSERT_TRUE(cargo);
    const Ref<Unit> pod = cargo->GetGameObject().GetComponent<Unit>();
    ASSERT_TRUE(pod);
    // Makes the pod the player's own and turns the cargo filter on, both before the refresh that
    // has to list it.
    pod->SetFaction(pilots.Get());
    screen->ShowCargoToggle->SetOn(true);
    screen->RefreshPropertyList();
    RunFrames(1);
    const std::vector<Ref<Unit>> shown = listed();
    ASSERT_NE(std::ranges::find(shown, pod), shown.end()) << "the pod is not listed";
    const Ref<FleetToggleController> toggles = screen->FleetToggleController;
    const Ref<PlayerFleetController> fleets = engine->FleetController;
    ASSERT_TRUE(toggles && fleets && fleets->GetGroup(2));

    // Neither unit can join a fleet, and two ways in are tried on each: a click, which the
    // disabled toggle must ignore, and a SetOn from code, after which the no-fleet option has to
    // be on again.
    for (const Ref<Unit>& unit : {station, pod}) {
        SCOPED_TRACE(unit->GetGameObject().GetName());
        screen->PropertyList->SetSelectedItem(unit);
        RunFrames(1);
        // Makes sure the toggles have followed the selection; otherwise the checks below would be
        // about the unit selected before.
        ASSERT_EQ(toggles->GetOrderedUnit(), unit);
        ASSERT_EQ(toggles->GetFleetToggles().size(), 8U);
        const Ref<Toggle> third = toggles->GetFleetToggles()[2];
        EXPECT_FALSE(third->IsInteractable());
        EXPECT_FALSE(toggles->UnitNoFleetToggle->IsInteractable());
        ClickCentreOf(*third);
        // Turned on from code, the option changes nothing either, and the present one comes back.
        third->SetOn(true);
        EXPECT_TRUE(toggles->UnitNoFleetToggle->IsOn());
        EXPECT_FALSE(third->IsOn());
        EXPECT_FALSE(fleets->GetUnitFleetIndex(*unit));
    }
    EXPECT_FALSE(OrdersHelper::FindController(*pod)) << "a pilot was made for the pod";

    // The counterpart with a ship that can join: the same click on the same option works here,
    // which shows that the refusals above come from the unit and not from a click that missed.
    screen->PropertyList->SetSelectedItem(hostile);
    RunFrames(1);
    EXPECT_TRUE(toggles->UnitNoFleetToggle->IsInteractable());
    ClickCentreOf(*toggles->GetFleetToggles()[2]);
    EXPECT_EQ(fleets->GetUnitFleetIndex(*hostile), 2) << "a ship of the player's joins the fleet";
}

// OrderProperty takes the player's unit as the point to measure from, and it may be null. Every
// distance then counts as 0, so the units can still be put in order and none is dropped.
TEST_F(PropertyScreenTest, OrdersByDistanceWithoutThePlayersUnitAsAllAtOnePlace) {
    const std::vector<Ref<Unit>> units{hostile, player};
    EXPECT_EQ(PropertyScreen::GetDistanceBetweenUnits(*hostile, nullptr), 0);
    // Equal distances leave the name to decide, and nothing reads the lost unit.
    const std::vector<Ref<Unit>> byName = PropertyScreen::OrderProperty(units, nullptr);
    EXPECT_EQ(byName.size(), 2U);
    // The player's ship stands second in the input, so finding it first shows that the sort moved
    // it.
    EXPECT_EQ(PropertyScreen::OrderProperty(units, player.Get()).front(), player) << "docked with the player first";
}

// ---- Diplomacy ----

TEST(DiplomacyUI, ListsTenNamesAndCountsTheRest) {
    const Ref<GameObject> holder = GameObject::Create("Factions");
    std::vector<Ref<Faction>> factions;
    // Thirteen factions are three more than the list names. The first ten alone give the names
    // without a suffix; all thirteen give the same text with " + 3 others" after it.
    for (int i = 0; i < 13; ++i) {
        const Ref<Faction> faction = GameObject::Create("F", holder)->AddComponent<Faction>();
        faction->ShortName = "F" + std::to_string(i);
        factions.push_back(faction);
    }
    EXPECT_EQ(DiplomacyUI::GetFactionList({}), "None");
    const std::string ten = DiplomacyUI::GetFactionList(std::span(factions).first(10));
    EXPECT_EQ(ten, "F0, F1, F2, F3, F4, F5, F6, F7, F8, F9");
    EXPECT_EQ(DiplomacyUI::GetFactionList(factions), ten + " + 3 others");
}

// Half the width stands for a full opinion to either side, so with a width of 200 the bar is the
// size of the opinion times 100: 0.5 gives 50 and -1 gives 100. At 0 the least width of 6 applies,
// which keeps the bar visible.
TEST(DiplomacyItemUI, DrawsTheOpinionBarFromTheMiddle) {
    EXPECT_EQ(DiplomacyItemUI::GetOpinionBarWidth(0, 200, 6), 6);
    EXPECT_EQ(DiplomacyItemUI::GetOpinionBarWidth(-1, 200, 6), 100);
    EXPECT_EQ(DiplomacyItemUI::GetOpinionBarWidth(0.5f, 200, 6), 50);
}

TEST_F(ManagementScreens, SortsByOpinionHostileFirstAndAlliedLast) {
    // The raiders think better of the pilots than the Union does, 0.5 against -0.2, but they are
    // hostile. Their sort value is 0.5 - 10 = -9.5, which puts them first in spite of the better
    // opinion.
    raiders->SetOpinionWith(*pilots, 0.5f);
    union_->SetOpinionWith(*pilots, -0.2f);
    ASSERT_EQ(raiders->GetNeutralityWith(pilots.Get()), Neutrality::Hostile);
    EXPECT_NEAR(FactionsScreenSorter::GetFactionOpinionSortValue(*raiders, *pilots), -9.5f, 1e-5f);
    FactionsScreenSorter sorter;
    sorter.SortMode = FactionsSortMode::Opinion;
    EXPECT_LT(sorter.Compare(*raiders, *union_), 0);
    sorter.SortMode = FactionsSortMode::Name;
    EXPECT_LT(sorter.Compare(*raiders, *union_), 0) << "Raiders before Union";
}

TEST_F(ManagementScreens, OpensWithoutAChoiceOrOnTheFactionGiven) {
    ScreenNavigatorExtensions::ShowFactionsScreen(*ui->screenNavigator, nullptr);
    const Ref<DiplomacyUI> screen = waitFor<DiplomacyUI>();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->GetCurrentItem()) << "nothing chosen";
    EXPECT_FALSE(screen->FactionInfoRoot->IsActiveSelf());
    ASSERT_TRUE(raiders->IsMinor());
    EXPECT_EQ(screen->ItemList->GetActiveItems(), std::vector<Ref<Faction>>{pilots}) << "only minor factions known";

    // A minor faction brings the minor factions in, chosen.
    ScreenNavigatorExtensions::ShowFactionsScreen(*ui->screenNavigator, raiders.Get());
    // A DiplomacyUI is already up, so there is no other kind of screen to wait for, and the checks
    // read the same screen object again.
    RunSeconds(0.5);
    EXPECT_TRUE(screen->GetShowMinorFactions());
    EXPECT_EQ(screen->GetCurrentItem(), raiders);
    EXPECT_TRUE(screen->FactionInfoRoot->IsActiveSelf());
    EXPECT_EQ(screen->EnemiesLabel->Text, "Pilot");
    EXPECT_EQ(screen->AlliesLabel->Text, "None");
}

TEST_F(ManagementScreens, EveryRowButThePlayersShowsItsBarAfterAResort) {
    // Opens on a minor faction so that the minor ones are listed too, which gives the three rows
    // needed here.
    ScreenNavigatorExtensions::ShowFactionsScreen(*ui->screenNavigator, raiders.Get());
    const Ref<DiplomacyUI> screen = waitFor<DiplomacyUI>();
    ASSERT_TRUE(screen);
    ASSERT_GE(screen->ItemList->GetActiveItems().size(), 3U);
    for (const FactionsSortMode mode :
         {FactionsSortMode::Name, FactionsSortMode::Wealth, FactionsSortMode::Opinion, FactionsSortMode::Power}) {
        screen->SetSortMode(mode);
        RunFrames(1);
        // Sorting can give a row another faction, so the bar has to be shown or hidden again to
        // match. Inactive rows are skipped, as they show nothing to the player.
        for (const Ref<ItemListItemU<Ref<Faction>>>& row : screen->ItemList->GetUIItems())
            if (row->GetGameObject().IsActiveSelf())
                EXPECT_EQ(row.As<DiplomacyItemUI>()->OpinionBarRoot->IsActiveSelf(), row->Item != pilots)
                    << row->Item->ShortName;
    }
}

// ---- Developer tools ----

TEST_F(ManagementScreens, TheCheatNeedsTenQuickClicks) {
    const Ref<GameObject> object = SpawnYaml("{Widget: {}, Button: {}, CheatButtonUI: {Mode: TestScreen}}");
    const Ref<CheatButtonUI> cheat = object->GetComponent<CheatButtonUI>();
    // Nine clicks are one short. The pause of 3.2 seconds then drops the count to 0, while the 2.5
    // seconds in the second round keep it, so the tenth click there enables the test screen and
    // the count starts over.
    for (int i = 0; i < 9; ++i)
        cheat->OnClick();
    RunSeconds(3.2);
    EXPECT_EQ(cheat->GetClickCount(), 0) << "the pause was too long";
    for (int i = 0; i < 9; ++i)
        cheat->OnClick();
    EXPECT_FALSE(controller->InGameTestScreenEnabled);
    RunSeconds(2.5);
    cheat->OnClick();
    EXPECT_TRUE(controller->InGameTestScreenEnabled);
    EXPECT_EQ(cheat->GetClickCount(), 0);
}

TEST_F(ManagementScreens, AHundredMillionTimesOverHoldsTheBalanceAtItsMost) {
    const Ref<GameObject> object = SpawnYaml("{Widget: {}, Button: {}, CheatButtonUI: {Mode: HundredMillionCredits}}");
    const Ref<CheatButtonUI> cheat = object->GetComponent<CheatButtonUI>();
    // 25 times a hundred million is 2.5 billion, more than a signed 32-bit integer can hold, so
    // the balance has to stop at MaxCredits rather than wrap round.
    for (int i = 0; i < 25; ++i)
        cheat->ActivateCheat();
    EXPECT_EQ(pilots->GetCredits(), Faction::MaxCredits);
}

TEST_F(ManagementScreens, SettingCreditsBooksOnlyTheDifference) {
    TestHelper::SetCredits(pilots->GetCredits());
    const std::size_t booked = pilots->GetRecentTransactions().size();
    TestHelper::SetCredits(pilots->GetCredits());
    EXPECT_EQ(pilots->GetRecentTransactions().size(), booked) << "nothing to change";
    // Sets a known balance first, so that going to 0 has to book exactly 0 - 1234 = -1234. The
    // booking is of the Gift kind and stands at the front, as the newest.
    pilots->SetCredits(1234);
    TestHelper::SetCredits(0);
    EXPECT_EQ(pilots->GetCredits(), 0);
    EXPECT_EQ(pilots->GetRecentTransactions().front().Value, -1234);
    EXPECT_EQ(pilots->GetRecentTransactions().front().TransactionType, FactionTransactionType::Gift);
}

TEST_F(ManagementScreens, DestroyingTheHostilesSparesTheOthers) {
    player->GetComponents()->UndockIfDocked();
    RunSeconds(1);
    TestHelper::KillSectorHostilesAsPlayer();
    RunFrames(2);
    // The destroyed unit may be gone altogether by now or still be there as a wreck, so an empty
    // reference counts as destroyed too. It is tested first, because nothing can be called through
    // it.
    EXPECT_TRUE(!hostile || !hostile->IsValidAndNotDestroyed());
    EXPECT_TRUE(station->IsValidAndNotDestroyed());
    EXPECT_TRUE(player->IsValidAndNotDestroyed());
}

} // namespace
} // namespace gatewake
