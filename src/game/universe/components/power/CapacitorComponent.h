#pragma once

#include "game/universe/components/holder/ComponentBase.h"

namespace gatewake {

class CapacitorClass;

/// Stores a unit's energy. Every consumer draws from it through the holder, and only the generator fills it.
class CapacitorComponent : public ComponentBase {
public:
    /// "CapacitorClass" in content.
    Ref<CapacitorClass> capacitorClass;

    void Describe(Fields& fields) override;

    Ref<ComponentClass> GetComponentClass() const override;

    /// Energy units.
    float GetCharge() const { return energyUnitsStored; }
    /// Clamped to 0..the class's capacity.
    void SetCharge(float value);
    float GetChargeNormalized() const;
    /// Not clamped, so that save files restore what they hold; the next `SetCharge` clips it.
    void SetChargeNormalized(float value);
    bool IsFullyCharged() const;

protected:
    void onAttachedToUnit(UnitComponentHolder& holder) override;
    void onDetachedFromUnit(UnitComponentHolder& holder) override;
    void rechargeFull() override;
    void removeCharge() override;

private:
    /// A new capacitor starts empty.
    float energyUnitsStored = 0;
};

} // namespace gatewake
