/*
 * Registers a marker component that adds no fields or behaviour of its own.
 */
#include "game/economy/cargo/DeployableCargoClass.h"

#include "platform/scene/ComponentKind.h"

namespace gatewake {

GATEWAKE_COMPONENT(DeployableCargoClass);

} // namespace gatewake
