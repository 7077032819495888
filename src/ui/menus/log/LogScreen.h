#pragma once

#include "ui/framework/EngineScreenUI.h"

#include <string>

namespace gatewake {

class Button;
class GamePlayer;
class Label;
class PlayerStatGenerator;

/// The player's log: level, experience and statistics, and the way to the management screens (bounties, cargo
/// prices, transactions, missions, factions, property, messages and the maps). Opened from the dock header.
class LogScreen : public EngineScreenUI<> {
public:
    static constexpr const char* NoMessagesText = "You do not have any messages";

    Ref<Button> AllBountiesButton;
    Ref<Button> CargoPricesButton;
    Ref<Button> TransactionsButton;
    Ref<Button> MissionsButton;
    Ref<Button> FactionsButton;
    Ref<Button> PropertyButton;
    Ref<Button> MessagesButton;
    Ref<Button> SectorMapButton;
    Ref<Button> UniverseMapButton;
    Ref<Button> TestGameButton;
    Ref<Label> LevelLabel;
    Ref<Label> XpLabel;
    Ref<PlayerStatGenerator> playerStatGenerator;

    void Describe(Fields& fields) override;

    bool ShouldShowMissions() const;
    bool ShouldShowUniverseMap() const;
    bool ShouldShowFactionInfo() const;
    bool PlayerHasDisplaybleMessages() const;

    /// "XP {xp} / {remaining}", with "-" for a player at the top level.
    static std::string GetXpText(const GamePlayer& player);

    void AllBountiesButtonClick();
    void CargoPricesButtonClick();
    void TransactionsButtonClick();
    void MissionsButtonClick();
    void FactionsButtonClick();
    void PropertyButtonClick();
    void MessagesButtonClick();
    void SectorMapButtonClick();
    void UniverseMapButtonClick();
    void TestGameButtonClick();

protected:
    void awake() override;
    void refresh() override;

private:
    void refreshButtons();
    void refreshLevel();
};

} // namespace gatewake
