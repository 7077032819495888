/*
 * Builds offers to destroy a group of warships that belongs to an enemy of the offering faction.
 * generateMission collects the hostile factions, shuffles them and takes the first for which a
 * drawn power budget leaves at least one warship class to choose from. It then instantiates the
 * spec, draws a place at a multiple of the sector's gate distance and fills the spawn parameters
 * with ships. The budget and the class list passed to FillShips come from the same draw. No ship
 * is spawned here; the spec only carries the parameters for it.
 */
#include "game/economy/missions/generators/DestroyShipsMissionGenerator.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/AIGroupSpawnParams.h"
#include "game/economy/missions/MissionSpecSettings.h"
#include "game/economy/missions/destroy/DestroyGroupMissionSpec.h"
#include "game/economy/missions/destroy/DestroyGroupMissionSpecSettings.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/universe/navigation/PhysicsNonOverlappingPositionFinder.h"
#include "game/universe/persons/Person.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/util/collections/CollectionExtensions.h"
#include "game/util/maths/Geometry.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/StaticReset.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Lifetime.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(DestroyShipsMissionGenerator);

std::vector<Ref<Faction>> DestroyShipsMissionGenerator::potentialEnemyFactions;
const StaticReset DestroyShipsMissionGenerator::staticReset{[] { potentialEnemyFactions.clear(); }};

namespace {

// Null when the game settings have no mission spec settings or those have no destroy-group part.
// Each caller brings its own fallback.
const DestroyGroupMissionSpecSettings* findSettings(EngineWQD& engine) {
    const MissionSpecSettings* specSettings = engine.GetGameSettings().missionSpecSettings.Get();
    return specSettings ? specSettings->destroyGroupMissionSpecSettings.Get() : nullptr;
}

} // namespace

void DestroyShipsMissionGenerator::Describe(Fields& fields) {
    MissionGenerator::Describe(fields);
    fields("MinGateDistanceMultiplier", MinGateDistanceMultiplier);
    fields("MaxGateDistanceMultiplier", MaxGateDistanceMultiplier);
    // drawTargetLocation passes the pair to Range as lower and upper bound, so the minimum must
    // not exceed the maximum.
    fields.Ordered("MinGateDistanceMultiplier", "MaxGateDistanceMultiplier");
    fields("GroupPrefab", GroupPrefab);
    fields("MaxUnitCount", MaxUnitCount);
    fields("MissionSpecPrefab", MissionSpecPrefab);
    fields("PilotPrefab", PilotPrefab);
}

// The player's cached net worth, raised to at least MinPlayerNetWorthBasis, times a random
// multiplier. Without a local faction the worth counts as 0 and the basis alone applies. With a
// basis of 50000, a worth of 20000 and a drawn multiplier of 0.5 the power is 25000.
float DestroyShipsMissionGenerator::DrawEnemyPower(EngineWQD& engine) {
    const DestroyGroupMissionSpecSettings defaults;
    const DestroyGroupMissionSpecSettings* settings = findSettings(engine);
    if (!settings)
        settings = &defaults;
    const Ref<Faction> player = engine.GetLocalFaction();
    const auto worth = static_cast<float>(player ? player->GetCachedNetWorth() : 0);
    return std::max(settings->MinPlayerNetWorthBasis, worth) *
           Random::Shared().Range(settings->MinEnemyNetWorthMultiplier, settings->MaxEnemyNetWorthMultiplier);
}

// The comparison is strict: with the fallback multiplier 3 and a power of 10000, a warship costing
// 29999 passes and one costing 30000 does not. A class may therefore cost more than the whole
// power, in which case FillShips stops after that one ship.
std::vector<Ref<UnitClass>> DestroyShipsMissionGenerator::GetAllowedClasses(EngineWQD& engine, float power) {
    const DestroyGroupMissionSpecSettings* settings = findSettings(engine);
    const float multiplier = settings ? settings->EnemyShipTypeMultiplier : 3;
    std::vector<Ref<UnitClass>> allowed;
    for (const Ref<UnitClass>& unitClass : engine.GetUnitClasses())
        if (unitClass && unitClass->unitType == UnitType::Ship && unitClass->PurposeWarship &&
            static_cast<float>(unitClass->SaleCost) < multiplier * power)
            allowed.push_back(unitClass);
    return allowed;
}

