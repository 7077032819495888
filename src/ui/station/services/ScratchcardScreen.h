#pragma once

#include "game/economy/services/ScratchcardSetup.h"
#include "ui/framework/EngineScreenUI.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace gatewake {

class Button;
class Faction;
class GameObject;
class Label;
class ScratchcardOverlay;
class ScratchcardPrizeItem;
class SineRotator;

/// A station's scratchcards, one card at a time: buying takes the stake and decides the card, whose nine amounts lie
/// under a layer that the player rubs away. Once enough of it is gone the card is settled: a win is paid, the result
/// shown and the winning amounts pulse, and a few seconds later the card is put away.
class ScratchcardScreen : public EngineScreenUI<> {
public:
    static constexpr const char* LosingText = "You did not win this time... better luck next time!";

    /// The paying faction: the player's.
    Ref<gatewake::Faction> faction;
    Ref<ScratchcardSetup> scratchcardSetup;
    int SlotCount = 9;
    int MatchingSlotsToWin = 3;
    /// The share of the layer's whole area that must be rubbed away, strictly exceeded.
    float RequiredScratchAmount = 0.8f;
    /// Real seconds from settling until the card is put away.
    float DelayBeforeRestartAfterGame = 4;
    Ref<GameObject> PrizeItemsRoot;
    /// Copied once per slot under `PrizeItemsRoot`.
    Ref<ScratchcardPrizeItem> PrizeItemPrefab;
    Ref<ScratchcardOverlay> Overlay;
    Ref<Label> ResultLabel;
    Ref<Button> BuyTicketButton;
    /// Turns the card to and fro while no card is in play.
    Ref<SineRotator> ScratchcardRotator;
    /// Gives each card's seed. Unset, each card takes 64 bits of the game's own random source, so that cards bought
    /// within the same second still differ and one seed still gives one game.
    std::function<std::uint64_t()> SeedSource;

    void Describe(Fields& fields) override;

    /// False when the prize table cannot give a card; the fault is logged once, when the screen is made.
    bool CanSell() const { return tableIsSound; }
    /// The faction can pay for a card, and the table can give one.
    bool CanBuy() const;
    /// Buys and starts one card.
    void Play();
    /// Puts the card away and waits for the next purchase.
    void Reset();

    /// The drawn entry of the card in play; none between cards.
    std::optional<ScratchcardPrize> GetCurrentPrizeResult() const;
    const std::vector<Ref<ScratchcardPrizeItem>>& GetPrizeItems() const { return prizeItems; }

protected:
    void update() override;
    void awake() override;

private:
    void buildPrizeItems(const std::vector<int>& slots);
    void takeStake();
    void settle();
    void payWinnings(int prizeValue);
    std::uint64_t nextSeed() const;

    bool tableIsSound = false;
    std::optional<int> currentPrizeResult;
    std::vector<Ref<ScratchcardPrizeItem>> prizeItems;
    double timeOfGameEnd = 0;
};

} // namespace gatewake
