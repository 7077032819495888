/*
 * Finds trade routes for a group. An attempt first tries to sell what the leader carries; failing
 * that, and if the leader has free room, it starts a search on the one shared operation object.
 * Update advances that search over several calls, and OnNoTradeRoute collects the result and sets
 * the pause between attempts; the immediate variants run the same search to its end within the
 * call. GetBestSellLocation rates the faction's trade targets for one cargo class, with a random
 * share in the score.
 */
#include "game/ai/objectives/economy/AIActiveAutonomousTradeObjective.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/AIGroupExtensions.h"
#include "game/ai/groups/AIGroupMinMoveSpeedCalculator.h"
#include "game/ai/objectives/definitions/economy/AutonomousTradeObjective.h"
#include "game/economy/EngineEconomySettings.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/economy/trade/CargoTrader.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/universe/components/bays/UnitHangar.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/navigation/StationDistanceCalculator.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/sectors/WorldHelper.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/util/LogWrapper.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scalar.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"

#include <algorithm>
#include <cmath>

namespace gatewake {

GATEWAKE_COMPONENT(AIActiveAutonomousTradeObjective);

namespace {

/// The verbose level for a search that found nothing worth the trip: a note of play, as an expected time-out is.
constexpr int NoTradeRouteLogLevel = 2;

} // namespace

AIActiveAutonomousTradeObjective::AIActiveAutonomousTradeObjective()
    : searchOperation(std::make_unique<TradeSearchOperation>()) {}

Ref<AutonomousTradeObjective> AIActiveAutonomousTradeObjective::GetAutonomousTradeObjective() const {
    return GetObjectiveData().As<AutonomousTradeObjective>();
}

// For the player's groups nextSearchTradeRoutes keeps its 0, so the first attempt is due as soon
// as the clock has passed 0. Without the random delay, AI traders set up together would all come
// due together.
void AIActiveAutonomousTradeObjective::onInit() {
    // AI traders spread their first searches; the player's start at once.
    if (GetGroup() && !AIGroupExtensions::IsPlayerFaction(*GetGroup()))
        nextSearchTradeRoutes =
            static_cast<float>(Time::Now()) + Random::Shared().Value() * MaxTradeRouteSearchInterval;
}

void AIActiveAutonomousTradeObjective::onFinalizeObjective() {
    SetCurrentState(TradeObjectiveState::None);
    clearRouteField();
    SetCurrentState(TradeObjectiveState::None);
}

void AIActiveAutonomousTradeObjective::Update() {
    // A finished search is left alone until OnNoTradeRoute takes its result. A missing group
    // pauses the search but does not end it.
    if (isSearching && !searchOperation->HasFinished() && GetGroup())
        searchOperation->Process();
}

void AIActiveAutonomousTradeObjective::OnNoTradeRoute() {
    if (isSearching) {
        if (!searchOperation->HasFinished())
            return;
        // The result is null when the search found nothing. The next attempt then waits for
        // nextSearchTradeRoutes, which was set when this search began.
        SetTradeRoute(searchOperation->Result());
        if (!GetTradeRoute())
            OnFailedToFindTradeRoute();
        // Cleared whether or not a route was found, so that the next call goes on to the timer
        // below.
        isSearching = false;
        return;
    }
    const float now = static_cast<float>(Time::Now());
    if (!(now > nextSearchTradeRoutes))
        return;
    // The pause counts from the start of an attempt, not from its end: a search begun at 100 s
    // with a draw of 25 that ends at 103 s may be followed by the next one after 125 s.
    nextSearchTradeRoutes = now + Random::Shared().Range(MinTradeRouteSearchInterval, MaxTradeRouteSearchInterval);
    // When this starts a search, the route set here is null; the found one arrives through the
    // first branch on a later call.
    SetTradeRoute(GetImmediateTradeRouteOrStartSearch());
}

namespace {

// A missing group, leader or cargo bay counts as no room. Only the leader's bay is asked, the same
// one that GetTradeRouteFromExistingCargo sells from.
bool leaderHasFreeRoom(const AIGroup* group) {
    const Ref<Unit> leader = group ? group->GetLeaderUnit() : Ref<Unit>();
    const Ref<CargoBayComponent> bay = leader ? leader->GetCargoBayComponent() : Ref<CargoBayComponent>();
    return bay && bay->GetFreeSpacePercentage() > 0;
}

} // namespace

std::shared_ptr<AITradeRoute> AIActiveAutonomousTradeObjective::GetImmediateTradeRouteOrStartSearch() {
    std::shared_ptr<AITradeRoute> route = GetTradeRouteFromExistingCargo();
    // A leader that is full of cargo nobody buys gets neither a route nor a search, and tries
    // again when the next attempt is due.
    if (!route && leaderHasFreeRoom(GetGroup().Get()))
        StartSearchForBestTradeRoute();
    return route;
}

std::shared_ptr<AITradeRoute> AIActiveAutonomousTradeObjective::GetImmediateTradeRoute() {
    std::shared_ptr<AITradeRoute> route = GetTradeRouteFromExistingCargo();
    if (route)
        return route;
    if (leaderHasFreeRoom(GetGroup().Get()))
        return SearchForBestTradeRouteImmediate();
    return nullptr;
}

// Leaves nextSearchTradeRoutes as it is, so the periodic attempts keep their own timing.
void AIActiveAutonomousTradeObjective::FindImmediateTradeRoute() {
    SetTradeRoute(GetImmediateTradeRoute());
    if (!GetTradeRoute())
        OnFailedToFindTradeRoute();
}

void AIActiveAutonomousTradeObjective::StartSearchForBestTradeRoute() {
    searchOperation->Initialise(*this);
    isSearching = true;
}

std::shared_ptr<AITradeRoute> AIActiveAutonomousTradeObjective::SearchForBestTradeRouteImmediate() {
    StartSearchForBestTradeRoute();
    searchOperation->ProcessUntilCompletion();
    // The result is handed back directly, so the flag must drop here; otherwise OnNoTradeRoute
    // would take the same result again.
    isSearching = false;
    return searchOperation->Result();
}

void AIActiveAutonomousTradeObjective::OnFailedToFindTradeRoute() {
    // Leaves before the message is built and the trade targets are walked, since both serve the
    // log alone.
    if (!LogWrapper::LogMsgs())
        return;
    const Ref<AIGroup> group = GetGroup();
    const Ref<Faction> faction = group ? group->GetFaction() : Ref<Faction>();
    const std::string message =
        Format("{0} ({1}) Failed to find a trade route", group ? group->GetGameObject().GetName() : std::string(),
               faction ? faction->ShortName : std::string());
    if (HasTradeTargetToDockAt())
        LogWrapper::Log(message, group ? &group->GetGameObject() : nullptr, NoTradeRouteLogLevel);
    else
        Log::Warning("{0}", message);
}

bool AIActiveAutonomousTradeObjective::HasTradeTargetToDockAt() const {
    const Ref<AIGroup> group = GetGroup();
    const Ref<Faction> faction = group ? group->GetFaction() : Ref<Faction>();
    if (!faction)
        return false;
    const std::vector<ShipHullType>& hullTypes = group->GetControllerHullTypes();
    // Stations that are gone or destroyed do not count, and a faction without trade targets yields
    // false.
    return std::ranges::any_of(faction->GetValidTraderTargets(), [&](const Ref<CargoTrader>& trader) {
        const Ref<Unit> station = trader ? trader->GetUnit() : nullptr;
        return station && station->IsValidAndNotDestroyed() &&
               CanAllGroupUnitsDockAtUnitIgnoreOccupancy(hullTypes, *station);
    });
}

// GetBestSellLocation multiplies this by the distance and adds it to the score, so a negative rate
// makes far stations worse, and the 0 of a missing group leaves distance out of account.
float AIActiveAutonomousTradeObjective::GetGroupDistanceScorePerMetre() const {
    const Ref<AIGroup> group = GetGroup();
    return group ? group->GetDistanceScorePerMetreTravelled(AIGroupMinMoveSpeedCalculator::Calculate(*group)) : 0.0f;
}

std::shared_ptr<AITradeRoute> AIActiveAutonomousTradeObjective::GetTradeRouteFromExistingCargo() {
    const Ref<AIGroup> group = GetGroup();
    const Ref<Unit> leader = group ? group->GetLeaderUnit() : Ref<Unit>();
    const Ref<CargoBayComponent> bay = leader ? leader->GetCargoBayComponent() : Ref<CargoBayComponent>();
    // A bay can only come from a leader and thus from a group, which is why the group is used
    // unchecked from here on.
    if (!bay || !engine || !group->GetSector())
        return nullptr;
    const float distanceScorePerMetre = GetGroupDistanceScorePerMetre();
    const int maxJump = GetActualMaxJumpDist();
    const Vec3 position = group->GetTransform().GetPosition();
    for (const auto& [cargoClass, quantity] : bay->GetCargos()) {
        if (!cargoClass || !cargoClass->IsTraded)
            continue;
        float multiplier = 0;
        float score = 0;
        // The whole quantity is offered as one lot. With no buy location given, distances start at
        // the station or wormhole nearest to the group. The price limit is exclusive: a multiplier
        // of exactly 0.75 is refused.
        CargoTrader* sellLocation = GetBestSellLocation(
            *engine, group->GetFaction().Get(), group->GetHomeSceneOrCurrent().Get(), group->GetSector().Get(),
            position, maxJump, distanceScorePerMetre, *cargoClass, quantity, ExistingCargoMinPriceMultiplier, nullptr,
            &group->GetControllerHullTypes(), multiplier, score);
        if (!sellLocation)
            continue;
        auto route = std::make_shared<AITradeRoute>();
        route->SellLocation = sellLocation;
        route->cargoClass = cargoClass;
        route->SellPriceMultiplier = multiplier;
        // The cargo is already aboard, so the route has no buy location and no purchase price.
        route->BuyPriceMultiplier = 0;
        // This is the score of the sale, with its distance term and random share, and not a plain
        // sum of credits.
        route->EstimatedProfit = score;
        return route;
    }
    return nullptr;
}

bool AIActiveAutonomousTradeObjective::CanTradeCargoClass(const CargoClass& cargoClass,
                                                          const OrderedSet<int>& specificCargoTypes) const {
    // The list passed in matters only if the definition restricts trade to specific types;
    // otherwise it is ignored. The faction has the last word either way, and without one nothing
    // is traded.
    const Ref<AutonomousTradeObjective> definition = GetAutonomousTradeObjective();
    if (definition && definition->TradeOnlySpecificCargoTypes && !specificCargoTypes.Contains(cargoClass.UniqueId))
        return false;
    const Ref<Faction> faction = GetGroup() ? GetGroup()->GetFaction() : Ref<Faction>();
    return faction && faction->WillTradeCargoType(cargoClass);
}

float AIActiveAutonomousTradeObjective::GetObscuredPrice(const EngineEconomySettings& economySettings,
                                                         const CargoClass& cargoClass, float tradeEfficiency) {
    // Low efficiency means more blur. With a maximum of 0.5, a minimum of 0.1, a base price of 100
    // and a generic price of 200, an efficiency of 0 sees 150 and an efficiency of 1 sees 110.
    const float obscure = Lerp(economySettings.AITradeSearchMaxPriceObscure,
                               economySettings.AITradeSearchMinPriceObscure, tradeEfficiency);
    return Lerp(static_cast<float>(cargoClass.BasePrice), economySettings.AITradeSearchGenericPrice, obscure);
}

bool AIActiveAutonomousTradeObjective::CanAllGroupUnitsDockAtUnit(const std::vector<ShipHullType>& groupHullTypes,
                                                                  const Unit& unit) {
    // A unit without a hangar takes no group. GetBestSellLocation uses this check, while
    // HasTradeTargetToDockAt uses the one that ignores occupancy.
    const Ref<UnitHangar> hangar = UnitExtensions::GetHangar(&unit);
    return hangar && hangar->CanUnitsFitInHangar(groupHullTypes);
}

bool AIActiveAutonomousTradeObjective::CanAllGroupUnitsDockAtUnitIgnoreOccupancy(
    const std::vector<ShipHullType>& groupHullTypes, const Unit& unit) {
    const Ref<UnitHangar> hangar = UnitExtensions::GetHangar(&unit);
    return hangar && hangar->CanUnitsFitInHangarIgnoreOccupancy(groupHullTypes);
}

// Runs each trade target through a chain of filters and keeps the best score among those that
// pass. A negative maxJumpDist lifts the range limit, and null hullTypes skips the docking check.
// Returns null when no target passes.
CargoTrader* AIActiveAutonomousTradeObjective::GetBestSellLocation(
    const EngineWQD& engine, const Faction* faction, const Sector* homeScene, const Sector* currentScene,
    const Vec3& currentPosition, int maxJumpDist, float distanceScorePerMetre, const CargoClass& cargoClass,
    int quantityToSell, float minPriceMultiplier, const CargoTrader* buyLocation,
    const std::vector<ShipHullType>* hullTypes, float& bestTraderPriceMultiplier, float& bestTraderScore) {
    // Set before the first return, so that callers read 0 and not stale values when no buyer is
    // found.
    bestTraderPriceMultiplier = 0;
    bestTraderScore = 0;
    Ref<Unit> reference;
    // The distance calculator works between two units, so a bare position is replaced by the
    // nearest station or wormhole.
    if (buyLocation)
        reference = buyLocation->GetUnit();
    else if (currentScene)
        reference = WorldHelper::FindNearestStationOrWormhole(*currentScene, currentPosition);
    if (!reference || !faction || !engine.EconomySettings || !engine.DistanceCalculator)
        return nullptr;
    const EngineEconomySettings& settings = *engine.EconomySettings;
    const float price = GetObscuredPrice(settings, cargoClass, faction->TradeEfficiency);
    const float fuzz = Lerp(settings.AITradeEfficiencyMaxCostFuzziness, settings.AITradeEfficiencyMinCostFuzziness,
                            faction->TradeEfficiency);
    CargoTrader* best = nullptr;
    for (const Ref<CargoTrader>& entry : faction->GetValidTraderTargets()) {
        CargoTrader* trader = entry.Get();
        if (!trader || trader == buyLocation || !trader->GetBoughtCargoClasses().Contains(cargoClass.UniqueId))
            continue;
        const Ref<Unit> station = trader->GetUnit();
        if (!station || !station->IsValidAndNotDestroyed())
            continue;
        // The range is measured from the home sector, not from where the group is now. Without a
        // home or a station sector the limit does not apply.
        if (maxJumpDist >= 0 && homeScene && station->GetSector() &&
            homeScene->GetJumpDistanceTo(*station->GetSector()) > maxJumpDist)
            continue;
        // A station without a known distance cannot be scored, so it is left out and not taken for
        // a near one.
        const std::optional<float> distance = engine.DistanceCalculator->GetDistance(reference.Get(), station.Get());
        if (!distance)
            continue;
        // The trade type is that of the trader: it buys what the group sells.
        const std::optional<float> multiplier =
            trader->GetPriceMultiplier(cargoClass, faction, TradeType::Buy, quantityToSell);
        if (!multiplier || !(*multiplier > minPriceMultiplier))
            continue;
        const Faction* stationFaction = station->GetFaction().Get();
        // A buyer of another faction must be able to pay for the whole lot, rounded up: 10 units
        // at a base price of 15 and a multiplier of 1.05 need 158 credits. Stations of the own
        // faction or of none skip this.
        if (stationFaction && stationFaction != faction &&
            static_cast<double>(stationFaction->GetCredits()) <
                std::ceil(static_cast<double>(*multiplier) * cargoClass.BasePrice * quantityToSell))
            continue;
        if (hullTypes && !CanAllGroupUnitsDockAtUnit(*hullTypes, *station))
            continue;
        float value = static_cast<float>(quantityToSell) * price * *multiplier;
        if (cargoClass.IsTraded) {
            const float stock = trader->GetStockLevelsForCargoPercent01(cargoClass);
            const float threshold = settings.AITradeSearchLowStockLevelThreshold;
            // The emptier the station, the larger the bonus: with a threshold of 0.4, a discount
            // of 0.5 and a stock of 0.1 the value grows by 0.5 * (1 - 0.25), a factor of 1.375.
            if (stock < threshold)
                value *= 1 + settings.AITradeSearchLowStockLevelCostDiscount * (1 - stock / threshold);
        }
        // Each target draws its own random share, so equal inputs can give different winners. With
        // a fuzz of 0.2, a value of 1000 counts as 1000 to 1200 before distance is added.
        const float score = *distance * distanceScorePerMetre + value * (1 + fuzz * Random::Shared().Value());
        // The first target that passes is taken whatever its score, since the distance term can
        // push scores below the initial 0.
        if (best && !(score > bestTraderScore))
            continue;
        best = trader;
        bestTraderPriceMultiplier = *multiplier;
        bestTraderScore = score;
    }
    return best;
}

} // namespace gatewake
