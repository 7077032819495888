#pragma once

#include "game/factions/bounties/FactionBountyItem.h"
#include "ui/framework/widgets/ItemListItemU.h"
#include "ui/framework/widgets/ItemListUI.h"

#include <string>

namespace gatewake {

class Faction;
class Label;

/// The bounties of the bounty board.
class BountyScreenItemList : public ItemListUI<Ref<FactionBountyItem>> {};

/// One bounty: where the pilot was last seen, the reward, who wants the pilot, and the pilot with its faction, each
/// faction in the colour of its standing with the player.
class BountyScreenItem : public ItemListItemU<Ref<FactionBountyItem>> {
public:
    static constexpr const char* UnknownLocationText = "Unknown";

    Ref<Label> LastKnownLocationText;
    Ref<Label> RewardCreditsText;
    Ref<Label> WantedByText;
    Ref<Label> PilotNameText;
    Ref<Label> FactionText;

    void Describe(Fields& fields) override;
    void Refresh() override;

    /// The sector with its jumps from the active sector, and the ship the pilot was flying when it is known.
    static std::string GetLastKnownLocationText(const FactionBountyItem& item);
    static std::string GetSceneName(const FactionBountyItem& item);
    static std::string GetWantedByText(const FactionBountyItem& item);
    /// The standing of the faction with the player's; neutral without a player's faction, white without a game.
    static Color GetFactionColor(const Faction* faction);

private:
    void refreshLastKnownLocation(const FactionBountyItem& item);
    void refreshReward(const FactionBountyItem& item);
    void refreshWantedBy(const FactionBountyItem& item);
    void refreshPilotName(const FactionBountyItem& item);
    void refreshPilotFaction(const FactionBountyItem& item);
};

} // namespace gatewake
