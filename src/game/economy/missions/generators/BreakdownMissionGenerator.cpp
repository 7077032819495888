/*
 * Builds an offer to recover a broken-down ship. CanGenerateMission checks that the faction has an
 * AI and enough ships, and generateMission then draws a class from that fleet, a sector near the
 * station and a clear position in it. The prefab is copied only after every draw has succeeded, so
 * a failed attempt returns null and leaves no object behind.
 */
#include "game/economy/missions/generators/BreakdownMissionGenerator.h"

#include "game/economy/missions/recovery/BreakdownMissionSpec.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/universe/navigation/SectorFinder.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/sectors/SectorExtensions.h"
#include "game/universe/units/Unit.h"
#include "game/util/collections/CollectionExtensions.h"
#include "platform/core/Log.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Lifetime.h"

namespace gatewake {

GATEWAKE_COMPONENT(BreakdownMissionGenerator);

void BreakdownMissionGenerator::Describe(Fields& fields) {
    MissionGenerator::Describe(fields);
    fields("MinFactionShips", MinFactionShips);
    fields("MaxJumpDistance", MaxJumpDistance);
    fields("MissionSpecPrefab", MissionSpecPrefab);
}

bool BreakdownMissionGenerator::CanGenerateMission(Unit&, Faction& missionLocationFaction) {
    if (!missionLocationFaction.GetFactionAI())
        return false;
    const std::vector<Ref<Unit>>* ships = missionLocationFaction.GetUnitsByType(UnitType::Ship);
    // The comparison is strict: with the default of 1, a faction needs at least two ships.
    return ships && static_cast<int>(ships->size()) > MinFactionShips;
}

Ref<MissionSpec> BreakdownMissionGenerator::generateMission(Unit& missionLocationUnit, Faction& faction, EngineWQD&) {
    const std::vector<Ref<Unit>>* ships = faction.GetUnitsByType(UnitType::Ship);
    // The drawn ship only lends its class to the offer. The ship itself is neither moved nor
    // changed, and larger classes of the fleet are not favoured: a class with more ships is simply
    // drawn more often.
    const Ref<Unit> ship = ships ? CollectionExtensions::GetRandom(*ships) : nullptr;
    const Ref<UnitClass> unitClass = ship ? ship->GetUnitClass() : nullptr;
    // Covers three cases at once: no ship list, no ship drawn, and a ship without a class.
    if (!unitClass) {
        Log::Warning("Cannot generate breakdown mission: no breakdown unit class found for faction {0}", faction);
        return nullptr;
    }
    const Ref<Sector> home = missionLocationUnit.GetSector();
    if (!home || !MissionSpecPrefab)
        return nullptr;
    const Ref<Sector> sector =
        CollectionExtensions::GetRandom(SectorFinder::FindSectorsWithinJumpDistanceOf(*home, MaxJumpDistance));
    if (!sector)
        return nullptr;
    const Ref<GameController> controller = GameController::GetInstance();
    // Without a game controller the search for a position runs with a default mask.
    const LayerMask mask = controller ? controller->NonOVerlappingUnitsMask : LayerMask();
    const Ref<BreakdownMissionSpec> spec = Instantiate(MissionSpecPrefab);
    spec->BreakdownUnitClass = unitClass;
    spec->BreakdownDestinationSector = sector;
    spec->BreakdownDestinationPosition = SectorExtensions::GetRandomSafeDeploymentPosition(
        *sector, MinGateDistanceMultiplier, MaxGateDistanceMultiplier, ObjectRadius, mask);
    return spec;
}

} // namespace gatewake
