#pragma once

#include "game/economy/trade/UnitShipTrader.h"
#include "ui/framework/widgets/ItemListItemU.h"
#include "ui/framework/widgets/ItemListUI.h"

#include <memory>

namespace gatewake {

class Image;
class Label;
class ShipTradeUI;

/// One offer of a ship dealer as the dealer's list shows it: a copy, so that a row outlives a change of the dealer's
/// own list.
using ShipOffer = std::shared_ptr<const UnitShipTraderItem>;

/// The offers of the station's ship dealer.
class ShipTradeItemListUI : public ItemListUI<ShipOffer> {
public:
    Ref<gatewake::ShipTradeUI> ShipTradeUI;

    void Describe(Fields& fields) override;
};

/// One offer: the ship's picture, its class and series name, description and hull class, and the price the player
/// would pay, in the colour of whether the player can afford it.
class ShipTradeItemUI : public ItemListItemU<ShipOffer> {
public:
    Ref<Label> ClassLabel;
    Ref<Label> CostLabel;
    Ref<Label> NameLabel;
    Ref<Label> DescriptionLabel;
    Ref<Image> ShipImage;

    void Describe(Fields& fields) override;

    /// The screen of the row's list, or none.
    Ref<gatewake::ShipTradeUI> GetShipTradeUI() const;
    void Refresh() override;
    void OnButtonClick() override;
    /// What the dealer asks of the player's faction; 0 outside a dock.
    int GetCost() const;

    void RefreshIconSprite();
    void RefreshNameLabel();
    void RefreshDescriptionLabel();
    void RefreshCostLabel();
    void RefreshAffordableLabelColor();
    void RefreshClassLabel();

private:
    /// The price follows the player's credits and the factions' opinions.
    void Update() override;
};

} // namespace gatewake
