#pragma once

namespace gatewake {

/// Where a cloak stands between fully visible and fully cloaked.
enum class CloakState : int {
    Decloaked = 0,
    Cloaking = 1,
    Cloaked = 2,
    Decloaking = 3,
};

} // namespace gatewake
