/*
 * Checks how the two name lists are read, how a name and suffix are chosen for a faction's kind
 * and virtue, and how a name stays taken while its faction lives. Each test hands CSV text to a
 * FactionNames component before it wakes, and the engine then holds that component for the
 * factions registered with it. Some tests ask the service for an index, which reserves nothing,
 * while others let it name a faction or set the indices on the faction as a load would. The last
 * test runs the game's own lists.
 */
#include "game/universe/support/RunningGame.h"

#include "game/factions/Faction.h"
#include "game/factions/setup/FactionNames.h"
#include "platform/content/Resources.h"
#include "platform/content/TextAsset.h"

#include <set>
#include <string>

namespace gatewake {
namespace {

// A full name row has twelve fields: name, enabled, minimum virtue, then nine kind flags in this
// order. A suffix row has eleven, with one rarity field before the same nine flags. The rows in
// the tests must keep to this order.
constexpr const char* nameHeader =
    "Name,Enabled,MinVirtue,Trader,Scavenger,Miner,BountyHunter,StationBuilder,Navy,Bandit,PassengerTransport,"
    "Explorer";
constexpr const char* suffixHeader =
    "Suffix,Rarity,Trader,Scavenger,Miner,BountyHunter,StationBuilder,Navy,Bandit,PassengerTransport,Explorer";

Ref<TextAsset> textOf(std::string text) {
    const Ref<TextAsset> asset = Resources::Create<TextAsset>("Names");
    asset->Text = std::move(text);
    return asset;
}

/// The world's name service, read on waking from these texts.
class FactionNaming : public RunningGame {
protected:
    Ref<FactionNames> makeNames(const std::string& names, const std::string& suffixes) {
        const Ref<GameObject> object = GameObject::Create("FactionNames");
        // The lists are read on waking, so the object stays inactive until both texts are
        // assigned. Added to an active object, the component would wake without them.
        object->SetActive(false);
        const Ref<FactionNames> service = object->AddComponent<FactionNames>();
        service->NamesFile = textOf(names);
        service->SuffixesFile = textOf(suffixes);
        object->SetActive(true);
        engine->factionNames = service;
        return service;
    }

