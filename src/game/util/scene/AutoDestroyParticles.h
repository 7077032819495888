#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

/// Destroys its object once the particle system on it has finished and no particle remains.
class AutoDestroyParticles : public Component {
private:
    void Update() override;
};

} // namespace gatewake
