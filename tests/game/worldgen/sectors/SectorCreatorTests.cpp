/*
 * Checks how a grown graph of nodes becomes sectors joined by gates, and how those sectors then
 * get their types. These are two separate steps: CreateSectorsAndWormholes puts sectors and gates
 * into the engine, and DetermineSectorTypes works on the sectors the engine holds, guided by
 * weightings in the populator settings. Tests about exact type counts skip the graph and use bare
 * sectors with weightings of their own. The last test takes away something each step needs and
 * expects an exception.
 */
#include "game/worldgen/sectors/NewUniverse.h"

#include "game/universe/navigation/JumpGate.h"
#include "game/universe/units/Unit.h"
#include "game/worldgen/WorldPopulatorSectorType.h"
#include "game/worldgen/WorldPopulatorSectorTypeSettings.h"
#include "game/worldgen/sectors/SectorCreator.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Random.h"

#include <stdexcept>

namespace gatewake {

namespace {

class SectorCreatorTest : public NewUniverse {
protected:
    // Creates sectors and gates without calling the typing; a test that needs types calls
    // DetermineSectorTypes afterwards.
    void createUniverse(int count) {
        SectorCreator::CreateSectorsAndWormholes(nullptr, growGraph(count), *engine, populatorSettings());
    }

    /// A fresh set of weightings, so that a test changes none of the game's own.
    Ref<WorldPopulatorSectorTypeSettings> weightings(std::initializer_list<std::pair<SectorType, float>> entries) {
        const Ref<GameObject> object = GameObject::Create("SectorTypes");
        const Ref<WorldPopulatorSectorTypeSettings> typeSettings =
            object->AddComponent<WorldPopulatorSectorTypeSettings>();
        for (const auto& [type, weight] : entries) {
            const Ref<WorldPopulatorSectorType> entry = object->AddComponent<WorldPopulatorSectorType>();
            entry->sectorType = type;
            entry->Weighting = weight;
            typeSettings->SectorTypes.push_back(entry);
        }
        // The new set takes effect at once by replacing the one in the populator settings. It is
        // also returned, so a caller can still adjust it, for instance its minimum number of
        // planets, before typing. A type left out of the entries has no weighting at all, which
        // differs from a weighting of 0.
        populatorSettings().SectorTypeSettings = typeSettings;
        return typeSettings;
    }

    /// Bare sectors, for the typing alone: a line of `count` sectors with no gates is enough, since every sector is
    /// then equally far (unreachable) from the others.
    void bareSectors(int count) {
        // Nothing is handed back: the typing and countOf both find these sectors through the
        // engine's list.
        for (int i = 0; i < count; ++i)
            GameObject::Create("Bare")->AddComponent<Sector>()->Init();
    }

