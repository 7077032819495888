#pragma once

#include "platform/core/Ref.h"

namespace gatewake {

class EngineWQD;
class Faction;
class Unit;
class UnitClass;
class UnitShipTrader;

/// One ship purchase that the ship builder has decided on.
class FactionAIBuildOrder {
public:
    /// Scenario time when made.
    double CreationTime = 0;
    int RpCost = 0;
    /// The seller.
    Ref<UnitShipTrader> ShipTrader;
    /// The station that builds the ship.
    Ref<Unit> ShipyardUnit;
    int CreditsCost = 0;
    Ref<UnitClass> unitClass;

    /// Stamped with the engine's scenario time.
    static FactionAIBuildOrder Create(const EngineWQD& engine);
    /// Complete, at a living shipyard, and neither side hostile to the other.
    bool IsValid(const Faction& builder) const;
};

} // namespace gatewake
