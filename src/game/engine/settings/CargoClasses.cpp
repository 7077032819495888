/*
 * Exposes the refinery parts cargo class as a field that a scene must supply.
 */
#include "game/engine/settings/CargoClasses.h"

#include "game/economy/cargo/CargoClass.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(CargoClasses);

void CargoClasses::Describe(Fields& fields) {
    fields("RefineryPartsCargoClass", RefineryPartsCargoClass);
}

} // namespace gatewake
