/*
 * Lists bounties, either from one board set as a filter or from the boards of other factions
 * merged together, and sets a waypoint to where the selected target was last seen. A refresh reads
 * the items first and the waypoint button last, because the button depends on the selection in the
 * list. While a filter is set, each update compares the board's change time with the one last
 * handled and refreshes when it is newer. Without a filter nothing is polled.
 */
#include "ui/station/services/BountyScreen.h"

#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/factions/bounties/FactionBountyBoard.h"
#include "game/factions/bounties/FactionBountyItem.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/sectors/Sector.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/framework/widgets/WidgetExtensions.h"
#include "ui/station/dock/DockWidgets.h"
#include "ui/station/services/BountyScreenItemList.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(BountyScreen);

namespace {

/// Highest first; equal bounties keep the order of the boards.
void orderByBounty(std::vector<Ref<FactionBountyItem>>& items) {
    // The comparison dereferences both sides, so the items must not be null;
    // GetBountyItemsFromBountyBoard lets none through. Bounties A 500, B 900 and C 500 come out as
    // B, A, C.
    std::stable_sort(items.begin(), items.end(), [](const Ref<FactionBountyItem>& a, const Ref<FactionBountyItem>& b) {
        return a->Bounty > b->Bounty;
    });
}

// Both the sector and the position are needed, since SetWaypointButtonClick dereferences the two
// of them.
bool hasKnownPlace(const FactionBountyItem* item) {
    return item && item->LastKnownScene && item->LastKnownPosition.has_value();
}

} // namespace

void BountyScreen::Describe(Fields& fields) {
    EngineScreenUI::Describe(fields);
    fields("ItemList", ItemList);
    fields("FactionText", FactionText, Optional);
    fields("ShowAllFactionsButton", ShowAllFactionsButton, Optional);
    fields("SetWaypointButton", SetWaypointButton, Optional);
}

void BountyScreen::SetBountyBoardFilter(FactionBountyBoard* value) {
    bountyBoardFilter = value;
    // Zero marks the new board as not yet read, so the next update refreshes whatever time that
    // board reports.
    lastChangedTime = 0;
}

// ---- Items ----

std::vector<Ref<FactionBountyItem>> BountyScreen::GetBountyItemsFromBountyBoard(const FactionBountyBoard& board) {
    std::vector<Ref<FactionBountyItem>> items;
    // The board keeps ownership through its unique_ptr; the result only holds Refs to the items
    // that are valid at this moment.
    for (const std::unique_ptr<FactionBountyItem>& item : board.GetBountyItems())
        if (item && item->IsValid())
            items.emplace_back(*item);
    return items;
}

std::vector<Ref<FactionBountyItem>> BountyScreen::GetItems() const {
    std::vector<Ref<FactionBountyItem>> items;
    if (bountyBoardFilter) {
        items = GetBountyItemsFromBountyBoard(*bountyBoardFilter);
        orderByBounty(items);
        return items;
    }
    // Every board of a faction the player's faction has a standing with, but not the player's own.
    const Ref<EngineWQD> engine = GetEng();
    // Without a local faction that is valid in the game the merged list is empty.
    const Ref<Faction> local = engine ? engine->GetLocalFaction() : nullptr;
    if (!local || !local->IsValidInGame())
        return items;
    for (const Ref<FactionAttitude>& attitude : local->GetAttitudes()) {
        const Ref<Faction> target = attitude ? attitude->TargetFaction : nullptr;
        // The board is tested here because it is dereferenced just below, and a faction may have
        // none.
        if (!target || !target->IsValidInGame() || target == local || !target->GetBountyBoard())
            continue;
        const std::vector<Ref<FactionBountyItem>> board = GetBountyItemsFromBountyBoard(*target->GetBountyBoard());
        items.insert(items.end(), board.begin(), board.end());
    }
    // Sorted once after all boards are joined, so the highest bounty comes first across factions
    // and not just within each one.
    orderByBounty(items);
    return items;
}

