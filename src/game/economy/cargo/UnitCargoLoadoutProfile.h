#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class UnitCargoLoadout;

/// The default cargo loadout of a unit class, on the class's object.
class UnitCargoLoadoutProfile : public Component {
public:
    Ref<UnitCargoLoadout> CargoLoadout;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
