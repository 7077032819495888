/*
 * Seeds complete universes without factions through the game's own seeding prefab and checks the
 * sectors, their contents and the start markers. The fixture places the prefab and ties its seeder
 * to the world; each test then adjusts the shared settings, and only after that calls seed, which
 * reads them. Markers hang below the sectors, so the tests gather them sector by sector. Further
 * tests cover a faulty set-up, a second round of marker creation and the time a large universe
 * takes.
 */
#include "game/worldgen/sectors/NewUniverse.h"

#include "game/engine/scenarios/UniverseGameTypeInfo.h"
#include "game/universe/navigation/JumpGate.h"
#include "game/universe/units/Unit.h"
#include "game/worldgen/modes/UniverseWorldSpawnData.h"
#include "game/worldgen/sectors/SpawnPointSeeder.h"
#include "game/worldgen/sectors/WorldPopulator.h"
#include "game/worldgen/seeding/WorldSeeder.h"
#include "platform/core/Random.h"
#include "platform/scene/Lifetime.h"

#include <chrono>
#include <cstdio>

namespace gatewake {

namespace {

/// The seeding of a universe without factions: sectors, gates, their contents and the start markers, as a new game
/// makes them before any faction moves in.
class NewUniverseSeeding : public NewUniverse {
protected:
    void SetUp() override {
        // The base set-up comes first, as the world and the seed settings used below come from it.
        NewUniverse::SetUp();
        // The seeding as the game's world scenes place it.
        const Ref<GameObject> seeding =
            Instantiate(Resources::Load("Prefabs/WorldData/WorldSeeding"), Ref<GameObject>(&world->GetGameObject()));
        seeder = seeding->GetComponent<WorldSeeder>();
        ASSERT_TRUE(seeder && seeder->worldGenerator && seeder->worldPopulator && seeder->TraderCargoSeeder);
        // The prefab's seeder must hold the very settings the fixture hands out, or the changes
        // the tests make would never reach the seeding.
        ASSERT_EQ(seeder->GetSettings(), seedSettings);
        world->Seeder = seeder;
    }

    void seed(int sectors) {
        // Equal lower and upper limits leave no choice, so exactly this many sectors are made.
        generatorSettings().SetMinNumScenes(sectors);
        generatorSettings().SetMaxNumScenes(sectors);
        seeder->SeedWorld(*world);
    }

    /// A start type with `units` starting ships and a virtue no station can offer.
    Ref<UniverseGameTypeInfo> startType(int units) {
        const Ref<GameObject> object = GameObject::Create("Start");
        const Ref<UniverseGameTypeInfo> info = object->AddComponent<UniverseGameTypeInfo>();
        // Every spawn unit sits on the same object, so its place in the list is what tells one
        // ship from another.
        for (int i = 0; i < units; ++i)
            info->SpawnUnits.push_back(object->AddComponent<UniverseGameTypeSpawnUnit>());
        info->DefaultVirtue = 0.3f;
        return info;
    }

    // Markers are matched by the address of their start type, so two types with equal values are
    // still kept apart.
    static std::vector<Ref<UniverseWorldSpawnData>> markersOf(const UniverseGameTypeInfo& info, const Sector& sector) {
        std::vector<Ref<UniverseWorldSpawnData>> found;
        for (const Ref<UniverseWorldSpawnData>& marker :
             sector.GetGameObject().GetComponentsInChildren<UniverseWorldSpawnData>())
            if (marker->GameTypeInfo.Get() == &info)
                found.push_back(marker);
        return found;
    }

