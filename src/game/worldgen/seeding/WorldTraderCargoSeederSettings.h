#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

/// How full the traders' holds are when a new game starts.
class WorldTraderCargoSeederSettings : public Component {
public:
    /// The most units of one cargo class a trader starts with.
    int InitialTradeMaxCargo = 300;
    /// Ends of the starting stock, as shares of the preferred quantity.
    float InitialTraderCargoMaxStockMultiplier = 1;
    float InitialTraderCargoMinStockMultiplier = 0.1f;
    /// Power on the random value between the ends; above 1 leans to the low end.
    float InitialTraderCargoPower = 1;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
