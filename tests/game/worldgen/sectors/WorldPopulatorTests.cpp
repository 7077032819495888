/*
 * Generates universes from fixed random seeds and checks what population leaves behind in each
 * sector. The fixture's populate runs the steps in their needed order: a grown graph becomes
 * sectors, the sectors get their types, and the populator then fills them. Both tests afterwards
 * read the result from the shared engine. One compares the names of all sectors, the other
 * measures planets, moons, asteroid clusters and rocks against the populator's settings.
 */
#include "game/worldgen/sectors/NewUniverse.h"

#include "game/economy/asteroids/Asteroid.h"
#include "game/economy/asteroids/AsteroidCluster.h"
#include "game/economy/asteroids/AsteroidType.h"
#include "game/engine/controller/GameController.h"
#include "game/universe/units/Moon.h"
#include "game/universe/units/Unit.h"
#include "game/util/text/LevenshteinDistance.h"
#include "game/worldgen/WorldPopulatorPlanetSettings.h"
#include "game/worldgen/sectors/SectorCreator.h"
#include "game/worldgen/sectors/WorldPopulator.h"
#include "platform/content/Resources.h"
#include "platform/core/Random.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace gatewake {

namespace {

class WorldPopulatorTest : public NewUniverse {
protected:
    void populate(int sectors) {
        // Rocks keep clear of each other only by the game's own mask of units that must not overlap.
        controller->NonOVerlappingUnitsMask =
            Resources::Load<GameController>("Prefabs/GameController")->NonOVerlappingUnitsMask;
        // The steps build on each other: types can only be given to sectors that exist, and the
        // contents checked below depend on those types.
        SectorCreator::CreateSectorsAndWormholes(nullptr, growGraph(sectors), *engine, populatorSettings());
        SectorCreator::DetermineSectorTypes(populatorSettings());
        GameObject::Create("Populator")->AddComponent<WorldPopulator>()->Populate(*engine, populatorSettings());
    }

