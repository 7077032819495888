/*
 * Holds only the component macro, as the marker has no behaviour.
 */
#include "ui/framework/widgets/FollowsWorld.h"

#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(FollowsWorld);

} // namespace gatewake
