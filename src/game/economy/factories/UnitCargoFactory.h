#pragma once

#include "game/economy/factories/CargoFactoryItem.h"
#include "platform/core/OrderedMap.h"
#include "platform/scene/Component.h"

#include <memory>
#include <vector>

namespace gatewake {

class CargoClass;
class CargoFactoryProfile;
class Unit;
class UnitComponentHolder;

/// Turns input cargo into output cargo in a station's hold, one production cycle per recipe.
class UnitCargoFactory final : public Component {
public:
    /// Set on the template.
    Ref<CargoFactoryProfile> cargoFactoryProfile;

    void Describe(Fields& fields) override;

    /// Once only: registers with the holder and makes one item per recipe.
    void Init();
    /// Engine scaled-clock seconds since the unit's previous tick.
    void Tick(float elapsedTime);
    /// Summed over every item, cached by class id.
    int GetInputQuantity(const CargoClass& cargoClass);
    int GetOutputQuantity(const CargoClass& cargoClass);
    float GetInputVolume(const CargoClass& cargoClass);
    float GetOutputVolume(const CargoClass& cargoClass);
    /// Recomputed.
    float GetTotalInputVolume() const;
    float GetTotalOutputVolume() const;
    /// As kept from `Init`.
    float GetTotalInputVolumeCached() const { return totalInputVolume; }
    float GetTotalOutputVolumeCached() const { return totalOutputVolume; }
    bool IsConsumer() const;
    void TrimInvalidUnits();
    Ref<Unit> GetUnit() const;
    Ref<UnitComponentHolder> GetUnitComponents() const { return unitComponents; }
    /// In profile order; saves restore their state by index.
    const std::vector<std::unique_ptr<CargoFactoryItem>>& GetItems() const { return items; }

private:
    void OnDestroy() override;

    bool hasInit = false;
    Ref<UnitComponentHolder> unitComponents;
    /// By cargo-class id; never cleared.
    OrderedMap<int, int> inputQuantityCache;
    OrderedMap<int, int> outputQuantityCache;
    float totalInputVolume = 0;
    float totalOutputVolume = 0;
    std::vector<std::unique_ptr<CargoFactoryItem>> items;
};

} // namespace gatewake
