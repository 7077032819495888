#pragma once

#include "game/economy/trade/CargoTraderStockLevels.h"
#include "game/economy/trade/TradeType.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/OrderedSet.h"
#include "platform/scene/Component.h"

#include <optional>
#include <string>

namespace gatewake {

class CargoClass;
class CargoTraderPriceSetter;
class EngineEconomySettings;
class EngineWQD;
class Faction;
class Unit;
class UnitComponentHolder;

/// The price authority of a trading unit: which cargo classes it buys and sells, at what multiplier of the base
/// price, and the stock bands it aims for. Listed in the engine's traders while it lives. Trade types are the
/// trader's side: a player's sale is the trader's Buy.
class CargoTrader : public Component {
public:
    /// Set on the template; every trader is expected to have one.
    Ref<CargoTraderPriceSetter> PriceSetter;

    void Describe(Fields& fields) override;

    /// Once only; the component holder calls it when it initialises.
    void Init();
    Ref<Unit> GetUnit() const;
    Ref<UnitComponentHolder> GetUnitComponents() const { return unitComponents; }

    // Prices. `tradingFaction` may be none; an empty result means the trader does not trade the class that way.

    std::optional<float> GetPriceMultiplier(const CargoClass& cargoClass, const Faction* tradingFaction,
                                            TradeType tradeType, int tradeQuantity) const;
    std::optional<float> GetBuyPriceMultiplier(const CargoClass& cargoClass, const Faction* trader,
                                               int tradeQuantity) const;
    std::optional<float> GetSellPriceMultiplier(const CargoClass& cargoClass, const Faction* trader,
                                                int tradeQuantity) const;
    /// Credits a unit: the multiplier times the base price, rounded up.
    std::optional<int> GetPrice(const CargoClass& cargoClass, const Faction* buyer, TradeType tradeType,
                                int tradeQuantity) const;
    /// What the trader pays a unit.
    std::optional<int> GetBuyPrice(const CargoClass& cargoClass, const Faction* trader, int tradeQuantity) const;
    /// What the trader asks a unit.
    std::optional<int> GetSellPrice(const CargoClass& cargoClass, const Faction* trader, int tradeQuantity) const;
    bool HasBuyPrice(const CargoClass& cargoClass) const;
    bool HasBuyPriceIgnoreCargoCount(const CargoClass& cargoClass) const;
    bool HasSellPrice(const CargoClass& cargoClass) const;
    bool HasSellPriceIgnoreCargoCount(const CargoClass& cargoClass) const;
    bool HasPrice(const CargoClass& cargoClass) const;
    /// Such a trader is not drawn down when it sells.
    bool HasInfiniteOf(const CargoClass& cargoClass) const;
    int GetCargoCountOf(const CargoClass& cargoClass) const;
    std::string GetCargoCountStr(const CargoClass& cargoClass) const;
    /// Its factory only consumes; false without a factory.
    bool IsConsumer() const;
    /// Equipment or a deployable that the price setter prices at a fixed multiplier.
    bool HasFixedPrice(const CargoClass& cargoClass) const;

    // Stock.

    /// No trade type considers both directions.
    std::optional<CargoTraderStockLevels> GetStockLevelsForCargo(const CargoClass& cargoClass,
                                                                 std::optional<TradeType> tradeType = {}) const;
    /// The multiplier that the bands give a count, before mark-ups; none without bands or for a buy to the top.
    std::optional<float> GetPriceMultiplierFromStockLevels(const CargoClass& cargoClass, int newQuantity,
                                                           TradeType tradeType) const;
    /// By cargo-class id, in the engine's order; built afresh on every call.
    OrderedMap<int, CargoTraderStockLevels> GetPreferredStockLevels() const;
    /// The held count over `HighStockMax`, 0 to 1; only for classes with stock bands.
    float GetStockLevelsForCargoPercent01(const CargoClass& cargoClass) const;

    // The cargo-class ids the trader sells and buys; each fills the caches first when they are empty.

    const OrderedSet<int>& GetSoldCargoClasses();
    const OrderedSet<int>& GetBoughtCargoClasses();
    const OrderedSet<int>& GetSoldTradableCargoClasses();
    const OrderedSet<int>& GetBoughtTradableCargoClasses();
    void CacheCargoTypesIfNeeded();
    void CacheCargoTypes();
    /// Every class the trader prices for a one-unit sale, as its stock stands now.
    void CacheSoldCargoTypes();
    /// Every class the trader prices for a one-unit purchase, as its stock stands now.
    void CacheBoughtCargoTypes();

private:
    void OnDestroy() override;
    /// The trader's own multiplier with its faction's mark-up, before opinions.
    std::optional<float> GetOwnPriceMultiplier(const CargoClass& cargoClass, const Faction* tradingFaction,
                                               TradeType tradeType, int tradeQuantity) const;
    /// The top band in cargo units; none where the class is not banded or the volumes give no finite count.
    std::optional<int> GetStockBandMax(const CargoClass& cargoClass, std::optional<TradeType> tradeType,
                                       const EngineEconomySettings& ec) const;
    void cacheCargoTypes(TradeType tradeType, OrderedSet<int>& all, OrderedSet<int>& tradable) const;
    Ref<EngineWQD> engineOf() const;

    bool hasInit = false;
    Ref<UnitComponentHolder> unitComponents;
    bool hasCachedCargoTypes = false;
    // Only ever cleared and refilled, never replaced.
    OrderedSet<int> cachedSoldCargoTypes;
    OrderedSet<int> cachedBoughtCargoTypes;
    OrderedSet<int> cachedSoldTradableCargoTypes;
    OrderedSet<int> cachedBoughtTradableCargoTypes;
};

} // namespace gatewake
