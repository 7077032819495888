#pragma once

#include <optional>

namespace gatewake {

class EngineEconomySettings;
struct CargoFactoryProfileItem;

/// Sets the quantities of a recipe from the economy's price bands.
class CargoFactoryCalculator {
public:
    /// The production time, in game seconds, when the quantities could be set.
    static std::optional<float> SetProfileItemQuantities(CargoFactoryProfileItem& item,
                                                         const EngineEconomySettings& economySettings,
                                                         float productionTimeMultiplier);
};

} // namespace gatewake
