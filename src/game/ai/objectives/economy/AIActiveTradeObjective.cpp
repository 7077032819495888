/*
 * Runs a group's trade route as a state machine. SetCurrentState stamps the time and has
 * OnStateChanged run the entry action, which re-checks the prices on Buying and Selling, fixes the
 * end of the wait on PostBuy and PostSell, and drops the route on None. Each tick, update first
 * tests that the stations the route still needs are usable, then looks for the condition that
 * leads to the next state. The buy multiplier stored in the route on entering Buying is the one
 * the sell multiplier must beat on entering Selling. Arrival at the target can advance the machine
 * too, through onGroupReachedTarget.
 */
#include "game/ai/objectives/economy/AIActiveTradeObjective.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/objectives/definitions/economy/ManualTradeObjective.h"
#include "game/ai/objectives/definitions/economy/TradeObjective.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/economy/trade/CargoTrader.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(AIActiveTradeObjective);
GATEWAKE_COMPONENT(AIActiveManualTradeObjective);

namespace {

// A missing trader gives an empty Ref, so one test at the caller covers both a route without that
// location and a trader without a unit.
Ref<Unit> stationOf(const Ref<CargoTrader>& trader) {
    return trader ? trader->GetUnit() : Ref<Unit>();
}

/// A location is unusable once gone, destroyed or hostile either way.
bool locationIsInvalid(const Ref<CargoTrader>& location, const Faction* faction) {
    const Ref<Unit> station = stationOf(location);
    if (!station || !station->IsValidAndNotDestroyed())
        return true;
    if (faction && faction->IsHostileTo(*station))
        return true;
    return station->IsHostileTo(faction);
}

} // namespace

Ref<TradeObjective> AIActiveTradeObjective::GetTradeObjective() const {
    return tradeDefinition.Of(GetObjectiveData());
}

// Without an engine the time is 0 and so is the completion delay, so a wait begun that way does
// not end: 0 > 0 is false.
double AIActiveTradeObjective::now() const {
    return engine ? engine->ScenarioElapsedTime : 0.0;
}

// ---- State ----

void AIActiveTradeObjective::SetTradeRoute(std::shared_ptr<AITradeRoute> value) {
    // Compared by pointer: handing in the same route object again does not restart it, even when
    // its contents have changed.
    if (tradeRoute == value)
        return;
    tradeRoute = std::move(value);
    // Clearing the route leaves currentState as it was. The next update tests for a missing route
    // before it looks at the state, so the stale state does no work.
    if (!tradeRoute)
        return;
    // With both stations set the buy leg comes first. A route with neither leaves the state alone;
    // if that is None, the next update drops the route.
    if (tradeRoute->BuyLocation)
        SetCurrentState(TradeObjectiveState::GoBuy);
    else if (tradeRoute->SellLocation)
        SetCurrentState(TradeObjectiveState::GoSell);
}

void AIActiveTradeObjective::SetCurrentState(TradeObjectiveState value) {
    // Setting the current state again is a no-op: the time stamp stays, and neither the checks nor
    // the wait of the entry action start over.
    if (currentState == value)
        return;
    lastStateChangeTime = now();
    // Must be set before OnStateChanged, because ValidateTradeRoute and resetTargetPosition both
    // choose their branch by currentState.
    currentState = value;
    OnStateChanged();
}

void AIActiveTradeObjective::RestoreState(std::shared_ptr<AITradeRoute> route, TradeObjectiveState state,
                                          double savedEndBuySellTime, double savedLastStateChangeTime) {
    // The route and the state go in as fields: the route's setter would pick a state of its own, and the state's
    // entry action would check a trade under way against the prices of the moment and may drop it, which the game
    // that was saved did not do. A route that names no station leaves the state None and is kept, as it was saved.
    tradeRoute = std::move(route);
    currentState = state;
    endBuySellTime = savedEndBuySellTime;
    lastStateChangeTime = savedLastStateChangeTime;
    // These are the two closing steps of OnStateChanged, repeated here because the entry action is
    // skipped; the target is chosen from the state just restored.
    SetIsIdle(false);
    ResetTargetPosition();
}

