/*
 * Spreads a station search over many calls. Init queues the sectors within reach of the group's
 * home, and each Search takes one off the front and keeps its nearest acceptable station. Init
 * must come first, and Search is then called until IsComplete; the best unit may still be none at
 * that point.
 */
#include "game/ai/objectives/AIActiveMoveToNearestFriendlyStationSearch.h"

#include "game/ai/groups/AIGroup.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/universe/navigation/SectorFinder.h"
#include "game/universe/navigation/StationDistanceCalculator.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/sectors/WorldHelper.h"
#include "game/universe/unitclasses/StationPurpose.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/unitclasses/UnitType.h"
#include "game/universe/units/Unit.h"

#include <optional>

namespace gatewake {

void AIActiveMoveToNearestFriendlyStationSearch::Init(AIGroup& group, int maxJumpDist) {
    sourceGroup = group;
    bestUnit = nullptr;
    bestDistance = 0;
    isComplete = false;
    queuedSectors.clear();
    nearestReferenceUnit = nullptr;
    const Ref<Sector> home = group.GetHomeSceneOrCurrent();
    // With no home the queue stays empty, so the first Search completes with no station.
    if (!home)
        return;
    nearestReferenceUnit = WorldHelper::FindNearestStationOrWormhole(*home, group.GetHomePositionOrCurrent());
    queuedSectors = SectorFinder::FindSectorsWithinJumpDistanceOf(*home, maxJumpDist);
}

void AIActiveMoveToNearestFriendlyStationSearch::Search() {
    if (!queuedSectors.empty()) {
        const Ref<Sector> sector = queuedSectors.front();
        queuedSectors.erase(queuedSectors.begin());
        const std::vector<Ref<Unit>>* stations = sector ? sector->GetUnitsByType(UnitType::Station) : nullptr;
        if (stations && sourceGroup && sourceGroup->GetFaction()) {
            for (const Ref<Unit>& station : *stations) {
                if (!station || !isAcceptable(*station))
                    continue;
                const Ref<EngineWQD> engine = sourceGroup->GetEngine();
                const std::optional<float> distance =
                    engine && engine->DistanceCalculator
                        ? engine->DistanceCalculator->GetDistance(nearestReferenceUnit.Get(), station.Get())
                        : std::nullopt;
                if (!distance)
                    continue;
                // The bestUnit test comes first because bestDistance starts at 0, which no real
                // distance would beat. On a tie the station listed earlier stays.
                if (bestUnit && !(*distance < bestDistance))
                    continue;
                bestUnit = station;
                bestDistance = *distance;
            }
        }
    }
    // Ends at the first sector that yields a station. With three sectors queued, none in the first
    // and stations at 500 and 300 in the second, the one at 300 wins and the third is never looked
    // at.
    isComplete = queuedSectors.empty() || bestUnit;
}

// Needs a source group with a faction, which Search checks before calling.
bool AIActiveMoveToNearestFriendlyStationSearch::isAcceptable(const Unit& station) const {
    const Ref<UnitClass> unitClass = station.GetUnitClass();
    if (unitClass && unitClass->stationPurpose == StationPurpose::Defence)
        return false;
    const Faction& faction = *sourceGroup->GetFaction();
    if (!station.IsDockable() || station.IsHostileTo(&faction))
        return false;
    const Ref<Faction> stationFaction = station.GetFaction();
    // The floor itself is refused: an opinion of -0.5 fails and -0.4 passes. A station without a
    // faction is refused too.
    return stationFaction && faction.GetOpinion(*stationFaction) > MinOpinionWithStationFaction;
}

} // namespace gatewake
