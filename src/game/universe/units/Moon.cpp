/*
 * Registers the moon part and describes its single link, which content may leave unset.
 */
#include "game/universe/units/Moon.h"

#include "game/universe/units/Unit.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(Moon);

void Moon::Describe(Fields& fields) {
    fields("OrbitingAroundUnit", OrbitingAroundUnit, Optional);
}

} // namespace gatewake
