/*
 * Describes the open-universe choices without the fields of `ScenarioLoadData`; the start type and
 * the seed settings may be left empty.
 */
#include "game/engine/scenarios/UniverseScenarioData.h"

#include "game/engine/scenarios/UniverseGameTypeInfo.h"
#include "game/worldgen/seeding/WorldSeedSettings.h"
#include "platform/scene/Fields.h"

namespace gatewake {

void UniverseScenarioData::Describe(Fields& fields) {
    fields("GameTypeInfo", GameTypeInfo, Optional);
    fields("PilotName", PilotName);
    fields("SeedSettings", SeedSettings, Optional);
}

} // namespace gatewake
