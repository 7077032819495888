/*
 * Lists the sector spacing and the unit bound; by default the bound, 7000, is below half a sector,
 * 8000.
 */
#include "game/engine/settings/UniverseBoundsSettings.h"

#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(UniverseBoundsSettings);

void UniverseBoundsSettings::Describe(Fields& fields) {
    fields("SectorSize", SectorSize);
    fields("MaxUnitDistanceFromOriginUpperBound", MaxUnitDistanceFromOriginUpperBound);
}

} // namespace gatewake
