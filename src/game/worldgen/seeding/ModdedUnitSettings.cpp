/*
 * Binds the tuning values of modded ships to string keys through the `Fields` object passed in,
 * marking the three probabilities as fractions.
 */
#include "game/worldgen/seeding/ModdedUnitSettings.h"

#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(ModdedUnitSettings);

void ModdedUnitSettings::Describe(Fields& fields) {
    fields("ProbabilityOfModdedUnit", ProbabilityOfModdedUnit, Fraction);
    fields("ProbabilityOfModdedTurret", ProbabilityOfModdedTurret, Fraction);
    fields("ProbabilityOfModdedMisc", ProbabilityOfModdedMisc, Fraction);
    fields("MinCargoLoadoutMultiplier", MinCargoLoadoutMultiplier);
    fields("MaxCargoLoadoutMultiplier", MaxCargoLoadoutMultiplier);
    // Ties the two keys above together as the ends of one range, 0.6 to 2.5 by default; a renamed
    // key has to change here too.
    fields.Ordered("MinCargoLoadoutMultiplier", "MaxCargoLoadoutMultiplier");
    fields("ModEquipmentBay", ModEquipmentBay);
    fields("AllowDowngrade", AllowDowngrade);
}

} // namespace gatewake
