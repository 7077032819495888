/*
 * Runs the player's trade in ships: quoting, buying and selling. Buying takes the price from the
 * class's template, books the trade, spawns the ship for the player's faction and docks it or
 * places it outside before the player may board. Selling books the credits, moves the player to
 * the root unit and frees docked ships before the sold one is destroyed. Quotes and trade-in
 * offers share one pattern: the dealer's faction marks up a value, which is rounded to the credit
 * and then up to the economy's ship step.
 */
#include "game/economy/trade/ShipTradeHelper.h"

#include "game/economy/EngineEconomySettings.h"
#include "game/economy/trade/TradeType.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/DockUI.h"
#include "game/engine/interface/UIController.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionTransactionType.h"
#include "game/universe/components/bays/UnitHangar.h"
#include "game/universe/components/bays/UnitHangarBay.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/sectors/WorldHelper.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/util/LogWrapper.h"
#include "game/util/maths/Maths.h"
#include "platform/core/Enum.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

#include <optional>

namespace gatewake {

namespace {

int shipSaleRounding(EngineWQD& engine) {
    std::optional<EngineEconomySettings> fallback;
    return EngineEconomySettings::OfEngine(&engine, fallback).ShipSaleRounding;
}

/// The value names exactly one hull type.
bool isSingleHullType(ShipHullType hullType) {
    // A value that matches none of the named types gives false, and GetItemHullName then returns
    // an empty name.
    for (const ShipHullType named : EnumValues<ShipHullType>())
        if (named == hullType)
            return true;
    return false;
}

} // namespace

int ShipTradeHelper::GetItemSaleCost(EngineWQD& engine, const Unit& unitForSale, const Faction* sellerFaction,
                                     const Faction* buyerFaction) {
    const Ref<UnitClass> unitClass = unitForSale.GetUnitClass();
    const float cost = static_cast<float>(unitClass ? unitClass->SaleCost : 0);
    // Rounded to the credit first, as every marked-up price is, then up to the dealer's step.
    const int price = RoundToInt(Faction::GetMarkedUpPriceOf(sellerFaction, TradeType::Sell, cost, buyerFaction));
    // With a step of 100, a marked-up price of 10000.3 has become 10000 and stays there; rounded
    // up directly it would jump to 10100.
    return Maths::RoundUpToInt(static_cast<float>(price), shipSaleRounding(engine));
}

// The station's faction sells and the local faction buys. BuyShip charges by this same method, so
// quote and charge follow one rule. A class without a template quotes 0, and BuyShip turns it
// down.
int ShipTradeHelper::GetPlayerPrice(EngineWQD& engine, const UnitClass& unitClass, const Unit& station) {
    if (!unitClass.UnitPrefab)
        return 0;
    return GetItemSaleCost(engine, *unitClass.UnitPrefab, station.GetFaction().Get(), engine.GetLocalFaction().Get());
}

// The dealer is the buyer here, so buyerFaction does the marking up, the reverse of a sale. The
// offer is rounded up as well: with a step of 100, 9210 becomes 9300. No unit, or one without a
// class, is worth 0.
int ShipTradeHelper::GetTradeInCost(EngineWQD& engine, const Unit* unitBeingSold, const Faction* sellerFaction,
                                    const Faction* buyerFaction) {
    if (!unitBeingSold || !unitBeingSold->GetUnitClass())
        return 0;
    const float worth = static_cast<float>(unitBeingSold->CalculateCurrentMoneyValue(true, true));
    const int offer = RoundToInt(Faction::GetMarkedUpPriceOf(buyerFaction, TradeType::Buy, worth, sellerFaction));
    return Maths::RoundUpToInt(static_cast<float>(offer), shipSaleRounding(engine));
}

std::string ShipTradeHelper::GetItemHullName(const Unit& unit) {
    const Ref<UnitClass> unitClass = unit.GetUnitClass();
    if (!unitClass)
        return {};
    // The freighter flag outranks the hull type.
    if (unitClass->IsFreighter)
        return "Freighter";
    return isSingleHullType(unitClass->HullType) ? EnumName(unitClass->HullType) : std::string();
}

Ref<Unit> ShipTradeHelper::BuyShip(EngineWQD& engine, const UnitClass& unitClass, Unit& rootUnit, Unit* currentUnit,
                                   const ShipPurchaseOptions& options) {
    // Checked before anything is booked, since both the price and the spawn need the template; a
    // refused purchase costs nothing.
    if (!unitClass.UnitPrefab) {
        Log::Error("{0}: Ship class has no template to build from", unitClass.ToString());
        return nullptr;
    }
    const Ref<GamePlayer> player = engine.GetLocalPlayer();
    const int cost = GetPlayerPrice(engine, unitClass, rootUnit);
    LogWrapper::Log(Format("Player buying ship for a price of {0}", cost));
    // A purchase is booked as a negative amount; SellShip books a positive one under the same
    // transaction type.
    engine.RegisterTaxedPlayerTrade(rootUnit, static_cast<float>(-cost), FactionTransactionType::ShipPurchase, nullptr,
                                    &unitClass);

    const Ref<Unit> newUnit = SpawnBoughtShip(unitClass, player ? player->GetFaction().Get() : nullptr);
    // At most one dock is tried. If the current unit refuses the ship, the root unit is not asked;
    // the root serves only when docking with the current unit was not requested or there is no
    // such unit.
    if (options.dockShipWithCurrent && currentUnit)
        TryDockBoughtShip(*newUnit, *currentUnit);
    else if (options.dockShipWithRoot)
        TryDockBoughtShip(*newUnit, rootUnit);

    const Ref<UnitComponentHolder> holder = newUnit->GetComponents();
    const bool docked = holder && holder->IsDocked();
    // Reached when docking failed or was not requested: the ship joins the station's sector, then
    // takes its position from the station.
    if (!docked) {
        if (const Ref<Sector> sector = rootUnit.GetSector()) {
            newUnit->GetGameObject().SetParent(&sector->GetGameObject());
            newUnit->SetSector(sector.Get());
        }
        newUnit->TransformForUndockFrom(rootUnit);
    }

    const Ref<Person> person = player ? player->GetPerson() : nullptr;
    // A ship that cannot be piloted leaves its dock even if docking succeeded above, and the
    // player is not put into it whatever enterShip says.
    if (!unitClass.IsPilottable) {
        if (holder)
            holder->UndockIfDocked();
    } else if (options.enterShip && person) {
        person->SetCurrentUnit(newUnit.Get());
        // Outside the station the player flies it at once: the HUD needs its pilot at the controls.
        if (holder && !holder->IsDocked())
            holder->SetPilot(person.Get());
    }
    // Comes after docking and boarding because the choice of message depends on both.
    addPurchaseMessages(*newUnit, person ? person->GetCurrentUnit().Get() : nullptr);
    engine.SetUIFromPlayerStatus();
    return newUnit;
}

bool ShipTradeHelper::SellShip(EngineWQD& engine, DockUI& dock, Unit* soldUnit, int saleCredits) {
    const Ref<Unit> root = dock.GetPlayerRootUnit();
    // The root unit cannot be sold, since the player is moved to it below. A refusal happens
    // before any credits are booked.
    if (!soldUnit || !soldUnit->IsValidAndNotDestroyed() || !root || root.Get() == soldUnit) {
        dock.NavigateToInitialScreen();
        return false;
    }
    engine.RegisterTaxedPlayerTrade(*root, static_cast<float>(saleCredits), FactionTransactionType::ShipPurchase,
                                    nullptr, soldUnit->GetUnitClass().Get());
    UIController::AddQuickMessage(Format("{0} Sold", soldUnit->GetClassAndSeriesName(false)));
    // The order matters: the player and any docked ships must be out before the unit is destroyed,
    // and its class and name are read above while it still exists.
    dock.MovePlayerToRootUnit();
    ReleaseDockedShips(*soldUnit);
    soldUnit->DestroyGameObject();
    dock.NavigateToInitialScreen();
    return true;
}

// Expects a class with a template, which BuyShip has checked by then. The owner is null when there
// is no local player.
Ref<Unit> ShipTradeHelper::SpawnBoughtShip(const UnitClass& unitClass, Faction* owner) {
    const Ref<Unit> unit = WorldHelper::SpawnUnitAndInstallComponents(*unitClass.UnitPrefab, false, false);
    unit->SetFaction(owner);
    if (const Ref<UnitComponentHolder> holder = unit->GetComponents())
        holder->AddDefaultCargoLoadout();
    return unit;
}

bool ShipTradeHelper::TryDockBoughtShip(Unit& newUnit, Unit& dock) {
    const Ref<UnitComponentHolder> holder = newUnit.GetComponents();
    if (holder && holder->TryDockInUnit(&dock))
        return true;
    // The ship is paid for by now and waits outside instead, as the purchase message tells the player.
    Log::Error("{0}: Failed to dock bought ship", newUnit.ToString());
    return false;
}

// Gathers the ships first and undocks them in a second pass, so that undocking cannot disturb the
// walk through the bays.
void ShipTradeHelper::ReleaseDockedShips(Unit& unit) {
    std::vector<Ref<UnitComponentHolder>> docked;
    for (const Ref<UnitHangarBay>& bay : unit.GetGameObject().GetComponentsInChildren<UnitHangarBay>())
        if (const Ref<UnitComponentHolder> ship = bay->GetDockedUnit())
            docked.push_back(ship);
    for (const Ref<UnitComponentHolder>& ship : docked)
        ship->UndockIfDocked();
}

void ShipTradeHelper::addPurchaseMessages(const Unit& newUnit, const Unit* playerUnit) {
    const Ref<UnitComponentHolder> holder = newUnit.GetComponents();
    // A ship outside is announced even when the player already sits in it; a docked one only when
    // the player is elsewhere.
    if (!holder || !holder->IsDocked()) {
        const Ref<UnitClass> unitClass = newUnit.GetUnitClass();
        UIController::AddQuickMessage(
            Format("Your \"{0}\" is outside the station", unitClass ? unitClass->GetClassAndSeriesName(false) : ""));
        return;
    }
    if (playerUnit == &newUnit)
        return;
    const Ref<Unit> dock = UnitExtensions::GetDockUnit(newUnit);
    UIController::AddQuickMessage(Format("\"{0}\" in Docking Bay of \"{1}\"", holder->GetShipName(),
                                         dock ? UnitExtensions::GetFriendlyName(*dock, false) : ""));
}

} // namespace gatewake
