#pragma once

#include "game/universe/components/holder/ComponentClass.h"

namespace gatewake {

/// The definition of a power generator: how fast it fills the capacitor.
class PwrGeneratorClass : public ComponentClass {
public:
    /// Energy units a second.
    float PowerGenRate = 100;

    void Describe(Fields& fields) override;

    /// "Generator 40.00".
    std::string GetFriendlyName() const override;
    int CalculateCost() const override;

protected:
    Ref<ComponentBase> createComponent(GameObject& target) override;

private:
    // Cost: ((PowerGenRate * 0.5 - costMinCharge) ^ costPower + costMin), rounded up to `CostRounding`; a negative
    // base counts as 0.
    static constexpr float costPower = 2.82f;
    static constexpr float costMinCharge = -10;
    static constexpr float costMin = 500;
    static constexpr float costRateShare = 0.5f;
};

} // namespace gatewake
