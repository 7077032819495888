#pragma once

#include <optional>
#include <span>
#include <vector>

namespace gatewake {

class Random;
struct ScratchcardPrize;

/// Decides what a scratchcard wins when it is bought, before any of it is uncovered: each entry of the table by its
/// share of the tickets.
class ScratchcardDrawer {
public:
    /// The index in `prizes` of the entry the card wins, the losing entry included. The table must hold tickets.
    static int Draw(std::span<const ScratchcardPrize> prizes, Random& random);
    /// The entry that the draw `r`, from 0 up to 1, falls on: the entries from the lowest value up, each taking its
    /// share of the tickets, and the highest whatever is left.
    static int DrawAt(std::span<const ScratchcardPrize> prizes, float r);
};

/// Lays out a scratchcard's slots so that they show the drawn result: the winning amount exactly
/// `matchingSlotsToWin` times and every other amount fewer times. The table must pass
/// `ScratchcardSetup::FindTableFault`, or the layout would never end.
class ScratchcardGenerator {
public:
    /// The index in `prizes` shown by each slot, in slot order. `winningPrize` is none or the losing entry for a
    /// card that lost.
    static std::vector<int> Generate(Random& random, std::optional<int> winningPrize,
                                     std::span<const ScratchcardPrize> prizes, int slotCount, int matchingSlotsToWin);
    /// Puts the entry into a random free slot and takes that slot off the free list.
    static void PopulateRandomSlotAndRemoveFromQueue(Random& random, int prize, std::vector<int>& slots,
                                                     std::vector<int>& freeSlots);
};

} // namespace gatewake
