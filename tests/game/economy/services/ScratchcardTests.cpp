/*
 * Checks scratchcards from the ticket table up to the finished card. One part draws entry indexes
 * from seeded random numbers or exact fractions. Another builds whole cards and counts how often
 * each amount shows. The last asks a setup whether its table can fill a card, first with made-up
 * tables and then with the mounted game content. Entries are passed around as indexes into the
 * prize table, so table order matters even where the draw walks by value.
 */
#include "support/TestSupport.h"

#include "game/economy/services/ScratchcardDrawer.h"
#include "game/economy/services/ScratchcardSetup.h"
#include "platform/content/Resources.h"
#include "platform/core/Random.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace gatewake {
namespace {

using Prizes = std::vector<ScratchcardPrize>;

/// How often each entry of the table is drawn in that many cards, by index.
std::vector<int> drawMany(const Prizes& prizes, int cards, std::uint64_t seed) {
    // A fixed seed makes the counts repeat from run to run, so a tolerance check gives the same
    // answer each time.
    Random random(seed);
    std::vector<int> counts(prizes.size(), 0);
    // The drawn index is used unchecked, so a draw outside the table would write past the counts.
    for (int card = 0; card < cards; ++card)
        ++counts[ScratchcardDrawer::Draw(prizes, random)];
    return counts;
}

/// How many slots of the card show each amount.
std::map<int, int> amountsShown(const Prizes& prizes, const std::vector<int>& slots) {
    // Entries of equal value add up under one key, and an amount that no slot shows has no key at
    // all.
    std::map<int, int> shown;
    for (const int slot : slots)
        ++shown[prizes[slot].PrizeValue];
    return shown;
}

TEST(ScratchcardDrawer, EachEntryWinsByItsShareOfTheTickets) {
    // The tickets sum to 900 + 5 * 20 = 1000, which gives shares of 0.9 and 0.02.
    const Prizes prizes{{0, 900}, {100, 20}, {200, 20}, {300, 20}, {400, 20}, {500, 20}};
    constexpr int Cards = 100000;
    const std::vector<int> counts = drawMany(prizes, Cards, 17);
    // With 100000 cards the standard deviation here is about 0.001, so 0.005 leaves room for
    // chance but not for a wrong share.
    EXPECT_NEAR(counts[0] / double(Cards), 0.9, 0.005);
    for (std::size_t entry = 1; entry < prizes.size(); ++entry)
        EXPECT_NEAR(counts[entry] / double(Cards), 0.02, 0.002) << "entry " << entry;
}

TEST(ScratchcardDrawer, WalksTheEntriesFromTheLowestValueAndMovesOnAtTheRunningSum) {
    // Given out of order: the walk takes 0, then 100, then 500, each a quarter or a half of the tickets.
    const Prizes prizes{{500, 2}, {0, 1}, {100, 1}};
    // By value the running sums are 0.25, 0.5 and 1, while the results are table indexes: 1 for
    // amount 0, 2 for 100 and 0 for 500.
    EXPECT_EQ(ScratchcardDrawer::DrawAt(prizes, 0.f), 1);
    EXPECT_EQ(ScratchcardDrawer::DrawAt(prizes, 0.2499f), 1);
    EXPECT_EQ(ScratchcardDrawer::DrawAt(prizes, 0.25f), 2) << "r at the running sum belongs to the next entry";
    EXPECT_EQ(ScratchcardDrawer::DrawAt(prizes, 0.5f), 0);
    EXPECT_EQ(ScratchcardDrawer::DrawAt(prizes, 0.99999f), 0);
    // Equal values keep the table's order, and the last takes whatever the float sum leaves over.
    const Prizes equal{{0, 1}, {7, 1}, {7, 1}};
    EXPECT_EQ(ScratchcardDrawer::DrawAt(equal, 0.5f), 1);
    EXPECT_EQ(ScratchcardDrawer::DrawAt(equal, 1.f), 2);
}

TEST(ScratchcardGenerator, AWinningCardShowsItsAmountThreeTimesAndNoOtherAmountAsOften) {
    // Two entries share the amount 100, and so share its two places on a card.
    const Prizes prizes{{0, 10}, {100, 1}, {100, 1}, {200, 1}, {300, 1}, {400, 1}, {500, 1}};
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        Random random(seed);
        // The remainder goes through all seven entries, the losing one included: seed 7 gives 0,
        // seed 8 gives 1.
        const int winner = static_cast<int>(seed % prizes.size());
        const std::vector<int> slots = ScratchcardGenerator::Generate(random, winner, prizes, 9, 3);
        ASSERT_EQ(slots.size(), 9u);
        ASSERT_TRUE(std::ranges::all_of(slots, [&](int slot) { return slot >= 0 && slot < int(prizes.size()); }));
        const std::map<int, int> shown = amountsShown(prizes, slots);
        EXPECT_FALSE(shown.contains(0)) << "the losing entry never shows, seed " << seed;
        // On a losing card isWin is false throughout, so no amount may show more than twice.
        for (const auto& [value, times] : shown) {
            const bool isWin = prizes[winner].IsWinner() && value == prizes[winner].PrizeValue;
            EXPECT_EQ(times > 2, isWin) << value << " shows " << times << " times, seed " << seed;
            if (isWin)
                EXPECT_EQ(times, 3);
        }
        // This counts indexes, not amounts. When entry 1 wins, its twin entry 2 must stay off the
        // card, or the amount 100 would show more than three times.
        if (prizes[winner].IsWinner())
            EXPECT_EQ(std::ranges::count(slots, winner), 3) << "the winning entry itself fills the three";
    }
}

