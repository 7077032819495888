#include "game/util/scene/AutoDestroyParticles.h"

#include "platform/render/effects/ParticleSystem.h"

namespace gatewake {

GATEWAKE_COMPONENT(AutoDestroyParticles);

void AutoDestroyParticles::OnEnable() {
    system = GetComponent<ParticleSystem>();
}

void AutoDestroyParticles::Update() {
    // An object without a system has nothing left to show either.
    if (system && system->IsAlive())
        return;
    Destroy(Ref<GameObject>(GetGameObject()));
}

} // namespace gatewake
