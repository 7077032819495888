#include "game/worldgen/seeding/ModdedUnitSettings.h"

#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(ModdedUnitSettings);

void ModdedUnitSettings::Describe(Fields& fields) {
    fields("ProbabilityOfModdedUnit", ProbabilityOfModdedUnit);
    fields("ProbabilityOfModdedTurret", ProbabilityOfModdedTurret);
    fields("ProbabilityOfModdedMisc", ProbabilityOfModdedMisc);
    fields("MinCargoLoadoutMultiplier", MinCargoLoadoutMultiplier);
    fields("MaxCargoLoadoutMultiplier", MaxCargoLoadoutMultiplier);
    fields("ModEquipmentBay", ModEquipmentBay);
    fields("AllowDowngrade", AllowDowngrade);
}

} // namespace gatewake
