/*
 * Supplies the economy's tuning values to code that may or may not have an engine, and lists them
 * by name for the field system. OfEngine picks between the engine's table and a fresh set of
 * defaults, so callers read the values the same way in both cases. Describe covers every field of
 * the class, and a field added to the header needs its own line there.
 */
#include "game/economy/EngineEconomySettings.h"

#include "game/engine/core/EngineWQD.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(EngineEconomySettings);

const EngineEconomySettings& EngineEconomySettings::OfEngine(const EngineWQD* engine,
                                                             std::optional<EngineEconomySettings>& fallback) {
    // The engine's own table is returned by reference, not copied, and the fallback stays
    // untouched.
    if (engine && engine->EconomySettings)
        return *engine->EconomySettings;
    // The defaults live in the caller's optional, so it has to outlive the returned reference. A
    // second call with the same optional builds them anew and ends the life of the earlier object.
    return fallback.emplace();
}

void EngineEconomySettings::Describe(Fields& fields) {
    fields("StationMiscTaxRate", StationMiscTaxRate);
    fields("StationShipSaleTaxRate", StationShipSaleTaxRate);
    fields("ShipSaleRounding", ShipSaleRounding);
    fields("GeneralRounding", GeneralRounding);
    fields("EquipmentCostMultiplier", EquipmentCostMultiplier);
    fields("MiningMinPower", MiningMinPower);
    fields("MiningMaxPower", MiningMaxPower);
    // The defaults for inputs and outputs are 0.3 and 0.8. They add up to 1.1, so the two shares
    // must not be taken as parts of one whole.
    fields("CargoFactoryBayInputReserve", CargoFactoryBayInputReserve);
    fields("CargoFactoryBayOutputReserve", CargoFactoryBayOutputReserve);
    fields("AITradeSearchScorePerMetreTravelled", AITradeSearchScorePerMetreTravelled);
    fields("AITradeSearchSellCargoBayUsageThreshold", AITradeSearchSellCargoBayUsageThreshold);
    fields("AITradeEfficiencyMinCostFuzziness", AITradeEfficiencyMinCostFuzziness);
    fields("AITradeEfficiencyMaxCostFuzziness", AITradeEfficiencyMaxCostFuzziness);
    // Names a lower and an upper field, in that order, after both have been listed. The names are
    // plain strings, so renaming a field means changing them here as well.
    fields.Ordered("AITradeEfficiencyMinCostFuzziness", "AITradeEfficiencyMaxCostFuzziness");
    fields("AITradeSearchGenericPrice", AITradeSearchGenericPrice);
    fields("AITradeSearchMinPriceObscure", AITradeSearchMinPriceObscure);
    fields("AITradeSearchMaxPriceObscure", AITradeSearchMaxPriceObscure);
    fields.Ordered("AITradeSearchMinPriceObscure", "AITradeSearchMaxPriceObscure");
    fields("AITradeSearchHighStockLevelCostDiscount", AITradeSearchHighStockLevelCostDiscount);
    fields("AITradeSearchLowStockLevelCostDiscount", AITradeSearchLowStockLevelCostDiscount);
    fields("AITradeSearchLowStockLevelThreshold", AITradeSearchLowStockLevelThreshold);
    fields("AITradeSearchHighStockLevelThreshold", AITradeSearchHighStockLevelThreshold);
    fields("ClearTraderCachedPricesInterval", ClearTraderCachedPricesInterval);
    fields("ApplyGoodRelationsMarkup", ApplyGoodRelationsMarkup);
    fields("ApplyTraderMarkup", ApplyTraderMarkup);
    fields("AsteroidYieldQuantityMultiplier", AsteroidYieldQuantityMultiplier);
    // For a base price of 100, the defaults make a trader that is short of a class pay 130 and ask
    // 90, and one that is full of it pay 110 and ask 70.
    fields("CargoFactoryMaxBuyPrice", CargoFactoryMaxBuyPrice);
    fields("CargoFactoryMaxSellPrice", CargoFactoryMaxSellPrice);
    fields("CargoFactoryMinBuyPrice", CargoFactoryMinBuyPrice);
    fields.Ordered("CargoFactoryMinBuyPrice", "CargoFactoryMaxBuyPrice");
    fields("CargoFactoryMinSellPrice", CargoFactoryMinSellPrice);
    fields.Ordered("CargoFactoryMinSellPrice", "CargoFactoryMaxSellPrice");
    fields("CargoFactoryHighStock", CargoFactoryHighStock);
    fields("CargoFactoryLowStock", CargoFactoryLowStock);
    fields("CargoFactoryLowStockMin", CargoFactoryLowStockMin);
    fields("CargoFactoryRequiredInputsMultiplier", CargoFactoryRequiredInputsMultiplier);
    fields("CargoGoodOpinionMultiplier", CargoGoodOpinionMultiplier);
    fields("CargoGoodOpinionPower", CargoGoodOpinionPower);
    fields("CargoPriceMultiplierColorAffect", CargoPriceMultiplierColorAffect);
    fields("ConsumerRevenueMultiplier", ConsumerRevenueMultiplier);
    fields("ConsumerProductionTimeMultiplier", ConsumerProductionTimeMultiplier);
    fields("PreferredProductionTimeCycle", PreferredProductionTimeCycle);
    // At the default 0.01 seconds per credit, goods worth 6000 credits take 60 seconds, which is
    // exactly one default PreferredProductionTimeCycle.
    fields("ProductionTimePerCredits", ProductionTimePerCredits);
    fields("SetMiscPrices", SetMiscPrices);
    fields("TraderInitWithCargoMaxVolume", TraderInitWithCargoMaxVolume);
    fields("TraderInitWithCargoMinVolume", TraderInitWithCargoMinVolume);
    fields.Ordered("TraderInitWithCargoMinVolume", "TraderInitWithCargoMaxVolume");
    // This one is a chance, hence the Fraction mark. The default of 0.75 gives cargo to about
    // three new traders in four.
    fields("TraderInitWithCargoProbability", TraderInitWithCargoProbability, Fraction);
    fields("TraderMarkupUpper", TraderMarkupUpper);
    fields("TraderMarkupLower", TraderMarkupLower);
    fields("TrimTraderCargo", TrimTraderCargo);
    fields("RepairCostPerHullPoint", RepairCostPerHullPoint);
    fields("HullValuePerHullPoint", HullValuePerHullPoint);
}

} // namespace gatewake
