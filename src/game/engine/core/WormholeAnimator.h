#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace gatewake {

class AudioSource;

/// Plays the wormhole in front of the camera during a gate jump, and says when it has arrived.
class WormholeAnimator : public Component {
public:
    /// Moves the animation to its target in real time and disables itself on arrival.
    Ref<Component> Mover;
    /// Played as the animation ends; may be none.
    Ref<AudioSource> FinishedAudioSourcePrefab;

    /// Raised once, when the mover has arrived.
    Event<WormholeAnimator&> AnimationFinished;

    void Describe(Fields& fields) override;

private:
    void Update() override;
    void playFinishedSound(AudioSource& prefab);
};

} // namespace gatewake
