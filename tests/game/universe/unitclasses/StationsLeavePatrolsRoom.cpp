// A patrol that passes a friendly station turns at a point a fixed distance from its centre. A pilot asked for room
// by a unit takes a turning point within one and a half of that unit's radii as reached and stops steering round it,
// so on a station wider than the distance allows, the patrol's leader presses into the hull while its group waits.

#include "support/TestSupport.h"

#include "game/factions/ai/FactionObjectiveAssigner.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/unitclasses/UnitClassDisplayData.h"
#include "platform/content/Resources.h"

namespace gatewake {

TEST(StationsLeavePatrolsRoom, EveryStationAPatrolTurnsAtLeavesItsTurningPointOutsideWhatItKeepsClear) {
    MountContent();
    // The reach, in display radii, within which a pilot takes a turning point beside a unit asking for room as reached.
    constexpr float overlapRadii = 1.5f;
    int stations = 0;
    for (const Ref<UnitClass>& unitClass : Resources::LoadAll<UnitClass>("Prefabs/WorldData/UnitClasses")) {
        // Patrols never turn at a defence station.
        if (unitClass->unitType != UnitType::Station || unitClass->stationPurpose == StationPurpose::Defence)
            continue;
        SCOPED_TRACE(unitClass->GetClassName(false));
        ++stations;
        EXPECT_LT(unitClass->DisplayData->Radius * overlapRadii, FactionObjectiveAssigner::PatrolStationNodeDistance);
    }
    EXPECT_GT(stations, 10);
}

} // namespace gatewake
