/*
 * Requests destruction of the whole object, not just this component, from `Awake`.
 */
#include "game/util/scene/DestroyObject.h"

#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(DestroyObject);

void DestroyObject::Awake() {
    Destroy(Ref<GameObject>(GetGameObject()));
}

} // namespace gatewake
