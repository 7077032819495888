#pragma once

#include "game/universe/components/holder/ComponentBase.h"

namespace gatewake {

class PassengerModuleClass;

/// Gives a unit room for passengers; it needs no energy.
class PassengerModuleComponent : public ComponentBase {
public:
    /// "PassengerModuleClass" in content.
    Ref<PassengerModuleClass> passengerModuleClass;

    void Describe(Fields& fields) override;

    Ref<ComponentClass> GetComponentClass() const override;
    /// Never.
    bool RequiresRecharge() const override;

protected:
    void onAttachedToUnit(UnitComponentHolder& holder) override;
    void onDetachedFromUnit(UnitComponentHolder& holder) override;
};

} // namespace gatewake
