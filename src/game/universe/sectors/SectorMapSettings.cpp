/*
 * Registers the map settings component and ties its two tunable values to their field names.
 */
#include "game/universe/sectors/SectorMapSettings.h"

#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(SectorMapSettings);

void SectorMapSettings::Describe(Fields& fields) {
    fields("UnimportantZoomLevel", UnimportantZoomLevel);
    fields("GridLineSpacing", GridLineSpacing);
}

} // namespace gatewake
