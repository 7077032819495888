#pragma once

#include "game/universe/components/holder/ComponentClass.h"

#include <array>

namespace gatewake {

/// The definition of a shield: the points of each of its six facings and how it regenerates and comes back.
class ShieldClass : public ComponentClass {
public:
    /// Facings are numbered clockwise seen from above, 0 the front.
    static constexpr int FacingCount = 6;

    /// Shield points of each facing.
    std::array<float, FacingCount> Capacities{};
    /// Energy units a regenerated shield point costs.
    float RegenEnergyCost = 1.5f;
    float RegenRateMultiplier = 10;
    /// Scales the share of a facing that comes back after it was knocked down.
    float ShieldRestoreMultiplier = 1;

    void Describe(Fields& fields) override;

    float GetTotalCapacity() const;
    /// "Shield 100", after the front facing.
    std::string GetFriendlyName() const override;
    int CalculateCost() const override;

protected:
    Ref<ComponentBase> createComponent(GameObject& target) override;

private:
    // Cost: ((Capacities[0] - baseCharge) ^ costPower + baseCost), rounded up to `CostRounding`. A front facing
    // below the base charge counts as that charge.
    static constexpr float costPower = 1.8f;
    static constexpr float baseCost = 1750;
    static constexpr float baseCharge = 25;
};

} // namespace gatewake
