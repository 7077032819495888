/*
 * Copies the main camera's position, not its rotation, each frame; without a camera the object
 * stays put.
 */
#include "game/combat/effects/decoration/PositionAtCamera.h"

#include "platform/render/Camera.h"

namespace gatewake {

GATEWAKE_COMPONENT(PositionAtCamera);

void PositionAtCamera::Update() {
    if (const Ref<Camera> camera = Camera::GetMain())
        GetTransform().SetPosition(camera->GetTransform().GetPosition());
}

} // namespace gatewake
