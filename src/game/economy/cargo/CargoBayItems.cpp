/*
 * Exposes the item list of a template object as a field, beside the fields of the component base.
 */
#include "game/economy/cargo/CargoBayItems.h"

#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(CargoBayItems);

void CargoBayItems::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Items", Items);
}

} // namespace gatewake
