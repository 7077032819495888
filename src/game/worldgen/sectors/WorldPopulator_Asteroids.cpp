/*
 * Fills asteroid sectors with clusters of a chosen asteroid type and then puts asteroids round the
 * clusters. The type is chosen afresh for each sector from what the world holds at that moment, so
 * a sector's result depends on the sectors handled before it. One cluster template serves a whole
 * sector, and a grid that lives as long as that sector's turn keeps its clusters apart. The
 * asteroid pass shares no data with the cluster pass except the units listed in the sectors, which
 * both read through clustersOf.
 */
#include "game/worldgen/sectors/WorldPopulator.h"

#include "game/economy/asteroids/Asteroid.h"
#include "game/economy/asteroids/AsteroidCluster.h"
#include "game/economy/asteroids/AsteroidType.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/navigation/PhysicsNonOverlappingPositionFinder.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "game/util/LogWrapper.h"
#include "game/util/collections/CollectionExtensions.h"
#include "game/util/maths/Geometry.h"
#include "game/worldgen/WorldPopulatorSettings.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/Lifetime.h"

#include <limits>

namespace gatewake {

namespace {

// Returns a list of its own, so a caller can add units to the sector while it walks the clusters,
// as CreateAsteroids does. A sector without a list for this unit type gives an empty result.
std::vector<Ref<AsteroidCluster>> clustersOf(const Sector& sector) {
    std::vector<Ref<AsteroidCluster>> clusters;
    const std::vector<Ref<Unit>>* units = sector.GetUnitsByType(UnitType::AsteroidCluster);
    if (!units)
        return clusters;
    for (const Ref<Unit>& unit : *units)
        if (unit)
            if (const Ref<AsteroidCluster> cluster = unit->GetComponent<AsteroidCluster>())
                clusters.push_back(cluster);
    return clusters;
}

} // namespace

// ---- Asteroid clusters ----

void WorldPopulator::CreateAsteroidClusters(EngineWQD& engine, const WorldPopulatorSettings& settings) {
    for (const Ref<Sector>& sector : engine.GetSectors())
        if (sector && sector->GetWorldGenerationSectorType() == SectorType::Asteroid)
            CreateSectorAsteroidClusters(*sector, settings);
}

void WorldPopulator::CreateSectorAsteroidClusters(Sector& sector, const WorldPopulatorSettings& settings) {
    // The template is picked once per sector, so the clusters made in one call are copies of the
    // same template. Without a template the sector stays without new clusters.
    if (const Ref<AsteroidCluster> prefab = GetAsteroidClusterPrefab(settings))
        CreateSectorAsteroidClusters(sector, settings, *prefab);
}

void WorldPopulator::CreateSectorAsteroidClusters(Sector& sector, const WorldPopulatorSettings& settings,
                                                  AsteroidCluster& asteroidClusterPrefab) {
    const int count = GetRandomAsteroidClusterCount(settings);
    // A negative setting becomes an empty grid instead of a huge unsigned size; each placement
    // then fails for want of a free cell.
    const int side = std::max(0, settings.AsteroidClusterCellWithAndHeight);
    std::vector<std::vector<bool>> occupied(side, std::vector<bool>(side, false));
    // The count may exceed the number of cells. With a side of 3 and a count of 12, nine clusters
    // are placed and the last three calls return null.
    for (int i = 0; i < count; ++i)
        GenerateAsteroidCluster(sector, settings, asteroidClusterPrefab, occupied);
}

int WorldPopulator::GetRandomAsteroidClusterCount(const WorldPopulatorSettings& settings) {
    return Random::Shared().Range(settings.MinAsteroidClusterCount, settings.MaxAsteroidClusterCount + 1);
}

Ref<AsteroidCluster> WorldPopulator::GenerateAsteroidCluster(Sector& sector, const WorldPopulatorSettings& settings,
                                                             AsteroidCluster& asteroidClusterPrefab,
                                                             std::vector<std::vector<bool>>& occupiedCells) {
    // The position comes first, so nothing has been instantiated yet if the grid is full.
    const std::optional<Vec3> position = GenerateAsteroidClusterPosition(sector, settings, occupiedCells);
    if (!position) {
        if (LogWrapper::LogMsgs())
            Log::Error("Failed to find position for asteroid cluster");
        return nullptr;
    }
    const Ref<GameObject> copy = Instantiate(Ref<GameObject>(&asteroidClusterPrefab.GetGameObject()));
    // This position is in world space, so it is set before parenting and the parenting keeps the
    // world pose. Planets do it the other way round, with a local position after parenting.
    copy->GetTransform().SetPosition(*position);
    copy->SetParent(Ref<GameObject>(&sector.GetGameObject()), Keep::WorldPose);
    if (const Ref<Unit> unit = copy->GetComponent<Unit>())
        unit->Init();
    return copy->GetComponent<AsteroidCluster>();
}

std::optional<Vec3> WorldPopulator::GenerateAsteroidClusterPosition(const Sector& sector,
                                                                    const WorldPopulatorSettings& settings,
                                                                    std::vector<std::vector<bool>>& occupiedCells) {
    // Listing the free cells and drawing one of them needs a single draw, however full the grid
    // is, and gives each free cell the same chance.
    std::vector<Point> freeCells;
    const int side = static_cast<int>(occupiedCells.size());
    for (int x = 0; x < side; ++x)
        for (int y = 0; y < static_cast<int>(occupiedCells[x].size()); ++y)
            if (!occupiedCells[x][y])
                freeCells.push_back({x, y});
    if (freeCells.empty())
        return std::nullopt;
    const Point cell = freeCells[Random::Shared().Range(0, static_cast<int>(freeCells.size()))];
    const float cellSize = settings.AsteroidClusterCellSize;
    // Centre of the first cell when the grid as a whole is centred on the sector. With a side of 4
    // and cells of 100 it is 50 - 200 = -150, so the centres lie at -150, -50, 50 and 150.
    const float offset = cellSize / 2 - static_cast<float>(side) * cellSize / 2;
    const Vec3 centre(offset + static_cast<float>(cell.X) * cellSize, 0,
                      offset + static_cast<float>(cell.Y) * cellSize);
    // The shift is not checked against neighbouring cells, so the setting decides how close
    // clusters can come: with cells of 100 and a shift of at most 20, two neighbours stay at least
    // 60 apart.
    const Vec3 jitter =
        Geometry::RandomXZUnitVector() * Random::Shared().Range(0.0f, settings.AsteroidClusterMaxPositionRandomness);
    occupiedCells[cell.X][cell.Y] = true;
    // Adds the sector's position but not its rotation, so the grid stays aligned with the world's
    // axes.
    return centre + jitter + sector.GetTransform().GetPosition();
}

Ref<AsteroidCluster> WorldPopulator::GetAsteroidClusterPrefab(const WorldPopulatorSettings& settings) {
    const Ref<AsteroidType> type = GetAsteroidType(settings);
    if (!type)
        return nullptr;
    return CollectionExtensions::GetRandom(type->AsteroidClusterPrefabs);
}

Ref<AsteroidType> WorldPopulator::GetAsteroidType(const WorldPopulatorSettings& settings) {
    // Types not yet in the world go first, and the weights matter once none is missing. With types
    // A, B and C and just A placed so far, the draw is between B and C.
    const std::vector<Ref<AsteroidType>> missing = GetMissingAsteroidTypes(settings);
    if (!missing.empty())
        return CollectionExtensions::GetRandom(missing);
    return GetRandomAsteroidTypeForSector(settings);
}

std::vector<Ref<AsteroidType>> WorldPopulator::GetMissingAsteroidTypes(const WorldPopulatorSettings& settings) {
    std::vector<Ref<AsteroidType>> missing;
    for (const Ref<AsteroidType>& type : settings.AsteroidTypes)
        if (type && GetEngineSectorCountOfAsteroidType(*type) == 0)
            missing.push_back(type);
    return missing;
}

Ref<AsteroidType> WorldPopulator::GetRandomAsteroidTypeForSector(const WorldPopulatorSettings& settings) {
    // The total includes asteroid sectors that are still empty, so a held share is measured
    // against the finished world. Among 10 such sectors, a type found in 3 holds 0.3; with a
    // weight of 2 out of 4 it prefers 0.5 and scores -0.2 before the random term. A type of equal
    // weight found in 4 scores -0.1 and loses to it.
    const float asteroidSectors = static_cast<float>(GetNumAsteroidSectors());
    float weightSum = 0;
    for (const Ref<AsteroidType>& type : settings.AsteroidTypes)
        if (type)
            weightSum += type->PreferredWeighting;
    Ref<AsteroidType> best;
    float bestScore = std::numeric_limits<float>::infinity();
    for (const Ref<AsteroidType>& type : settings.AsteroidTypes) {
        if (!type)
            continue;
        // Types behind their preferred share score lowest; the random term keeps the order from being fixed.
        const float held = asteroidSectors > 0 ? GetEngineSectorCountOfAsteroidType(*type) / asteroidSectors : 0;
        // If the weights add up to zero, no type has a preferred share and the least held one
        // tends to win.
        const float preferred = weightSum > 0 ? type->PreferredWeighting / weightSum : 0;
        const float score = held + Random::Shared().Value() * settings.AsteroidTypeWeightRandomness - preferred;
        // The strict comparison leaves a tie with the type listed first.
        if (score < bestScore) {
            best = type;
            bestScore = score;
        }
    }
    return best;
}

int WorldPopulator::GetNumAsteroidSectors() {
    // Counts through the global engine instance, which has to exist and be the engine being
    // populated, or the shares would describe another world.
    return static_cast<int>(
        std::ranges::count_if(EngineWQD::GetInstance()->GetSectors(), [](const Ref<Sector>& sector) {
            return sector && sector->GetWorldGenerationSectorType() == SectorType::Asteroid;
        }));
}

int WorldPopulator::GetEngineSectorCountOfAsteroidType(const AsteroidType& asteroidType) {
    // Counts sectors and not clusters, so a sector with five clusters of the type adds one. The
    // sector's own generation type is not looked at.
    return static_cast<int>(
        std::ranges::count_if(EngineWQD::GetInstance()->GetSectors(), [&](const Ref<Sector>& sector) {
            return sector && DoesSectorHaveAsteroidType(*sector, asteroidType);
        }));
}

bool WorldPopulator::DoesSectorHaveAsteroidType(const Sector& sector, const AsteroidType& asteroidType) {
    // Types are compared by identity: two type objects with equal contents are still different
    // types.
    for (const Ref<AsteroidCluster>& cluster : clustersOf(sector))
        if (cluster->asteroidType.Get() == &asteroidType)
            return true;
    return false;
}

// ---- Asteroids ----

void WorldPopulator::CreateAsteroids(EngineWQD& engine, const WorldPopulatorSettings& settings) {
    // Goes by the clusters found and not by the sector's type, so a cluster in any other kind of
    // sector gets asteroids too.
    for (const Ref<Sector>& sector : engine.GetSectors())
        if (sector)
            for (const Ref<AsteroidCluster>& cluster : clustersOf(*sector))
                PopulateAsteroidsAroundCluster(*cluster, settings);
}

void WorldPopulator::PopulateAsteroidsAroundCluster(AsteroidCluster& asteroidCluster,
                                                    const WorldPopulatorSettings& settings) {
    const Ref<AsteroidType> type = asteroidCluster.asteroidType;
    // One template is drawn per cluster, so the asteroids made for it in this call are alike. A
    // cluster without a type ends in the same warning as a type without templates.
    const Ref<Asteroid> prefab = type ? CollectionExtensions::GetRandom(type->AsteroidUnitPrefabs) : nullptr;
    if (!prefab) {
        Log::Warning("Cannot create asteroids in asteroid cluster {0}. No prefabs for asteroid type defined",
                     asteroidCluster.GetGameObject().GetName());
        return;
    }
    PopulateAsteroidsAroundCluster(asteroidCluster, settings, *prefab);
}

void WorldPopulator::PopulateAsteroidsAroundCluster(AsteroidCluster& asteroidCluster,
                                                    const WorldPopulatorSettings& settings, Asteroid& asteroidPrefab) {
    const int count = Random::Shared().Range(settings.MinAsteroidCount, settings.MaxAsteroidCount + 1);
    for (int i = 0; i < count; ++i)
        GenerateAsteroid(asteroidCluster, settings, asteroidPrefab);
}

Ref<Asteroid> WorldPopulator::GenerateAsteroid(AsteroidCluster& asteroidCluster, const WorldPopulatorSettings& settings,
                                               Asteroid& asteroidPrefab) {
    const Ref<Unit> clusterUnit = asteroidCluster.GetGameObject().GetComponent<Unit>();
    // The asteroid goes into the sector that the cluster's unit reports. Without one, the call
    // returns before anything is created.
    const Ref<Sector> sector = clusterUnit ? clusterUnit->GetSector() : nullptr;
    if (!sector)
        return nullptr;
    // Searched before the copy exists, so the new asteroid cannot be an obstacle to itself.
    const Vec3 position = GenerateAsteroidPosition(asteroidCluster, settings);
    const Ref<GameObject> copy = Instantiate(Ref<GameObject>(&asteroidPrefab.GetGameObject()));
    copy->GetTransform().SetPosition(position);
    // The parent is the sector and not the cluster, which makes the asteroid a sibling of the
    // cluster it lies near.
    copy->SetParent(Ref<GameObject>(&sector->GetGameObject()), Keep::WorldPose);
    if (const Ref<Unit> unit = copy->GetComponent<Unit>())
        unit->Init();
    return copy->GetComponent<Asteroid>();
}

Vec3 WorldPopulator::GenerateAsteroidPosition(const AsteroidCluster& asteroidCluster,
                                              const WorldPopulatorSettings& settings) {
    // The search starts from the cluster's own position. The mask is read from the game
    // controller, so its instance has to exist by the time asteroids are generated.
    return PhysicsNonOverlappingPositionFinder::Find(
        asteroidCluster.GetTransform().GetPosition(), settings.MinDistanceBetweenAsteroids,
        GameController::GetInstance()->NonOVerlappingUnitsMask, AsteroidPlacementIterations);
}

} // namespace gatewake
