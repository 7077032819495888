/*
 * Draws the rows of a ship dealer's list and keeps their prices current. Refresh fills a whole row
 * when its offer changes, while Update renews just the price and its colour. The price is worked
 * out on demand from the engine, the ship class and the unit where the player is docked. A click
 * travels from the row through its parent list to the trade screen, which starts the purchase.
 */
#include "ui/station/ships/ShipTradeItemList.h"

#include "game/economy/trade/ShipTradeHelper.h"
#include "game/engine/core/EngineResources.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/DockUI.h"
#include "game/engine/settings/GameSettings.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/util/text/TextFormattingHelper.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/station/ships/ShipTradeUI.h"

namespace gatewake {

GATEWAKE_COMPONENT(ShipTradeItemListUI);
GATEWAKE_COMPONENT(ShipTradeItemUI);

namespace {

// Folds two cases into one null: a row without an offer and an offer without a class. Callers need
// to test only the result.
Ref<UnitClass> classOf(const ShipOffer& offer) {
    return offer ? offer->unitClass : nullptr;
}

} // namespace

void ShipTradeItemListUI::Describe(Fields& fields) {
    ItemListUI::Describe(fields);
    fields("ShipTradeUI", ShipTradeUI, Optional);
}

void ShipTradeItemUI::Describe(Fields& fields) {
    ItemListItemU::Describe(fields);
    fields("ClassLabel", ClassLabel, Optional);
    fields("CostLabel", CostLabel, Optional);
    fields("NameLabel", NameLabel, Optional);
    fields("DescriptionLabel", DescriptionLabel, Optional);
    fields("ShipImage", ShipImage, Optional);
}

Ref<ShipTradeUI> ShipTradeItemUI::GetShipTradeUI() const {
    // The row holds no link to the screen itself. It goes through its parent list, so a row in
    // another kind of list, or in a list whose ShipTradeUI is unset, gets none and its click buys
    // nothing.
    const Ref<ShipTradeItemListUI> list = ParentList.As<ShipTradeItemListUI>();
    return list ? list->ShipTradeUI : nullptr;
}

void ShipTradeItemUI::Refresh() {
    ItemListItemU::Refresh();
    // This test guards the refreshers below: the name, description and class refreshers
    // dereference the class without testing it again, so they may be called only for a row that
    // has one.
    if (!classOf(Item)) {
        if (NameLabel)
            NameLabel->Text.clear();
        return;
    }
    RefreshIconSprite();
    RefreshNameLabel();
    RefreshDescriptionLabel();
    RefreshCostLabel();
    RefreshAffordableLabelColor();
    RefreshClassLabel();
}

void ShipTradeItemUI::Update() {
    // Name, picture, description and hull do not depend on the player, so they are left to
    // Refresh; an empty row has no price to renew.
    if (!classOf(Item))
        return;
    RefreshCostLabel();
    RefreshAffordableLabelColor();
}

void ShipTradeItemUI::OnButtonClick() {
    // The base handles the click first, then the offer is passed to the screen, which makes the
    // remaining decisions.
    ItemListItemU::OnButtonClick();
    if (const Ref<ShipTradeUI> screen = GetShipTradeUI())
        screen->AttemptToBuyShip(Item);
}

int ShipTradeItemUI::GetCost() const {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<DockUI> dock = DockUI::GetInstance();
    const Ref<UnitClass> unitClass = classOf(Item);
    const Ref<Unit> root = dock ? dock->GetPlayerRootUnit() : nullptr;
    // The price needs the engine, the class and the docking unit together; if one is missing the
    // result is 0, which the label then shows as the cost.
    return engine && root && unitClass ? ShipTradeHelper::GetPlayerPrice(*engine, *unitClass, *root) : 0;
}

void ShipTradeItemUI::RefreshIconSprite() {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    // Both the image and the resources may be absent, in which case the row keeps the picture it
    // has.
    if (ShipImage && engine && engine->GetEngineResources())
        ShipImage->texture = engine->GetEngineResources()->GetUnitClassRenderSpriteOrDefault(classOf(Item).Get());
}

void ShipTradeItemUI::RefreshNameLabel() {
    if (NameLabel)
        NameLabel->Text = classOf(Item)->GetClassAndSeriesName(false);
}

void ShipTradeItemUI::RefreshDescriptionLabel() {
    if (DescriptionLabel)
        DescriptionLabel->Text = classOf(Item)->Description;
}

void ShipTradeItemUI::RefreshCostLabel() {
    if (CostLabel)
        CostLabel->Text = TextFormattingHelper::FormatCredits(GetCost(), true);
}

void ShipTradeItemUI::RefreshAffordableLabelColor() {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<GamePlayer> player = engine ? engine->GetLocalPlayer() : nullptr;
    // A player can only have come from an engine, so passing this test also makes the engine
    // access below valid.
    if (!CostLabel || !player)
        return;
    const GameSettings& settings = engine->GetGameSettings();
    // Exactly enough money counts as affordable: with 500 credits a price of 500 takes the
    // affordable colour and 501 the other.
    CostLabel->color = player->GetCredits() < GetCost() ? settings.UnaffordableColor : settings.AffordableColor;
}

void ShipTradeItemUI::RefreshClassLabel() {
    if (!ClassLabel)
        return;
    const Ref<UnitClass> unitClass = classOf(Item);
    // Containers get an empty text, and so do classes without a prefab, since the hull name is
    // read from the prefab.
    ClassLabel->Text = unitClass->shipType == ShipType::Container || !unitClass->UnitPrefab
                           ? std::string()
                           : ShipTradeHelper::GetItemHullName(*unitClass->UnitPrefab);
}

} // namespace gatewake
