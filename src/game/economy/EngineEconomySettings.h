#pragma once

#include "platform/scene/Component.h"

#include <optional>

namespace gatewake {

class EngineWQD;

/// The economy's tuning table, beside the engine. Rates and multipliers are plain fractions; prices are multipliers
/// of a cargo class's base price.
class EngineEconomySettings : public Component {
public:
    /// Of taxed trades other than ship purchases.
    float StationMiscTaxRate = 0.1f;
    float StationShipSaleTaxRate = 0.025f;
    /// Credits: the step of ship prices and of ship delivery revenue.
    int ShipSaleRounding = 250;
    /// Credits: the step of a mercenary's hourly rate.
    int GeneralRounding = 25;
    /// Factor on component prices.
    float EquipmentCostMultiplier = 0.87f;
    /// Exponents of the yield draw for the weakest and for a full mining hit.
    float MiningMinPower = 0.6f;
    float MiningMaxPower = 1.7f;
    /// Shares of a factory station's bay for inputs and outputs.
    float CargoFactoryBayInputReserve = 0.3f;
    float CargoFactoryBayOutputReserve = 0.8f;
    /// Score per world unit travelled in the AI's trade search.
    float AITradeSearchScorePerMetreTravelled = -0.5f;
    /// No rule reads it.
    float AITradeSearchSellCargoBayUsageThreshold = 0.75f;
    float AITradeEfficiencyMinCostFuzziness = 0.2f;
    float AITradeEfficiencyMaxCostFuzziness = 1;
    /// Credits toward which the AI's estimate of a class's price is blurred.
    float AITradeSearchGenericPrice = 300;
    float AITradeSearchMinPriceObscure = 0.2f;
    float AITradeSearchMaxPriceObscure = 0.8f;
    float AITradeSearchHighStockLevelCostDiscount = 0.5f;
    float AITradeSearchLowStockLevelCostDiscount = 0.5f;
    float AITradeSearchLowStockLevelThreshold = 0.4f;
    float AITradeSearchHighStockLevelThreshold = 0.6f;
    /// No rule reads it.
    float ClearTraderCachedPricesInterval = 10;
    bool ApplyGoodRelationsMarkup = true;
    bool ApplyTraderMarkup = true;
    float AsteroidYieldQuantityMultiplier = 3;
    /// What a trader pays and asks for a class it is short of, and for one it is full of.
    float CargoFactoryMaxBuyPrice = 1.3f;
    float CargoFactoryMaxSellPrice = 0.9f;
    float CargoFactoryMinBuyPrice = 1.1f;
    float CargoFactoryMinSellPrice = 0.7f;
    /// Fractions of a stock band's maximum.
    float CargoFactoryHighStock = 0.75f;
    float CargoFactoryLowStock = 0.4f;
    float CargoFactoryLowStockMin = 0.25f;
    float CargoFactoryRequiredInputsMultiplier = 0.75f;
    float CargoGoodOpinionMultiplier = 0.2f;
    float CargoGoodOpinionPower = 2;
    /// How strongly a price multiplier tints price labels.
    float CargoPriceMultiplierColorAffect = 0.5f;
    /// Credits per base-price unit that a consumer recipe earns.
    float ConsumerRevenueMultiplier = 1.7f;
    float ConsumerProductionTimeMultiplier = 0.5f;
    /// Seconds of one sized production cycle.
    float PreferredProductionTimeCycle = 60;
    /// Seconds of production per credit of value.
    float ProductionTimePerCredits = 0.01f;
    /// Lets price setters that set all prices price every class.
    bool SetMiscPrices = false;
    /// Shares of a new AI trader's bay filled with cargo, and the chance that it starts with any.
    float TraderInitWithCargoMaxVolume = 0.6f;
    float TraderInitWithCargoMinVolume = 0.3f;
    float TraderInitWithCargoProbability = 0.75f;
    /// Mark-ups of the greediest and the least greedy faction.
    float TraderMarkupUpper = 0.2f;
    float TraderMarkupLower = 0.2f;
    bool TrimTraderCargo = true;
    /// No rule reads it.
    float RepairCostPerHullPoint = 0.01f;
    /// Credits of value per hull point.
    float HullValuePerHullPoint = 20;

    /// The engine's table, or the defaults made in `fallback` when there is no engine or the engine has none.
    static const EngineEconomySettings& OfEngine(const EngineWQD* engine,
                                                 std::optional<EngineEconomySettings>& fallback);

    void Describe(Fields& fields) override;
};

} // namespace gatewake
