/*
 * Checks how the spawner fills a universe with factions, using kinds defined by the tests instead
 * of the game's content. A test adds kinds to the spawner's settings, then seeds, spawns or asks
 * for the required count, and looks at the factions that result. Required counts grow with the
 * number of sectors, so the second sector added by the fixture is part of the expected figures.
 * The last test stands apart and covers the conversion of freelancer types.
 */
#include "game/ai/objectives/support/ObjectiveWorld.h"

#include "game/factions/FactionTypeInfo.h"
#include "game/factions/FreelancerType.h"
#include "game/factions/ai/FactionAISettings.h"
#include "game/factions/spawning/FactionSpawner.h"
#include "game/factions/spawning/FactionSpawnerSettings.h"
#include "game/factions/spawning/FactionSpawnerSpawnType.h"
#include "game/universe/persons/Person.h"
#include "game/worldgen/seeding/WorldSeedSettings.h"

#include <set>

namespace gatewake {
namespace {

class FactionSpawnerTest : public ObjectiveWorld {
protected:
    void SetUp() override {
        ObjectiveWorld::SetUp();
        // Makes two sectors in all, so a kind with 2 factions per sector needs 4.
        AddSector("Second", 16000);
        spawner = GameObject::Create("Spawner")->AddComponent<FactionSpawner>();
        spawner->Settings = spawner->GetGameObject().AddComponent<FactionSpawnerSettings>();
        seedSettings = GameObject::Create("Seed")->AddComponent<WorldSeedSettings>();
        // Names come from the content's name lists and leaders from its pilot template, neither of which these
        // tests load.
        outerSink = Log::SetSink([this](LogLevel level, const std::string& message) {
            if (message.find("Failed to assign name") != std::string::npos ||
                message.find("generic pilot template") != std::string::npos)
                return;
            outerSink(level, message);
        });
    }

    void TearDown() override {
        // The sink set above captures this fixture, so it must be replaced before the fixture goes
        // away.
        Log::SetSink(std::move(outerSink));
        ObjectiveWorld::TearDown();
    }

    Log::Sink outerSink;

    // Adds a kind to the spawner's settings. Without a template the kind is still listed but
    // cannot produce a faction, which the test of giving up needs.
    Ref<FactionSpawnerSpawnType> addType(FactionType type, float perSector, bool withTemplate = true) {
        const Ref<FactionSpawnerSpawnType> spawnType =
            GameObject::Create("Type")->AddComponent<FactionSpawnerSpawnType>();
        spawnType->TypeInfo = GameObject::Create("Info")->AddComponent<FactionTypeInfo>();
        spawnType->TypeInfo->factionType = type;
        spawnType->NumFactionsPerScene = perSector;
        // No faction prefers a single ship unless a test raises this share.
        spawnType->ProbabilityOfPreferSingleShip = 0;
        if (withTemplate)
            spawnType->FactionPrefab = GameObject::CreateTemplate("Template")->AddComponent<Faction>();
        spawner->Settings->FactionTypes.push_back(spawnType);
        return spawnType;
    }