    Ref<WorldSeeder> seeder;
};

TEST_F(NewUniverseSeeding, ASeededUniverseOfTheSmallestSizeHasItsSectorsGatesContentsAndStarts) {
    Random::Shared().Seed(8);
    // Set before seed, because the markers are made during the seeding.
    populatorSettings().GameTypeInfos = {startType(1)};
    seed(5);
    ASSERT_EQ(engine->GetSectors().size(), 5u);
    int gates = 0, planets = 0, clusters = 0;
    for (const Ref<Sector>& sector : engine->GetSectors()) {
        EXPECT_NE(sector->GetWorldGenerationSectorType(), SectorType::Unspecified);
        EXPECT_FALSE(sector->Name.empty());
        gates += sector->GetCountOfUnitType(UnitType::JumpGate);
        planets += sector->GetCountOfUnitType(UnitType::Planet);
        clusters += sector->GetCountOfUnitType(UnitType::AsteroidCluster);
    }
    // Joining five sectors takes at least four links, and with a gate at both ends of each that
    // makes 8.
    EXPECT_GE(gates, 8);
    EXPECT_GE(planets, 1);
    EXPECT_GE(clusters, 3);
    int markers = 0;
    // The marker may stand in any sector, so the count runs over all of them: one starting ship
    // gives one marker in the whole universe.
    for (const Ref<Sector>& sector : engine->GetSectors())
        markers += static_cast<int>(markersOf(*populatorSettings().GameTypeInfos.front(), *sector).size());
    EXPECT_EQ(markers, 1);
}

TEST_F(NewUniverseSeeding, AFaultySetUpFailsTheStartInsteadOfSeedingHalfAUniverse) {
    // Without this prefab no gate can be made, and the seeding has to report that by throwing.
    populatorSettings().JumpGatePrefab = nullptr;
    EXPECT_THROW(seed(5), std::runtime_error);
}

TEST_F(NewUniverseSeeding, StartMarkersStandInARowAndAStartTypeThatHasThemGetsNoMore) {
    Random::Shared().Seed(2);
    const Ref<UniverseGameTypeInfo> fleet = startType(3);
    // A start type without ships is seeded along with the fleet, so an empty list of units must
    // not disturb the seeding.
    const Ref<UniverseGameTypeInfo> empty = startType(0);
    populatorSettings().GameTypeInfos = {fleet, empty};
    seed(6);
    std::vector<Ref<UniverseWorldSpawnData>> markers;
    for (const Ref<Sector>& sector : engine->GetSectors())
        for (const Ref<UniverseWorldSpawnData>& marker : markersOf(*fleet, *sector))
            markers.push_back(marker);
    // Stops the test before the loop reads three entries that might not be there.
    ASSERT_EQ(markers.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(markers[i]->SpawnedUnitIndex, i);
        EXPECT_FLOAT_EQ(markers[i]->PlayerVirtue, 0.3f);
        const Vec3 step = markers[i]->GetTransform().GetPosition() - markers[0]->GetTransform().GetPosition();
        // The ships stand 30 apart along x, so the third is at 60 from the first, and all share
        // the same z.
        EXPECT_NEAR(step.x, 30.0 * i, 1e-6);
        EXPECT_NEAR(step.z, 0, 1e-6);
    }
    // With no station in its range the fleet starts near the centre of a sector.
    EXPECT_LT(Distance(markers[0]->GetTransform().GetPosition(),
                       markers[0]->GetGameObject().GetComponentInParent<Sector>()->GetTransform().GetPosition()),
              2000);

    // Runs the marker step again on the seeded universe. The fleet already has its three markers;
    // were they not noticed, the count would be 6.
    SpawnPointSeeder::CreateSpawnPoints(*engine, populatorSettings());
    int again = 0;
    for (const Ref<Sector>& sector : engine->GetSectors())
        again += static_cast<int>(markersOf(*fleet, *sector).size());
    EXPECT_EQ(again, 3);
}

// The DISABLED_ prefix keeps this measurement out of ordinary runs; it has to be asked for.
TEST_F(NewUniverseSeeding, DISABLED_MeasureSeedingSixtySectors) {
    // Without start types the time covers the sectors and their contents, not the search for
    // starting places.
    populatorSettings().GameTypeInfos.clear();
    const auto start = std::chrono::steady_clock::now();
    seed(60);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("seeding 60 sectors without factions: %.0f ms, %d units\n", ms,
                static_cast<int>(engine->GetUnits().size()));
    // A time means little unless the full number of sectors was really made.
    EXPECT_EQ(engine->GetSectors().size(), 60u);
}

} // namespace

} // namespace gatewake
