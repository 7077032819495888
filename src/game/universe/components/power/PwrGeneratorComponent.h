#pragma once

#include "game/universe/components/holder/ComponentBase.h"

namespace gatewake {

class PwrGeneratorClass;

/// Makes a unit's energy and pours it into the capacitor, less when either of them is damaged. It ignores its energy
/// supply.
class PwrGeneratorComponent : public ComponentBase {
public:
    /// "PwrGeneratorClass" in content.
    Ref<PwrGeneratorClass> pwrGeneratorClass;

    void Describe(Fields& fields) override;

    Ref<ComponentClass> GetComponentClass() const override;

protected:
    void rechargeTick(float elapsedTime) override;
    void onAttachedToUnit(UnitComponentHolder& holder) override;
    void onDetachedFromUnit(UnitComponentHolder& holder) override;
};

} // namespace gatewake
