/*
 * Binds a sector type and its weighting to the named fields that hold them.
 */
#include "game/worldgen/WorldPopulatorSectorType.h"

#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(WorldPopulatorSectorType);

void WorldPopulatorSectorType::Describe(Fields& fields) {
    fields("SectorType", sectorType);
    fields("Weighting", Weighting);
}

} // namespace gatewake
