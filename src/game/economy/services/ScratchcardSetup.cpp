/*
 * Holds the prize table and card price, derives ticket and payout totals from them, and checks
 * whether a card layout can be completed with the table. The check mirrors the generator's limits:
 * it counts the distinct amounts needed to fill a losing card and a winning one.
 */
#include "game/economy/services/ScratchcardSetup.h"

#include "platform/core/Format.h"
#include "platform/scene/Fields.h"

#include <algorithm>
#include <vector>

namespace gatewake {

GATEWAKE_COMPONENT(ScratchcardSetup);

void ScratchcardPrize::Describe(Fields& fields) {
    fields("PrizeValue", PrizeValue, NotNegative);
    fields("TicketCount", TicketCount, NotNegative);
}

void ScratchcardSetup::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Prizes", Prizes);
    fields("CostPerCard", CostPerCard, Positive);
}

std::int64_t ScratchcardSetup::GetNumTickets() const {
    std::int64_t tickets = 0;
    for (const ScratchcardPrize& prize : Prizes)
        tickets += prize.TicketCount;
    return tickets;
}

std::int64_t ScratchcardSetup::GetTotalWinnings() const {
    std::int64_t winnings = 0;
    // Widened before multiplying: 1,000,000 times 5,000 is already beyond a 32-bit int.
    for (const ScratchcardPrize& prize : Prizes)
        winnings += static_cast<std::int64_t>(prize.PrizeValue) * prize.TicketCount;
    return winnings;
}

double ScratchcardSetup::GetExpectedWin() const {
    const std::int64_t tickets = GetNumTickets();
    // A table without tickets gives 0 instead of dividing by zero.
    return tickets > 0 ? static_cast<double>(GetTotalWinnings()) / static_cast<double>(tickets) : 0;
}

std::string ScratchcardSetup::FindTableFault(int slotCount, int matchingSlotsToWin) const {
    if (Prizes.empty())
        return "the prize table is empty";
    for (const ScratchcardPrize& prize : Prizes)
        if (prize.PrizeValue < 0 || prize.TicketCount < 0)
            return "the prize table has a negative amount or ticket count";
    if (GetNumTickets() <= 0)
        return "the prize table holds no tickets";
    // At least 2 matches are required, because 1 would make the per-amount limit below 0 and
    // divide by it.
    if (matchingSlotsToWin < 2 || slotCount < matchingSlotsToWin)
        return Format("a card of {0} slots cannot be won by {1} matching amounts", slotCount, matchingSlotsToWin);

    std::vector<int> amounts;
    bool canLose = false;
    for (const ScratchcardPrize& prize : Prizes) {
        if (!prize.IsWinner()) {
            // A losing entry without tickets cannot be drawn, so it does not call for a losing
            // layout.
            canLose = canLose || prize.TicketCount > 0;
            continue;
        }
        // Equal amounts count once, as the generator limits them together. Winners without tickets
        // count too, since they may still fill slots.
        if (std::find(amounts.begin(), amounts.end(), prize.PrizeValue) == amounts.end())
            amounts.push_back(prize.PrizeValue);
    }
    // Every amount but the winning one may show at most one time fewer than it takes to win.
    const int perAmount = matchingSlotsToWin - 1;
    // Division rounded up. For 9 slots and 3 matches the limit is 2 each, so a losing card needs
    // (9 + 1) / 2 = 5 amounts.
    const auto amountsToFill = [perAmount](int freeSlots) { return (freeSlots + perAmount - 1) / perAmount; };
    const int distinct = static_cast<int>(amounts.size());
    const bool canWin = distinct > 0;
    if (canLose && distinct < amountsToFill(slotCount))
        return Format("a losing card needs {0} distinct amounts above 0 and the table has {1}",
                      amountsToFill(slotCount), distinct);
    // The winning amount fills its own slots and may not appear again: the same card has 6 slots
    // left and needs 3 other amounts.
    if (canWin && distinct - 1 < amountsToFill(slotCount - matchingSlotsToWin))
        return Format("a winning card needs {0} distinct amounts above 0 besides its own and the table has {1}",
                      amountsToFill(slotCount - matchingSlotsToWin), distinct - 1);
    return {};
}

} // namespace gatewake
