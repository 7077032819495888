#pragma once

namespace gatewake {

/// The buttons of the interface's message box.
enum class MessageBoxButtons : int {
    None = 0,
    Ok = 1,
    OkCancel = 2,
    Cancel = 3,
};

} // namespace gatewake