void AIActiveTradeObjective::OnStateChanged() {
    switch (currentState) {
    case TradeObjectiveState::None:
        tradeRoute.reset();
        break;
    case TradeObjectiveState::GoBuy:
        if (tradeRoute && !tradeRoute->BuyLocation)
            Log::Error("AI is attempting to buy but doesn't have a BuyLocation");
        break;
    case TradeObjectiveState::GoSell:
        if (!tradeRoute || !tradeRoute->SellLocation)
            Log::Error("AI is attempting to sell but doesn't have a SellLocation");
        break;
    case TradeObjectiveState::Buying:
    case TradeObjectiveState::Selling:
        // A failed check calls SetCurrentState from inside itself, so None's entry action has
        // already dropped the route when this call continues. The steps after the switch then run
        // a second time, now for None. Callers must therefore not assume that the state they asked
        // for is the one they are in afterwards.
        if (!ValidateTradeRoute(true, true))
            SetCurrentState(TradeObjectiveState::None);
        break;
    case TradeObjectiveState::PostSell:
    case TradeObjectiveState::PostBuy:
        // The wait is fixed once, on entry, so a delay setting changed during the wait affects
        // only later trades.
        endBuySellTime = GetTradeCompletionTime();
        break;
    }
    SetIsIdle(false);
    ResetTargetPosition();
}

void AIActiveTradeObjective::goIdle() {
    SetIsIdle(true);
}

// ---- Tick ----

void AIActiveTradeObjective::OnNoTradeRoute() {
    // Without a route nothing will ever happen here, so let the time-out end the objective.
    goIdle();
}

void AIActiveTradeObjective::update(float /*elapsedTime*/) {
    if (!tradeRoute) {
        OnNoTradeRoute();
        return;
    }
    // Only the plain station checks run each tick; prices are checked on entering Buying or
    // Selling. PostBuy and PostSell pass unconditionally, so a running wait is not cut short here.
    if (!ValidateTradeRoute(false, false)) {
        SetCurrentState(TradeObjectiveState::None);
        return;
    }
    AIGroup& group = *GetGroup();
    switch (currentState) {
    // Reached with a route when one was restored together with None, or when a route naming no
    // station was set.
    case TradeObjectiveState::None:
        tradeRoute.reset();
        goIdle();
        break;
    case TradeObjectiveState::GoBuy: {
        const Ref<CargoTrader> buy = tradeRoute->BuyLocation;
        // Stock is read again every tick of the flight, so the trip ends as soon as the trader
        // falls below the minimum share, not only on arrival.
        if (buy && tradeRoute->cargoClass && LocationHasMinBuyQuantity(*buy, *tradeRoute->cargoClass)) {
            const Ref<Unit> station = stationOf(buy);
            if (station && group.AllUnitsAtDock(*station))
                SetCurrentState(TradeObjectiveState::Buying);
        } else {
            tradeRoute.reset();
            SetCurrentState(TradeObjectiveState::None);
        }
        break;
    }
    case TradeObjectiveState::Buying:
        // Ships still missing from the dock are waited for without going idle. Idle is set only
        // when the whole group is docked and the trade itself cannot be made.
        if (!CanTrade())
            break;
        // The state stays Buying on failure, so the purchase is tried again on later ticks, for
        // example once stock or credits have grown.
        if (CanBuy()) {
            BuyMaxCargo();
            SetCurrentState(TradeObjectiveState::PostBuy);
        } else {
            goIdle();
        }
        break;
    case TradeObjectiveState::GoSell: {
        const Ref<Unit> station = stationOf(tradeRoute->SellLocation);
        if (station && group.AllUnitsAtDock(*station))
            SetCurrentState(TradeObjectiveState::Selling);
        break;
    }
    case TradeObjectiveState::Selling:
        if (!CanTrade())
            break;
        // An empty hold also counts as success, so a group with nothing aboard goes on to PostSell
        // instead of idling here.
        if (SellAllCargoIfAble())
            SetCurrentState(TradeObjectiveState::PostSell);
        else
            goIdle();
        break;
    case TradeObjectiveState::PostSell:
        // Entering None drops the route, so the following tick reaches OnNoTradeRoute, the hook
        // where a subclass can act on having none.
        if (now() > endBuySellTime)
            SetCurrentState(TradeObjectiveState::None);
        break;
    case TradeObjectiveState::PostBuy:
        // A sell station lost while the cargo came aboard (destroyed, or its faction now hostile) ends the route
        // here: there is nowhere left to take the cargo.
        if (now() > endBuySellTime)
            SetCurrentState(SellLocationIsInvalid() ? TradeObjectiveState::None : TradeObjectiveState::GoSell);
        break;
    }
}

