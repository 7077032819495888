/*
 * Prices and describes a ship recovery offer and turns it into a running mission. Until
 * createMission is called there is no ship, so distance, reward and brief work from the stored
 * class, sector and position. createMission then spawns the ship at that position, gives it to the
 * offering faction and hands ship and station to the BreakdownMission. Lookups that need the
 * engine use the spec's own one first and the global instance otherwise.
 */
#include "game/economy/missions/recovery/BreakdownMissionSpec.h"

#include "game/economy/missions/MissionData.h"
#include "game/economy/missions/MissionSpecSettings.h"
#include "game/economy/missions/recovery/BreakdownMission.h"
#include "game/economy/missions/recovery/BreakdownMissionSettings.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/factions/ai/FactionAIBase.h"
#include "game/factions/ai/FactionAISettings.h"
#include "game/universe/navigation/StationDistanceCalculator.h"
#include "game/universe/persons/Person.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/sectors/WorldHelper.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/util/maths/Maths.h"
#include "game/util/text/TextFormattingHelper.h"
#include "platform/core/Format.h"
#include "platform/core/Scalar.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Lifetime.h"

#include <cmath>

namespace gatewake {

GATEWAKE_COMPONENT(BreakdownMissionSpec);

void BreakdownMissionSpec::Describe(Fields& fields) {
    MissionSpec::Describe(fields);
    fields("BreakdownUnitClass", BreakdownUnitClass, Optional);
    fields("BreakdownDestinationSector", BreakdownDestinationSector, Optional);
    fields("BreakdownDestinationPosition", BreakdownDestinationPosition);
}

// Uses the straight line within the station's own sector, the distance calculator across sectors,
// and an estimate from the jump count when the calculator gives nothing. Without a station or
// sector it returns 0, which leaves the reward with no distance share.
float BreakdownMissionSpec::CalculateDistanceToBreakdownUnit() const {
    const Ref<Unit> station = GetUnit();
    const Ref<Sector> sector = BreakdownDestinationSector;
    if (!station || !sector)
        return 0;
    const Vec3 stationPosition = station->GetTransform().GetPosition();
    const Ref<Sector> stationSector = station->GetSector();
    if (sector == stationSector)
        return static_cast<float>(Distance(BreakdownDestinationPosition, stationPosition));
    const Ref<EngineWQD> engine = GetEngine() ? GetEngine() : EngineWQD::GetInstance();
    // The calculator measures between units and the ship is not spawned yet, so the station or
    // wormhole nearest to its place stands in for it. The stretch from there to the ship is not
    // added.
    if (const Ref<Unit> nearest = WorldHelper::FindNearestStationOrWormhole(*sector, BreakdownDestinationPosition);
        nearest && engine && engine->DistanceCalculator)
        if (const std::optional<float> distance = engine->DistanceCalculator->GetDistance(nearest.Get(), station.Get()))
            return *distance;
    const auto straight = static_cast<float>(Distance(BreakdownDestinationPosition, stationPosition));
    if (!stationSector)
        return straight;
    const int jumps = stationSector->GetJumpDistanceTo(*sector);
    // Each jump counts as two gate distances. A straight distance of 5000, 2 jumps and a gate
    // distance of 4000 give 5000 + 2 * (2 * 4000) = 21000.
    return straight + 2 * (static_cast<float>(jumps) * stationSector->GetActualGateDistance());
}

// Adds the distance pay to the base, then scales by ship size and by a factor that runs from 1 at
// profitability 0 to MissionsMaxRewardRandomness at 1. With the default settings, a distance of
// 10000, a size of 0.5 and a factor of 1, that is (300 + 5000) * 1.5 = 7950. Fractions are rounded
// up. Without an engine or a ship class the reward is 0.
int BreakdownMissionSpec::CalculateRewardCredits(float profitability) const {
    const Ref<EngineWQD> engine = GetEngine() ? GetEngine() : EngineWQD::GetInstance();
    if (!engine || !BreakdownUnitClass)
        return 0;
    const BreakdownMissionSpecSettings defaults;
    const MissionSpecSettings* specSettings = engine->GetGameSettings().missionSpecSettings.Get();
    const BreakdownMissionSpecSettings* settings = specSettings && specSettings->breakdownMissionSpecSettings
                                                       ? specSettings->breakdownMissionSpecSettings.Get()
                                                       : &defaults;
    const float size = WorldHelper::GetApproximateUnitSize(*BreakdownUnitClass);
    const float randomFactor = Lerp(1.0f, engine->GetGameSettings().MissionsMaxRewardRandomness, profitability);
    const double reward =
        (settings->BaseReward + CalculateDistanceToBreakdownUnit() * settings->RewardPerMetreTravelled) *
        (size * settings->RewardUnitSizeMultiplier + 1) * randomFactor;
    return static_cast<int>(std::ceil(reward));
}

// No cost is deducted, so the profit equals the reward for the same profitability.
int BreakdownMissionSpec::CalculateProfitCredits(float profitability) const {
    return CalculateRewardCredits(profitability);
}

std::string BreakdownMissionSpec::CalculateMissionSpecTitle() const {
    return "Ship Recovery";
}

// Empty when the engine, the sector or the class is missing. The distance in the first sentence is
// given relative to the engine's active sector, not to the offering station, so the text can
// change between calls.
std::string BreakdownMissionSpec::CalculateBrief() const {
    const Ref<EngineWQD> engine = GetEngine() ? GetEngine() : EngineWQD::GetInstance();
    if (!engine || !BreakdownDestinationSector || !BreakdownUnitClass)
        return {};
    std::string brief = Format("One of our ships has broken down in the {0} sector.",
                               TextFormattingHelper::GetColouredSceneNameAndDistance(*BreakdownDestinationSector,
                                                                                     engine->GetActiveSector().Get()));
    brief += "\n";
    brief += Format("Head to the {0} class ship and tractor it back to this station.",
                    BreakdownUnitClass->GetClassAndSeriesName(false));
    brief += "\n\nA ship with a Tractor Beam is required for this mission.\n\n";
    return brief;
}

Ref<Mission> BreakdownMissionSpec::createMission() {
    const Ref<Unit> station = GetUnit();
    const Ref<Faction> faction = GetFaction();
    const Ref<FactionAIBase> factionAi = faction ? faction->GetFactionAI() : nullptr;
    // Everything the mission cannot do without is checked before the first Instantiate, so this
    // return leaves no object behind. A missing faction does not stop it.
    if (!MissionDataPrefab || !MissionDataPrefab->MissionPrefab || !BreakdownUnitClass ||
        !BreakdownUnitClass->UnitPrefab || !BreakdownDestinationSector || !station)
        return nullptr;
    const Ref<Mission> made = Instantiate(MissionDataPrefab->MissionPrefab);
    const Ref<BreakdownMission> mission = made ? made.As<BreakdownMission>() : nullptr;
    // The prefab may hold another kind of mission. The object made from it is then destroyed,
    // because the caller only gets null.
    if (!mission) {
        if (made)
            Destroy(Ref<GameObject>(&made->GetGameObject()));
        return nullptr;
    }
    mission->BaseUnit = station;
    const Ref<Unit> ship = WorldHelper::SpawnUnitAndInstallComponents(*BreakdownUnitClass->UnitPrefab, true, false);
    // Without a ship the mission is still returned, and BreakdownMission::update fails it on its
    // first call.
    if (!ship)
        return mission;
    mission->BreakdownUnit = ship;
    ship->GetTransform().SetRotation(Maths::RandomYRotation());
    ship->SetFaction(faction.Get());
    Sector& sector = *BreakdownDestinationSector;
    ship->GetGameObject().SetParent(&sector.GetGameObject());
    // Set after the parenting, so that a change of parent cannot shift the ship. The distance
    // calculation compares this position directly with the station's, so the ship has to end up
    // exactly there.
    ship->GetTransform().SetPosition(BreakdownDestinationPosition);
    ship->SetSector(&sector);
    // The pilot and the exclusion come from the faction's AI; the generator makes these offers only for factions
    // that have one.
    if (!factionAi)
        return mission;
    if (const Ref<Person> pilotTemplate = factionAi->GetPilotTemplate())
        if (const Ref<Person> pilot = WorldHelper::SpawnRandomizedPilot(*pilotTemplate)) {
            pilot->SetFaction(faction.Get());
            pilot->SetCurrentUnit(ship.Get());
        }
    // The ship now belongs to the faction, and its id in this set is what marks it as left out of
    // the AI's own units.
    if (const Ref<FactionAISettings> aiSettings = factionAi->GetAISettings())
        aiSettings->GetExcludedUnitIds().Add(ship->UniqueId);
    return mission;
}

} // namespace gatewake
