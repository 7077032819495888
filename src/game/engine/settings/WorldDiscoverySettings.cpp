/*
 * Lists one switch, off by default, for having the normal jump gates discovered.
 */
#include "game/engine/settings/WorldDiscoverySettings.h"

#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(WorldDiscoverySettings);

void WorldDiscoverySettings::Describe(Fields& fields) {
    fields("DiscoverAllNormalJumpGates", DiscoverAllNormalJumpGates);
}

} // namespace gatewake
