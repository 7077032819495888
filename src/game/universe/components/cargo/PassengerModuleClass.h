#pragma once

#include "game/universe/components/holder/ComponentClass.h"

namespace gatewake {

/// The definition of a passenger module: how many passengers it lets the unit carry.
class PassengerModuleClass : public ComponentClass {
public:
    int PassengerCapacity = 1;

    void Describe(Fields& fields) override;

protected:
    Ref<ComponentBase> createComponent(GameObject& target) override;
};

} // namespace gatewake
