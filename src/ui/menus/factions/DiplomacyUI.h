#pragma once

#include "ui/framework/EngineScreenUI.h"

#include <span>
#include <string>
#include <vector>

namespace gatewake {

class Button;
class DiplomacyItemListUI;
class Faction;
class GameObject;
class ICommsHandler;
class Label;
class Toggle;

/// The orders in which the diplomacy screen lists the factions.
enum class FactionsSortMode { Power = 0, Wealth = 1, Name = 2, Opinion = 3 };

/// Orders factions for the diplomacy screen: by power or wealth greatest first, by name, or by how they stand toward
/// the player's faction, hostile first and allied last.
class FactionsScreenSorter {
public:
    FactionsSortMode SortMode = FactionsSortMode::Power;

    /// Below zero when x goes first.
    int Compare(Faction& x, Faction& y) const;
    /// The neutrality's group (-10 hostile, 0 neutral, +10 allied) plus the faction's opinion of the target.
    static float GetFactionOpinionSortValue(const Faction& faction, const Faction& targetFaction);
};

/// The factions the player knows and how each stands toward the player's faction, with the details of the one
/// selected: its wealth, power and personality, its allies and enemies, and the bounty it has placed on the player.
/// From here the player calls the faction's leader or opens its bounty board.
class DiplomacyUI : public EngineScreenUI<> {
public:
    /// The most names an allies or enemies list spells out before it counts the rest.
    static constexpr int MaxListedFactions = 10;

    Ref<DiplomacyItemListUI> ItemList;
    Ref<Toggle> ShowMinorFactionsToggle;
    Ref<GameObject> FactionInfoRoot;
    Ref<Label> FactionInfoNameLabel;
    Ref<Label> FactionInfoDescriptionLabel;
    Ref<Label> FactionWealthLabel;
    Ref<Label> FactionPowerLabel;
    Ref<Label> FactionPersonalityLabel;
    Ref<Label> AlliesLabel;
    Ref<Label> EnemiesLabel;
    Ref<GameObject> BountyPlacedOnPlayerRoot;
    Ref<Label> BountyPlacedOnPlayerLabel;
    Ref<Button> BountyBoardButton;
    Ref<Button> CommsButton;
    static constexpr float DefaultMinOpinionBarScale = 6;

    /// The least width of a row's opinion bar, in the bar's layout units.
    float MinOpinionBarScale = DefaultMinOpinionBarScale;

    void Describe(Fields& fields) override;

    bool GetShowMinorFactions() const;
    void SetShowMinorFactions(bool value);
    Ref<Faction> GetCurrentItem() const;
    FactionsSortMode GetSortMode() const { return sorter.SortMode; }
    /// Refreshes the screen for a new mode only.
    void SetSortMode(FactionsSortMode value);

    /// Listens to the minor-factions toggle from now on.
    void Init();
    void ShowMinorFactionsToggleValueChanged(bool value);

    void RefreshItemList();
    void RefreshCurrentItemData();
    void RefreshBountyPlacedOnPlayer();
    void RefreshFriendsOrEnemiesLabel(Label* label, int neutrality);

    bool ShouldShowFactionInList(Faction& faction);
    bool ShouldShowBountyPlacedOnPlayer(const Faction* faction) const;
    static bool ShouldShowBountyBoardButton(const Faction& faction);
    /// Whether the faction's leader can be hailed; never while a comms stage shows.
    bool CanOpenCommsWithFaction(const Faction* faction) const;
    /// "None", or up to ten short names and a count of the others.
    static std::string GetFactionList(std::span<const Ref<Faction>> factions);

    void CommsButtonClick();
    void BountyBoardButtonClick();

protected:
    void awake() override;
    void start() override;
    void refresh() override;
    void update() override;

private:
    /// The handler that answers for the faction: its leader's own dialog, else its AI's comms.
    bool tryGetLeaderCommsHandler(const Faction* faction, Ref<ICommsHandler>& handler) const;

    FactionsScreenSorter sorter;
    bool listensToMinorFactionsToggle = false;
};

/// One of the sort toggles of the diplomacy screen: turning it on sorts the list by its mode.
class FactionsSortModeButton : public Component {
public:
    FactionsSortMode SortMode = FactionsSortMode::Power;
    /// The screen above the toggle when the scene names none.
    Ref<DiplomacyUI> FactionsScreen;

    void Describe(Fields& fields) override;

private:
    void Awake() override;

    Ref<Toggle> toggle;
};

} // namespace gatewake
