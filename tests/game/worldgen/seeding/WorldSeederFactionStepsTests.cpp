/*
 * Sets up a small universe for the faction steps of new-game seeding and calls those steps one at
 * a time. The fixture joins the home sector to one neighbour, leaves a third sector unconnected,
 * and gives the seeder a settings object that the tests go on to edit. The tests build factions
 * with an AI whose home is the home sector, add units where needed, and then call either the
 * seeder or the static discovery functions. Where a result is drawn at random, the test repeats
 * the call and checks limits that must hold on every draw.
 */
#include "game/ai/objectives/support/ObjectiveWorld.h"

#include "game/factions/FactionDiscovery.h"
#include "game/factions/FactionDiscoverySeedSettings.h"
#include "game/factions/FactionTypeInfo.h"
#include "game/factions/ai/FactionAIBase.h"
#include "game/factions/ai/FactionAISettings.h"
#include "game/worldgen/seeding/WorldSeedSettings.h"
#include "game/worldgen/seeding/WorldSeeder.h"
#include "game/worldgen/seeding/WorldSeederUnitDiscovery.h"

namespace gatewake {

namespace {

/// The faction steps of the new-game seeding, on a home sector, its neighbour and an island sector that no gate
/// reaches.
class WorldSeederFactionSteps : public ObjectiveWorld {
protected:
    void SetUp() override {
        ObjectiveWorld::SetUp();
        neighbour = AddSector("Neighbour", 16000);
        island = AddSector("Island", 32000);
        // The island is left out of the joins on purpose: the discovery test needs a sector with
        // no route from home.
        Join(*home, *neighbour);
        const Ref<GameObject> object = GameObject::Create("Seeder");
        seeder = object->AddComponent<WorldSeeder>();
        settings = object->AddComponent<WorldSeedSettings>();
        discovery = object->AddComponent<FactionDiscoverySeedSettings>();
        settings->factionDiscoverySeedSettings = discovery;
        // The tests change settings after this call and expect the seeder to act on the new
        // values, so the seeder has to work from this object and not from values read here.
        seeder->SetSettings(settings.Get());
    }

    // Makes a faction that is ready for seeding: its AI settings exist, so tests may write to
    // AISettings directly, and its AI has a home sector. With withTypeInfo false the AI is left
    // without a type definition, which is the state that the group test is about.
    Ref<Faction> aiFaction(FactionType type, bool withTypeInfo) {
        const Ref<Faction> faction = makeFaction("Faction");
        faction->factionType = type;
        faction->CreateAISettingsIfNull();
        const Ref<FactionAIBase> ai = GameObject::Create("AI", faction->GetGameObject())->AddComponent<FactionAIBase>();
        faction->SetFactionAI(ai.Get());
        ai->HomeSector = home;
        if (withTypeInfo) {
            const Ref<FactionTypeInfo> info = GameObject::Create("Info")->AddComponent<FactionTypeInfo>();
            info->factionType = type;
            ai->SetFactionTypeInfo(info.Get());
        }
        return faction;
    }

