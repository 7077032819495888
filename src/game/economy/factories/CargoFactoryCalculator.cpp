/*
 * Turns the economy's settings into a production time and whole quantities for one recipe, written
 * into the item itself. One credit value per cycle is worked out first, then split evenly among
 * the inputs and again among the outputs, each share being divided by that cargo's base price.
 */
#include "game/economy/factories/CargoFactoryCalculator.h"

#include "game/economy/EngineEconomySettings.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/economy/factories/CargoFactoryProfile.h"
#include "game/util/LogWrapper.h"
#include "platform/core/Log.h"
#include "platform/core/Scalar.h"

#include <algorithm>
#include <cmath>

namespace gatewake {

namespace {

std::string describe(const CargoFactoryProfileItem& item) {
    std::string text;
    for (const CargoFactoryProfileItemInput& input : item.Inputs)
        text += (text.empty() ? "" : ", ") + (input.cargoClass ? input.cargoClass->ClassName : std::string("none"));
    return text.empty() ? std::string("no inputs") : text;
}

} // namespace

std::optional<float> CargoFactoryCalculator::SetProfileItemQuantities(CargoFactoryProfileItem& item,
                                                                      const EngineEconomySettings& economySettings,
                                                                      float productionTimeMultiplier) {
    const EngineEconomySettings& ec = economySettings;
    // In the settings' own single precision, so that the value comes out at the cycle's credits as designers expect.
    const float m = std::max(item.CalculateMaxCostOfInputs(ec), item.CalculateMinOutputRevenue(ec));
    // The cost or revenue m cancels out apart from rounding, leaving the preferred cycle time
    // divided by the time per credit. A cycle of 600 seconds at 0.5 seconds per credit gives a
    // value of 1200 credits.
    const float value = m * (ec.PreferredProductionTimeCycle / (m * ec.ProductionTimePerCredits));
    float productionTime = ec.ProductionTimePerCredits * value * productionTimeMultiplier;
    if (item.IsConsumer())
        productionTime *= ec.ConsumerProductionTimeMultiplier;
    item.SetProductionTime(productionTime);

    // The extra factor applies to converters alone; other recipes take inputs for exactly the
    // cycle's value before rounding.
    const float inputMultiplier = item.IsConverter() ? ec.CargoFactoryRequiredInputsMultiplier : 1.0f;
    const float inputCount = static_cast<float>(item.Inputs.size());
    for (CargoFactoryProfileItemInput& input : item.Inputs) {
        // With a value of 1200, two inputs, a base price of 100 and a multiplier of 1.5, the
        // quantity is 1.5 * (1200 / 2 / 100) = 9. Rounding up gives at least 1 for any positive
        // share, however dear the cargo.
        input.Quantity = CeilToInt(inputMultiplier * (value / inputCount / static_cast<float>(input.GetBasePrice())));
        if (input.Quantity < 1 && LogWrapper::LogMsgs())
            Log::Error("Cargo factory item at {0} calculated zero or negative input quantity", describe(item));
    }
    const float outputCount = static_cast<float>(item.Outputs.size());
    // Outputs start from the same value as the inputs, so the recipe's margin comes from
    // RevenueMultiplier, the input multiplier and the rounding.
    for (CargoFactoryProfileItemOutput& output : item.Outputs)
        output.Quantity =
            CeilToInt(item.RevenueMultiplier * (value / outputCount / static_cast<float>(output.GetBasePrice())));
    return productionTime;
}

} // namespace gatewake
