#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

#include <vector>

namespace gatewake {

class CargoClass;
class EngineEconomySettings;

/// A quantity of one cargo class in a recipe.
struct CargoFactoryProfileItemComponent {
    Ref<CargoClass> cargoClass;
    int Quantity = 1;

    void Describe(Fields& fields);
    /// The base price of one unit of its class; 0 without a class.
    int GetBasePrice() const;
};

/// What one production cycle takes from the bay.
struct CargoFactoryProfileItemInput : CargoFactoryProfileItemComponent {
    /// Credits a consumer earns for the input, rounded half to even.
    int CalculateConsumerRevenue(const EngineEconomySettings& settings) const;
};

/// What one production cycle puts into the bay.
struct CargoFactoryProfileItemOutput : CargoFactoryProfileItemComponent {};

/// One recipe of a cargo factory: a consumer has only inputs, a converter both, a producer only outputs.
struct CargoFactoryProfileItem {
    std::vector<CargoFactoryProfileItemInput> Inputs;
    std::vector<CargoFactoryProfileItemOutput> Outputs;
    // Designer figures that the running game does not read.
    float ProfitPerCycle = -1;
    float ProfitPerMinute = -1;
    float ProductionTimeMultiplier = 1;
    /// Scales the output quantities that the calculator sets.
    float RevenueMultiplier = 1;

    void Describe(Fields& fields);

    /// Game seconds a cycle takes.
    float GetProductionTime() const { return productionTime; }
    void SetProductionTime(float value) { productionTime = value; }
    /// By list lengths, whatever the quantities.
    bool IsConsumer() const;
    bool IsConverter() const;

    // Credits, one unit of each input or output.
    int GetBaseCostOfInputs() const;
    int GetBaseCostOfOutputs() const;
    static float CalculateItemMaxInputCost(const EngineEconomySettings& ec, const CargoFactoryProfileItemInput& input);
    static float CalculateItemMinOutputRevenue(const EngineEconomySettings& ec,
                                               const CargoFactoryProfileItemOutput& output);
    float CalculateMaxCostOfInputs(const EngineEconomySettings& ec) const;
    float CalculateMinOutputRevenue(const EngineEconomySettings& ec) const;
    float CalculateMinProfitPerCycle(const EngineEconomySettings& ec) const;

private:
    float productionTime = 0;
};

/// The recipes of a factory, on a template.
class CargoFactoryProfile : public Component {
public:
    void Describe(Fields& fields) override;

    std::vector<CargoFactoryProfileItem>& GetItems() { return items; }
    const std::vector<CargoFactoryProfileItem>& GetItems() const { return items; }

private:
    std::vector<CargoFactoryProfileItem> items;
};

} // namespace gatewake
