#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/scene/Component.h"

#include <memory>
#include <vector>

namespace gatewake {

class CargoClass;
class EngineWQD;

/// How much of one cargo class, or of all, the economy has moved.
struct StatsCargo {
    int BoughtByAI = 0;
    /// None for the totals.
    Ref<CargoClass> CargoType;
    int Consumed = 0;
    int Mined = 0;
    int Produced = 0;
    int SoldByAI = 0;
    int Trimmed = 0;
};

/// The economy's statistics per cargo class and in total, on the engine.
class EngineStats : public Component {
public:
    /// Once, after the world data is loaded: a record per cargo class; a repeated id is skipped.
    void Init();
    /// Every loaded class has one; none for an unknown id.
    StatsCargo* GetCargoStats(int id);
    const StatsCargo& GetAllCargoStats() const { return allCargoStats; }
    const std::vector<std::unique_ptr<StatsCargo>>& GetCargoStatsList() const { return cargoStats; }

    void AddCargoProduced(const CargoClass& cargoClass, int quantity);
    void AddCargoConsumed(const CargoClass& cargoClass, int quantity);
    void AddCargoBoughtByAI(const CargoClass& cargoClass, int quantity);
    void AddCargoSoldByAI(const CargoClass& cargoClass, int quantity);
    void AddCargoMined(const CargoClass& cargoClass, int quantity);
    void AddCargoTrimmed(const CargoClass& cargoClass, int quantity);

private:
    StatsCargo allCargoStats;
    /// By cargo-class `UniqueId`; the records of `cargoStats`.
    OrderedMap<int, StatsCargo*> cargoStatLookup;
    /// In cargo-class order.
    std::vector<std::unique_ptr<StatsCargo>> cargoStats;
    Ref<EngineWQD> engine;
};

} // namespace gatewake
