/*
 * Prices cargo for a trading unit and works out how much of each class it wants to hold. A buy or
 * sell request passes through GetPriceMultiplier: the trader's faction must accept the class, a
 * fixed price or the stock bands give a multiplier, the faction's mark-up follows, and its opinion
 * of the other faction comes last. The bands come from the unit's cargo factory or, without one,
 * from the price setter. An empty optional along the way means no trade and is passed up to the
 * caller. Init has to run first, since unit, faction and cargo bay are reached through the holder
 * it finds.
 */
#include "game/economy/trade/CargoTrader.h"

#include "game/economy/EngineEconomySettings.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/economy/factories/UnitCargoFactory.h"
#include "game/economy/trade/CargoTraderPriceSetter.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/util/text/TextFormattingHelper.h"
#include "platform/core/Scalar.h"
#include "platform/core/StaticReset.h"
#include "platform/scene/Fields.h"
#include "platform/scene/KeptFinds.h"

#include <algorithm>
#include <cmath>

namespace gatewake {

GATEWAKE_COMPONENT(CargoTrader);

namespace {

/// Every band but the top, derived from it; the fractions come from the economy.
constexpr int PriceSetterBandMax = 100;

/// A trader's factory, looked for again only when its object's components change, by its exact kind since the class
/// is final: the AI's trade searches ask a station's stock bands of every cargo they weigh.
KeptFinds<Ref<UnitCargoFactory>> keptFactories;

// The kept finds are static and hold references to factories, so they need an explicit clearing; a
// destroyed trader does not remove its own entry.
const StaticReset keptFactoriesReset{[] { keptFactories.Clear(); }};

Ref<UnitCargoFactory> factoryOf(const CargoTrader& trader) {
    const GameObject& object = trader.GetGameObject();
    return keptFactories.Of(object, [&] { return object.GetComponentOfFinalKind<UnitCargoFactory>(); });
}

// Without a controller or its settings, a default-built GameSettings supplies the answer.
bool equipmentDealerInfiniteCargo() {
    const GameController* controller = GameController::GetInstance().Get();
    if (controller && controller->gameSettings)
        return controller->gameSettings->EquipmentDealerInfiniteCargo;
    return GameSettings().EquipmentDealerInfiniteCargo;
}

CargoTraderStockLevels bandsFrom(int bandMax, const EngineEconomySettings& ec) {
    CargoTraderStockLevels levels;
    levels.HighStockMax = bandMax;
    levels.HighStock = RoundToInt(bandMax * ec.CargoFactoryHighStock);
    levels.LowStock = RoundToInt(bandMax * ec.CargoFactoryLowStock);
    levels.LowStockMin = RoundToInt(bandMax * ec.CargoFactoryLowStockMin);
    return levels;
}

/// A volume over a class volume that would give no finite whole count has no bands.
std::optional<int> bandMaxFor(double wantedVolume, float classVolume) {
    // Written as a negation so that a NaN volume is refused along with zero and negative ones.
    if (!(classVolume > 0))
        return std::nullopt;
    const double units = wantedVolume / classVolume;
    if (!std::isfinite(units))
        return std::nullopt;
    return RoundToInt(units);
}

} // namespace

void CargoTrader::Describe(Fields& fields) {
    // Optional, and the pricing code copes without it: no class then has a fixed price, and bands
    // come from a factory or not at all.
    fields("PriceSetter", PriceSetter, Optional);
}

// The flag is set before any work, so a repeated or nested call returns at once and the engine
// lists the trader a single time. A trader without a component holder is still listed, but it has
// no unit and so no faction, which leaves its buy and sell prices empty.
void CargoTrader::Init() {
    if (hasInit)
        return;
    hasInit = true;
    if (const Ref<EngineWQD> engine = EngineWQD::GetInstance())
        engine->Traders.push_back(Ref<CargoTrader>(*this));
    unitComponents = GetComponent<UnitComponentHolder>();
    if (!unitComponents)
        return;
    if (const Ref<UnitCargoFactory> factory = GetComponent<UnitCargoFactory>())
        factory->Init();
}

// Takes the trader out of the list that Init put it in, whose reference would otherwise outlast
// the trader's life in the scene.
void CargoTrader::OnDestroy() {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    if (!engine)
        return;
    std::erase(engine->Traders, Ref<CargoTrader>(*this));
}

Ref<Unit> CargoTrader::GetUnit() const {
    return unitComponents ? unitComponents->GetUnit() : Ref<Unit>();
}

// A trade type other than Buy or Sell skips the trader's own pricing and starts from 1. The
// opinion works on the multiplier that is already marked up, and only between two different
// factions that are both known. A null tradingFaction therefore gives the neutral price that the
// Has methods and the caches ask for.
std::optional<float> CargoTrader::GetPriceMultiplier(const CargoClass& cargoClass, const Faction* tradingFaction,
                                                     TradeType tradeType, int tradeQuantity) const {
    float multiplier = 1;
    const Ref<Unit> unit = GetUnit();
    const Faction* ownFaction = unit ? unit->GetFaction().Get() : nullptr;
    if (tradeType == TradeType::Buy || tradeType == TradeType::Sell) {
        const std::optional<float> own = GetOwnPriceMultiplier(cargoClass, tradingFaction, tradeType, tradeQuantity);
        if (!own)
            return std::nullopt;
        multiplier = *own;
    }
    if (tradingFaction && ownFaction && tradingFaction != ownFaction)
        multiplier = ownFaction->ApplyFactionOpinionToPriceMultiplier(tradeType, tradingFaction, multiplier);
    return multiplier;
}

// A place in SetSpecificPrices fixes the price of equipment and deployables only; another listed
// class gets false here and is left to the stock bands.
bool CargoTrader::HasFixedPrice(const CargoClass& cargoClass) const {
    // A trader without a price setter prices equipment on its factory's bands, like any other class.
    if (!PriceSetter)
        return false;
    if (cargoClass.IsEquipment && (PriceSetter->SetAllEquipmentPrices || PriceSetter->HasSpecificPrice(cargoClass)))
        return true;
    return cargoClass.IsDeployable &&
           (PriceSetter->SetAllDeployablePrices || PriceSetter->HasSpecificPrice(cargoClass));
}

std::optional<float> CargoTrader::GetOwnPriceMultiplier(const CargoClass& cargoClass, const Faction* tradingFaction,
                                                        TradeType tradeType, int tradeQuantity) const {
    const Ref<Unit> unit = GetUnit();
    const Ref<Faction> ownFaction = unit ? unit->GetFaction() : Ref<Faction>();
    // The faction's refusal closes both directions, sales as well as purchases, and a unit without
    // a faction has no price at all.
    if (!ownFaction || !ownFaction->WillBuyCargoType(cargoClass))
        return std::nullopt;
    // Fixed prices are settled before the stock is read, so neither the count held nor the
    // quantity traded moves them.
    if (HasFixedPrice(cargoClass)) {
        // The trader's own faction trades its equipment at cost, without mark-up or opinion.
        if (tradingFaction == ownFaction.Get())
            return 1.0f;
        return ownFaction->MarkupPriceMultiplier(tradeType, 1);
    }
    const int count = GetCargoCountOf(cargoClass);
    // A purchase is priced on the stock it would leave, a sale on the stock held now. With a top
    // band of 100 and 95 units held, buying 5 reaches 100 and has no price, while buying 4 stops
    // at 99 and is still accepted.
    const int newQuantity = tradeType == TradeType::Buy ? count + tradeQuantity : count;
    const std::optional<float> stockPrice = GetPriceMultiplierFromStockLevels(cargoClass, newQuantity, tradeType);
    if (!stockPrice)
        return std::nullopt;
    return ownFaction->MarkupPriceMultiplier(tradeType, *stockPrice);
}

// The price runs from max to min as stock grows: flat below LowStockMin, sloping to mid at
// LowStock, flat up to HighStock, then sloping to min at HighStockMax. With bands at 10, 30, 70
// and 100 and prices from 1.2 down to 0.8, 20 units give 1.1, 50 give 1.0 and 85 give 0.9.
std::optional<float> CargoTrader::GetPriceMultiplierFromStockLevels(const CargoClass& cargoClass, int newQuantity,
                                                                    TradeType tradeType) const {
    const std::optional<CargoTraderStockLevels> levels = GetStockLevelsForCargo(cargoClass, tradeType);
    if (!levels)
        return std::nullopt;
    // Must live as long as ec, which may refer to it when no engine supplies the settings.
    std::optional<EngineEconomySettings> fallback;
    const EngineEconomySettings& ec = EngineEconomySettings::OfEngine(engineOf().Get(), fallback);
    const bool buying = tradeType == TradeType::Buy;
    const float max = buying ? ec.CargoFactoryMaxBuyPrice : ec.CargoFactoryMaxSellPrice;
    const float min = buying ? ec.CargoFactoryMinBuyPrice : ec.CargoFactoryMinSellPrice;
    const float mid = (min + max) / 2;
    const float quantity = static_cast<float>(newQuantity);
    if (newQuantity < levels->LowStockMin)
        return max;
    // A bay without capacity makes every band of a factory's class 0, so a count of 0 ends here:
    // no purchase, and sales at min.
    if (newQuantity >= levels->HighStockMax) {
        if (buying)
            return std::nullopt;
        return min;
    }
    // A count that gets here is at least LowStockMin and below LowStock, so the divisor is at
    // least 1 even where rounding makes other bands coincide.
    if (newQuantity < levels->LowStock)
        return Lerp(max, mid,
                    (quantity - levels->LowStockMin) / static_cast<float>(levels->LowStock - levels->LowStockMin));
    if (newQuantity < levels->HighStock)
        return mid;
    // The count now lies between HighStock and just below HighStockMax, which keeps this divisor
    // above 0 too.
    return Lerp(mid, min,
                (quantity - levels->HighStock) / static_cast<float>(levels->HighStockMax - levels->HighStock));
}

std::optional<float> CargoTrader::GetBuyPriceMultiplier(const CargoClass& cargoClass, const Faction* trader,
                                                        int tradeQuantity) const {
    return GetPriceMultiplier(cargoClass, trader, TradeType::Buy, tradeQuantity);
}

std::optional<float> CargoTrader::GetSellPriceMultiplier(const CargoClass& cargoClass, const Faction* trader,
                                                         int tradeQuantity) const {
    return GetPriceMultiplier(cargoClass, trader, TradeType::Sell, tradeQuantity);
}

std::optional<int> CargoTrader::GetPrice(const CargoClass& cargoClass, const Faction* buyer, TradeType tradeType,
                                         int tradeQuantity) const {
    const std::optional<float> multiplier = GetPriceMultiplier(cargoClass, buyer, tradeType, tradeQuantity);
    if (!multiplier)
        return std::nullopt;
    // Rounding applies to the single unit, not to the whole trade: a multiplier of 1.25 on a base
    // price of 10 is 12.5 and becomes 13. The quantity matters only through the stock level it
    // leads to.
    return CeilToInt(static_cast<double>(*multiplier) * cargoClass.BasePrice);
}

std::optional<int> CargoTrader::GetBuyPrice(const CargoClass& cargoClass, const Faction* trader,
                                            int tradeQuantity) const {
    return GetPrice(cargoClass, trader, TradeType::Buy, tradeQuantity);
}

std::optional<int> CargoTrader::GetSellPrice(const CargoClass& cargoClass, const Faction* trader,
                                             int tradeQuantity) const {
    return GetPrice(cargoClass, trader, TradeType::Sell, tradeQuantity);
}

// Asks for one unit with no trading faction, so opinions play no part, but the present stock does:
// a trader one unit short of a class's top band has no buy price for it.
bool CargoTrader::HasBuyPrice(const CargoClass& cargoClass) const {
    return GetPriceMultiplier(cargoClass, nullptr, TradeType::Buy, 1).has_value();
}

bool CargoTrader::HasBuyPriceIgnoreCargoCount(const CargoClass& cargoClass) const {
    return HasBuyPrice(cargoClass);
}

bool CargoTrader::HasSellPrice(const CargoClass& cargoClass) const {
    return GetPriceMultiplier(cargoClass, nullptr, TradeType::Sell, 1).has_value();
}

bool CargoTrader::HasSellPriceIgnoreCargoCount(const CargoClass& cargoClass) const {
    return HasSellPrice(cargoClass);
}

bool CargoTrader::HasPrice(const CargoClass& cargoClass) const {
    return HasBuyPrice(cargoClass) || HasSellPrice(cargoClass);
}

// A sell price does not depend on having stock, so equipment or a deployable with a count of 0 can
// still qualify.
bool CargoTrader::HasInfiniteOf(const CargoClass& cargoClass) const {
    if (!cargoClass.IsEquipment && !cargoClass.IsDeployable)
        return false;
    return equipmentDealerInfiniteCargo() && HasSellPrice(cargoClass);
}

int CargoTrader::GetCargoCountOf(const CargoClass& cargoClass) const {
    const Ref<Unit> unit = GetUnit();
    return unit ? UnitExtensions::GetCargoCountOf(*unit, cargoClass) : 0;
}

std::string CargoTrader::GetCargoCountStr(const CargoClass& cargoClass) const {
    if (HasInfiniteOf(cargoClass))
        return std::string(TextFormattingHelper::UnlimitedCargoText);
    return TextFormattingHelper::FormatCargoAmount(GetCargoCountOf(cargoClass));
}

bool CargoTrader::IsConsumer() const {
    const Ref<UnitCargoFactory> factory = factoryOf(*this);
    return factory && factory->IsConsumer();
}

std::optional<CargoTraderStockLevels> CargoTrader::GetStockLevelsForCargo(const CargoClass& cargoClass,
                                                                          std::optional<TradeType> tradeType) const {
    std::optional<EngineEconomySettings> fallback;
    const EngineEconomySettings& ec = EngineEconomySettings::OfEngine(engineOf().Get(), fallback);
    const std::optional<int> bandMax = GetStockBandMax(cargoClass, tradeType, ec);
    if (!bandMax)
        return std::nullopt;
    return bandsFrom(*bandMax, ec);
}

// A factory takes over entirely: with one present, the price setter is not asked for bands. Inputs
// share the bay's input reserve by volume, outputs the output reserve. With a capacity of 1000, an
// input reserve of 0.5, a class that makes up 30 of 60 input volume and a volume of 2 a unit, the
// top is 0.5 * 1000 * 0.5 / 2 = 125 units.
std::optional<int> CargoTrader::GetStockBandMax(const CargoClass& cargoClass, std::optional<TradeType> tradeType,
                                                const EngineEconomySettings& ec) const {
    const Ref<UnitCargoFactory> factory = factoryOf(*this);
    if (!factory) {
        if (!PriceSetter)
            return std::nullopt;
        if ((ec.SetMiscPrices && PriceSetter->SetAllPrices) || PriceSetter->HasSpecificPrice(cargoClass))
            return PriceSetterBandMax;
        return std::nullopt;
    }
    const Ref<CargoBayComponent> bay = unitComponents ? unitComponents->cargoBayComponent : Ref<CargoBayComponent>();
    const double capacity = bay ? bay->GetCapacity() : 0;
    const float totalInput = factory->GetTotalInputVolumeCached();
    const float totalOutput = factory->GetTotalOutputVolumeCached();
    // Inputs come first, so without a trade type a class that is both input and output gets its
    // input band. A Buy request for a pure output and a Sell request for a pure input both fall
    // through to the empty result.
    if ((!tradeType || *tradeType == TradeType::Buy) && factory->GetInputQuantity(cargoClass) >= 1) {
        double reserve = ec.CargoFactoryBayInputReserve;
        if (!(totalOutput > 0))
            reserve += ec.CargoFactoryBayOutputReserve;
        // With no output to store, the output reserve has been added to the input reserve, and
        // each input class gets the whole sum instead of a share: reserves of 0.5 and 0.4 of a
        // capacity of 1000 give 450 units at a volume of 2.
        if (totalOutput == 0)
            return bandMaxFor(reserve * capacity, cargoClass.Volume);
        if (!(totalInput > 0))
            return std::nullopt;
        return bandMaxFor(reserve * capacity * (factory->GetInputVolume(cargoClass) / totalInput), cargoClass.Volume);
    }
    if ((!tradeType || *tradeType == TradeType::Sell) && factory->GetOutputQuantity(cargoClass) >= 1) {
        if (!(totalOutput > 0))
            return std::nullopt;
        return bandMaxFor(ec.CargoFactoryBayOutputReserve * capacity *
                              (factory->GetOutputVolume(cargoClass) / totalOutput),
                          cargoClass.Volume);
    }
    return std::nullopt;
}

OrderedMap<int, CargoTraderStockLevels> CargoTrader::GetPreferredStockLevels() const {
    OrderedMap<int, CargoTraderStockLevels> levels;
    const Ref<EngineWQD> engine = engineOf();
    if (!engine)
        return levels;
    for (const Ref<CargoClass>& cargoClass : engine->GetCargoClasses()) {
        if (!cargoClass)
            continue;
        if (const std::optional<CargoTraderStockLevels> bands = GetStockLevelsForCargo(*cargoClass))
            levels[cargoClass->UniqueId] = *bands;
    }
    return levels;
}

float CargoTrader::GetStockLevelsForCargoPercent01(const CargoClass& cargoClass) const {
    // A fixed-price class has no bands, and a band of 0 units no meaningful fill: both read as empty.
    const std::optional<CargoTraderStockLevels> levels = GetStockLevelsForCargo(cargoClass);
    if (!levels || levels->HighStockMax == 0)
        return 0;
    // Stock above the top reads as full: against a top of 100, 25 units give 0.25 and 150 give 1.
    return Clamp01(static_cast<float>(GetCargoCountOf(cargoClass)) / static_cast<float>(levels->HighStockMax));
}

// The result refers to the member itself, so a later refill changes what a caller still holding it
// sees; do not refill while walking it. The three getters below work the same way.
const OrderedSet<int>& CargoTrader::GetSoldCargoClasses() {
    CacheCargoTypesIfNeeded();
    return cachedSoldCargoTypes;
}

const OrderedSet<int>& CargoTrader::GetBoughtCargoClasses() {
    CacheCargoTypesIfNeeded();
    return cachedBoughtCargoTypes;
}

const OrderedSet<int>& CargoTrader::GetSoldTradableCargoClasses() {
    CacheCargoTypesIfNeeded();
    return cachedSoldTradableCargoTypes;
}

const OrderedSet<int>& CargoTrader::GetBoughtTradableCargoClasses() {
    CacheCargoTypesIfNeeded();
    return cachedBoughtTradableCargoTypes;
}

// The first getter call fills the sets from the prices of that moment, and later stock changes do
// not reach them until a refill is called directly. A direct call to CacheCargoTypes leaves the
// flag alone, so the first getter after it may fill once more.
void CargoTrader::CacheCargoTypesIfNeeded() {
    if (hasCachedCargoTypes)
        return;
    CacheCargoTypes();
    hasCachedCargoTypes = true;
}

void CargoTrader::CacheCargoTypes() {
    CacheSoldCargoTypes();
    CacheBoughtCargoTypes();
}

void CargoTrader::CacheSoldCargoTypes() {
    cacheCargoTypes(TradeType::Sell, cachedSoldCargoTypes, cachedSoldTradableCargoTypes);
}

void CargoTrader::CacheBoughtCargoTypes() {
    cacheCargoTypes(TradeType::Buy, cachedBoughtCargoTypes, cachedBoughtTradableCargoTypes);
}

// Both sets are emptied before the engine is looked up, so without an engine they end empty.
// Whatever enters tradable is also in all.
void CargoTrader::cacheCargoTypes(TradeType tradeType, OrderedSet<int>& all, OrderedSet<int>& tradable) const {
    all.Clear();
    tradable.Clear();
    const Ref<EngineWQD> engine = engineOf();
    if (!engine)
        return;
    for (const Ref<CargoClass>& cargoClass : engine->GetCargoClasses()) {
        // The null test must come first, as the price call dereferences the class. A class whose
        // stock is at its top band has no buy price now and stays out of the bought set, though it
        // would enter at lower stock.
        if (!cargoClass || !GetPriceMultiplier(*cargoClass, nullptr, tradeType, 1))
            continue;
        all.Add(cargoClass->UniqueId);
        if (cargoClass->IsTraded)
            tradable.Add(cargoClass->UniqueId);
    }
}

Ref<EngineWQD> CargoTrader::engineOf() const {
    // The holder's own engine goes before the global instance. The result can still be empty,
    // which the methods that walk the cargo classes check.
    if (unitComponents && unitComponents->GetEngine())
        return unitComponents->GetEngine();
    return EngineWQD::GetInstance();
}

} // namespace gatewake
