/*
 * Declares the arrow's four images as optional fields; the ring checks each one before using it,
 * so a template may leave out marks it does not need.
 */
#include "ui/hud/compass/UnitCompassItem.h"

#include "platform/scene/Fields.h"
#include "platform/widgets/Image.h"

namespace gatewake {

GATEWAKE_COMPONENT(UnitCompassItem);

void UnitCompassItem::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("SpeechImage", SpeechImage, Optional);
    fields("UnitTypeImage", UnitTypeImage, Optional);
    fields("WaypointTypeImage", WaypointTypeImage, Optional);
    fields("ArrowImage", ArrowImage, Optional);
}

} // namespace gatewake
