/*
 * Polls the engine's ready flag on every update and then destroys the whole game object, not just
 * this component.
 */
#include "ui/framework/LoadingScreenUI.h"

#include "game/engine/core/EngineWQD.h"
#include "platform/scene/Lifetime.h"

namespace gatewake {

GATEWAKE_COMPONENT(LoadingScreenUI);

void LoadingScreenUI::Update() {
    if (EngineWQD::LoadedAndReady)
        Destroy(Ref<GameObject>(GetGameObject()));
}

} // namespace gatewake
