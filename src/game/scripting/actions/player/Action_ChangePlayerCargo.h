#pragma once

#include "game/scripting/actions/EngineAction.h"

namespace gatewake {

class CargoClass;

/// Puts cargo into the player's ship, or takes it out, with the message the player sees for a transfer.
class Action_ChangePlayerCargo : public EngineAction {
public:
    /// Content: `CargoClass`.
    Ref<CargoClass> cargoClass;
    int Quantity = 1;
    bool IgnoreCapacity = true;

    void Describe(Fields& fields) override;
    void Execute() override;
};

} // namespace gatewake
