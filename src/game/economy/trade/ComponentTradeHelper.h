#pragma once

namespace gatewake {

class ComponentBase;
class ComponentClass;
class EngineWQD;
class Faction;

/// Prices ship components bought from and sold to an equipment dealer, in whole credits.
class ComponentTradeHelper {
public:
    /// Credits: the step to which component prices are rounded up.
    static constexpr int PriceRounding = 25;

    /// What a dealer asks for a new component of the class.
    static int GetComponentSaleCost(EngineWQD& engine, const ComponentClass& componentClass,
                                    const Faction* sellerFaction, const Faction* buyerFaction);
    /// What a dealer pays for a used, installed component.
    static int GetComponentBuyCost(EngineWQD& engine, const ComponentBase& component, const Faction* sellerFaction,
                                   const Faction* buyerFaction);
};

} // namespace gatewake