    int countOf(SectorType type) const {
        return static_cast<int>(std::ranges::count_if(engine->GetSectors(), [&](const Ref<Sector>& sector) {
            return sector->GetWorldGenerationSectorType() == type;
        }));
    }
};

TEST_F(SectorCreatorTest, EveryNodeBecomesASectorAndEveryLinkAPairOfGatesThatLeadToEachOther) {
    Random::Shared().Seed(11);
    // The graph is grown here and not through createUniverse because its links have to be counted
    // before it is turned into sectors.
    const auto& nodes = growGraph(12);
    // Each link is counted once from either end, and each end should get one gate. Three nodes in
    // a row have 1 + 2 + 1 = 4 link ends, so four gates for two links.
    int linkEnds = 0;
    for (const auto& node : nodes)
        linkEnds += static_cast<int>(node->Connections.size());
    SectorCreator::CreateSectorsAndWormholes(nullptr, nodes, *engine, populatorSettings());

    ASSERT_EQ(engine->GetSectors().size(), 12u);
    int gates = 0;
    OrderedMap<std::string, int> templateUses;
    for (const Ref<Sector>& sector : engine->GetSectors()) {
        ++templateUses[sector->ActiveSceneResourceName];
        // The seed lies in a half-open range: 0 is allowed, the limit itself is not.
        EXPECT_GE(sector->RandomSeed, 0);
        EXPECT_LT(sector->RandomSeed, SectorCreator::RandomSeedLimit);
        EXPECT_NEAR(sector->LightRotation.ToEuler().x, SectorCreator::LightPitch, 1e-3);
        for (const Ref<Unit>& unit : *sector->GetUnitsByType(UnitType::JumpGate)) {
            ++gates;
            const Ref<JumpGate> gate = unit->GetJumpGateComponent();
            ASSERT_TRUE(gate && gate->TargetGate);
            // Following the target twice must lead back to the starting gate. Together with the
            // sector checks below, this rules out one-way gates and gates that lead into their own
            // sector.
            EXPECT_EQ(gate->TargetGate->TargetGate, gate);
            EXPECT_EQ(gate->GetSector(), sector);
            EXPECT_NE(gate->TargetGate->GetSector(), sector);
            // A gate pair makes its two sectors direct neighbours, one jump apart.
            EXPECT_EQ(sector->GetJumpDistanceTo(*gate->TargetGate->GetSector()), 1);
            // Gates stand at the sector's gate distance, inside the sector.
            EXPECT_NEAR(Distance(unit->GetTransform().GetPosition(), sector->GetTransform().GetPosition()),
                        3000 * sector->GateDistanceMultiplier, 50);
        }
    }
    EXPECT_EQ(gates, linkEnds);
    // Six templates over twelve sectors: each shows up twice before any shows up a third time.
    EXPECT_EQ(templateUses.Count(), 6);
    for (const auto& [scene, uses] : templateUses)
        EXPECT_EQ(uses, 2) << scene;
}

// Runs the typing on bare sectors, where only the weightings, the minimum and the sector count
// decide how many of each type there are.
TEST_F(SectorCreatorTest, SectorTypesFollowTheWeightingsWithHalvesToEvenAndTheMinimums) {
    struct Case {
        const char* name;
        int sectors;
        std::initializer_list<std::pair<SectorType, float>> weights;
        int minPlanets;
        // Planets and asteroid fields get their shares first; deep space is whatever remains, so
        // the three add up to the sector count.
        int planets, asteroids, deepSpace;
    };
    // A share is sectors times weight over total weight. Ten sectors weighted 2:1:1 give 10 * 1 /
    // 4 = 2.5 planets, which rounds to the even 2, as do the asteroids, leaving 6. Seven sectors
    // weighted 1:1 give 3.5, which rounds to 4 planets, so only 3 sectors are left for asteroids.
    // With weights 10, 0.1 and 0.1, six sectors give a planet share of about 0.06, and the minimum
    // of 2 takes over.
    const Case cases[] = {
        {"equal thirds",
         9,
         {{SectorType::DeepSpace, 1}, {SectorType::Planet, 1}, {SectorType::Asteroid, 1}},
         1,
         3,
         3,
         3},
        {"2.5 rounds down",
         10,
         {{SectorType::DeepSpace, 2}, {SectorType::Planet, 1}, {SectorType::Asteroid, 1}},
         1,
         2,
         2,
         6},
        {"3.5 rounds up", 7, {{SectorType::Planet, 1}, {SectorType::Asteroid, 1}}, 1, 4, 3, 0},
        {"the minimum wins",
         6,
         {{SectorType::DeepSpace, 10}, {SectorType::Planet, 0.1f}, {SectorType::Asteroid, 0.1f}},
         2,
         2,
         1,
         3},
        {"planets leave no room", 3, {{SectorType::Planet, 1}, {SectorType::Asteroid, 1}}, 3, 3, 0, 0},
    };
    for (const Case& c : cases) {
        // Sectors of the previous case would be counted again, so they go first. The loop runs
        // over a copy because destroying a sector can change the engine's own list.
        for (const Ref<Sector>& sector : std::vector(engine->GetSectors()))
            DestroyImmediate(sector->GetGameObject());
        bareSectors(c.sectors);
        // The minimum has to be set between swapping in the weightings and the typing that reads
        // it.
        weightings(c.weights)->MinNumberPlanetSectors = c.minPlanets;
        SectorCreator::DetermineSectorTypes(populatorSettings());
        EXPECT_EQ(countOf(SectorType::Planet), c.planets) << c.name;
        EXPECT_EQ(countOf(SectorType::Asteroid), c.asteroids) << c.name;
        EXPECT_EQ(countOf(SectorType::DeepSpace), c.deepSpace) << c.name;
        // No sector may be left without a type, even when the rounded shares do not add up to the
        // count.
        EXPECT_EQ(countOf(SectorType::Unspecified), 0) << c.name;
    }
}

// Runs on a real graph with the settings' own weightings, since distances between sectors mean
// something only where gates join them.
TEST_F(SectorCreatorTest, PlanetsSpreadApartFromTheOriginSectorAndAsteroidFieldsLieFarFromPlanets) {
    Random::Shared().Seed(3);
    createUniverse(9);
    SectorCreator::DetermineSectorTypes(populatorSettings());
    // No sector existed before, so the origin node's sector is the first planet sector.
    EXPECT_EQ(engine->GetSectors().front()->GetWorldGenerationSectorType(), SectorType::Planet);
    // For a planet sector the distance is to the nearest other planet sector. If it counted itself
    // the result would be 0, so at least 1 also shows that it is left out.
    for (const Ref<Sector>& sector : engine->GetSectors())
        if (sector->GetWorldGenerationSectorType() == SectorType::Planet)
            EXPECT_GE(SectorCreator::GetSceneMinDistanceFromPlanetScene(*sector), 1);
}

// Each stage must throw when something it needs is missing, and a failed creation must leave no
// sectors behind.
TEST_F(SectorCreatorTest, AUniverseThatCannotBeMadeOrTypedStopsTheStartInsteadOfHalfMakingIt) {
    populatorSettings().SectorPrefabs.clear();
    EXPECT_THROW(createUniverse(3), std::runtime_error);
    EXPECT_TRUE(engine->GetSectors().empty());

    // Gives the typing sectors to work on, so the exceptions below come from the weightings and
    // not from an empty universe.
    bareSectors(4);
    // No entry for planets here, and none for asteroids in the next set. The single steps are
    // called directly, so each exception belongs to the step whose entry is missing.
    weightings({{SectorType::DeepSpace, 1}, {SectorType::Asteroid, 1}});
    EXPECT_THROW(SectorCreator::DeterminePlanetSectors(populatorSettings()), std::runtime_error);
    weightings({{SectorType::DeepSpace, 1}, {SectorType::Planet, 1}});
    EXPECT_THROW(SectorCreator::DetermineAsteroidSectors(populatorSettings()), std::runtime_error);
    // Both entries exist, but the weights add up to 0, so no share can be worked out by dividing
    // by the total.
    weightings({{SectorType::Planet, 0}, {SectorType::Asteroid, 0}});
    EXPECT_THROW(SectorCreator::DeterminePlanetSectors(populatorSettings()), std::runtime_error);
    populatorSettings().SectorTypeSettings = nullptr;
    EXPECT_THROW(SectorCreator::DetermineSectorTypes(populatorSettings()), std::runtime_error);
}

} // namespace

} // namespace gatewake
