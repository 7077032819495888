/*
 * Places start markers for the listed start types that have none in the engine's sectors. For each
 * such type it picks one place, first by drawing a station that passes the virtue and docking
 * tests and searching for free space beside it, then, if that fails, by searching near the centre
 * of a random sector. One marker per entry of the type's unit list is then set in a row from that
 * place. Sectors and stations must already exist, with stations assigned to factions, since both
 * searches read them from the engine.
 */
#include "game/worldgen/sectors/SpawnPointSeeder.h"

#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/scenarios/UniverseGameTypeInfo.h"
#include "game/factions/Faction.h"
#include "game/universe/navigation/PhysicsNonOverlappingPositionFinder.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/util/collections/CollectionExtensions.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "game/worldgen/WorldPopulatorSettings.h"
#include "game/worldgen/modes/UniverseWorldSpawnData.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace gatewake {

namespace {

// Hard conditions that a station must meet for any start type. Both ends of the virtue range are
// included, and a station without a faction is refused.
bool isCandidate(const Unit& station, float minVirtue, float maxVirtue) {
    if (!station.IsDockable() || UnitExtensions::GetStationPurpose(station) == StationPurpose::Defence)
        return false;
    const Ref<Faction> faction = station.GetFaction();
    return faction && faction->Virtue >= minVirtue && faction->Virtue <= maxVirtue;
}

// A wish, not a condition: GetStationWithVirtue falls back to the other candidates when no station
// passes. The default accepts all, so for the remaining start types the draw is over every
// candidate.
bool isPreferred(const Unit& station, UniverseGameType gameType) {
    switch (gameType) {
    case UniverseGameType::Newcomer:
    case UniverseGameType::Citizen:
        return UnitExtensions::GetStationPurpose(station) == StationPurpose::TradeStation;
    case UniverseGameType::Miner:
    case UniverseGameType::MiningFleetCaptain:
        return UnitExtensions::GetStationPurpose(station) == StationPurpose::Refinery;
    case UniverseGameType::RefineryOwner: {
        const Ref<Sector> sector = station.GetSector();
        // Looks for a station that is not itself a refinery but shares its sector with at least
        // one asteroid cluster.
        return UnitExtensions::GetStationPurpose(station) != StationPurpose::Refinery && sector &&
               sector->GetCountOfUnitType(UnitType::AsteroidCluster) > 0;
    }
    default:
        return true;
    }
}

} // namespace

void SpawnPointSeeder::CreateSpawnPoints(EngineWQD& engine, const WorldPopulatorSettings& settings) {
    const std::vector<Ref<UniverseGameTypeInfo>> existing = FindExistingSpawnGameTypes();
    for (const Ref<UniverseGameTypeInfo>& gameType : settings.GameTypeInfos) {
        // One existing marker is enough to leave the whole start type alone, even if it has
        // several units.
        if (!gameType || std::ranges::find(existing, gameType) != existing.end())
            continue;
        const std::optional<SpawnPlace> place = GetGameTypeSpawnPosition(engine, *gameType);
        if (!place) {
            Log::Error("SpawnPointSeeder: Failed to determine spawn position for game type: {0}",
                       gameType->GetGameObject().GetName());
            continue;
        }
        for (int i = 0; i < static_cast<int>(gameType->SpawnUnits.size()); ++i) {
            const Ref<UniverseWorldSpawnData> marker = VarnObjectHelper::NewGameObject<UniverseWorldSpawnData>();
            marker->PlayerVirtue = gameType->DefaultVirtue;
            marker->GetGameObject().SetParent(Ref<GameObject>(&place->sector->GetGameObject()), Keep::WorldPose);
            // Three units give offsets of 0, 30 and 60 along x from the place found, all with the
            // same rotation.
            marker->GetTransform().SetPosition(place->Position + Vec3(MarkerSpacing * static_cast<float>(i), 0, 0));
            marker->GetTransform().SetRotation(place->Rotation);
            marker->GameTypeInfo = gameType;
            // Ties the marker to its entry in the start type's unit list, so reordering that list
            // changes what existing markers create.
            marker->SpawnedUnitIndex = i;
        }
    }
}

