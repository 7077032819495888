#pragma once

#include <span>

namespace gatewake {

/// The sound device. Without one, which is a normal case, the game runs silent and sounds still start and end on
/// time.
class Audio {
public:
    /// False when there is no device.
    static bool Open();
    /// A device that mixes only when asked, into memory, so that tests hear what the game would play. False when the
    /// library cannot make one.
    static bool OpenLoopback(int sampleRate);
    static void Close();
    static bool IsOpen();

    /// Mixes the next frames of a loopback device, as left and right samples in turn; silence for any other.
    static void RenderLoopback(std::span<float> stereo);
};

} // namespace gatewake
