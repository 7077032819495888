#pragma once

#include "platform/core/Ref.h"

#include <string>
#include <vector>

namespace gatewake {

class CargoClass;
class UnitClass;

/// Goods are the cargo that traders buy and sell on their stock: traded, neither equipment nor a deployable kit, and
/// not reserved.
bool IsTradedGood(const CargoClass& cargoClass);

/// What feeds and drains the goods: the station classes with their traders and factories, and the classes that come
/// from wrecks rather than from a factory. Ores come from asteroids.
struct GoodsEconomy {
    std::vector<Ref<CargoClass>> cargoClasses;
    std::vector<Ref<UnitClass>> stationClasses;
    std::vector<Ref<CargoClass>> salvagedClasses;
};

/// One line a fault: a good that no factory makes and that is neither ore nor salvage; a good that no station buys
/// and no factory takes in; a station that would buy and sell the same good at stock prices, which a trader could
/// repeat for endless money once the station thinks well of it.
std::vector<std::string> CheckGoods(const GoodsEconomy& economy);

/// The same over the mounted content, which must be free of load errors.
std::vector<std::string> CheckGoods();

} // namespace gatewake
