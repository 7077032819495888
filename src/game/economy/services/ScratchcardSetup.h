#pragma once

#include "platform/scene/Component.h"

#include <cstdint>
#include <string>
#include <vector>

namespace gatewake {

/// One entry of a scratchcard's prize table: what a card of this result pays, and how many tickets of the whole
/// table carry it.
struct ScratchcardPrize {
    /// Credits; 0 marks the losing entry.
    int PrizeValue = 0;
    /// The entry's weight among the table's tickets.
    int TicketCount = 0;

    void Describe(Fields& fields);

    bool IsWinner() const { return PrizeValue > 0; }
};

/// The prize table and the price of the scratchcards that a station sells. The figures below the table serve whoever
/// fills it: the game reads only the table and the price.
class ScratchcardSetup : public Component {
public:
    /// In the order the scene gives; entries are told apart by their place in it.
    std::vector<ScratchcardPrize> Prizes;
    int CostPerCard = 1000;

    void Describe(Fields& fields) override;

    std::int64_t GetNumTickets() const;
    std::int64_t GetTotalFund() const { return GetNumTickets() * CostPerCard; }
    std::int64_t GetTotalWinnings() const;
    /// The house's take over a full run of tickets.
    std::int64_t GetProfit() const { return GetTotalFund() - GetTotalWinnings(); }
    /// The credits that one card pays on average; 0 for a table without tickets.
    double GetExpectedWin() const;

    /// Why a card of `slotCount` slots, won by `matchingSlotsToWin` equal amounts, cannot be drawn from this table
    /// and laid out; empty when it can. The layout shows every other amount at most `matchingSlotsToWin` - 1 times,
    /// so a table with too few distinct amounts would never fill the card.
    std::string FindTableFault(int slotCount, int matchingSlotsToWin) const;
};

} // namespace gatewake
