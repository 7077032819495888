/*
 * Checks factions, fleets, bounties and respawning in a universe generated from the real content.
 * The first three tests walk the engine's factions as world generation left them and assert rules
 * that must hold for whatever was generated. The last two drive the faction spawner: they make its
 * next check due now, run frames and read how long it then waits. Since the generated world is not
 * fixed in detail, the tests use bounds and counts instead of exact fleets.
 */
#include "game/engine/NineSectorUniverse.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/scenarios/UniverseGameTypeInfo.h"
#include "game/engine/scenarios/UniverseScenarioData.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionTypeInfo.h"
#include "game/factions/ai/FactionAIBase.h"
#include "game/factions/ai/FactionRetirer.h"
#include "game/factions/bounties/FactionBountyBoard.h"
#include "game/factions/bounties/FactionBountyItem.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/factions/spawning/FactionSpawner.h"
#include "game/factions/spawning/FactionSpawnerSettings.h"
#include "game/factions/spawning/FactionSpawnerSpawnType.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/turrets/TractorTurretComponent.h"
#include "game/universe/persons/Person.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/sectors/SectorExtensions.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/worldgen/WorldGeneratorSettings.h"
#include "game/worldgen/seeding/WorldSeedSettings.h"
#include "platform/content/Resources.h"

