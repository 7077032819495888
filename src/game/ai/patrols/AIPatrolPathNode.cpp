/*
 * Sets a patrol node's sector and lists its position and sector as fields, the sector being
 * optional.
 */
#include "game/ai/patrols/AIPatrolPathNode.h"

#include "game/universe/sectors/Sector.h"
#include "platform/scene/Fields.h"

namespace gatewake {

void AIPatrolPathNode::SetSector(Sector* value) {
    sector = value;
}

void AIPatrolPathNode::Describe(Fields& fields) {
    fields("Position", position);
    fields("Sector", sector, Optional);
}

} // namespace gatewake