TEST(ScratchcardSetup, RefusesATableThatCannotFillACard) {
    struct Case {
        const char* name;
        Prizes prizes;
        bool sound;
    };
    // With nine slots and three of a kind, a win leaves six slots at two per amount: three other
    // amounts, four in all. A losing card needs five, as four fill only eight slots. A losing
    // entry without tickets is not drawn, so four are enough there.
    const std::vector<Case> cases{
        {"empty", {}, false},
        {"no tickets", {{0, 0}, {100, 0}, {200, 0}, {300, 0}, {400, 0}, {500, 0}}, false},
        {"a losing card and four amounts", {{0, 5}, {100, 1}, {200, 1}, {300, 1}, {400, 1}}, false},
        {"four amounts that only win", {{100, 1}, {200, 1}, {300, 1}, {400, 1}}, true},
        {"three amounts that only win", {{100, 1}, {200, 1}, {300, 1}}, false},
        {"equal amounts count once", {{0, 5}, {100, 1}, {100, 1}, {200, 1}, {300, 1}, {400, 1}}, false},
        {"five amounts", {{0, 5}, {100, 1}, {200, 1}, {300, 1}, {400, 1}, {500, 1}}, true},
        {"a losing entry without tickets", {{0, 0}, {100, 1}, {200, 1}, {300, 1}, {400, 1}}, true},
    };
    for (const Case& tried : cases) {
        ScratchcardSetup& setup = *GameObject::Create("Setup")->AddComponent<ScratchcardSetup>();
        setup.Prizes = tried.prizes;
        // An empty text means the table has no fault; otherwise the text is printed with the
        // failure.
        EXPECT_EQ(setup.FindTableFault(9, 3).empty(), tried.sound) << tried.name << ": " << setup.FindTableFault(9, 3);
    }
    ScratchcardSetup& setup = *GameObject::Create("Setup")->AddComponent<ScratchcardSetup>();
    setup.Prizes = {{0, 5}, {100, 1}, {200, 1}, {300, 1}, {400, 1}, {500, 1}};
    EXPECT_FALSE(setup.FindTableFault(9, 1).empty()) << "one of a kind would never let another amount on the card";
    EXPECT_FALSE(setup.FindTableFault(2, 3).empty());
}

TEST(ScratchcardSetup, TheTradingPostsTablePaysLessThanACardCostsAndItsDrawsKeepToIt) {
    // The content has to be mounted before the prefab can be loaded by its path.
    MountContent();
    const Ref<ScratchcardSetup> setup = Resources::Load<ScratchcardSetup>("Prefabs/WorldData/Economy/Scratchcards");
    ASSERT_TRUE(setup);
    EXPECT_EQ(setup->FindTableFault(9, 3), "");
    EXPECT_EQ(setup->CostPerCard, 1000);
    EXPECT_LT(setup->GetExpectedWin(), setup->CostPerCard);
    EXPECT_GT(setup->GetProfit(), 0);

    constexpr int Cards = 100000;
    const std::vector<int> counts = drawMany(setup->Prizes, Cards, 20261230);
    // Summed in 64 bits, with the count widened before it is multiplied: 30000 wins of 100000
    // would already be too much for a 32-bit int.
    std::int64_t paid = 0;
    for (std::size_t entry = 0; entry < counts.size(); ++entry)
        paid += static_cast<std::int64_t>(counts[entry]) * setup->Prizes[entry].PrizeValue;
    const double expected = setup->GetExpectedWin() * Cards;
    // Recorded ahead of the check, so the ratio is in the test report whether or not the draws
    // stay within two percent.
    RecordProperty("PaidOverExpected", std::to_string(static_cast<double>(paid) / expected));
    EXPECT_NEAR(static_cast<double>(paid), expected, expected * 0.02);
}

} // namespace
} // namespace gatewake
