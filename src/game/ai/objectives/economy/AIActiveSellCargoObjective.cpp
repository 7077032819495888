/*
 * Runs a loop of three states: `None` picks a cargo class and a buyer, `MoveToDock` flies to the
 * buyer's station, and `Selling` waits out the selling time, sells each ship's load and returns to
 * `None`. The chosen class and trader are shared by all the states, and the trader must be set
 * before `SetState`, whose entry steps look up its station. Buyer ranking and the sale itself are
 * left to the two trade objectives. Buyer searches are spaced by game time, while sales are timed
 * by scenario time.
 */
#include "game/ai/objectives/economy/AIActiveSellCargoObjective.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/AIGroupMinMoveSpeedCalculator.h"
#include "game/ai/objectives/definitions/economy/SellCargoObjective.h"
#include "game/ai/objectives/economy/AIActiveAutonomousTradeObjective.h"
#include "game/ai/objectives/economy/AIActiveTradeObjective.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/economy/trade/CargoTrader.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/util/LogWrapper.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"

#include <algorithm>
#include <functional>

namespace gatewake {

GATEWAKE_COMPONENT(AIActiveSellCargoObjective);

namespace {

// The clock of `nextBuyerFind` alone. `sellExpireTime` counts `ScenarioElapsedTime`, so the two
// values must not be compared with each other.
float gameTime() {
    return static_cast<float>(Time::Now());
}

// Gives null both for a missing trader and for a trader without a unit, so callers need a single
// test.
Ref<Unit> stationOf(const Ref<CargoTrader>& trader) {
    return trader ? trader->GetUnit() : Ref<Unit>();
}

} // namespace

Ref<SellCargoObjective> AIActiveSellCargoObjective::GetSellCargoObjective() const {
    return GetObjectiveData().As<SellCargoObjective>();
}

void AIActiveSellCargoObjective::SetSellCargoClass(CargoClass* value) {
    curSellCargoClass = value;
}

void AIActiveSellCargoObjective::SetTraderTarget(CargoTrader* value) {
    curTraderTarget = value;
}

void AIActiveSellCargoObjective::goIdle() {
    SetIsIdle(true);
}

// ---- State ----

void AIActiveSellCargoObjective::SetState(SellCargoState value) {
    // Setting the same state again does nothing, so a repeated `Selling` neither restarts the
    // selling time nor docks the group again.
    if (state == value)
        return;
    // Stored before the entry steps because `resetTargetPosition` reads it: with the old `None`
    // still in place, no docking target would be set.
    state = value;
    if (value == SellCargoState::Selling) {
        goIdle();
        const Ref<SellCargoObjective> definition = GetSellCargoObjective();
        const Ref<AIGroup> group = GetGroup();
        // A positive custom time takes precedence: 20 seconds set at scenario time 500 sells after
        // 520. Otherwise the trade objective works out the time from the group.
        if (definition && definition->CustomSellCargoTime > 0)
            sellExpireTime = (engine ? engine->ScenarioElapsedTime : 0.0) + definition->CustomSellCargoTime;
        else if (group && engine)
            sellExpireTime = AIActiveTradeObjective::GetTradeCompletionTime(*group, *engine);
        const Ref<Unit> station = stationOf(curTraderTarget);
        if (group && station) {
            if (LogWrapper::LogMsgs() && !group->AllUnitsAtDock(*station))
                Log::Warning("{0}: selling cargo but not all units at dock. Forcing units to dock...",
                             GetGameObject().GetName());
            // Needed because `onGroupReachedTarget` can start the sale before every ship is at the
            // dock. It runs whether or not the warning is logged.
            group->DockAll(*station);
        }
    }
    SetIsIdle(value == SellCargoState::None);
    ResetTargetPosition();
}

void AIActiveSellCargoObjective::RestoreState(CargoClass* cargoClass, CargoTrader* trader, SellCargoState savedState,
                                              double savedSellExpireTime) {
    // The class and trader go in first, since entering a state looks up the trader's station for
    // docking and for the target.
    curSellCargoClass = cargoClass;
    curTraderTarget = trader;
    SetState(savedState);
    // The Selling entry starts the selling time afresh; a loaded sale keeps the time it had.
    sellExpireTime = savedSellExpireTime;
}

// ---- Choosing ----

std::vector<Ref<CargoClass>> AIActiveSellCargoObjective::FindCargoToSell() const {
    const Ref<SellCargoObjective> definition = GetSellCargoObjective();
    const Ref<AIGroup> group = GetGroup();
    if (!definition || !group)
        return {};
    std::vector<Ref<CargoClass>> candidates;
    if (definition->SellOnlyListedCargos) {
        // A listed class is taken as it stands: `SellEquipment` filters only the classes found in
        // the cargo bays.
        candidates = definition->GetSellCargoClasses();
    } else {
        for (const Ref<CargoClass>& cargoClass : group->GetCargoBayClasses())
            if (cargoClass && (definition->SellEquipment || !cargoClass->IsEquipment))
                candidates.push_back(cargoClass);
    }
    // A class of which nothing is aboard would be docked with and sold, as 0, for ever.
    std::erase_if(candidates, [&](const Ref<CargoClass>& cargoClass) {
        // Dropping null entries here also lets the volume function below dereference every
        // candidate.
        return !cargoClass || group->GetCargoCount(*cargoClass) <= 0;
    });
    const auto volume = [&](const Ref<CargoClass>& cargoClass) {
        // Ranks by space filled, not by count: 10 units of volume 2 fill 20 and come before 15
        // units of volume 1.
        return static_cast<float>(group->GetCargoCount(*cargoClass)) * cargoClass->Volume;
    };
    // Of equal volumes the first candidate comes first.
    std::ranges::stable_sort(candidates, std::greater{}, volume);
    return candidates;
}

Ref<CargoClass> AIActiveSellCargoObjective::FindBestCargoToSell() const {
    const std::vector<Ref<CargoClass>> candidates = FindCargoToSell();
    return candidates.empty() ? nullptr : candidates.front();
}

Ref<CargoTrader> AIActiveSellCargoObjective::FindBestBuyer(const CargoClass* cargoClass) const {
    const Ref<AIGroup> group = GetGroup();
    const Ref<SellCargoObjective> definition = GetSellCargoObjective();
    if (!cargoClass || !group || !engine || !definition)
        return nullptr;
    // These two are passed because the search takes them; nothing here reads them afterwards.
    float multiplier = 0;
    float score = 0;
    const float distanceScore =
        group->GetDistanceScorePerMetreTravelled(AIGroupMinMoveSpeedCalculator::Calculate(*group));
    // Looks for a buyer for the group's whole count of this class. A null result makes
    // `updateNone` go on to the next class.
    return AIActiveAutonomousTradeObjective::GetBestSellLocation(
        *engine, group->GetFaction().Get(), group->GetHomeSceneOrCurrent().Get(), group->GetSector().Get(),
        group->GetTransform().GetPosition(), GetActualMaxJumpDist(), distanceScore, *cargoClass,
        group->GetCargoCount(*cargoClass), definition->MinBuyPriceMultiplier, nullptr, &group->GetControllerHullTypes(),
        multiplier, score);
}

// ---- Tick ----

void AIActiveSellCargoObjective::update(float /*elapsedTime*/) {
    switch (state) {
    case SellCargoState::None:
        updateNone();
        break;
    case SellCargoState::MoveToDock: {
        const Ref<Unit> station = stationOf(curTraderTarget);
        // The station can vanish on the way. Back in `None`, a new buyer is sought as soon as the
        // search interval allows.
        if (!station)
            SetState(SellCargoState::None);
        else if (GetGroup()->AllUnitsAtDock(*station))
            SetState(SellCargoState::Selling);
        break;
    }
    case SellCargoState::Selling:
        updateSelling();
        break;
    }
}

void AIActiveSellCargoObjective::updateNone() {
    const double now = engine ? engine->ScenarioElapsedTime : 0.0;
    // Both clocks must have passed their marks. After a completed sale the selling time is already
    // over, so only the search interval can still hold the next search back.
    if (!(sellExpireTime < now) || !(gameTime() > nextBuyerFind))
        return;
    const Ref<SellCargoObjective> definition = GetSellCargoObjective();
    const std::vector<Ref<CargoClass>> candidates = FindCargoToSell();
    // Shows the largest load even while no buyer is known; the loop replaces it with the class
    // that found one.
    curSellCargoClass = candidates.empty() ? nullptr : candidates.front();
    if (curSellCargoClass) {
        // The largest load first; when nobody in reach takes it, the next that somebody does, so that a hold full
        // of what no station wants still sells the rest.
        for (const Ref<CargoClass>& cargoClass : candidates) {
            // A manual buyer skips the search, so the first candidate is always matched with it
            // and later ones are not tried. Whether it takes the class is only tested at the sale,
            // by `CanSellCargo`.
            curTraderTarget =
                definition && definition->ManualBuyer ? definition->ManualBuyer : FindBestBuyer(cargoClass.Get());
            if (!curTraderTarget)
                continue;
            curSellCargoClass = cargoClass;
            SetState(SellCargoState::MoveToDock);
            // Set after a success too, so a group that falls back to `None` within 4 seconds waits
            // before searching again.
            nextBuyerFind = gameTime() + timeBeforeFindBuyer;
            return;
        }
        // No class found a buyer, so the trader is null here. Without this option the objective
        // stays in `None` and tries again.
        if (definition && definition->CompleteWhenNoBuyerFound) {
            OnComplete();
            return;
        }
    } else if (definition && definition->CompleteWhenNoCargoToSell) {
        OnComplete();
        return;
    }
    // Reached only when nothing was matched and the objective goes on: a search at game time 100
    // is repeated after 104.
    nextBuyerFind = gameTime() + timeBeforeFindBuyer;
}

void AIActiveSellCargoObjective::updateSelling() {
    if (!curTraderTarget) {
        SetState(SellCargoState::None);
        return;
    }
    const double now = engine ? engine->ScenarioElapsedTime : 0.0;
    if (!(now > sellExpireTime))
        return;
    const Ref<Unit> dockUnit = stationOf(curTraderTarget);
    if (!dockUnit) {
        Log::Error("Trying to sell cargo but no longer docked");
        return;
    }
    const Ref<AIGroup> group = GetGroup();
    if (!curSellCargoClass) {
        SetState(SellCargoState::None);
        return;
    }
    CargoClass& cargoClass = *curSellCargoClass;
    Faction* faction = group->GetFaction().Get();
    // Counted again at the moment of sale, because the load may have changed since the class was
    // chosen.
    const int quantity = group->GetCargoCount(cargoClass);
    // The check covers the whole group's quantity, whereas the sales below are made ship by ship.
    if (quantity > 0 && AIActiveTradeObjective::CanSellCargo(faction, cargoClass, quantity, 0, *dockUnit)) {
        int sold = 0;
        for (const Ref<AIUnitController>& pilot : group->GetControllers()) {
            const Ref<Unit> unit = pilot ? pilot->GetPilottedUnit() : Ref<Unit>();
            const Ref<CargoBayComponent> bay = unit ? unit->GetCargoBayComponent() : Ref<CargoBayComponent>();
            if (!bay || bay->GetCountOf(cargoClass) <= 0)
                continue;
            // Each ship sells its own count and the results are added up: ships with 30 and 12
            // aboard make two calls and at most 42 in total.
            sold +=
                AIActiveTradeObjective::SellCargo(faction, *unit, cargoClass, bay->GetCountOf(cargoClass), *dockUnit);
        }
        // Cargo aboard and nothing sold (no trader, no price) is a refused sale, not a finished one.
        if (sold > 0) {
            SetState(SellCargoState::None);
            return;
        }
    } else if (quantity <= 0) {
        // The cargo went before the sale took place, so the group returns to choosing.
        SetState(SellCargoState::None);
        return;
    }
    // A refused sale stays in `Selling`. As the selling time is already over, it is tried again on
    // each tick until it succeeds or the cargo or trader is gone.
    goIdle();
}

// ---- Hooks ----

void AIActiveSellCargoObjective::resetTargetPosition() {
    // Without a chosen buyer there is no destination to renew.
    if (state == SellCargoState::None)
        return;
    const Ref<Unit> station = stationOf(curTraderTarget);
    if (station && GetGroup())
        GetGroup()->SetTargetToDock(this, *station);
}

void AIActiveSellCargoObjective::onGroupReachedTarget() {
    if (state != SellCargoState::MoveToDock)
        return;
    // Arrival is enough to begin selling, as the entry to `Selling` docks the remaining ships. If
    // the trader has gone, the search begins again.
    SetState(curTraderTarget ? SellCargoState::Selling : SellCargoState::None);
}

void AIActiveSellCargoObjective::onFinalizeObjective() {
    // Cleared here because `SetState` touches neither reference and returns at once when the state
    // is already `None`.
    curSellCargoClass = nullptr;
    curTraderTarget = nullptr;
    SetState(SellCargoState::None);
}

void AIActiveSellCargoObjective::onInit() {
    // Assigned directly, so starting the objective runs none of the entry steps of `SetState`.
    state = SellCargoState::None;
}

std::string AIActiveSellCargoObjective::GetStatusText() const {
    switch (state) {
    case SellCargoState::None:
        return "Looking for buyer";
    case SellCargoState::MoveToDock: {
        const Ref<Unit> station = stationOf(curTraderTarget);
        // The station may be gone before the next tick leaves this state, so the text is empty
        // until then.
        if (!station)
            return {};
        const Ref<Sector> sector = station->GetSector();
        return Format("Moving to [{0}] in {1}", UnitExtensions::GetFriendlyName(*station, false),
                      sector ? sector->Name : std::string("Unknown"));
    }
    case SellCargoState::Selling:
        return "Selling";
    }
    // Reached only by a value outside the enum.
    return {};
}

} // namespace gatewake
