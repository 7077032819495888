#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

/// Hands a pooled one-shot particle effect back to its pool once none of its particles is left.
class AutoRecycleParticleSystem : public Component {
private:
    void Update() override;
};

} // namespace gatewake
