#pragma once

#include "game/universe/components/holder/ComponentClass.h"

namespace gatewake {

/// The definition of a capacitor: how much energy it stores.
class CapacitorClass : public ComponentClass {
public:
    /// Energy units.
    float Capacity = 100;

    void Describe(Fields& fields) override;

    /// "Capacitor 1.2k".
    std::string GetFriendlyName() const override;
    int CalculateCost() const override;

protected:
    Ref<ComponentBase> createComponent(GameObject& target) override;

private:
    // Cost: ((Capacity - costMinCharge) ^ costPower + costMin), rounded up to `CostRounding`. A capacity below the
    // subtracted charge counts as that charge.
    static constexpr float costPower = 1.32f;
    static constexpr float costMinCharge = 300;
    static constexpr float costMin = 100;
};

} // namespace gatewake
