#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace gatewake {

class Unit;

/// Restores a few hull points of its unit at a steady interval of game time.
class AutoRepairUnit : public Component {
public:
    /// Called from the unit's tick.
    void Tick();
    void AutoRepair();

private:
    /// Registers itself with the unit on the same object.
    void Awake() override;
    /// The first component below full health, in recharge order; the others wait for later steps.
    void repairFirstDamagedComponent(float restored);

    /// Game time.
    double nextAutoRepairTime = 0;
    Ref<Unit> unit;
};

} // namespace gatewake
