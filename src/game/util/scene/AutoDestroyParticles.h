#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class ParticleSystem;

/// Destroys its object once the particle system on it has finished and no particle remains.
class AutoDestroyParticles : public Component {
private:
    void OnEnable() override;
    void Update() override;

    Ref<ParticleSystem> system;
};

} // namespace gatewake
