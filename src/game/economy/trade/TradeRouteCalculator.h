#pragma once

#include "game/economy/trade/TradeType.h"
#include "platform/scene/Component.h"

#include <span>
#include <string>
#include <vector>

namespace gatewake {

class CargoClass;
class CargoTrader;
class EngineWQD;
class Faction;
class Sector;

/// A cargo class bought at one station and sold dearer at another.
struct TradeRoute {
    Ref<CargoTrader> BuyLocation;
    Ref<CargoClass> cargoClass;
    float EstimatedTotalProfit = 0;
    int JumpDistance = 0;
    float ProfitPerOneVolumeUnit = 0;
    /// Credits, not rounded.
    float ProfitPerUnit = 0;
    Ref<CargoTrader> SellLocation;
    int UnitsAvailable = 0;

    std::string ToString() const;
};

/// A trader that beats a price for a cargo class.
struct TradeRouteBestLocation {
    Ref<CargoTrader> TargetLocation;
    /// Credits, not rounded.
    float PricePerUnit = 0;
    int UnitsAvailable = 0;
};

/// Lists the profitable trade routes within a jump range among stations friendly enough to a faction, on the traders'
/// live prices. A service for screens and tools.
class TradeRouteCalculator : public Component {
public:
    /// The last location search of this calculator.
    std::vector<TradeRouteBestLocation> BestLocationCache;

    /// A negative jump distance or no sector means no range limit; no faction means no faction filter.
    void PopulateBestBuySellLocation(const CargoClass& cargoClass, TradeType tradeType, float minOrMaxPriceMultiplier,
                                     const CargoTrader* excludeTrader, int minQuantityAtLocation, const Sector* scene,
                                     int maxJumpDistance, const Faction* sourceFaction, float minOpinionFromSource);
    /// Copies the best routes into the output, as many as it holds; returns how many.
    int Recalculate(const Sector* scene, int maxJumpDistance, int minVolume, const Faction* sourceFaction,
                    float minOpinionFromSource, bool ignoreEquipment, std::span<TradeRoute> outputList);

    /// The routes of the last search of any calculator, best first.
    static const std::vector<TradeRoute>& GetSharedCache() { return tradeRouteCache; }
    /// Empties the shared routes; done between games.
    static void ClearSharedCache();

private:
    void Start() override;
    /// The engine taken at start, or the running one for a calculator that has not started yet.
    Ref<EngineWQD> engineOrInstance() const;
    /// The routes that start at one station, into the shared cache.
    void addRoutesFrom(CargoTrader& buyLocation, const EngineWQD& running, const Sector* scene, int maxJumpDistance,
                       int minVolume, const Faction* sourceFaction, float minOpinionFromSource, bool ignoreEquipment);
    static void insertByProfit(const TradeRoute& route);

    /// The result of the last search of any calculator, best first. Reset between games.
    static std::vector<TradeRoute> tradeRouteCache;

    Ref<EngineWQD> engine;
};

} // namespace gatewake
