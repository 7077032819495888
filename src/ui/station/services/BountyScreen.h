#pragma once

#include "ui/framework/EngineScreenUI.h"

#include <vector>

namespace gatewake {

class BountyScreenItemList;
class Button;
class FactionBountyBoard;
class FactionBountyItem;
class Label;

/// The bounty board: the open bounties, highest reward first, with the faction that wants the pilot, the pilot and
/// where the pilot was last seen. From a station it shows the board of the station's faction, and a button widens it
/// to the boards of every faction the player knows. It pays nothing itself: the one action is a waypoint to the
/// pilot's last known position.
class BountyScreen : public EngineScreenUI<> {
public:
    Ref<BountyScreenItemList> ItemList;
    Ref<Label> FactionText;
    Ref<Button> ShowAllFactionsButton;
    Ref<Button> SetWaypointButton;

    void Describe(Fields& fields) override;

    /// The one board shown; none shows every known board.
    Ref<FactionBountyBoard> GetBountyBoardFilter() const { return bountyBoardFilter; }
    void SetBountyBoardFilter(FactionBountyBoard* value);

    /// The valid items of the board or boards shown, highest bounty first; equal bounties keep the boards' order.
    std::vector<Ref<FactionBountyItem>> GetItems() const;
    /// The board's items that are valid, in the board's order.
    static std::vector<Ref<FactionBountyItem>> GetBountyItemsFromBountyBoard(const FactionBountyBoard& board);

    void RefreshItems();
    void RefreshShowAllButtonInteractable();
    void RefreshFactionFilterText();
    /// Enabled for a selected bounty whose pilot was last seen at a known place.
    void RefreshWaypointButtonEnabled();

    void ShowAllFactionsButtonClick();
    void SetWaypointButtonClick();

protected:
    void update() override;
    void awake() override;
    void refresh() override;

private:
    Ref<FactionBountyItem> getSelectedItem() const;

    Ref<FactionBountyBoard> bountyBoardFilter;
    /// The board's change time at the last refresh.
    float lastChangedTime = 0;
};

} // namespace gatewake
