#pragma once

#include "game/universe/components/holder/ComponentBase.h"

namespace gatewake {

class Rigidbody;
class UnitEngineClass;

/// Turns capacitor energy into thrust on the unit's body. Its energy supply is the throttle, which may reach 3 for
/// triple thrust at triple cost; a new engine starts at 0.
class UnitEngineComponent : public ComponentBase {
public:
    Ref<UnitEngineClass> EngineClass;

    void Describe(Fields& fields) override;

    Ref<ComponentClass> GetComponentClass() const override;

    float GetEngineThrottle() const { return GetEnergySupply(); }
    /// Clamped to 0..3.
    void SetEngineThrottle(float value) { SetEnergySupply(value); }
    /// The force of one physics step: less when the capacitor runs dry or the engine is damaged. With
    /// `reduceChargeEnergy` the capacitor pays the full energy, whatever the damage.
    float CalculateRelativeForce(bool reduceChargeEnergy);
    /// Pushes the body forward, as an impulse; called by the in-sector ship each physics step.
    void ApplyForce();

protected:
    void onUnitActive() override;
    void onUnitInactive() override;
    void onAttachedToUnit(UnitComponentHolder& holder) override;
    void onDetachedFromUnit(UnitComponentHolder& holder) override;

private:
    /// Looks up the unit's body again, since it comes and goes with the in-sector form.
    void findUnitRigidBody();

    /// None when the unit has none.
    Ref<Rigidbody> unitRigidBody;
};

} // namespace gatewake
