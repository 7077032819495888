#pragma once

namespace gatewake {

/// Where a laser beam is in its cycle.
enum class ActiveLaserState : int {
    NotActive = 0,
    Firing = 1,
    HitTarget = 2,
    FadeOut = 3,
};

} // namespace gatewake
