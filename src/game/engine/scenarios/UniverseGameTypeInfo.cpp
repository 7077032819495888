/*
 * Registers and describes an open-universe start type and the ships it gives the player.
 */
#include "game/engine/scenarios/UniverseGameTypeInfo.h"

#include "game/universe/unitclasses/UnitClass.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(UniverseGameTypeSpawnUnit);
GATEWAKE_COMPONENT(UniverseGameTypeInfo);

void UniverseGameTypeSpawnUnit::Describe(Fields& fields) {
    fields("UnitClass", unitClass);
    fields("HealthMultiplier", HealthMultiplier);
}

void UniverseGameTypeInfo::Describe(Fields& fields) {
    fields("GameType", GameType);
    fields("Description", Description);
    fields("PlayerSpawnUnit", PlayerSpawnUnit);
    fields("SpawnUnits", SpawnUnits);
    fields("StartingCredits", StartingCredits);
    fields("DefaultVirtue", DefaultVirtue);
    fields("MinDeploymentVirtue", MinDeploymentVirtue);
    fields("MaxDeploymentVirtue", MaxDeploymentVirtue);
    // The names repeat those given to the two fields above, so a rename has to change both places.
    fields.Ordered("MinDeploymentVirtue", "MaxDeploymentVirtue");
    // May be left empty, since it only stands in for the icon of the player's ship.
    fields("DisplayIconOverrideUnitClass", DisplayIconOverrideUnitClass, Optional);
}

} // namespace gatewake
