#pragma once

namespace gatewake {

/// How the player dismissed the interface's message box; None while it is open.
enum class MessageBoxResult : int {
    None = 0,
    Ok = 1,
    Cancel = 2,
};

} // namespace gatewake
