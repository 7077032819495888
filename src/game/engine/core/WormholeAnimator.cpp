#include "game/engine/core/WormholeAnimator.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Lifetime.h"

namespace gatewake {

GATEWAKE_COMPONENT(WormholeAnimator);

void WormholeAnimator::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Mover", Mover);
    fields("FinishedAudioSourcePrefab", FinishedAudioSourcePrefab, Optional);
}

void WormholeAnimator::Update() {
    // The mover disables itself when it arrives.
    if (Mover && Mover->IsEnabled())
        return;
    AnimationFinished.Raise(*this);
    if (FinishedAudioSourcePrefab)
        Instantiate(FinishedAudioSourcePrefab);
    SetEnabled(false);
}

} // namespace gatewake
