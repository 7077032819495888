/*
 * Chooses and orders the cargo classes that the trade screen lists. A refresh builds the list from
 * the engine's classes and the ship's hold, passes each through the screen's filters, sorts by the
 * screen's mode and direction, and hands over the result. The settings, units, trader and stale
 * flag all live in CargoTradeScreen, so without that screen the list is empty.
 */
#include "ui/station/trade/TradeItemListUI.h"

#include "game/combat/projectiles/Countermeasure.h"
#include "game/combat/projectiles/Missile.h"
#include "game/combat/projectiles/Projectile.h"
#include "game/combat/projectiles/ProjectileClass.h"
#include "game/economy/trade/CargoTrader.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/DockUI.h"
#include "game/factions/Faction.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "platform/core/Strings.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Toggle.h"
#include "ui/station/trade/CargoTradeHelper.h"
#include "ui/station/trade/CargoTradeScreen.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

namespace gatewake {

GATEWAKE_COMPONENT(TradeItemListUI);

void TradeItemListUI::Describe(Fields& fields) {
    ItemListUI::Describe(fields);
    fields("TradeMenuUI", TradeMenuUI);
}

// The screen raises the flag and OnRefreshing lowers it once the list has been rebuilt.
bool TradeItemListUI::DetermineIsStale() {
    return TradeMenuUI && TradeMenuUI->IsStale();
}

// True means that the item stays in the list, not that it is removed. A null item throws.
bool TradeItemListUI::IsItemFiltered(const Ref<CargoClass>& item) {
    if (!item)
        throw std::invalid_argument("item");
    if (!TradeMenuUI)
        return true;
    // The toggle restricts equipment only, so plain cargo passes whatever its state. While it is
    // on, equipment is hidden if the ship is missing or has no components to test against.
    if (item->IsEquipment && TradeMenuUI->ShowCompatibleAmmoOnlyToggle &&
        TradeMenuUI->ShowCompatibleAmmoOnlyToggle->IsOn()) {
        const Ref<Unit> docked = TradeMenuUI->GetDockedUnit();
        const Ref<UnitComponentHolder> holder = docked ? docked->GetComponents() : nullptr;
        if (!holder || !holder->IsCargoClassCompatibleWithAnyComponent(*item))
            return false;
    }
    switch (TradeMenuUI->CargoTypeFilter) {
    case CargoTradeScreen::TraderFilterCargoType::Ammo:
        return item->IsEquipment;
    case CargoTradeScreen::TraderFilterCargoType::Cargo:
        return !item->IsEquipment;
    default:
        return true;
    }
}

void TradeItemListUI::OnRefreshing() {
    ItemListUI::OnRefreshing();
    std::vector<Ref<CargoClass>> built = buildItems();
    // Lowered only after buildItems has read the screen's current state, so that DetermineIsStale
    // stops reporting a list that is now up to date.
    if (TradeMenuUI)
        TradeMenuUI->SetIsStale(false);
    SetItems(built);
}

std::vector<Ref<CargoClass>> TradeItemListUI::buildItems() {
    std::vector<Ref<CargoClass>> result;
    if (!TradeMenuUI)
        return result;
    const Ref<Unit> dockUnit = TradeMenuUI->GetDockUnit();
    const Ref<Unit> dockedUnit = TradeMenuUI->GetDockedUnit();
    const Ref<CargoTrader> trader = TradeMenuUI->GetUnitTrader();
    const Ref<CargoBayComponent> dockBay = dockUnit ? dockUnit->GetCargoBayComponent() : nullptr;
    const Ref<EngineWQD> engine = GetEngine() ? GetEngine() : EngineWQD::GetInstance();
    // The docked unit's hold is not required: a ship without one can still see the station's goods
    // and simply counts as holding nothing.
    if (!dockUnit || !dockedUnit || !dockBay || !trader || !engine)
        return result;
    const Faction* playerFaction = engine->GetLocalFaction().Get();
    const Ref<CargoBayComponent> dockedBay = dockedUnit->GetCargoBayComponent();

    for (const Ref<CargoClass>& cargoClass : engine->GetCargoClasses()) {
        // Reserved classes are skipped in this pass only; the pass over the ship's hold below can
        // still list one that is carried.
        if (!cargoClass || cargoClass->IsReserved || !IsItemFiltered(cargoClass))
            continue;
        const bool held = dockedBay && dockedBay->HasCargo(*cargoClass);
        const bool traderSells = trader->HasSellPrice(*cargoClass) ||
                                 trader->GetSellPriceMultiplier(*cargoClass, playerFaction, 1).has_value();
        // A fixed buy price counts by itself, but a price multiplier counts only for cargo aboard.
        // With ShowAllCargos off, a class that the station would buy only through a multiplier
        // appears once the ship carries some.
        const bool traderBuys = trader->HasBuyPrice(*cargoClass) ||
                                (held && trader->GetBuyPriceMultiplier(*cargoClass, playerFaction, 1).has_value());
        if (traderBuys || traderSells || TradeMenuUI->ShowAllCargos)
            result.push_back(cargoClass);
    }
    // Whatever the ship carries is listed, whatever the station does with it.
    if (dockedBay)
        for (const auto& [cargoClass, quantity] : dockedBay->GetCargos())
            if (cargoClass && IsItemFiltered(cargoClass) &&
                std::find(result.begin(), result.end(), cargoClass) == result.end())
                result.push_back(cargoClass);
    // Sorting comes after both passes, so that carried extras take their proper place instead of
    // trailing at the end.
    SortItems(result);
    return result;
}

void TradeItemListUI::SortItems(std::vector<Ref<CargoClass>>& items) const {
    if (!TradeMenuUI)
        return;
    const CargoTradeScreen& screen = *TradeMenuUI;
    const int direction = screen.SortDirection;
    // The dock's column shows the root station's stock, so it sorts by that too, not by the stock of whatever
    // carrier the ship sits in.
    const Ref<DockUI> dockUI = DockUI::GetInstance();
    // Stock is counted in the unit the player currently occupies according to DockUI, with the
    // screen's docked unit as the fallback.
    const Ref<Unit> current = dockUI ? dockUI->GetPlayerCurrentUnit() : nullptr;
    const Ref<Unit> ship = current ? current : screen.GetDockedUnit();
    const Ref<Unit> dock = screen.GetDockUnit();
    const auto countIn = [](const Ref<Unit>& unit, const CargoClass& cargoClass) {
        return unit ? UnitExtensions::GetCargoCountOf(*unit, cargoClass) : 0;
    };
    // Sorts by ascending key, with the direction already multiplied in: at -1, stocks of 50 and 20
    // become -50 and -20, so 50 comes first. Being stable, it leaves equal keys in the order they
    // arrived.
    const auto sortBy = [&items](auto key) {
        std::stable_sort(items.begin(), items.end(),
                         [&key](const Ref<CargoClass>& a, const Ref<CargoClass>& b) { return key(*a) < key(*b); });
    };
    switch (screen.SortMode) {
    case CargoTradeScreen::SortPriceMode::Name:
        std::stable_sort(items.begin(), items.end(), [direction](const Ref<CargoClass>& a, const Ref<CargoClass>& b) {
            const int order = CompareNames(a->ClassName, b->ClassName);
            // Both directions use a strict comparison, as the sort requires; equal names must not
            // count as before one another.
            return direction == 1 ? order < 0 : order > 0;
        });
        break;
    case CargoTradeScreen::SortPriceMode::BuyPrice:
        // The key is widened before multiplying so that no int can overflow. A class without a
        // price has -1, so it comes first when ascending and last when descending.
        sortBy([&](const CargoClass& c) { return static_cast<long long>(screen.GetBuyPrice(c)) * direction; });
        break;
    case CargoTradeScreen::SortPriceMode::SellPrice:
        sortBy([&](const CargoClass& c) { return static_cast<long long>(screen.GetSellPrice(c)) * direction; });
        break;
    case CargoTradeScreen::SortPriceMode::ShipQuantity:
        std::stable_sort(items.begin(), items.end(), [&](const Ref<CargoClass>& a, const Ref<CargoClass>& b) {
            const auto key = [&](const CargoClass& c) {
                // Only the quantity follows the direction. Among equal stocks, such as the many
                // classes at zero, plain cargo comes before equipment, then non-deployable before
                // deployable, then by equipment order and finally by name from A to Z.
                return std::make_tuple(static_cast<long long>(countIn(ship, c)) * direction, c.IsEquipment,
                                       c.IsDeployable, GetEquipmentSortOrder(c));
            };
            const auto ka = key(*a);
            const auto kb = key(*b);
            if (ka != kb)
                return ka < kb;
            return CompareNames(a->ClassName, b->ClassName) < 0;
        });
        break;
    case CargoTradeScreen::SortPriceMode::DockQuantity: {
        // An endless supply shows as the unlimited amount, and sorts as that amount, not as the few held.
        sortBy([&](const CargoClass& c) {
            const bool endless = dock && CargoTradeHelper::DockHasInfiniteOfCurrentCargoClass(*dock, c);
            const int shown = endless ? CargoTradeHelper::UnlimitedStockQuantity : countIn(dock, c);
            return static_cast<long long>(shown) * direction;
        });
        break;
    }
    }
}

// The first match wins, so the order of the tests matters: a countermeasure that also has a
// Missile component ranks 1, not 3, and a missile whose class is a mine ranks 2. Classes with no
// projectile rank 0 and come first.
int TradeItemListUI::GetEquipmentSortOrder(const CargoClass& cargoClass) {
    const GameObject* related = cargoClass.RelatedPrefab.Get();
    const Ref<Projectile> projectile = related ? related->GetComponent<Projectile>() : nullptr;
    if (!projectile)
        return 0;
    if (related->GetComponent<Countermeasure>())
        return 1;
    if (projectile->projectileClass && projectile->projectileClass->IsMine)
        return 2;
    if (related->GetComponent<Missile>())
        return 3;
    return 4;
}

} // namespace gatewake
