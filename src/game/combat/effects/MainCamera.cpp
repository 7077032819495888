#include "game/combat/effects/MainCamera.h"

#include "game/combat/effects/ShakeModule.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(MainCamera);

void MainCamera::SetPosition(const Vec3& worldPosition) {
    const ShakeModule* shake = cameraShake.Get();
    GetTransform().SetPosition(shake ? worldPosition + shake->CurrentOffset : worldPosition);
}

void MainCamera::Start() {
    cameraShake = GetComponent<ShakeModule>();
}

} // namespace gatewake
