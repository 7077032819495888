#include "game/util/scene/AutoDestroyParticles.h"

#include "platform/render/effects/ParticleSystem.h"

namespace gatewake {

GATEWAKE_COMPONENT(AutoDestroyParticles);

void AutoDestroyParticles::Update() {
    // An object without a system has nothing left to show either.
    const Ref<ParticleSystem> system = GetComponent<ParticleSystem>();
    if (system && system->IsAlive())
        return;
    Destroy(Ref<GameObject>(GetGameObject()));
}

} // namespace gatewake
