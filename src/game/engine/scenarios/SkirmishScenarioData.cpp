/*
 * Describes the battle's own fields, without those inherited from `ScenarioLoadData`; the sector
 * may be left empty.
 */
#include "game/engine/scenarios/SkirmishScenarioData.h"

#include "game/universe/sectors/Sector.h"
#include "platform/scene/Fields.h"

namespace gatewake {

void SkirmishScenarioData::Describe(Fields& fields) {
    fields("Sector", sector, Optional);
    fields("Teams", Teams);
    fields("RandomShipComponents", RandomShipComponents);
}

} // namespace gatewake
