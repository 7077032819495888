#pragma once

#include "game/engine/interface/MessageBoxResult.h"
#include "ui/framework/EngineScreenUI.h"
#include "ui/station/ships/ShipTradeItemList.h"

#include <optional>
#include <string>

namespace gatewake {

class Button;
class Image;
class Label;
class Texture;
class Toggle;
class Unit;
class UnitClass;

/// One offer of the ship dealer: the ship's picture and the dealer's sentence with its price, and the purchase, with
/// or without boarding the new ship, docked in the station, in the player's own carrier or outside.
class ShipBuyScreen : public EngineScreenUI<> {
public:
    Ref<Image> ShipImage;
    Ref<Toggle> DockNewShipWithCurrentToggle;
    Ref<Label> DockNewShipWIthCurrentLabel;
    /// The offer that the dealer's list hands over; read and cleared on the screen's next frame.
    static inline ShipOffer ShowItem;
    Ref<Button> BuyButton;
    Ref<Button> BuyAndEnterShipButton;
    Ref<Label> ShipDealerText;
    Ref<Button> ShowInfoButton;

    void Describe(Fields& fields) override;

    const ShipOffer& GetCurrentItem() const { return currentItem; }
    void SetCurrentItem(ShipOffer value);
    void CheckNewItem();
    int GetCurrentItemCost() const;
    bool CanAffordPurchase() const;

    static bool CurrentUnitAbleToDockUnit(const Unit* currentUnit, const UnitClass& buyUnitClass);
    static bool CurrentUnitCanDockUnit(const Unit* currentUnit, const UnitClass& buyUnitClass);
    bool AbleToDockNewShip(bool dockShipWithCurrent) const;

    void TryBuyWithoutEnter();
    void TryBuyAndEnter();
    bool TryBuy(bool enterShip);
    bool TryBuyInternal(bool enterShip, bool dockShipWithCurrent, bool dockShipWithRoot);
    void Buy(bool enterShip, bool dockShipWithCurrent, bool dockShipWithRoot);
    void ShowNoFreeHangarsMessagePrompt(bool enter);

    void ShowShipInfo();
    void RefreshText();
    void RefreshSprite();
    void RefreshTextWhenaffordableChanges();
    std::string GetShipDealerText() const;
    std::string GetItemName(const UnitShipTraderItem& item) const;
    Ref<Texture> GetShipSprite() const;

protected:
    void awake() override;
    void update() override;
    void refresh() override;

private:
    void onConfirmUndockNewShip(MessageBoxResult result, bool enterShip);
    /// The toggle counts only while it is shown.
    bool isDockWithCurrentChosen() const;
    void refreshDockToggle();

    ShipOffer currentItem;
    /// The affordability that the dealer's sentence was last written for.
    std::optional<bool> wasAffordable;
};

} // namespace gatewake
