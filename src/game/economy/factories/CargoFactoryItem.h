#pragma once

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

#include <string>

namespace gatewake {

class CargoBayComponent;
class EngineWQD;
class UnitCargoFactory;
struct CargoFactoryProfileItem;

/// The state of one recipe in a running factory.
enum class CargoFactoryItemState : int {
    /// Waiting for inputs.
    Idle = 0,
    /// Inputs taken, cycle running.
    Producing = 1,
    /// Cycle finished; the outputs do not fit yet.
    ProducedWaitingForFreeSpace = 2,
};

/// One recipe of a running factory and its production cycle.
class CargoFactoryItem : public Object {
public:
    /// Engine scaled-clock seconds between the item's steps.
    static constexpr float updateFrequency = 2.0f;

    CargoFactoryItem(const CargoFactoryProfileItem& profile, UnitCargoFactory& cargoFactory);

    const CargoFactoryProfileItem* GetProfile() const { return profile; }
    void SetProfile(const CargoFactoryProfileItem* value) { profile = value; }
    /// Game seconds into the current cycle; saved.
    float GetProductionElapsed() const { return productionElapsed; }
    void SetProductionElapsed(float value) { productionElapsed = value; }
    /// Saved.
    CargoFactoryItemState GetState() const { return state; }
    void SetState(CargoFactoryItemState value);

    void Update(float elapsedTime);
    bool HasEnoughInput() const;
    bool EnoughSpaceForOutputs() const;
    void ProcessInputs();
    void ConsumeInputs();
    void ProduceOutputs();
    void Produce();
    bool TryProduce();
    void UpdateIdle();
    void TrimCargoWhenNeeded();
    /// An input or output with a class and a positive quantity.
    bool HasInputs() const;
    bool HasOutputs() const;
    bool HasItems() const;
    bool IsConsumer() const;
    bool IsConverter() const;
    float GetProductionTimeRemaining() const;
    Ref<CargoBayComponent> GetCargoBay() const;
    Ref<EngineWQD> GetEngine() const;
    /// "[CargoFactoryItem Unit: {0}]".
    std::string ToString() const override;

private:
    /// Owned by the factory's profile, which outlives the item.
    const CargoFactoryProfileItem* profile = nullptr;
    float productionElapsed = 0;
    CargoFactoryItemState state = CargoFactoryItemState::Idle;
    Ref<UnitCargoFactory> cargoFactory;
    /// Volume of one cycle's outputs.
    float cargoVolumeForOuputs = 0;
    /// Engine scaled clock before which the item does nothing; not saved.
    float nextUpdateTime = 0;
};

} // namespace gatewake
