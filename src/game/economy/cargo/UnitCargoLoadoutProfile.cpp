/*
 * Exposes the reference to a unit class's loadout as a field that content may leave empty.
 */
#include "game/economy/cargo/UnitCargoLoadoutProfile.h"

#include "game/economy/cargo/UnitCargoLoadout.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(UnitCargoLoadoutProfile);

void UnitCargoLoadoutProfile::Describe(Fields& fields) {
    fields("CargoLoadout", CargoLoadout, Optional);
}

} // namespace gatewake
