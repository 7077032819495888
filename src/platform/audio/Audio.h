#pragma once

namespace gatewake {

/// The sound device. Without one, which is a normal case, the game runs silent and sounds still start and end on
/// time.
class Audio {
public:
    /// False when there is no device.
    static bool Open();
    static void Close();
    static bool IsOpen();
};

} // namespace gatewake