void AIActiveTradeObjective::onFinalizeObjective() {
    SetCurrentState(TradeObjectiveState::None);
    // Needed although None's entry action drops the route: if the state is None already,
    // SetCurrentState returns early and a route kept by RestoreState would survive.
    tradeRoute.reset();
}

// ---- Route checks ----

bool AIActiveTradeObjective::ValidateTradeRoute(bool checkProfitability, bool updateNewPrices) {
    // No route counts as valid here, since there is nothing to reject; update deals with that case
    // before it calls this.
    if (!tradeRoute)
        return true;
    const Faction* faction = GetGroup() ? GetGroup()->GetFaction().Get() : nullptr;
    switch (currentState) {
    case TradeObjectiveState::GoSell:
    case TradeObjectiveState::Selling: {
        // Once the group is on the selling leg the buy station no longer matters, so its loss or
        // hostility does not end the route.
        if (SellLocationIsInvalid())
            return false;
        if (!checkProfitability)
            return true;
        if (!tradeRoute->cargoClass)
            return false;
        const int quantity = GetTradeObjective() ? GetTradeObjective()->MinBuyQuantity : 1;
        // The comparison is strict: with a stored buy multiplier of 0.9, a quote of 0.9 fails and
        // 1.1 passes. No quote at all fails too.
        const std::optional<float> multiplier =
            tradeRoute->SellLocation->GetBuyPriceMultiplier(*tradeRoute->cargoClass, faction, quantity);
        return multiplier && *multiplier > tradeRoute->BuyPriceMultiplier;
    }
    case TradeObjectiveState::GoBuy:
    case TradeObjectiveState::Buying: {
        // Both ends must be usable before any cargo is bought, otherwise the group could load
        // goods it has nowhere to take.
        if (BuyLocationIsInvalid() || SellLocationIsInvalid())
            return false;
        if (!checkProfitability)
            return true;
        float buy = 0;
        float sell = 0;
        if (!IsTradeRouteProfitable(buy, sell))
            return false;
        // Refreshes the figures from the time the route was made. The selling check later compares
        // against this buy multiplier, so it has to reflect the quote at purchase time.
        if (updateNewPrices) {
            tradeRoute->BuyPriceMultiplier = buy;
            tradeRoute->SellPriceMultiplier = sell;
        }
        return true;
    }
    default:
        return true;
    }
}

void AIActiveTradeObjective::ValidateTradeRouteAndClearIfInvalid() {
    if (!ValidateTradeRoute(false, false))
        SetCurrentState(TradeObjectiveState::None);
}