    // The faction starts with no name at all, so a test can tell a failed naming by an empty Name.
    Ref<Faction> makeFaction(FactionType type, float virtue) const {
        const Ref<Faction> faction = GameObject::Create("Faction")->AddComponent<Faction>();
        faction->factionType = type;
        faction->Virtue = virtue;
        faction->SetEngine(engine.Get());
        return faction;
    }
};

TEST_F(FactionNaming, ANameFitsEveryKindItsFlagsHoldAndOnlyAboveItsVirtue) {
    const Ref<FactionNames> names = makeNames(std::string(nameHeader) + "\r\nRed Hand,true,0.1,1,0,0,0,0,0,1,0,0\r\n",
                                              std::string(suffixHeader) + "\r\nSyndicate,1,1,1,1,1,1,1,1,1,1\r\n");
    EXPECT_EQ(names->GetNameIndex(FactionType::Trader, 0.5f), 0);
    EXPECT_EQ(names->GetNameIndex(FactionType::Bandit, 0.5f), 0);
    // A combined kind needs all of its flags on the same name. None asks for no flag, so any
    // enabled name with a low enough minimum fits it.
    EXPECT_EQ(names->GetNameIndex(FactionType::Trader | FactionType::Bandit, 0.5f), 0);
    EXPECT_EQ(names->GetNameIndex(FactionType::None, 0.5f), 0);
    EXPECT_EQ(names->GetNameIndex(FactionType::Miner, 0.5f), -1);
    // The minimum is exclusive: a virtue of 0.1 does not reach a name whose minimum is 0.1.
    // Mercenary below fails for another reason, as the lists have no column for it.
    EXPECT_EQ(names->GetNameIndex(FactionType::Trader, 0.1f), -1);
    EXPECT_EQ(names->GetNameIndex(FactionType::Mercenary, 0.5f), -1);

    const Ref<Faction> faction = makeFaction(FactionType::Trader, 0.5f);
    // The full name is the name, a space and the suffix, while ShortName takes the name alone.
    // Both indices are kept on the faction so that the texts can be built again.
    ASSERT_TRUE(names->TryGenerateAndAssignName(*faction));
    EXPECT_EQ(faction->Name, "Red Hand Syndicate");
    EXPECT_EQ(faction->ShortName, "Red Hand");
    EXPECT_TRUE(faction->HasGeneratedName());
    EXPECT_EQ(faction->GetGeneratedNameIndex(), 0);
    EXPECT_EQ(faction->GetGeneratedSuffixIndex(), 0);
}

TEST_F(FactionNaming, FilesWithBareLineFeedsAndShortOrOddLinesAreReadSafely) {
    const Ref<FactionNames> names = makeNames(
        std::string(nameHeader) +
            "\nOne,true,0,1,1,1,1,1,1,1,1,1\nCut,true,0,1\n,true,0,1,1,1,1,1,1,1,1,1\n\nOff,FALSE,0,1,1,1,1,1,1,"
            "1,1,1\nZero,0,x,1,1,1,1,1,1,1,1,yes\n",
        std::string(suffixHeader) + "\nGuild,2,1,1,1,1,1,1,1,1,1\nShort,1,1\n");
    // Cut and the empty name are skipped, so Off and Zero follow One.
    EXPECT_EQ(names->GetName(0, 0), "One Guild");
    // The short name ignores the suffix index, so neither 5 nor -1 matters here. The full name
    // further down needs both indices to fit and comes back empty for suffix -1.
    EXPECT_EQ(names->GetShortName(1, 5), "Off");
    EXPECT_EQ(names->GetShortName(2, -1), "Zero");
    EXPECT_FALSE(names->GetShortName(3, 0));
    EXPECT_FALSE(names->GetSuffix(1));
    EXPECT_FALSE(names->GetName(0, -1));

    // Off is disabled; Zero is enabled by its 0, has no minimum virtue, and lacks the Explorer flag.
    std::set<int> picked;
    // The pick varies between calls, so it is repeated until both fitting names have surely come
    // up. Asking for an index does not take the name, which keeps both available for all fifty
    // calls.
    for (int i = 0; i < 50; ++i)
        picked.insert(names->GetNameIndex(FactionType::Trader, 0.5f));
    EXPECT_EQ(picked, (std::set<int>{0, 2}));
    // Zero has "yes" in its Explorer column, which does not count as set, and Off is disabled. One
    // is left as the sole name with both flags.
    EXPECT_EQ(names->GetNameIndex(FactionType::Explorer | FactionType::Navy, 0.5f), 0);
}

TEST_F(FactionNaming, ANameInUseIsNotGivenAgainUntilItsFactionIsGone) {
    const Ref<FactionNames> names =
        makeNames(std::string(nameHeader) + "\r\nA,true,0,1,0,0,0,0,0,0,0,0\r\nB,true,0,1,0,0,0,0,0,0,0,0\r\n",
                  std::string(suffixHeader) + "\r\nCo,1,1,0,0,0,0,0,0,0,0\r\n");
    const Ref<Faction> first = makeFaction(FactionType::Trader, 0.5f);
    const Ref<Faction> second = makeFaction(FactionType::Trader, 0.5f);
    const Ref<Faction> third = makeFaction(FactionType::Trader, 0.5f);
    ASSERT_TRUE(names->TryGenerateAndAssignName(*first));
    ASSERT_TRUE(names->TryGenerateAndAssignName(*second));
    EXPECT_NE(first->ShortName, second->ShortName);
    // Two names serve two factions, and the third gets nothing even though the suffix Co is shared
    // freely: uniqueness rests on the name, not on the pair. A failed call leaves the faction's
    // name untouched.
    EXPECT_FALSE(names->TryGenerateAndAssignName(*third));
    EXPECT_EQ(third->Name, "");

    // Which of the two names came first is up to the draw, so the index is noted before the
    // faction goes. It is then the one free name, and the third faction must get it.
    const int freed = first->GetGeneratedNameIndex();
    first->SafeDestroy();
    ASSERT_TRUE(names->TryGenerateAndAssignName(*third));
    EXPECT_EQ(third->GetGeneratedNameIndex(), freed);
}

TEST_F(FactionNaming, MovingAFactionToAnotherNameFreesTheOldOneAndALoadRestoresTheNames) {
    const Ref<FactionNames> names =
        makeNames(std::string(nameHeader) + "\r\nA,true,0,1,0,0,0,0,0,0,0,0\r\nB,true,0,1,0,0,0,0,0,0,0,0\r\n",
                  std::string(suffixHeader) + "\r\nCo,1,1,0,0,0,0,0,0,0,0\r\n");
    const Ref<Faction> faction = makeFaction(FactionType::Trader, 0.5f);
    // Taking index 1 has to release index 0. If it did not, both names would be in use and the
    // lookup would return -1.
    faction->SetGeneratedNameIndex(0);
    faction->SetGeneratedNameIndex(1);
    EXPECT_EQ(names->GetNameIndex(FactionType::Trader, 0.5f), 0);

    faction->SetGeneratedSuffixIndex(0);
    faction->UpdateGeneratedName();
    EXPECT_EQ(faction->Name, "B Co");
    EXPECT_EQ(faction->ShortName, "B");
    // An index that no longer fits the list names nobody.
    faction->SetGeneratedNameIndex(7);
    faction->UpdateGeneratedName();
    // Suffix 0 still fits, but without a valid name the text is cleared instead of staying at "B
    // Co".
    EXPECT_EQ(faction->Name, "");
}

TEST_F(FactionNaming, TheGamesListsNameEveryNamedKindOfTheLargestUniverse) {
    // These are the lists the game loads, so an edit that leaves a kind short of names fails here.
    // The extra 0.01 of virtue below is needed because a name's minimum is exclusive.
    const Ref<FactionNames> names = makeNames(Resources::Load<TextAsset>("Names/FactionNames")->Text,
                                              Resources::Load<TextAsset>("Names/FactionSuffixes")->Text);
    // Sixty of each kind that has a column, drawn in turn, at the lowest virtue the spawner gives each kind.
    const std::pair<FactionType, float> kinds[] = {
        {FactionType::Trader, 0.3f},
        {FactionType::Miner, 0.3f},
        {FactionType::Navy, 0.6f},
        {FactionType::Bandit, 0.0f},
        {FactionType::Scavenger, 0.0f},
        {FactionType::BountyHunter, 0.4f},
        {FactionType::PassengerTransport, 0.5f},
        {FactionType::Explorer, 0.3f},
        {FactionType::StationBuilder, 0.4f},
    };
    // Each success adds one, so 60 rounds of 9 kinds must give 540. Going through the kinds in
    // turn makes them compete for names that carry several flags.
    int named = 0;
    for (int round = 0; round < 60; ++round)
        for (const auto& [type, virtue] : kinds)
            named += names->TryGenerateAndAssignName(*makeFaction(type, virtue + 0.01f));
    EXPECT_EQ(named, 60 * 9);
}

} // namespace
} // namespace gatewake