std::vector<Ref<UniverseGameTypeInfo>> SpawnPointSeeder::FindExistingSpawnGameTypes() {
    std::vector<Ref<UniverseGameTypeInfo>> found;
    for (const Ref<Sector>& sector : EngineWQD::GetInstance()->GetSectors()) {
        if (!sector)
            continue;
        for (const Ref<UniverseWorldSpawnData>& marker :
             sector->GetGameObject().GetComponentsInChildren<UniverseWorldSpawnData>(Inactive::Skip))
            if (marker->GameTypeInfo && std::ranges::find(found, marker->GameTypeInfo) == found.end())
                found.push_back(marker->GameTypeInfo);
    }
    return found;
}

std::optional<SpawnPointSeeder::SpawnPlace>
SpawnPointSeeder::GetGameTypeSpawnPosition(EngineWQD& engine, const UniverseGameTypeInfo& gameTypeInfo) {
    if (std::optional<SpawnPlace> place = GetPositionNearStationWithVirtue(
            engine, gameTypeInfo.GameType, gameTypeInfo.MinDeploymentVirtue, gameTypeInfo.MaxDeploymentVirtue))
        return place;
    const Ref<Sector> sector = CollectionExtensions::GetRandom(engine.GetSectors());
    if (!sector)
        return std::nullopt;
    // Takes the sector's centre as its starting point. The place keeps the default identity
    // rotation, as there is no station to face away from.
    const Vec3 position = PhysicsNonOverlappingPositionFinder::Find(
        sector->GetTransform().GetPosition(), SectorCentreClearance,
        GameController::GetInstance()->NonOVerlappingUnitsMask, PlacementIterations);
    return SpawnPlace{sector, position};
}

std::optional<SpawnPointSeeder::SpawnPlace>
SpawnPointSeeder::GetPositionNearStationWithVirtue(EngineWQD& engine, UniverseGameType gameType, float minVirtue,
                                                   float maxVirtue) {
    const Ref<Unit> station = GetStationWithVirtue(engine, gameType, minVirtue, maxVirtue);
    if (!station || !station->GetSector())
        return std::nullopt;
    const Ref<UnitClass> unitClass = station->GetUnitClass();
    const float ringRadius = unitClass ? unitClass->GetShieldRingRadius() : 0;
    // The offset runs along the world's negative z axis, whatever way the station is turned. A
    // ring radius of 100 gives 100 * 1.5 + 70 = 220 units; without a unit class the radius counts
    // as 0 and 70 remain.
    const Vec3 check =
        station->GetTransform().GetPosition() + Vec3(0, 0, -1) * (ringRadius * ShieldRingFactor + StationClearance);
    const Vec3 position = PhysicsNonOverlappingPositionFinder::Find(
        check, StationClearance, GameController::GetInstance()->StationsMask, PlacementIterations);
    Vec3 away = position - station->GetTransform().GetPosition();
    // Dropping the height keeps the heading level. If nothing is left, there is no direction to
    // look in and the identity rotation is used.
    away.y = 0;
    const Quat heading = away.Length() > 0 ? Quat::LookRotation(away.Normalized()) : Quat::Identity;
    return SpawnPlace{station->GetSector(), position, heading};
}

Ref<Unit> SpawnPointSeeder::GetStationWithVirtue(EngineWQD& engine, UniverseGameType gameType, float minVirtue,
                                                 float maxVirtue) {
    std::vector<Ref<Unit>> candidates;
    std::vector<Ref<Unit>> preferred;
    for (const Ref<Unit>& station : engine.GetStations()) {
        if (!station || !isCandidate(*station, minVirtue, maxVirtue))
            continue;
        candidates.push_back(station);
        if (isPreferred(*station, gameType))
            preferred.push_back(station);
    }
    // With both lists empty the draw yields no station, which sends GetGameTypeSpawnPosition on to
    // a random sector.
    return CollectionExtensions::GetRandom(preferred.empty() ? candidates : preferred);
}

} // namespace gatewake
