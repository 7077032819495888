/*
 * Holds the recipes a cargo factory works from and answers price questions about them. The profile
 * component carries the list, and a recipe classifies itself by which of its lists are filled,
 * then derives costs, revenue and profit from the base prices of its cargo classes. Buy, sell and
 * consumer multipliers arrive as an argument with the call, so no result is kept and a changed
 * setting shows in the next answer.
 */
#include "game/economy/factories/CargoFactoryProfile.h"

#include "game/economy/EngineEconomySettings.h"
#include "game/economy/cargo/CargoClass.h"
#include "platform/core/Scalar.h"
#include "platform/scene/Fields.h"

#include <cstdlib>

namespace gatewake {

GATEWAKE_COMPONENT(CargoFactoryProfile);

void CargoFactoryProfileItemComponent::Describe(Fields& fields) {
    fields("CargoClass", cargoClass, Optional);
    fields("Quantity", Quantity);
}

// An entry may lack a class, since that field is optional; it then adds nothing to the sums below
// instead of stopping them.
int CargoFactoryProfileItemComponent::GetBasePrice() const {
    return cargoClass ? cargoClass->BasePrice : 0;
}

// The size of the quantity counts, not its sign: a multiplier of 1.5, a quantity of -4 and a base
// price of 10 give 60.
int CargoFactoryProfileItemInput::CalculateConsumerRevenue(const EngineEconomySettings& settings) const {
    return RoundToInt(static_cast<double>(settings.ConsumerRevenueMultiplier) *
                      (std::abs(static_cast<double>(Quantity)) * GetBasePrice()));
}

void CargoFactoryProfileItem::Describe(Fields& fields) {
    fields("ProductionTime", productionTime);
    fields("Inputs", Inputs);
    fields("Outputs", Outputs);
    fields("ProfitPerCycle", ProfitPerCycle);
    fields("ProfitPerMinute", ProfitPerMinute);
    fields("RevenueMultiplier", RevenueMultiplier);
    fields("ProductionTimeMultiplier", ProductionTimeMultiplier);
}

// A recipe with both lists empty is neither a consumer nor a converter.
bool CargoFactoryProfileItem::IsConsumer() const {
    return Outputs.empty() && !Inputs.empty();
}

bool CargoFactoryProfileItem::IsConverter() const {
    return !Inputs.empty() && !Outputs.empty();
}

int CargoFactoryProfileItem::GetBaseCostOfInputs() const {
    int cost = 0;
    for (const CargoFactoryProfileItemInput& input : Inputs)
        cost += input.GetBasePrice();
    return cost;
}

int CargoFactoryProfileItem::GetBaseCostOfOutputs() const {
    int cost = 0;
    for (const CargoFactoryProfileItemOutput& output : Outputs)
        cost += output.GetBasePrice();
    return cost;
}

float CargoFactoryProfileItem::CalculateItemMaxInputCost(const EngineEconomySettings& ec,
                                                         const CargoFactoryProfileItemInput& input) {
    return static_cast<float>(input.GetBasePrice()) * ec.CargoFactoryMaxBuyPrice;
}

float CargoFactoryProfileItem::CalculateItemMinOutputRevenue(const EngineEconomySettings& ec,
                                                             const CargoFactoryProfileItemOutput& output) {
    return static_cast<float>(output.GetBasePrice()) * ec.CargoFactoryMinSellPrice;
}

float CargoFactoryProfileItem::CalculateMaxCostOfInputs(const EngineEconomySettings& ec) const {
    float cost = 0;
    for (const CargoFactoryProfileItemInput& input : Inputs)
        cost += CalculateItemMaxInputCost(ec, input);
    return cost;
}

float CargoFactoryProfileItem::CalculateMinOutputRevenue(const EngineEconomySettings& ec) const {
    float revenue = 0;
    for (const CargoFactoryProfileItemOutput& output : Outputs)
        revenue += CalculateItemMinOutputRevenue(ec, output);
    return revenue;
}

// Unlike the sums above, this weighs each entry by its quantity. A converter that takes 2 units at
// 10 with a buy factor of 1.2 and gives 1 unit at 50 with a sell factor of 0.8 yields 40 - 24 =
// 16.
float CargoFactoryProfileItem::CalculateMinProfitPerCycle(const EngineEconomySettings& ec) const {
    float revenue = 0;
    float cost = 0;
    for (const CargoFactoryProfileItemInput& input : Inputs) {
        const float basePrice = static_cast<float>(input.GetBasePrice());
        if (IsConsumer())
            revenue += basePrice * ec.ConsumerRevenueMultiplier * static_cast<float>(input.Quantity);
        cost += basePrice * ec.CargoFactoryMaxBuyPrice * static_cast<float>(input.Quantity);
    }
    // A consumer has already earned its revenue in the input loop and has no outputs to sell.
    if (!IsConsumer())
        for (const CargoFactoryProfileItemOutput& output : Outputs)
            revenue += static_cast<float>(output.GetBasePrice()) * ec.CargoFactoryMinSellPrice *
                       static_cast<float>(output.Quantity);
    return revenue - cost;
}

void CargoFactoryProfile::Describe(Fields& fields) {
    fields("Items", items);
}

} // namespace gatewake