bool AIActiveTradeObjective::IsTradeRouteProfitable(float& newBuyPriceMultiplier, float& newSellPriceMultiplier) const {
    // Both outputs are zeroed first, so an early return leaves no old values in them. If only the
    // sell quote is missing, the buy value is already filled in; callers use the pair only on
    // true.
    newBuyPriceMultiplier = 0;
    newSellPriceMultiplier = 0;
    if (!tradeRoute || !tradeRoute->cargoClass || !tradeRoute->BuyLocation || !tradeRoute->SellLocation)
        return false;
    const CargoClass& cargoClass = *tradeRoute->cargoClass;
    const Ref<Unit> buyStation = stationOf(tradeRoute->BuyLocation);
    const Ref<CargoBayComponent> bay = buyStation ? buyStation->GetCargoBayComponent() : nullptr;
    // Reads the count from the station's hold, whereas LocationHasMinBuyQuantity asks the trader.
    // A station without a hold fails here.
    if (!bay || !QuantityFulfilsMinOrder(cargoClass, bay->GetCountOf(cargoClass)))
        return false;
    const Faction* faction = GetGroup() ? GetGroup()->GetFaction().Get() : nullptr;
    const int quantity = GetTradeObjective() ? GetTradeObjective()->MinBuyQuantity : 1;
    // The trader's methods are named from its own side: what it sells for is what the group pays,
    // and its buy price is what the group receives.
    const std::optional<float> buy = tradeRoute->BuyLocation->GetSellPriceMultiplier(cargoClass, faction, quantity);
    if (!buy)
        return false;
    newBuyPriceMultiplier = *buy;
    const std::optional<float> sell = tradeRoute->SellLocation->GetBuyPriceMultiplier(cargoClass, faction, quantity);
    if (!sell)
        return false;
    newSellPriceMultiplier = *sell;
    return true;
}

bool AIActiveTradeObjective::QuantityFulfilsMinOrder(const CargoClass& cargoClass, int quantity) const {
    const float capacity = GetGroup() ? GetGroup()->GetTotalCargoCapacity() : 0.0f;
    const float minShare = GetTradeObjective() ? GetTradeObjective()->MinBuyCargoPercentage : 0.05f;
    // A group without a hold can fill no share of it.
    if (capacity <= 0)
        return minShare <= 0;
    // Compares volume, not unit count. With a capacity of 200 and a volume of 2 per unit, 10 units
    // give 20 / 200 = 0.1 and pass a share of 0.05, while 4 units give 0.04 and fail.
    return static_cast<float>(quantity) * cargoClass.Volume / capacity >= minShare;
}

bool AIActiveTradeObjective::LocationHasMinBuyQuantity(const CargoTrader& trader, const CargoClass& cargoClass) const {
    return QuantityFulfilsMinOrder(cargoClass, trader.GetCargoCountOf(cargoClass));
}

bool AIActiveTradeObjective::BuyLocationIsInvalid() const {
    const Faction* faction = GetGroup() ? GetGroup()->GetFaction().Get() : nullptr;
    return !tradeRoute || locationIsInvalid(tradeRoute->BuyLocation, faction);
}

bool AIActiveTradeObjective::SellLocationIsInvalid() const {
    const Faction* faction = GetGroup() ? GetGroup()->GetFaction().Get() : nullptr;
    return !tradeRoute || locationIsInvalid(tradeRoute->SellLocation, faction);
}

bool AIActiveTradeObjective::CanTrade() const {
    const Ref<AIGroup> group = GetGroup();
    if (!tradeRoute || !group || !group->GetLeader())
        return false;
    // Stays empty in every state but Buying and Selling, which makes the result false there.
    Ref<Unit> station;
    if (currentState == TradeObjectiveState::Buying)
        station = stationOf(tradeRoute->BuyLocation);
    else if (currentState == TradeObjectiveState::Selling)
        station = stationOf(tradeRoute->SellLocation);
    return station && group->AllUnitsAtDock(*station);
}

// ---- Timing ----

double AIActiveTradeObjective::GetTradeCompletionDelay(const AIGroup& group, const EngineWQD& engine) {
    const GameSettings& settings = engine.GetGameSettings();
    const Faction* faction = group.GetFaction().Get();
    // The group's own faction decides which delay applies, not the owner of the station.
    if (faction && faction->IsPlayerFaction())
        return settings.AIDockPlayerOwnedPreferredCoolDownTime;
    return settings.AIDockPreferredCoolDownTime;
}

double AIActiveTradeObjective::GetTradeCompletionTime(const AIGroup& group, const EngineWQD& engine) {
    return engine.ScenarioElapsedTime + GetTradeCompletionDelay(group, engine);
}

