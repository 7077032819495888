#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

/// Hears the world for the player; it stands on the camera's object. Of several, the one enabled last hears. Without
/// one, positional sounds are silent and flat ones play.
class AudioListener : public Component {
public:
    /// The listener that hears, or none.
    static Ref<AudioListener> GetCurrent();

    /// The volume of every sound, 0 to 1.
    static float GetMasterVolume();
    static void SetMasterVolume(float volume);
    /// The volume of music beside the other sounds, 0 to 1.
    static float GetMusicVolume();
    static void SetMusicVolume(float volume);

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace gatewake
