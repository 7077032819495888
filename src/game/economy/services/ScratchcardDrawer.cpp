/*
 * Settles a card in two steps: a draw weighted by ticket counts picks an entry of the prize table,
 * and the generator then arranges slots that show that result. Both speak of entries by their
 * index in the same table, so it must not be reordered between the two.
 */
#include "game/economy/services/ScratchcardDrawer.h"

#include "game/economy/services/ScratchcardSetup.h"
#include "platform/core/Random.h"

#include <algorithm>
#include <numeric>

namespace gatewake {

int ScratchcardDrawer::Draw(std::span<const ScratchcardPrize> prizes, Random& random) {
    return DrawAt(prizes, static_cast<float>(random.Double()));
}

int ScratchcardDrawer::DrawAt(std::span<const ScratchcardPrize> prizes, float r) {
    // Sorts indices instead of prizes, so the result still refers to the caller's table; equal
    // values keep their table order.
    std::vector<int> byValue(prizes.size());
    std::iota(byValue.begin(), byValue.end(), 0);
    std::stable_sort(byValue.begin(), byValue.end(),
                     [prizes](int a, int b) { return prizes[a].PrizeValue < prizes[b].PrizeValue; });
    std::int64_t tickets = 0;
    for (const ScratchcardPrize& prize : prizes)
        tickets += prize.TicketCount;
    const auto chanceOf = [&](int index) {
        return static_cast<float>(prizes[index].TicketCount) / static_cast<float>(tickets);
    };

    // Single precision throughout; the highest prize takes whatever the rounded sum leaves over.
    std::size_t at = 0;
    float sum = chanceOf(byValue[at]);
    // With tickets of 90, 9 and 1 in rising value, a draw of 0.95 passes 0.9 and stops at 0.99,
    // the second entry. An entry without tickets ahead of the last adds no width and is passed
    // over.
    while (r >= sum && at + 1 < byValue.size()) {
        ++at;
        sum += chanceOf(byValue[at]);
    }
    return byValue[at];
}

std::vector<int> ScratchcardGenerator::Generate(Random& random, std::optional<int> winningPrize,
                                                std::span<const ScratchcardPrize> prizes, int slotCount,
                                                int matchingSlotsToWin) {
    // -1 marks a slot not filled yet; the count below skips it.
    std::vector<int> slots(static_cast<std::size_t>(std::max(slotCount, 0)), -1);
    std::vector<int> freeSlots(slots.size());
    std::iota(freeSlots.begin(), freeSlots.end(), 0);

    const bool won = winningPrize && prizes[*winningPrize].IsWinner();
    if (won)
        for (int placed = 0; placed < matchingSlotsToWin && !freeSlots.empty(); ++placed)
            PopulateRandomSlotAndRemoveFromQueue(random, *winningPrize, slots, freeSlots);

    // Counts by amount, not index, so entries of equal value share one limit.
    const auto timesShown = [&](int value) {
        return std::count_if(slots.begin(), slots.end(),
                             [&](int shown) { return shown >= 0 && prizes[shown].PrizeValue == value; });
    };
    // Draws again until an entry fits. With 3 matches to win, each other amount stops at 2, and a
    // second entry with the winning amount is refused because that amount already shows 3 times.
    while (!freeSlots.empty()) {
        const int candidate = random.Range(0, static_cast<int>(prizes.size()));
        const ScratchcardPrize& prize = prizes[candidate];
        if (!prize.IsWinner() || (winningPrize && candidate == *winningPrize) ||
            timesShown(prize.PrizeValue) >= matchingSlotsToWin - 1)
            continue;
        PopulateRandomSlotAndRemoveFromQueue(random, candidate, slots, freeSlots);
    }
    return slots;
}

void ScratchcardGenerator::PopulateRandomSlotAndRemoveFromQueue(Random& random, int prize, std::vector<int>& slots,
                                                                std::vector<int>& freeSlots) {
    // Picks a position in the free list, not a slot number; the slot is looked up through it.
    const int at = random.Range(0, static_cast<int>(freeSlots.size()));
    slots[freeSlots[at]] = prize;
    freeSlots.erase(freeSlots.begin() + at);
}

} // namespace gatewake
