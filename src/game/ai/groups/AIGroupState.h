#pragma once

namespace gatewake {

/// What an AI group is doing as a whole.
enum class AIGroupState : int {
    Idle = 0,
    MoveToTarget = 1,
    Regrouping = 2,
    EnteringGate = 3,
    Docking = 4,
    CombatInterception = 5,
};

} // namespace gatewake
