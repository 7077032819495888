#pragma once

namespace gatewake {

/// What a repair objective does when its faction cannot pay. Saves store the values.
enum class RepairGroupInsufficientCreditsMode : int {
    Wait = 0,
    Abort = 1,
};

} // namespace gatewake
