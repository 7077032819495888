/*
 * Counts the goods that the economy moves, once per cargo class and once in total. Init builds the
 * records from the engine's classes, and each Add method then passes one counter to addTo, which
 * raises it in both places.
 */
#include "game/economy/EngineStats.h"

#include "game/economy/cargo/CargoClass.h"
#include "game/engine/core/EngineWQD.h"

namespace gatewake {

GATEWAKE_COMPONENT(EngineStats);

void EngineStats::Init() {
    engine = EngineWQD::GetInstance();
    // Without an engine there are no records, and the Add methods raise only the totals.
    if (!engine)
        return;
    for (const Ref<CargoClass>& cargoClass : engine->GetCargoClasses()) {
        if (!cargoClass || cargoStatLookup.Contains(cargoClass->UniqueId))
            continue;
        auto record = std::make_unique<StatsCargo>();
        record->CargoType = cargoClass;
        // The lookup borrows the pointer and the vector owns the record. Each record has its own
        // heap block, so the pointer stays good when the vector grows.
        cargoStatLookup.Add(cargoClass->UniqueId, record.get());
        cargoStats.push_back(std::move(record));
    }
}

StatsCargo* EngineStats::GetCargoStats(int id) {
    StatsCargo* const* found = cargoStatLookup.Find(id);
    return found ? *found : nullptr;
}

namespace {

/// A class loaded after `Init` has no record; only the totals count it then.
template <class Counter>
void addTo(StatsCargo& all, StatsCargo* record, Counter counter, int quantity) {
    // The counter is a pointer to a member, so one helper serves all the kinds of movement.
    all.*counter += quantity;
    if (record)
        (*record).*counter += quantity;
}

} // namespace

void EngineStats::AddCargoProduced(const CargoClass& cargoClass, int quantity) {
    addTo(allCargoStats, GetCargoStats(cargoClass.UniqueId), &StatsCargo::Produced, quantity);
}

void EngineStats::AddCargoConsumed(const CargoClass& cargoClass, int quantity) {
    addTo(allCargoStats, GetCargoStats(cargoClass.UniqueId), &StatsCargo::Consumed, quantity);
}

void EngineStats::AddCargoBoughtByAI(const CargoClass& cargoClass, int quantity) {
    addTo(allCargoStats, GetCargoStats(cargoClass.UniqueId), &StatsCargo::BoughtByAI, quantity);
}

void EngineStats::AddCargoSoldByAI(const CargoClass& cargoClass, int quantity) {
    addTo(allCargoStats, GetCargoStats(cargoClass.UniqueId), &StatsCargo::SoldByAI, quantity);
}

void EngineStats::AddCargoMined(const CargoClass& cargoClass, int quantity) {
    addTo(allCargoStats, GetCargoStats(cargoClass.UniqueId), &StatsCargo::Mined, quantity);
}

void EngineStats::AddCargoTrimmed(const CargoClass& cargoClass, int quantity) {
    addTo(allCargoStats, GetCargoStats(cargoClass.UniqueId), &StatsCargo::Trimmed, quantity);
}

} // namespace gatewake
