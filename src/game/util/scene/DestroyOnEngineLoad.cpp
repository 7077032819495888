/*
 * Polls for the engine until it appears, then swaps polling for one subscription to its
 * world-loaded event, whose handler destroys the object.
 */
#include "game/util/scene/DestroyOnEngineLoad.h"

#include "game/engine/core/EngineWQD.h"

namespace gatewake {

GATEWAKE_COMPONENT(DestroyOnEngineLoad);

void DestroyOnEngineLoad::Update() {
    if (engine)
        return;
    engine = EngineWQD::GetInstance();
    EngineWQD* found = engine.Get();
    if (!found)
        return;
    found->WorldLoaded.Subscribe(*this, &DestroyOnEngineLoad::onWorldLoaded);
    // The event does the rest.
    SetListening(FrameHook::Update, false);
}

void DestroyOnEngineLoad::onWorldLoaded(EngineWQD& loaded) {
    // Unsubscribed first, so the event no longer refers to an object about to go.
    loaded.WorldLoaded.Unsubscribe(*this, &DestroyOnEngineLoad::onWorldLoaded);
    Destroy(Ref<GameObject>(GetGameObject()));
}

} // namespace gatewake
