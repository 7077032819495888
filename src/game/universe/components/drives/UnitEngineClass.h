#pragma once

#include "game/universe/components/holder/ComponentClass.h"

namespace gatewake {

class GameSettings;
class Rigidbody;
class UnitClass;

/// The definition of an engine: its power, from which follow its top speed on a hull and the energy it burns.
class UnitEngineClass : public ComponentClass {
public:
    float EnginePower = 0;

    void Describe(Fields& fields) override;

    /// World units a second.
    static float CalculateMaxSpeed(float enginePower, float drag, float mass);
    float CalculateMaxSpeed(float drag, float mass) const;
    /// 0 without a body.
    float CalculateMaxSpeed(const Rigidbody* body) const;
    /// On a hull of the unit class's drag and mass.
    float GetDefaultMaxSpeed(const UnitClass& unitClass) const;
    /// Energy a second at throttle 1.
    float GetMaxEnergyUsage(const GameSettings& settings) const;

    /// "Fighter Engine 30.0", after `MinHullType`.
    std::string GetFriendlyName() const override;
    /// The smallest hull's flag value times `costPerHullValue`, plus the rounded cost of the power.
    int CalculateCost() const override;

protected:
    Ref<ComponentBase> createComponent(GameObject& target) override;

private:
    // With b = EnginePower * costPowerShare - costPowerMinRef (a negative b counts as 0):
    // (b * costPricePerUnitOfPower + costMin + b ^ costPower), rounded up to `CostRounding`.
    static constexpr float costPower = 3.3f;
    static constexpr float costPowerMinRef = 5;
    static constexpr float costPricePerUnitOfPower = 1200;
    static constexpr float costMin = 750;
    static constexpr float costPowerShare = 0.5f;
    static constexpr int costPerHullValue = 400;
};

} // namespace gatewake
