/*
 * Registers the component and puts its template id among the described fields.
 */
#include "game/engine/pools/PoolableObject.h"

#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(PoolableObject);

void PoolableObject::Describe(Fields& fields) {
    fields("PrefabId", PrefabId);
}

} // namespace gatewake
