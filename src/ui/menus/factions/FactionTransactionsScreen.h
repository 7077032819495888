#pragma once

#include "game/factions/FactionTransaction.h"
#include "ui/framework/EngineScreenUI.h"
#include "ui/framework/widgets/ItemListItemU.h"
#include "ui/framework/widgets/ItemListUI.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace gatewake {

class Button;
class EngineWQD;
class Faction;
class Label;

/// A transaction as the screen lists it: a record shared by the rows, so that the selection follows the record while
/// newer ones are put before it.
using ListedTransaction = std::shared_ptr<const FactionTransaction>;

/// The transactions of the statement, newest first.
class FactionTransactionsItemList : public ItemListUI<ListedTransaction> {};

/// One transaction: the amount in the colour of its direction, the balance after it, what it was, where and with
/// whom.
class FactionTransactionsItem : public ItemListItemU<ListedTransaction> {
public:
    Ref<Label> ValueText;
    Ref<Label> BalanceText;
    Ref<Label> DescriptionText;
    Ref<Label> LocationText;
    Ref<Label> FactionText;

    void Describe(Fields& fields) override;
    void Refresh() override;

    static Color GetItemColor(std::int64_t value, const EngineWQD& engine);
    /// Empty for a type the game does not know.
    static std::string GetTransactionDescription(const FactionTransaction& transaction, bool isPurchase);
};

/// The account statement of a faction: its recent credit movements, newest first, with a waypoint to the place of
/// the one selected while that place is still there.
class FactionTransactionsScreen : public EngineScreenUI<> {
public:
    Ref<FactionTransactionsItemList> TransactionsItemList;
    Ref<Button> SetWaypointButton;

    void Describe(Fields& fields) override;

    Ref<gatewake::Faction> GetFaction() const { return faction; }
    /// Another faction's statement is loaded at the next refresh.
    void SetFaction(gatewake::Faction* value);

    /// The faction's own records, newest first.
    std::span<const FactionTransaction> GetTransactions() const;
    /// Loads the records when the faction has booked a new one since the last load.
    void RefreshTransactions();
    void RefreshSetWaypointButton();
    void SetWaypointButtonClick();

    /// The records as listed, each carried over from `held` when it was listed before: the records already held are
    /// the tail of the new ones, since a faction puts a new record first and drops the oldest.
    static std::vector<ListedTransaction> Relist(std::span<const FactionTransaction> records,
                                                 std::span<const ListedTransaction> held);

protected:
    void awake() override;
    void refresh() override;
    void update() override;

private:
    ListedTransaction getSelected() const;

    Ref<gatewake::Faction> faction;
    /// The faction's last-transaction time when the list was last loaded.
    float lastTransactionTime = 0;
    std::vector<ListedTransaction> listed;
};

} // namespace gatewake
