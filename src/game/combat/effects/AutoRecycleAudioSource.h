#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace gatewake {

class AudioSource;

/// Hands a pooled one-shot sound back to its pool once it has finished playing.
class AutoRecycleAudioSource : public Component {
public:
    Ref<AudioSource> GetAudioSource() const { return audioSource; }

private:
    void Awake() override;
    void Update() override;

    Ref<AudioSource> audioSource;
};

} // namespace gatewake
