#pragma once

#include <cstdint>

namespace gatewake {

struct BakedSound;

/// What a voice is told each frame.
struct VoiceSettings {
    float gain = 0;
    float pitch = 1;
    bool isLooping = false;
    bool isPaused = false;
    /// Where the sound stands in the listener's own axes, in game units, with z reversed, since the device's space is
    /// right-handed. A flat sound stands at the listener.
    float x = 0;
    float y = 0;
    float z = 0;
};

/// One voice of the device as it was opened; when it is closed its voices are all gone.
struct VoiceHandle {
    int index = -1;
    std::uint64_t opening = 0;
};

/// The device's side of playing: a fixed set of voices and the copies of samples that they play. Without a device
/// every call does nothing and no voice is ever given.
class AudioDevice {
public:
    /// Plays `sound` from `offsetSeconds` on a free voice. None without a device, a free voice, or the samples yet.
    static VoiceHandle Acquire(BakedSound& sound, double offsetSeconds, const VoiceSettings& settings);
    static bool IsHeld(const VoiceHandle& voice);
    static void Update(const VoiceHandle& voice, const VoiceSettings& settings);
    static void Release(VoiceHandle& voice);

    /// Does nothing for a buffer of a device that has since been closed, which took its buffers with it.
    static void DeleteBuffer(unsigned buffer, std::uint64_t opening);
};

} // namespace gatewake
