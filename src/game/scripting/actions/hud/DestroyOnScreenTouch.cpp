/*
 * Polls the pointer and the touches on each Update; a button already down at the first Update
 * counts too.
 */
#include "game/scripting/actions/hud/DestroyOnScreenTouch.h"

#include "platform/host/Input.h"
#include "platform/scene/Lifetime.h"

namespace gatewake {

GATEWAKE_COMPONENT(DestroyOnScreenTouch);

void DestroyOnScreenTouch::Update() {
    if (Input::IsButtonHeld(MouseButton::Left) || !Input::GetTouches().empty())
        Destroy(Ref<GameObject>(GetGameObject()));
}

} // namespace gatewake
