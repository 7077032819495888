/*
 * Lists the stations that trade one cargo class, with price, stock and distance, and supplies the
 * rows of a class list beside it. On refresh a station list takes the class from its prices
 * screen, walks the engine's traders, filters and sorts them, and sets the results as its items. A
 * station row then turns its item into text and colours, going back to its parent list for the
 * trade side and the class. tradeType is the station's side of the trade, so the player's side is
 * its opposite.
 */
#include "ui/station/trade/CargoPriceItemList.h"

#include "game/economy/cargo/CargoClass.h"
#include "game/economy/trade/CargoTrader.h"
#include "game/engine/core/EngineResources.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionDiscovery.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/util/text/TextFormattingHelper.h"
#include "platform/core/Format.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/hud/condition/UnitPathIconsDisplay.h"
#include "ui/station/trade/CargoPricesScreen.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(CargoPriceItemList);
GATEWAKE_COMPONENT(CargoPriceListItem);
GATEWAKE_COMPONENT(CargoPriceTypeList);
GATEWAKE_COMPONENT(CargoPriceTypeListItem);

namespace {

// Follows the station's side: Buy asks for a price at which the station buys, Sell for one at
// which it sells. A value outside the two matches no trader.
bool tradesClass(const CargoTrader& trader, const CargoClass& cargoClass, TradeType tradeType) {
    switch (tradeType) {
    case TradeType::Buy:
        return trader.HasBuyPriceIgnoreCargoCount(cargoClass);
    case TradeType::Sell:
        return trader.HasSellPriceIgnoreCargoCount(cargoClass);
    }
    return false;
}

} // namespace

// ---- A station list ----

void CargoPriceItemList::Describe(Fields& fields) {
    ItemListUI::Describe(fields);
    fields("TradePricesUI", TradePricesUI);
    fields("TradeType", tradeType);
    fields("SortMode", SortMode);
    fields("SortDirection", SortDirection);
}

std::vector<std::shared_ptr<CargoPriceData>> CargoPriceItemList::GetTraders(const CargoClass& cargoClass) const {
    std::vector<std::shared_ptr<CargoPriceData>> found;
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    if (!engine)
        return found;
    // Without a local faction there is no discovery record, and the filter below then rejects
    // every station, so the list comes out empty and does not reveal unknown ones.
    const Ref<Faction> local = engine->GetLocalFaction();
    const Ref<FactionDiscovery> discovery = local ? local->GetDiscovery() : nullptr;
    const Ref<Unit> player = engine->GetPlayerUnit();
    const Ref<Sector> playerSector = player ? player->GetSector() : nullptr;
    for (const Ref<CargoTrader>& trader : engine->Traders) {
        const Ref<Unit> station = trader ? trader->GetUnit() : nullptr;
        // Tested first because the following checks and the row itself all use the station.
        if (!station || !station->IsValidAndNotDestroyed())
            continue;
        if (!discovery || !discovery->IsUnitDiscovered(*station) || !station->IsDockable())
            continue;
        if (!tradesClass(*trader, cargoClass, tradeType))
            continue;
        // The price is for one unit of cargo and for the local faction, so it may depend on who is
        // asking. A trader that yields no price gets no row.
        const std::optional<int> price = trader->GetPrice(cargoClass, local.Get(), tradeType, 1);
        if (!price)
            continue;
        const Ref<CargoBayComponent> bay = station->GetCargoBayComponent();
        auto row = std::make_shared<CargoPriceData>();
        row->Trader = trader;
        row->Price = *price;
        // Unlimited supply is asked first, as a count from the bay would say nothing about it. A
        // station without a cargo bay counts as holding 0.
        row->QuantityAvailableText =
            trader->HasInfiniteOf(cargoClass)
                ? std::string(TextFormattingHelper::UnlimitedCargoText)
                : TextFormattingHelper::FormatCargoAmount(bay ? bay->GetCountOf(cargoClass) : 0);
        const Ref<Sector> sector = station->GetSector();
        // The distance is 0 if either sector is unknown, for example when there is no player unit.
        row->GateDist = playerSector && sector ? playerSector->GetJumpDistanceTo(*sector) : 0;
        found.push_back(std::move(row));
    }
    // Exactly 1 sorts ascending, and any other value sorts descending. Multiplying both sides by
    // -1 reverses the order while the comparison stays strict: distances 3, 1, 2 are compared as
    // -3, -1, -2 and come out as 3, 2, 1. Negating the result instead would make equal elements
    // each come before the other, which a sort does not allow. Ties keep the order of the engine's
    // traders in both directions.
    const int direction = SortDirection == 1 ? 1 : -1;
    switch (SortMode) {
    case SortPriceMode::GateDist:
        std::stable_sort(found.begin(), found.end(), [direction](const auto& a, const auto& b) {
            return direction * a->GateDist < direction * b->GateDist;
        });
        break;
    case SortPriceMode::Price:
        // Widened before multiplying, because the smallest int has no positive counterpart in int
        // and negating it would overflow.
        std::stable_sort(found.begin(), found.end(), [direction](const auto& a, const auto& b) {
            return direction * static_cast<long long>(a->Price) < direction * static_cast<long long>(b->Price);
        });
        break;
    }
    return found;
}

