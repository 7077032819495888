#include "game/engine/core/WormholeAnimator.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/pools/EnginePooler.h"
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
        playFinishedSound(*FinishedAudioSourcePrefab);
    SetEnabled(false);
}

void WormholeAnimator::playFinishedSound(AudioSource& prefab) {
    // A pooled sound hands itself back to its pool when it ends, which only a copy from that pool can do.
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    if (engine && engine->Pooler && engine->Pooler->HasPool(prefab.GetGameObject())) {
        engine->PlayPooledAudioSource(prefab, GetTransform().GetPosition());
        return;
    }
    Instantiate(Ref<AudioSource>(&prefab));
}

} // namespace gatewake
