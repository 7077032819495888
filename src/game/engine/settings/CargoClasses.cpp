#include "game/engine/settings/CargoClasses.h"

#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(CargoClasses);

void CargoClasses::Describe(Fields&) {
    // TODO(economy): fields("RefineryPartsCargoClass", RefineryPartsCargoClass);
}

} // namespace gatewake
