#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class CargoClass;
class UnitComponentHolder;
class WorldBase;
class WorldTraderCargoSeederSettings;

/// Fills every trading station's hold with a starting stock when a new game begins: producers near their preferred
/// stock, consumers with a little.
class WorldTraderCargoSeeder : public Component {
public:
    /// A consumer starts with this share of its upper stock band.
    static constexpr float ConsumerStockShare = 0.05f;

    void Seed(WorldBase& world, const WorldTraderCargoSeederSettings& settings);
    /// Warns and does nothing for a missing holder or one without a cargo bay.
    void SpawnCargo(UnitComponentHolder* unitComponents, const WorldTraderCargoSeederSettings& settings);
    void AddCargoBasedOnUnitTrader(UnitComponentHolder& unit, const WorldTraderCargoSeederSettings& settings);
    void AddCargo(UnitComponentHolder& unit, CargoClass& cargoClass, int preferredQuantity,
                  const WorldTraderCargoSeederSettings& settings);
};

} // namespace gatewake