// Subtracts each ship's cost after picking it, so the last ship may overshoot the power. With a
// power of 10000 and ships of 4000 the remainder goes 6000, 2000, -2000, which makes three ships.
void DestroyShipsMissionGenerator::FillShips(AIGroupSpawnParams& params,
                                             const std::vector<Ref<UnitClass>>& allowedClasses, float power) const {
    // GetRandom needs a class to pick from, and without this check the do loop would add one ship
    // even for a power of 0.
    if (allowedClasses.empty() || !(power > 0))
        return;
    float remaining = power;
    do {
        // Checked before each ship, so a MaxUnitCount of 0 adds none. It also ends the loop when
        // the drawn classes cost nothing and the remainder never falls.
        if (static_cast<int>(params.Ships.size()) >= MaxUnitCount)
            return;
        AIGroupSpawnShipParams ship;
        ship.unitClass = CollectionExtensions::GetRandom(allowedClasses);
        ship.PilotPrefab = PilotPrefab;
        // The cost has to be read before the ship is moved into the list.
        remaining -= static_cast<float>(ship.unitClass->SaleCost);
        params.Ships.push_back(std::move(ship));
    } while (remaining > 0);
}

// Picks a random direction in the XZ plane around the sector's position, then a distance along it.
// With a gate distance of 10000 and the default multipliers the point lies 17500 to 20000 out,
// before the search for a free spot shifts it.
Vec3 DestroyShipsMissionGenerator::drawTargetLocation(Sector& sector) const {
    const Vec3 point = sector.GetTransform().GetPosition() +
                       Geometry::RandomXZUnitVector() * sector.GetActualGateDistance() *
                           Random::Shared().Range(MinGateDistanceMultiplier, MaxGateDistanceMultiplier);
    const Ref<GameController> controller = GameController::GetInstance();
    const LayerMask mask = controller ? controller->NonOVerlappingUnitsMask : LayerMask();
    return PhysicsNonOverlappingPositionFinder::Find(point, FreeSpotRadius, mask, FreeSpotIterations);
}

// Returns null when no enemy, class, sector, prefab or ship can be found. The spec is instantiated
// only after the first four are settled, so just the last failure has an object to remove.
Ref<MissionSpec> DestroyShipsMissionGenerator::generateMission(Unit& missionLocationUnit, Faction& faction,
                                                               EngineWQD& engine) {
    potentialEnemyFactions.clear();
    const Ref<Faction> player = engine.GetLocalFaction();
    // Hostility is asked from the offering faction's side. The player's own faction is left out,
    // so the player is never sent against its own ships.
    for (const Ref<Faction>& other : engine.Factions)
        if (other && other.Get() != &faction && other->GetCountOfUnitType(UnitType::Station) > 0 && other != player &&
            faction.IsHostileTo(other.Get()))
            potentialEnemyFactions.push_back(other);
    std::vector<Ref<Faction>> shuffled;
    // Draws without replacement, so each candidate appears once in the shuffled list and the
    // static list ends up empty. The index must stay below the size, which needs a Range that
    // excludes its upper bound.
    while (!potentialEnemyFactions.empty()) {
        const int index = Random::Shared().Range(0, static_cast<int>(potentialEnemyFactions.size()));
        shuffled.push_back(potentialEnemyFactions[index]);
        potentialEnemyFactions.erase(potentialEnemyFactions.begin() + index);
    }
    Ref<Faction> enemy;
    float power = 0;
    std::vector<Ref<UnitClass>> allowed;
    // Each candidate gets a fresh draw, so a later one can succeed where a low power left no class
    // cheap enough.
    for (const Ref<Faction>& candidate : shuffled) {
        power = DrawEnemyPower(engine);
        allowed = GetAllowedClasses(engine, power);
        if (!allowed.empty()) {
            enemy = candidate;
            break;
        }
    }
    const Ref<Sector> sector = missionLocationUnit.GetSector();
    if (!enemy || !sector) {
        Log::Info("Cannot generate destroy ships mission as faction \"{0}\" doesn't seem to have any relevant enemies",
                  faction);
        return nullptr;
    }
    if (!MissionSpecPrefab)
        return nullptr;
    const Ref<DestroyGroupMissionSpec> spec = Instantiate(MissionSpecPrefab);
    // Starts from default parameters instead of those the prefab carries, as FillShips counts
    // ships already in the list against MaxUnitCount.
    spec->TargetGroupParams = AIGroupSpawnParams();
    spec->TargetGroupParams.faction = enemy;
    spec->TargetGroupParams.GroupPrefab = GroupPrefab;
    spec->TargetGroupParams.TargetScene = sector;
    spec->TargetGroupParams.TargetPosition = drawTargetLocation(*sector);
    FillShips(spec->TargetGroupParams, allowed, power);
    if (!spec->TargetGroupParams.Ships.empty())
        return spec;
    Log::Info("Cannot generate destroy ships mission as unable to find target ships for enemy faction \"{0}\"", enemy);
    // The caller gets null and could not remove the instantiated offer itself.
    Destroy(Ref<GameObject>(&spec->GetGameObject()));
    return nullptr;
}

} // namespace gatewake
