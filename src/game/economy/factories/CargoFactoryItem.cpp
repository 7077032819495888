/*
 * Runs one recipe of a unit's cargo factory as a cycle of three states. Idle waits until the bay
 * holds the inputs, takes them out and moves to Producing. When the production time has passed,
 * TryProduce books a consumer's revenue and adds the outputs, or waits for free space and tries
 * again on later acts. Inputs leave the bay at the start of a cycle and outputs enter it at the
 * end, so work in progress takes no room. The bay, engine and faction are looked up at each use,
 * and most steps do nothing when one is missing.
 */
#include "game/economy/factories/CargoFactoryItem.h"

#include "game/economy/EngineEconomySettings.h"
#include "game/economy/EngineStats.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/economy/factories/CargoFactoryProfile.h"
#include "game/economy/factories/UnitCargoFactory.h"
#include "game/economy/trade/CargoTrader.h"
#include "game/economy/trade/TraderCargoTrimmer.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionTransactionType.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Format.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <optional>

namespace gatewake {

namespace {

/// Every act of a running cycle counts at least this many game seconds.
constexpr float MinElapsedPerAct = 2.0f;

} // namespace

// The profile is kept by address and must outlive this item. The output volume is summed once, so
// the recipe's quantities have to be set before this runs: 5 units of volume 2 and 3 units of
// volume 4 give 22, and a later change would not reach the space test.
CargoFactoryItem::CargoFactoryItem(const CargoFactoryProfileItem& profile, UnitCargoFactory& cargoFactory)
    : profile(&profile), cargoFactory(cargoFactory) {
    for (const CargoFactoryProfileItemOutput& output : profile.Outputs)
        if (output.cargoClass)
            cargoVolumeForOuputs += static_cast<float>(output.Quantity) * output.cargoClass->Volume;
}

void CargoFactoryItem::SetState(CargoFactoryItemState value) {
    if (state != value)
        state = value;
}

void CargoFactoryItem::Update(float elapsedTime) {
    const double now = Time::Now();
    // Calls that come before the next due time return without adding their elapsed time to the
    // cycle.
    if (!(now > nextUpdateTime))
        return;
    switch (state) {
    case CargoFactoryItemState::Idle:
        UpdateIdle();
        break;
    case CargoFactoryItemState::Producing:
        // A short step still counts in full as the minimum: an elapsed time of 0.5 adds 2 seconds,
        // while one of 5 adds 5.
        productionElapsed += std::max(MinElapsedPerAct, elapsedTime);
        if (productionElapsed > profile->GetProductionTime())
            TryProduce();
        break;
    case CargoFactoryItemState::ProducedWaitingForFreeSpace:
        // The inputs are already spent and the time has passed, so all that is left is to test the
        // space again.
        TryProduce();
        break;
    }
    // The next act is counted from now and not from the missed due time, so a late call is not
    // followed by a burst of catching up.
    nextUpdateTime = static_cast<float>(now) + updateFrequency;
}

bool CargoFactoryItem::HasEnoughInput() const {
    const Ref<CargoBayComponent> bay = GetCargoBay();
    if (!bay)
        return false;
    // A recipe without inputs passes, as does an input without a class, so a pure producer starts
    // its next cycle at once. Each input is tested on its own against the whole stock.
    return std::all_of(profile->Inputs.begin(), profile->Inputs.end(), [&](const CargoFactoryProfileItemInput& input) {
        return !input.cargoClass || bay->HasCargo(*input.cargoClass, input.Quantity);
    });
}

bool CargoFactoryItem::EnoughSpaceForOutputs() const {
    // Recipes whose outputs take no volume, such as those of a consumer, need no room and pass
    // even without a bay.
    if (!(cargoVolumeForOuputs > 0))
        return true;
    const Ref<CargoBayComponent> bay = GetCargoBay();
    if (!bay)
        return false;
    std::optional<EngineEconomySettings> fallback;
    const EngineEconomySettings& ec = EngineEconomySettings::OfEngine(GetEngine().Get(), fallback);
    // The part of the bay that belongs to neither reserve is kept free of production. With a
    // capacity of 1000 and reserves of 0.5 and 0.3 the slack is 200, so 500 of free space lets
    // through outputs of up to 300.
    const float slack = bay->GetCapacity() * (1 - ec.CargoFactoryBayInputReserve - ec.CargoFactoryBayOutputReserve);
    return cargoVolumeForOuputs <= bay->GetFreeSpace() - slack;
}

void CargoFactoryItem::ProcessInputs() {
    const Ref<CargoBayComponent> bay = GetCargoBay();
    if (!bay)
        return;
    const Ref<EngineWQD> engine = GetEngine();
    for (const CargoFactoryProfileItemInput& input : profile->Inputs) {
        if (!input.cargoClass || input.Quantity <= 0)
            continue;
        // Never takes more than the bay holds. This matters when two inputs name the same class,
        // since the first may leave less than the second asks for.
        const int amount = std::min(input.Quantity, bay->GetCountOf(*input.cargoClass));
        if (!bay->HasCargo(*input.cargoClass, amount))
            continue;
        // Statistics get the amount really taken, which may be less than the recipe's quantity.
        if (engine && engine->Stats)
            engine->Stats->AddCargoConsumed(*input.cargoClass, amount);
        bay->AddToCargo(*input.cargoClass, -amount);
    }
}

// Moves no cargo, because ProcessInputs took it when the cycle began. This pays the unit's faction
// for what was consumed, with one transaction for each input that has a class.
void CargoFactoryItem::ConsumeInputs() {
    if (!IsConsumer())
        return;
    const Ref<Unit> unit = cargoFactory ? cargoFactory->GetUnit() : Ref<Unit>();
    const Ref<Faction> faction = unit ? unit->GetFaction() : Ref<Faction>();
    if (!faction)
        return;
    std::optional<EngineEconomySettings> fallback;
    const EngineEconomySettings& ec = EngineEconomySettings::OfEngine(GetEngine().Get(), fallback);
    for (const CargoFactoryProfileItemInput& input : profile->Inputs) {
        if (!input.cargoClass)
            continue;
        faction->ApplyTransaction(input.CalculateConsumerRevenue(ec), FactionTransactionType::Trade, nullptr,
                                  unit.Get(), input.cargoClass.Get(), nullptr);
    }
}

void CargoFactoryItem::ProduceOutputs() {
    const Ref<CargoBayComponent> bay = GetCargoBay();
    if (!bay)
        return;
    const Ref<EngineWQD> engine = GetEngine();
    for (const CargoFactoryProfileItemOutput& output : profile->Outputs) {
        if (!output.cargoClass)
            continue;
        if (engine && engine->Stats)
            engine->Stats->AddCargoProduced(*output.cargoClass, output.Quantity);
        // Capacity is ignored because TryProduce has already tested the space for all outputs
        // together. The goods go in whole and none are lost at the limit.
        bay->AddToCargo(*output.cargoClass, output.Quantity, true);
    }
}

void CargoFactoryItem::Produce() {
    ConsumeInputs();
    ProduceOutputs();
}

bool CargoFactoryItem::TryProduce() {
    // On failure the elapsed time is kept and nothing has been paid or added, so a retry completes
    // the same cycle once.
    if (!EnoughSpaceForOutputs()) {
        SetState(CargoFactoryItemState::ProducedWaitingForFreeSpace);
        return false;
    }
    Produce();
    // The timer and state are reset before the next cycle is tried, since UpdateIdle may set the
    // state to Producing straight away.
    productionElapsed = 0;
    SetState(CargoFactoryItemState::Idle);
    // A station with its inputs in stock starts the next cycle in the same act.
    UpdateIdle();
    // True means that a cycle was completed, whether or not the next one has begun.
    return true;
}

void CargoFactoryItem::UpdateIdle() {
    if (!HasEnoughInput())
        return;
    SetState(CargoFactoryItemState::Producing);
    ProcessInputs();
    // Trimming comes after the inputs are taken, so it works on the stock that remains and cannot
    // cost this cycle its inputs.
    TrimCargoWhenNeeded();
}

void CargoFactoryItem::TrimCargoWhenNeeded() {
    const Ref<EngineWQD> engine = GetEngine();
    std::optional<EngineEconomySettings> fallback;
    if (!EngineEconomySettings::OfEngine(engine.Get(), fallback).TrimTraderCargo || !cargoFactory)
        return;
    const Ref<UnitComponentHolder> holder = cargoFactory->GetUnitComponents();
    const Ref<CargoTrader> trader = holder ? holder->GetUnitTrader() : Ref<CargoTrader>();
    if (!trader)
        return;
    const Ref<Unit> unit = holder->GetUnit();
    const Ref<Faction> faction = unit ? unit->GetFaction() : Ref<Faction>();
    // A player's stock is left alone. A unit without a faction is trimmed like one of any other
    // faction.
    if (faction && faction->IsPlayerFaction())
        return;
    TraderCargoTrimmer::Trim(*trader);
}

// An entry counts when it has a class and a positive quantity, so a recipe whose lines are all
// blank has no inputs.
bool CargoFactoryItem::HasInputs() const {
    return std::any_of(profile->Inputs.begin(), profile->Inputs.end(), [](const CargoFactoryProfileItemInput& input) {
        return input.cargoClass && input.Quantity > 0;
    });
}

bool CargoFactoryItem::HasOutputs() const {
    return std::any_of(
        profile->Outputs.begin(), profile->Outputs.end(),
        [](const CargoFactoryProfileItemOutput& output) { return output.cargoClass && output.Quantity > 0; });
}

bool CargoFactoryItem::HasItems() const {
    return HasInputs() || HasOutputs();
}

bool CargoFactoryItem::IsConsumer() const {
    return profile->IsConsumer();
}

bool CargoFactoryItem::IsConverter() const {
    return profile->IsConverter();
}

// Drops below zero once the time is exceeded and the goods wait for space: a production time of 60
// with 62 elapsed gives -2.
float CargoFactoryItem::GetProductionTimeRemaining() const {
    return profile->GetProductionTime() - productionElapsed;
}

Ref<CargoBayComponent> CargoFactoryItem::GetCargoBay() const {
    const Ref<UnitComponentHolder> holder =
        cargoFactory ? cargoFactory->GetUnitComponents() : Ref<UnitComponentHolder>();
    return holder ? holder->cargoBayComponent : Ref<CargoBayComponent>();
}

Ref<EngineWQD> CargoFactoryItem::GetEngine() const {
    const Ref<Unit> unit = cargoFactory ? cargoFactory->GetUnit() : Ref<Unit>();
    // The unit's own engine comes first; the global instance serves when the factory or unit is
    // gone or the unit has no engine.
    if (unit && unit->GetEngine())
        return unit->GetEngine();
    return EngineWQD::GetInstance();
}

std::string CargoFactoryItem::ToString() const {
    const Ref<Unit> unit = cargoFactory ? cargoFactory->GetUnit() : Ref<Unit>();
    return Format("[CargoFactoryItem Unit: {0}]", unit ? unit->ToString() : std::string("null"));
}

} // namespace gatewake