namespace gatewake {
namespace {

/// The fleets that a nine-sector open universe of the game's content starts with.
using FactionFleetsOnRealContent = NineSectorUniverse;

// Adds up the ships of all factions with an AI, and on the way checks the stations of bandits and
// the homes of miners.
TEST_F(FactionFleetsOnRealContent, CompaniesFindDealersInReachAndStartWithOverAHundredShips) {
    int ships = 0;
    for (const Ref<Faction>& faction : engine->Factions) {
        if (!faction || !faction->GetFactionAI())
            continue;
        ships += faction->GetCountOfUnitType(UnitType::Ship);
        // A bandit trade station would be its sector's only one, and closed to every other company.
        if (faction->factionType == FactionType::Bandit)
            for (const Ref<Unit>& station : faction->GetUnits())
                if (station && station->GetUnitClass())
                    EXPECT_NE(station->GetUnitClass()->stationPurpose, StationPurpose::TradeStation) << faction->Name;
        // A miner's home must hold asteroids; a station elsewhere would leave it with none to pick.
        if (faction->factionType == FactionType::Miner) {
            const Ref<Sector> home = faction->GetFactionAI()->HomeSector;
            // Fatal, because the next line dereferences the home.
            ASSERT_TRUE(home) << faction->Name;
            EXPECT_TRUE(SectorExtensions::HasAsteroidClusters(*home)) << faction->Name;
        }
    }
    // A total over all factions, so a single company may start with few ships or none.
    EXPECT_GE(ships, 100);
}

TEST_F(FactionFleetsOnRealContent, EveryScavengerFliesAShipWithATractorBeam) {
    // Counts the ships checked. Without it the test would pass in a universe that has no scavenger
    // ships at all.
    int salvagers = 0;
    for (const Ref<Faction>& faction : engine->Factions) {
        if (!faction || faction->factionType != FactionType::Scavenger)
            continue;
        for (const Ref<Unit>& unit : faction->GetUnits()) {
            if (!unit || unit->GetUnitType() != UnitType::Ship)
                continue;
            const Ref<UnitComponentHolder> holder = unit->GetComponents();
            // Tests the holder first, so a ship without one is reported as a failure instead of
            // being dereferenced.
            EXPECT_TRUE(holder && holder->GetTractorTurret()) << faction->Name << ": " << unit->ToString();
            ++salvagers;
        }
    }
    EXPECT_GT(salvagers, 0);
}

// Walks the bounties on each board and checks who placed them, the placing faction's opinion of
// the pilot's faction, the price, and how many bounties the pilot carries.
TEST_F(FactionFleetsOnRealContent, TheNewGamePutsPricesOnlyOnPilotsOfFactionsHeldInContempt) {
    int placed = 0;
    for (const Ref<Faction>& faction : engine->Factions) {
        if (!faction || !faction->GetBountyBoard())
            continue;
        for (const std::unique_ptr<FactionBountyItem>& item : faction->GetBountyBoard()->GetBountyItems()) {
            ASSERT_TRUE(item && item->person) << faction->Name;
            // The board belongs to the faction that pays, so the source must be that same faction.
            EXPECT_EQ(item->Source.Get(), faction.Get());
            const Ref<Faction> target = item->person->GetFaction();
            ASSERT_TRUE(target) << item->person->Name;
            const Ref<FactionAttitude> attitude = faction->GetAttitude(*target);
            ASSERT_TRUE(attitude) << faction->Name << " on " << target->Name;
            // Strictly below the limit: an opinion equal to it does not justify a price.
            EXPECT_LT(attitude->GetOpinion(), Faction::UnfriendlyOpinion) << faction->Name << " on " << target->Name;
            // A share of the price of the ship the pilot flies, in steps of 500.
            const Ref<Unit> ship = item->person->GetCurrentUnit();
            ASSERT_TRUE(ship && ship->GetUnitClass()) << item->person->Name;
            EXPECT_GT(item->Bounty, 0);
            EXPECT_EQ(item->Bounty % 500, 0);
            // For a ship that costs 20000 the limit is 10001, so 10000 is the highest step of 500
            // that passes.
            EXPECT_LE(item->Bounty, ship->GetUnitClass()->SaleCost / 2 + 1)
                << ship->GetUnitClass()->GetGameObject().GetName();
            // Asks the engine, not this board, so prices placed on the same pilot by other
            // factions count too.
            EXPECT_LE(engine->GetBountyCountOnPilot(*item->person), 2);
            ++placed;
        }
    }
    // Bandits and their enemies know each other from the start, so some prices are always out.
    EXPECT_GT(placed, 0);
}

TEST_F(FactionFleetsOnRealContent, ARetiredNavyIsReplacedAtTheNextCheckWhichThenWaitsTheLongInterval) {
    const Ref<FactionSpawner> spawner = world->factionSpawner;
    ASSERT_TRUE(spawner);
    // The navies are counted after the world has run for two frames, so this is the number the
    // spawner has to restore later.
    RunFrames(2);
    const int navies = spawner->NumFactionsOfType(FactionType::Navy);
    ASSERT_GT(navies, 0);
    Ref<Faction> retiring;
    // Leaves the last navy of the list in the variable; the assertion above guarantees that there
    // is one to dereference.
    for (const Ref<Faction>& faction : spawner->GetFactionsOfType(FactionType::Navy))
        retiring = faction;
    FactionRetirer::RetireFaction(*retiring);
    // Retirement is complete after one frame. The reference still held here then tests as empty,
    // which the next assertion relies on, and the count has dropped by one without a replacement
    // yet.
    RunFrames(1);
    ASSERT_FALSE(retiring) << "the retired navy is still about";
    ASSERT_EQ(spawner->NumFactionsOfType(FactionType::Navy), navies - 1);

    // Navies come first among the kinds that fall short, and a navy is never a one-ship faction.
    spawner->SetNextUpdate(engine->ScenarioElapsedTime);
    RunFrames(2);
    EXPECT_EQ(spawner->NumFactionsOfType(FactionType::Navy), navies);
    // The replacement is expected at the end of the list, behind the navies that were there
    // before.
    const Ref<Faction> newcomer = spawner->GetFactionsOfType(FactionType::Navy).back();
    ASSERT_TRUE(newcomer && newcomer->GetFactionAI());
    EXPECT_FALSE(newcomer->Name.empty());
    // The check has set a new time for the next one. The wait is 600 seconds less whatever has
    // passed since, hence a range of just over 590 up to 600.
    const double wait = spawner->GetNextUpdate() - engine->ScenarioElapsedTime;
    EXPECT_GT(wait, 590);
    EXPECT_LE(wait, 600);
}

TEST_F(FactionFleetsOnRealContent, AKindDefinedWithoutAFactionTypeSpawnsNothingAndIsCheckedAgainTwoSecondsLater) {
    const Ref<FactionSpawner> spawner = world->factionSpawner;
    // Fatal, since the test below takes the first kind's template and adds to the same list.
    ASSERT_TRUE(spawner && spawner->Settings && !spawner->Settings->FactionTypes.empty());
    const Ref<FactionSpawnerSpawnType> kindless =
        GameObject::Create("Kindless")->AddComponent<FactionSpawnerSpawnType>();
    // The definition exists but its type is never set, which differs from a kind that has no
    // definition at all.
    kindless->TypeInfo = GameObject::Create("KindlessInfo")->AddComponent<FactionTypeInfo>();
    // Borrows a working template, so the missing type is the one thing that can stop the spawn.
    kindless->FactionPrefab = spawner->Settings->FactionTypes.front()->FactionPrefab;
    // The expected report needs this kind to be considered within the two frames below, ahead of
    // kinds with a lower priority.
    kindless->SpawnPriority = 100;
    spawner->Settings->FactionTypes.push_back(kindless);
    spawner->SetNextUpdate(engine->ScenarioElapsedTime);
    {
        // Lives just for the two frames in which the check runs, so the same error at another time
        // is not covered.
        ExpectedError reported("has None faction type");
        RunFrames(2);
    }
    // A spawn that fails leads to a retry after 2 seconds, where the successful one in the test
    // above waits up to 600.
    const double wait = spawner->GetNextUpdate() - engine->ScenarioElapsedTime;
    EXPECT_GT(wait, 1.9);
    EXPECT_LE(wait, 2);
}

} // namespace
} // namespace gatewake
