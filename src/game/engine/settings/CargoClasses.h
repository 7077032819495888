#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class CargoClass;

/// The cargo classes that the game refers to by their role.
class CargoClasses : public Component {
public:
    /// Given to a refinery owner at the start of such a game.
    Ref<CargoClass> RefineryPartsCargoClass;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
