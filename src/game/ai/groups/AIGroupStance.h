#pragma once

namespace gatewake {

/// How the orders present a group's attack and interception settings.
enum class AIGroupStance : int {
    NoAttack = 0,
    NoInterception = 1,
    InterceptIfUnderAttack = 2,
    Normal = 3,
};

} // namespace gatewake