    Ref<Sector> neighbour;
    Ref<Sector> island;
    Ref<WorldSeeder> seeder;
    Ref<WorldSeedSettings> settings;
    Ref<FactionDiscoverySeedSettings> discovery;
};

TEST_F(WorldSeederFactionSteps, TheSeededFleetCountsTowardsTheHighestNetWorthEverHeld) {
    const Ref<Faction> faction = aiFaction(FactionType::Trader, true);
    const Ref<UnitClass> stationClass = MakeClass(UnitType::Station);
    // Far more than the 1000 credits given below, so a net worth above 1000 shows that the station
    // was counted and not just the cash.
    stationClass->SaleCost = 250000;
    addUnit(*stationClass, *home)->SetFaction(faction.Get());
    faction->SetCredits(1000);

    seeder->SeedFactionShips(*engine->world);

    // Without the net worth cached first, the highest ever stayed 0 and the faction could never be seen to decline.
    EXPECT_GT(faction->CalculateNetWorth(), 1000);
    EXPECT_EQ(faction->GetHighestEverNetWorth(), faction->CalculateNetWorth());
}

TEST_F(WorldSeederFactionSteps, GroupsOfAnAIWithoutATypeDefinitionAreHandledAsIfItsTypeAskedForNoChange) {
    const Ref<Faction> faction = aiFaction(FactionType::Trader, false);
    const Ref<AIGroup> group = makeGroup(faction.Get(), *home);
    // At 1 the outcome does not hang on a lucky draw, so a single call is enough.
    settings->ProbabilityOfRandomGroupPositionWhenSeeding = 1;
    EXPECT_NO_THROW(seeder->RandomizeFactionGroups(*engine->world, *faction, {}));
    EXPECT_TRUE(group);
}

TEST_F(WorldSeederFactionSteps, ASectorThatCannotBeReachedFromHomeIsNeverKnownAtTheStart) {
    const Ref<Faction> explorer = aiFaction(FactionType::Explorer, true);
    const Ref<UnitClass> rockClass = MakeClass(UnitType::Asteroid);
    const Ref<Unit> nearRock = addUnit(*rockClass, *neighbour, {100, 0, 0});
    const Ref<Unit> islandRock = addUnit(*rockClass, *island, {100, 0, 0});
    // An unreachable sector reports -1, which is smaller than any real distance. A bare check such
    // as "distance <= 1" would let it through as if it were nearer than home itself.
    ASSERT_EQ(home->GetJumpDistanceTo(*island), -1);

    // An explorer knows every rock within one jump for certain, and the island lies at no distance at all.
    for (int i = 0; i < 20; ++i)
        WorldSeederUnitDiscovery::SeedFactionDiscoveryInScenes(*explorer, *discovery);
    // The near rock is the control: it proves that discovery ran, without which the island rock
    // would stay unknown for the wrong reason.
    EXPECT_TRUE(explorer->GetDiscovery()->IsUnitDiscovered(*nearRock));
    EXPECT_FALSE(explorer->GetDiscovery()->IsUnitDiscovered(*islandRock));
}

TEST_F(WorldSeederFactionSteps, DiscoveryChancesFallWithDistanceAndBanditStationsAreHardToKnow) {
    const struct {
        int distance;
        float multiplier;
    } cases[] = {{0, 1}, {1, 1}, {2, 0.724375f}, {3, 0.91734375f}, {4, 0.9975f}};
    for (const auto& c : cases)
        EXPECT_NEAR(WorldSeederUnitDiscovery::GetSectorDistanceProbabilityMultiplier(c.distance, *discovery),
                    c.multiplier, 1e-5)
            << c.distance;

    const Ref<Faction> bandit = aiFaction(FactionType::Bandit, true);
    // This station and the one in the next check differ in that this one is given a bandit owner,
    // which takes the base probability from 0.75 down to 0.2.
    const Ref<Unit> banditStation = addUnit(*MakeClass(UnitType::Station), *home);
    banditStation->SetFaction(bandit.Get());
    EXPECT_FLOAT_EQ(WorldSeederUnitDiscovery::GetUnitDiscoveryBaseProbability(*banditStation), 0.2f);
    EXPECT_FLOAT_EQ(
        WorldSeederUnitDiscovery::GetUnitDiscoveryBaseProbability(*addUnit(*MakeClass(UnitType::Station), *home)),
        0.75f);
    EXPECT_FLOAT_EQ(
        WorldSeederUnitDiscovery::GetUnitDiscoveryBaseProbability(*addUnit(*MakeClass(UnitType::Asteroid), *home)), 1);
}

TEST_F(WorldSeederFactionSteps, AFactionThatPrefersASingleShipAlwaysBuildsAtFullRequisition) {
    const Ref<Faction> loner = aiFaction(FactionType::Trader, true);
    loner->AISettings->PreferSingleShip = true;
    // The range 0.2 to 0.4 leaves out 1, so the 1 expected for the loner cannot have come from a
    // draw within it.
    settings->FactionsMinRpUsedOnNewGame = 0.2f;
    settings->FactionsMaxRpUsedOnNewGame = 0.4f;
    EXPECT_FLOAT_EQ(seeder->GetRpMultiplier(*loner), 1);
    const Ref<Faction> fleet = aiFaction(FactionType::Trader, true);
    // The multiplier is expected to vary within the range, so one draw would say little about its
    // ends.
    for (int i = 0; i < 20; ++i) {
        const float multiplier = seeder->GetRpMultiplier(*fleet);
        EXPECT_GE(multiplier, 0.2f);
        EXPECT_LE(multiplier, 0.4f);
    }
}

} // namespace

} // namespace gatewake