double AIActiveTradeObjective::GetTradeCompletionDelay() const {
    return GetGroup() && engine ? GetTradeCompletionDelay(*GetGroup(), *engine) : 0.0;
}

double AIActiveTradeObjective::GetTradeCompletionTime() const {
    return now() + GetTradeCompletionDelay();
}

// ---- Navigation ----

void AIActiveTradeObjective::SetTargetToBuyLocation() {
    const Ref<Unit> station = tradeRoute ? stationOf(tradeRoute->BuyLocation) : Ref<Unit>();
    // With no station or no group the call does nothing, and the previous target stays in place.
    if (station && GetGroup())
        GetGroup()->SetTargetToDock(this, *station);
}

void AIActiveTradeObjective::SetTargetToSellLocation() {
    const Ref<Unit> station = tradeRoute ? stationOf(tradeRoute->SellLocation) : Ref<Unit>();
    if (station && GetGroup())
        GetGroup()->SetTargetToDock(this, *station);
}

void AIActiveTradeObjective::resetTargetPosition() {
    switch (currentState) {
    case TradeObjectiveState::GoBuy:
    case TradeObjectiveState::Buying:
        SetTargetToBuyLocation();
        break;
    case TradeObjectiveState::GoSell:
    case TradeObjectiveState::Selling:
        SetTargetToSellLocation();
        break;
    // None and the two waiting states set no target, so the group gets its next dock only on
    // entering GoSell or GoBuy.
    default:
        break;
    }
}

void AIActiveTradeObjective::onGroupReachedTarget() {
    // Must come first: if the route has become invalid, the state is None afterwards and neither
    // branch below fires. Docking is not tested here; CanTrade does that before anything is
    // exchanged.
    ValidateTradeRouteAndClearIfInvalid();
    if (currentState == TradeObjectiveState::GoSell)
        SetCurrentState(TradeObjectiveState::Selling);
    else if (currentState == TradeObjectiveState::GoBuy)
        SetCurrentState(TradeObjectiveState::Buying);
}

std::string AIActiveTradeObjective::GetStatusText() const {
    // Reads tradeRoute without a test, so each caller checks it first. The placeholders are filled
    // in the order cargo class, station, scene.
    const auto describe = [this](std::string_view pattern, const Ref<CargoTrader>& location) -> std::string {
        const Ref<Unit> station = stationOf(location);
        if (!tradeRoute->cargoClass || !station)
            return {};
        return Format(pattern, tradeRoute->cargoClass->ClassName, UnitExtensions::GetFriendlyName(*station, false),
                      UnitExtensions::CurrentSceneNameOrUnknown(*station));
    };
    switch (currentState) {
    case TradeObjectiveState::None:
        return "Finding trade route";
    case TradeObjectiveState::GoBuy:
    case TradeObjectiveState::Buying:
        return tradeRoute ? describe("Buying {0} from [{1}] in {2}", tradeRoute->BuyLocation) : std::string();
    case TradeObjectiveState::GoSell:
    case TradeObjectiveState::Selling:
        return tradeRoute ? describe("Selling {0} at [{1}] in {2}", tradeRoute->SellLocation) : std::string();
    case TradeObjectiveState::PostSell:
    case TradeObjectiveState::PostBuy:
        return "Transferring Cargo";
    }
    // Reached only for a value outside the enum, which a cast from a stored number could produce.
    return {};
}

// ---- Manual ----

Ref<ManualTradeObjective> AIActiveManualTradeObjective::GetManualTradeObjective() const {
    return GetObjectiveData().As<ManualTradeObjective>();
}

// The route object is shared with the definition, so multipliers refreshed on entering Buying are
// written into the definition's route. This class sets the route only here, so after one run it
// idles.
void AIActiveManualTradeObjective::onInit() {
    const Ref<ManualTradeObjective> definition = GetManualTradeObjective();
    if (definition)
        SetTradeRoute(definition->CustomTradeRoute);
}

} // namespace gatewake
