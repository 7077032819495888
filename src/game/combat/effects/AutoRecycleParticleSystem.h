#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class ParticleSystem;

/// Hands a pooled one-shot particle effect back to its pool once none of its particles is left.
class AutoRecycleParticleSystem : public Component {
private:
    void OnEnable() override;
    void Update() override;

    Ref<ParticleSystem> particles;
};

} // namespace gatewake