    Ref<FactionSpawner> spawner;
    Ref<WorldSeedSettings> seedSettings;
};

TEST_F(FactionSpawnerTest, SeedingGivesEveryCopyOfATemplateItsOwnIdAndFillsTheKind) {
    const Ref<FactionSpawnerSpawnType> traders = addType(FactionType::Trader, 2);
    // A template with a fixed id used to be registered once and then copied for ever.
    traders->FactionPrefab->UniqueId = 500;
    // Equal limits leave no room for chance, so the exact credits can be compared.
    traders->MinCredits = traders->MaxCredits = 750000;
    spawner->Seed(*seedSettings);
    const std::vector<Ref<Faction>> factions = spawner->GetFactionsOfType(FactionType::Trader);
    ASSERT_EQ(factions.size(), 4u);
    std::set<int> ids;
    for (const Ref<Faction>& faction : factions) {
        ids.insert(faction->UniqueId);
        EXPECT_EQ(faction->GetCredits(), 750000);
        EXPECT_TRUE(faction->CreateMissions);
    }
    // A set drops duplicates, so four entries mean four different ids. None may be the template's
    // 500.
    EXPECT_EQ(ids.size(), 4u);
    EXPECT_EQ(ids.count(500), 0u);
}

TEST_F(FactionSpawnerTest, SeedingGivesUpOnAKindWhoseFactionsNeverCountAndSkipsKindsWithoutADefinition) {
    // Needs 2 factions but has no template, so the count stays at 0 however often a spawn is
    // tried; seeding must stop trying.
    addType(FactionType::Miner, 1, false);
    const Ref<FactionSpawnerSpawnType> undefined = addType(FactionType::Scavenger, 1);
    undefined->TypeInfo = nullptr;
    // Half a faction per sector over two sectors makes 1. It comes last, so it also shows that
    // seeding goes on after the two bad kinds.
    addType(FactionType::Navy, 0.5f);
    {
        ExpectedError noTemplate("needs a faction template");
        ExpectedError givenUp("no more are seeded");
        spawner->Seed(*seedSettings);
    }
    EXPECT_EQ(spawner->NumFactionsOfType(FactionType::Miner), 0);
    EXPECT_EQ(spawner->NumFactionsOfType(FactionType::Navy), 1);
    // Offered as the sole candidate, the kind without a definition is still not chosen.
    EXPECT_FALSE(spawner->GetNewFactionSpawnType({undefined}, false));
}

TEST_F(FactionSpawnerTest, RequiredCountsRoundHalvesToEvenAndSeedingMultipliesThem) {
    const Ref<FactionSpawnerSpawnType> type = addType(FactionType::Trader, 1.25f);
    EXPECT_EQ(spawner->GetRequiredFactionCountOfType(*type), 2); // 2.5
    // 1.75 * 2 = 3.5 goes up to 4, whereas 2.5 above went down to 2: halves go to the even
    // neighbour.
    type->NumFactionsPerScene = 1.75f;
    EXPECT_EQ(spawner->GetRequiredFactionCountOfType(*type), 4); // 3.5
    type->NumFactionsPerScene = 1;
    // Applied when seeding: 1 per sector * 2 sectors * 1.5 = 3.
    type->SeedCountMultiplier = 1.5f;
    spawner->Seed(*seedSettings);
    EXPECT_EQ(spawner->NumFactionsOfType(FactionType::Trader), 3);
}

TEST_F(FactionSpawnerTest, AKindKeepsItsShareOfMajorFactionsAndALoneFactionTakesItsPilotsName) {
    const Ref<FactionSpawnerSpawnType> type = addType(FactionType::Trader, 3);
    type->ProbabilityOfPreferSingleShip = 0.5f;
    std::vector<bool> single;
    for (int i = 0; i < 4; ++i) {
        const Ref<Faction> faction = spawner->Spawn(*type);
        ASSERT_TRUE(faction);
        single.push_back(faction->AISettings->PreferSingleShip);
    }
    // With a share of one half the kinds alternate, starting with a major faction. After two and
    // after four spawns exactly half prefer a single ship, so the order is predictable.
    EXPECT_EQ(single, (std::vector<bool>{false, true, false, true}));

    const Ref<Faction> lone = GameObject::Create("Lone")->AddComponent<Faction>();
    FactionSpawner::AssignFactionNameFromPilotName(*lone, "Ann Lee");
    EXPECT_EQ(lone->Name, "Ann Lee");
    // The first name shrinks to its initial, a dot and the last name.
    EXPECT_EQ(lone->ShortName, "A.Lee");
    FactionSpawner::AssignFactionNameFromPilotName(*lone, "A Kay");
    // The first name is already one letter, so the name stays whole; "A.Kay" would be no shorter.
    EXPECT_EQ(lone->ShortName, "A Kay");
}

TEST(FreelancerTypes, OldSavesPiratesAndOutlawsLoadAsNavies) {
    EXPECT_EQ(FreelancerTypeHelper::ConvertToFactionType(FreelancerType::Miner), FactionType::Miner);
    EXPECT_EQ(FreelancerTypeHelper::ConvertToFactionType(FreelancerType::Pirate), FactionType::Navy);
    EXPECT_EQ(FreelancerTypeHelper::ConvertToFactionType(FreelancerType::Outlaw), FactionType::Navy);
    // A number that matches no known type gives None instead of passing through as it is.
    EXPECT_EQ(FreelancerTypeHelper::ConvertToFactionType(static_cast<FreelancerType>(42)), FactionType::None);
}

} // namespace
} // namespace gatewake
