#pragma once

#include "ui/framework/EngineScreenUI.h"

#include <string>
#include <vector>

namespace gatewake {

class Button;
class GamePlayer;
class Label;
class Unit;

/// The offer of a traveller at a station to reveal everything in the station's sector that the player's faction has
/// not yet found. Buying pays the station (taxed as a trade there), marks those units as discovered and opens the list
/// of what was revealed.
class BuySectorIntelScreen : public EngineScreenUI<> {
public:
    static constexpr const char* NoIntelText = "No intel is available at this time.";

    Ref<Button> BuyButton;
    Ref<Label> PromptText;
    /// Where the offer is made: its sector is on offer and its root unit sells.
    Ref<Unit> CurrentLocation;
    Ref<GamePlayer> BuyingPlayer;

    void Describe(Fields& fields) override;

    /// Works out the units on offer and their price afresh, and rewrites the prompt.
    int GetTotalCost();
    int GetCachedCost() const { return cachedCost; }
    const std::vector<Ref<Unit>>& GetUndiscoveredUnits() const { return undiscoveredUnits; }
    bool CanAffordPurchase() const;
    bool CanPurchase() const { return cachedCost > 0; }
    /// Asks for the credits first; buys only what the last refresh offered, and only once.
    void TryBuy();
    void RefreshPrompt();
    std::string GetPromptText() const;

protected:
    void update() override;
    void awake() override;
    void refresh() override;

private:
    void buy();

    int cachedCost = 0;
    std::vector<Ref<Unit>> undiscoveredUnits;
};

} // namespace gatewake
