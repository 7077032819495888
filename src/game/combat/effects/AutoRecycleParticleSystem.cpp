#include "game/combat/effects/AutoRecycleParticleSystem.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/pools/EnginePooler.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/scene/GameObject.h"

namespace gatewake {

GATEWAKE_COMPONENT(AutoRecycleParticleSystem);

void AutoRecycleParticleSystem::OnEnable() {
    // Enabled again each time its copy is taken from the pool: the copy's particles are found once for it.
    particles = PooledPartOf<ParticleSystem>(GetGameObject());
}

void AutoRecycleParticleSystem::Update() {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<EnginePooler> pooler = engine ? engine->Pooler : nullptr;
    if (!pooler || (particles && particles->IsAlive(true)))
        return;
    pooler->RecyclePoolObject(GetGameObject());
}

} // namespace gatewake
