#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class EngineWQD;

/// Destroys its object once the world is loaded and ready, such as a placeholder shown while it loads.
class DestroyOnEngineLoad : public Component {
private:
    /// Looks for the engine each frame until it has one.
    void Update() override;
    void onWorldLoaded(EngineWQD& loaded);

    Ref<EngineWQD> engine;
};

} // namespace gatewake
