/*
 * Checks the words and sums derived from a faction's state: the name for its wealth, the word for
 * its character, peace with its enemies and the price of a truce. The description tests work on
 * bare objects, while peace and truce need the registered factions of FactionModelWorld. Most
 * expectations are tables that sit on or near a limit, so a shifted threshold shows up as one
 * named case.
 */
#include "game/factions/FactionModelWorld.h"

#include "game/engine/settings/WealthLevels.h"
#include "game/factions/FactionExtensions.h"
#include "game/factions/ai/FactionAIBase.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/factions/diplomacy/TruceHelper.h"

namespace gatewake {
namespace {

// Builds a level table on objects of its own. Levels are added in the order given, and callers
// list them by rising limit because the first one that fits is chosen.
Ref<WealthLevels> table(std::initializer_list<std::pair<int, const char*>> levels) {
    const Ref<GameObject> object = GameObject::Create("Levels");
    const Ref<WealthLevels> result = object->AddComponent<WealthLevels>();
    for (const auto& [limit, description] : levels) {
        const Ref<WealthLevel> level = GameObject::Create("Level", object)->AddComponent<WealthLevel>();
        level->CreditLimit = limit;
        level->Description = description;
        result->Levels.push_back(level);
    }
    return result;
}

TEST(FactionDescriptions, AWealthIsTheFirstLevelItDoesNotPassAndTheLastBeyondAll) {
    const Ref<WealthLevels> levels = table({{10000, "Poor"}, {100000, "Modest"}, {1000000, "Rich"}});
    // A limit belongs to its own level: 10000 is still Poor and 10001 is Modest. Wealth beyond the
    // last limit stays Rich, and a table without levels gives no description.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "Poor"}, {10000, "Poor"}, {10001, "Modest"}, {100001, "Rich"}, {50000000, "Rich"}};
    for (const auto& [credits, expected] : cases)
        EXPECT_EQ(FactionExtensions::GetWealthDescription(*levels, credits), expected) << credits;
    EXPECT_FALSE(FactionExtensions::GetWealthDescription(*table({}), 5));
}

TEST(FactionDescriptions, VirtueSpeaksOutsideTheMiddleAndAggressionWithin) {
    const Ref<Faction> faction = GameObject::Create("Faction")->AddComponent<Faction>();
    const struct {
        float virtue;
        float agression;
        const char* word;
    } cases[] = {{0.1f, 0.9f, "Evil"},     {0.2f, 0.5f, "Crooked"},    {0.4f, 0.9f, "Aggressive"},
                 {0.85f, 0.1f, "Paragon"}, {0.7f, 0.9f, "Honourable"}, {0.5f, 0.1f, "Gentle"},
                 {0.5f, 0.5f, "Normal"}};
    for (const auto& c : cases) {
        faction->Virtue = c.virtue;
        faction->Agression = c.agression;
        EXPECT_EQ(faction->GetPersonalityDescription(), c.word) << c.virtue << " " << c.agression;
    }
}

class FactionPeace : public FactionModelWorld {};

TEST_F(FactionPeace, PeaceWithAllEnemiesEndsOnlyTheFactionsOwnSide) {
    const Ref<Faction> navy = makeFaction("Navy");
    const Ref<Faction> raiders = makeFaction("Raiders");
    const Ref<Faction> pirates = makeFaction("Pirates");
    for (const Ref<Faction>& enemy : {raiders, pirates}) {
        navy->SetAsHostileToTwoWay(*enemy);
        // Damage is set beforehand so that clearing it is visible: peace must also wipe the recent
        // damage, not just the hostility.
        navy->GetAttitude(*enemy)->SetRecentDamageReceived(300);
    }

    FactionExtensions::MakePeaceWithAllEnemiesOneWay(*navy);

    for (const Ref<Faction>& enemy : {raiders, pirates}) {
        EXPECT_FALSE(navy->IsHostileTo(enemy.Get()));
        EXPECT_EQ(navy->GetAttitude(*enemy)->GetRecentDamageReceived(), 0);
        // The enemies' own attitudes are left as they were, so they remain hostile until they make
        // peace themselves.
        EXPECT_TRUE(enemy->IsHostileTo(navy.Get()));
    }
    EXPECT_FALSE(FactionExtensions::GetFirstAlliedFaction(*navy));
    navy->SetNeutralityWith(*pirates, Neutrality::Allied);
    EXPECT_EQ(FactionExtensions::GetFirstAlliedFaction(*navy), pirates);
}

TEST_F(FactionPeace, ATruceCostsMoreWithThePoorerSidesWorthAndTheDislike) {
    const struct {
        std::int64_t playerWorth;
        std::int64_t factionWorth;
        float opinion;
        // At an opinion of -1 the cost is 5% of the poorer side plus 500: 40000000 gives 2000000 +
        // 500. At 0 the share of 3000000 falls to 100000. A side worth nothing leaves just the
        // 500, even at the worst opinion.
        int cost;
    } cases[] = {{3000000, 100000000, 0, 100500},
                 {1000000, 1000000, 0.5f, 17000},
                 {40000000, 50000000, -1, 2000500},
                 {1000000, 0, -1, 500}};
    for (const auto& c : cases) {
        // New factions are made for each case, so no opinion or credits carry over.
        const Ref<Faction> player = makeFaction("Player");
        const Ref<Faction> navy = makeFaction("Navy");
        // The AI hangs below the faction's object and is given no faction directly, so the
        // assertion after Init confirms that it found the right one.
        const Ref<FactionAIBase> ai = GameObject::Create("AI", navy->GetGameObject())->AddComponent<FactionAIBase>();
        ai->Init();
        ASSERT_EQ(ai->GetFaction(), navy);
        player->SetCredits(c.playerWorth);
        navy->SetCredits(c.factionWorth);
        navy->SetOpinionWith(*player, c.opinion);
        EXPECT_EQ(TruceHelper::CalculateTruceCost(*player, *ai), c.cost) << c.playerWorth << " " << c.factionWorth;
    }
}

} // namespace
} // namespace gatewake
