#pragma once

namespace gatewake {

/// The icon beside the text of the interface's message box.
enum class MessageBoxIcon : int {
    None = 0,
    Warning = 1,
    Error = 2,
    Ok = 3,
    Question = 4,
    Info = 5,
    Custom = 6,
};

} // namespace gatewake