Ref<FactionBountyItem> BountyScreen::getSelectedItem() const {
    return ItemList ? ItemList->GetSelectedItem() : nullptr;
}

// ---- Refresh ----

void BountyScreen::refresh() {
    RefreshShowAllButtonInteractable();
    RefreshItems();
    RefreshFactionFilterText();
    RefreshWaypointButtonEnabled();
}

void BountyScreen::RefreshShowAllButtonInteractable() {
    // The button has an effect only while a filter narrows the list, so it is disabled otherwise.
    WidgetExtensions::SetInteractable(ShowAllFactionsButton, static_cast<bool>(bountyBoardFilter));
}

void BountyScreen::RefreshItems() {
    if (!ItemList)
        return;
    const std::vector<Ref<FactionBountyItem>> items = GetItems();
    ItemList->SetItems(items);
}

void BountyScreen::RefreshFactionFilterText() {
    if (!FactionText)
        return;
    const Ref<Faction> faction = bountyBoardFilter ? bountyBoardFilter->GetFaction() : nullptr;
    // The text is empty when bounties from all factions are shown.
    FactionText->Text = faction ? faction->GetLongNameElseShort() : std::string();
}

void BountyScreen::RefreshWaypointButtonEnabled() {
    WidgetExtensions::SetInteractable(SetWaypointButton, hasKnownPlace(getSelectedItem().Get()));
}

void BountyScreen::update() {
    if (!bountyBoardFilter)
        return;
    // A board that has never changed keeps the time 0, and so is read again every frame.
    const float changed = bountyBoardFilter->GetLastChangedTime();
    // With 120 stored, a board time of 120 is skipped and one of 135 causes a refresh.
    if (lastChangedTime != 0 && changed <= lastChangedTime)
        return;
    Refresh();
    // Stores the time read before the refresh, so a later change still counts as newer.
    lastChangedTime = changed;
}

// ---- Buttons ----

void BountyScreen::awake() {
    EngineScreenUI::awake();
    DockWidgets::BindClick(*this, ShowAllFactionsButton, [this] { ShowAllFactionsButtonClick(); });
    DockWidgets::BindClick(*this, SetWaypointButton, [this] { SetWaypointButtonClick(); });
    // The button follows the selection, so that a first bounty without a known place does not leave it off for all.
    if (ItemList)
        ItemList->SelectedItemChanged.Subscribe(*this,
                                                [this](ItemListUI<Ref<FactionBountyItem>>&, Ref<FactionBountyItem>,
                                                       Ref<FactionBountyItem>) { RefreshWaypointButtonEnabled(); });
}

void BountyScreen::ShowAllFactionsButtonClick() {
    // Clearing the filter also stops update from refreshing, so the explicit Refresh that follows
    // is what brings in the other boards.
    SetBountyBoardFilter(nullptr);
    Refresh();
}

void BountyScreen::SetWaypointButtonClick() {
    const Ref<EngineWQD> engine = GetEng();
    const Ref<GamePlayer> player = engine ? engine->GetLocalPlayer() : nullptr;
    const Ref<FactionBountyItem> item = getSelectedItem();
    // The place is checked again at the click and not taken from the state of the button.
    if (!player || !hasKnownPlace(item.Get()))
        return;
    player->SetCustomWaypoint(*item->LastKnownScene, *item->LastKnownPosition, true);
}

// ---- Opening ----

void ScreenNavigatorExtensions::ShowBountyScreen(UIScreenNavigator& uiController,
                                                 FactionBountyBoard* bountyBoardFilter) {
    // A null filter is allowed and opens the screen on the bounties of all listed factions.
    uiController.Open<BountyScreen>([filter = Ref<FactionBountyBoard>(bountyBoardFilter)](BountyScreen& screen) {
        screen.SetBountyBoardFilter(filter.Get());
    });
}

} // namespace gatewake
