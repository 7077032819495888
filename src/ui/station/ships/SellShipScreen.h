#pragma once

#include "ui/framework/EngineScreenUI.h"

namespace gatewake {

class Button;
class Image;
class Label;
class Unit;

/// The sale of the ship the player is aboard to the dealer of the station: the ship's picture, the dealer's offer in
/// one sentence and one button that takes it. Leaving the screen keeps the ship.
class SellShipScreen : public EngineScreenUI<> {
public:
    Ref<Image> ShipImage;
    Ref<Button> ConfirmSaleButton;
    Ref<Label> SellShipLabel;

    void Describe(Fields& fields) override;

    int GetSaleCredits() const { return saleCredits; }
    Ref<Unit> GetUnitBeingSold() const { return unitBeingSold; }
    /// Pays the offer of the last refresh; without a living ship nothing is paid and the dock screen comes back.
    void ConfirmSale();

protected:
    void awake() override;
    void refresh() override;

private:
    int saleCredits = 0;
    Ref<Unit> unitBeingSold;
};

} // namespace gatewake
