#pragma once

namespace gatewake {

/// The dock screen that a quick message leads to.
enum class DockMenuType : int {
    None = 0,
    MissionUI = 1,
};

} // namespace gatewake
