#include "game/combat/effects/AutoRecycleParticleSystem.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/pools/EnginePooler.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/scene/GameObject.h"

namespace gatewake {

GATEWAKE_COMPONENT(AutoRecycleParticleSystem);

void AutoRecycleParticleSystem::OnEnable() {
    particles = GetComponent<ParticleSystem>();
}

void AutoRecycleParticleSystem::Update() {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<EnginePooler> pooler = engine ? engine->Pooler : nullptr;
    if (!pooler || (particles && particles->IsAlive(true)))
        return;
    pooler->RecyclePoolObject(GetGameObject());
}

} // namespace gatewake