    // A sector may answer with a null pointer instead of a list, which becomes an empty list here,
    // so callers can loop and count without a check.
    static std::vector<Ref<Unit>> unitsOf(const Sector& sector, UnitType type) {
        const std::vector<Ref<Unit>>* units = sector.GetUnitsByType(type);
        return units ? *units : std::vector<Ref<Unit>>{};
    }
};

TEST_F(WorldPopulatorTest, SixtySectorsGetNamesThatDifferByMoreThanThreeEdits) {
    // Seeding comes before populate, since every draw made while populating depends on it.
    Random::Shared().Seed(21);
    populate(60);
    const auto& sectors = engine->GetSectors();
    ASSERT_EQ(sectors.size(), 60u);
    for (std::size_t i = 0; i < sectors.size(); ++i) {
        // Tested apart from the distances, because two such names could still differ by more than
        // three edits.
        EXPECT_FALSE(sectors[i]->Name.starts_with("Unknown")) << sectors[i]->Name;
        // Starting at i + 1 compares each pair once, 60 * 59 / 2 = 1770 pairs, and never a name
        // with itself, whose distance is 0.
        for (std::size_t j = i + 1; j < sectors.size(); ++j)
            EXPECT_GT(LevenshteinDistance::Dist(sectors[i]->Name, sectors[j]->Name), 3)
                << sectors[i]->Name << " / " << sectors[j]->Name;
    }
}

TEST_F(WorldPopulatorTest, PlanetSectorsGetAPlanetOffTheLanesAndAsteroidSectorsClustersOnTheirGrid) {
    Random::Shared().Seed(4);
    const WorldPopulatorPlanetSettings& planets = *populatorSettings().PlanetSettings;
    populate(16);
    std::set<const AsteroidType*> firstTypes;
    int asteroidSectors = 0;
    double highestPlanet = 0;
    for (const Ref<Sector>& sector : engine->GetSectors()) {
        const SectorType type = sector->GetWorldGenerationSectorType();
        const std::vector<Ref<Unit>> planetUnits = unitsOf(*sector, UnitType::Planet);
        const std::vector<Ref<Unit>> clusters = unitsOf(*sector, UnitType::AsteroidCluster);
        if (type != SectorType::Planet) {
            EXPECT_TRUE(planetUnits.empty()) << sector->Name;
        } else {
            int planetCount = 0;
            for (const Ref<Unit>& unit : planetUnits) {
                // Moons are listed among the units of type Planet, so the component tells them
                // apart. They are left out of the planet count and of the distance checks.
                if (const Ref<Moon> moon = unit->GetComponent<Moon>()) {
                    ASSERT_TRUE(moon->OrbitingAroundUnit);
                    EXPECT_EQ(moon->OrbitingAroundUnit->GetSector(), sector);
                    continue;
                }
                ++planetCount;
                // Its distance is taken in the sector's plane, its height as a share of that distance.
                const Vec3 position = unit->GetTransform().GetLocalPosition();
                // A planet at (3000, 400, 4000) has a distance of 5000, and its height is 0.08 of
                // that. The slack of 1 in the checks absorbs rounding.
                const Vec3 local(position.x, 0, position.z);
                EXPECT_GE(local.Length(), planets.MinPlanetDistance - 1);
                EXPECT_LE(local.Length(), planets.MaxPlanetDistance + 1);
                EXPECT_GE(position.y, planets.MinPlanetPositionY * local.Length() - 1);
                EXPECT_LE(position.y, planets.MaxPlanetPositionY * local.Length() + 1);
                highestPlanet = std::max(highestPlanet, std::abs(static_cast<double>(position.y)));
                // Within 100 degrees of the heading the light shines in.
                const Vec3 lightDirection = Quat::Euler(0, sector->LightRotation.ToEuler().y, 0) * Vec3::Forward;
                // Only the light's yaw is used, so both directions lie flat in the plane and the
                // angle is a pure heading. Half a degree is allowed for rounding.
                EXPECT_LE(Angle(lightDirection, local), 100.5);
            }
            EXPECT_EQ(planetCount, 1) << sector->Name;
        }
        if (type != SectorType::Asteroid) {
            EXPECT_TRUE(clusters.empty()) << sector->Name;
            continue;
        }
        EXPECT_GE(clusters.size(), 3u);
        EXPECT_LE(clusters.size(), 5u);
        std::set<std::pair<int, int>> cells;
        const Ref<AsteroidType> sectorType = clusters.front()->GetComponent<AsteroidCluster>()->asteroidType;
        for (const Ref<Unit>& cluster : clusters) {
            const Vec3 offset = cluster->GetTransform().GetPosition() - sector->GetTransform().GetPosition();
            // Rounds to the nearest grid point: an x offset of 5300 gives 2.12, so cell 2 at 5000,
            // with 300 left over. A cluster may stray 500 from its point, well under half a cell
            // (1250), so the rounding finds the right cell.
            const int cellX = static_cast<int>(std::lround(offset.x / 2500));
            const int cellY = static_cast<int>(std::lround(offset.z / 2500));
            // The grid point has height 0, so a cluster's height counts towards the 500 as well.
            EXPECT_LE(Distance(offset, Vec3(cellX * 2500.0, 0, cellY * 2500.0)), 500.5);
            EXPECT_TRUE(cells.insert({cellX, cellY}).second) << "two clusters share a cell";
            EXPECT_EQ(cluster->GetComponent<AsteroidCluster>()->asteroidType, sectorType);
        }
        // The counter rises for every asteroid sector, but only the first four, with old values 0
        // to 3, must bring a new type. From the fifth on a type may repeat.
        if (asteroidSectors++ < 4)
            EXPECT_TRUE(firstTypes.insert(sectorType.Get()).second) << "a type came twice before all had come";
        // Every cluster has its rocks round it.
        std::vector<Ref<Unit>> rocks = unitsOf(*sector, UnitType::Asteroid);
        // Rocks are listed by sector and not by cluster, so the limits for one cluster are
        // multiplied by the number of clusters.
        EXPECT_GE(rocks.size(), clusters.size() * populatorSettings().MinAsteroidCount);
        EXPECT_LE(rocks.size(), clusters.size() * populatorSettings().MaxAsteroidCount);
        // Each rock finds room of its own rather than all piling up on the cluster's centre.
        for (std::size_t i = 0; i < rocks.size(); ++i)
            for (std::size_t j = i + 1; j < rocks.size(); ++j)
                EXPECT_GT(Distance(rocks[i]->GetTransform().GetPosition(), rocks[j]->GetTransform().GetPosition()), 1)
                    << sector->Name;
    }
    // With fewer asteroid sectors the check for four different types would pass without having run
    // in full.
    EXPECT_GE(asteroidSectors, 4);
    EXPECT_GT(highestPlanet, 1) << "every planet lies in its sector's plane";
}

} // namespace

} // namespace gatewake
