#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class AudioSource;

/// Removes a one-shot sound's object once its sound has ended.
class AutoDestroyAudioSource : public Component {
private:
    void Start() override;
    void Update() override;

    /// Of its own object.
    Ref<AudioSource> audioSource;
};

} // namespace gatewake
