/*
 * Registers the spawner's settings by name: the kinds of faction to create and the two waiting
 * times, with the refinery class marked optional because it may be left unset.
 */
#include "game/factions/spawning/FactionSpawnerSettings.h"

#include "game/factions/spawning/FactionSpawnerSpawnType.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(FactionSpawnerSettings);

void FactionSpawnerSettings::Describe(Fields& fields) {
    fields("RefineryUnitClass", RefineryUnitClass, Optional);
    fields("TimeBetweenFactionSpawns", TimeBetweenFactionSpawns);
    fields("TimeBetweenMinorFactionSpawns", TimeBetweenMinorFactionSpawns);
    fields("FactionTypes", FactionTypes);
}

} // namespace gatewake