void CargoPriceItemList::OnRefreshing() {
    const Ref<CargoClass> shown = TradePricesUI ? TradePricesUI->cargoClass : nullptr;
    // The items are replaced before the base class handles the refresh, so that it works with the
    // new rows. With no class chosen, the items are left as they are.
    if (shown)
        SetItems(GetTraders(*shown));
    ItemListUI::OnRefreshing();
}

// ---- A station row ----

void CargoPriceListItem::Describe(Fields& fields) {
    ItemListItemU::Describe(fields);
    fields("LocationLabel", LocationLabel, Optional);
    fields("SceneLabel", SceneLabel, Optional);
    fields("QuantityLabel", QuantityLabel, Optional);
    fields("PriceLabel", PriceLabel, Optional);
    fields("UnitPathIconsDisplay", unitPathIconsDisplay, Optional);
    fields("ShortLocationName", ShortLocationName);
}

void CargoPriceListItem::Refresh() {
    ItemListItemU::Refresh();
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    // A row without an item, a trader or a station has nothing to show; the code below reads Item
    // and station freely on the strength of this test.
    const Ref<Unit> station = Item && Item->Trader ? Item->Trader->GetUnit() : nullptr;
    if (!engine || !station)
        return;
    if (const Ref<Sector> sector = station->GetSector(); SceneLabel && sector)
        SceneLabel->Text = TextFormattingHelper::GetSectorNameAndDistance(*sector, Item->GateDist);
    if (QuantityLabel)
        QuantityLabel->Text = Item->QuantityAvailableText;
    const Ref<Faction> owner = station->GetFaction();
    if (LocationLabel) {
        std::string name = UnitExtensions::GetFriendlyName(*station, ShortLocationName);
        // A station "Haven" owned by a faction with the short name "ABC" reads "Haven (ABC)";
        // without an owner the brackets are omitted.
        if (owner)
            name += Format(" ({0})", owner->GetShortNameElseLong());
        LocationLabel->Text = std::move(name);
        LocationLabel->color = engine->GetFactionHostilityColor(owner.Get(), engine->GetLocalFaction().Get());
    }
    // The row does not store the trade side or the class; both come from the list it sits in, so
    // the row's price colour needs a parent of this list type.
    const Ref<CargoPriceItemList> list = ParentList ? ParentList.As<CargoPriceItemList>() : nullptr;
    const Ref<CargoClass> shown = list && list->TradePricesUI ? list->TradePricesUI->cargoClass : nullptr;
    if (PriceLabel) {
        // A price of 0 or less shows as "-", while 1 is already formatted as credits.
        PriceLabel->Text = Item->Price < 1 ? std::string("-") : TextFormattingHelper::FormatCredits(Item->Price, false);
        // Coloured from the player's side: a station that buys is where the player sells.
        const TradeType playerSide = list && list->tradeType == TradeType::Buy ? TradeType::Sell : TradeType::Buy;
        // Without a class the label keeps its present colour, which also covers a missing list,
        // where playerSide is merely a default.
        if (shown)
            PriceLabel->color = engine->GetPriceColor(playerSide, *shown, static_cast<float>(Item->Price));
    }
    if (unitPathIconsDisplay)
        unitPathIconsDisplay->SetUnit(station.Get());
}

// ---- A class row ----

void CargoPriceTypeListItem::Describe(Fields& fields) {
    ItemListItemU::Describe(fields);
    fields("Icon", Icon, Optional);
    fields("NameLabel", NameLabel, Optional);
    fields("TextColorWithPrice", TextColorWithPrice);
    fields("TextColorWithoutPrices", TextColorWithoutPrices);
}

void CargoPriceTypeListItem::Refresh() {
    ItemListItemU::Refresh();
    // The three helpers below dereference Item and its class without checks of their own, so they
    // must be called only after this test.
    if (!Item || !Item->cargoClass)
        return;
    refreshNameLabelText();
    refreshNameLabelColor();
    refreshIconSprite();
}

void CargoPriceTypeListItem::refreshNameLabelText() {
    if (NameLabel)
        NameLabel->Text = Item->cargoClass->ClassName;
}

void CargoPriceTypeListItem::refreshNameLabelColor() {
    // Sets classes that have prices apart from those that have none; the latter stay in the list
    // and differ only in colour.
    if (NameLabel)
        NameLabel->color = Item->HasPrices ? TextColorWithPrice : TextColorWithoutPrices;
}

void CargoPriceTypeListItem::refreshIconSprite() {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<EngineResources> resources = engine ? engine->GetEngineResources() : nullptr;
    // The icon is left unchanged when the engine or its resources are not available.
    if (Icon && resources)
        Icon->texture = resources->GetCargoSpriteOrDefault(Item->cargoClass.Get());
}

} // namespace gatewake
