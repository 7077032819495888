/*
 * Lists a faction's recent transactions and sets a waypoint to the place of the selected one. Both
 * refresh and update go through RefreshTransactions, which compares the faction's last transaction
 * time with the one already loaded and, when it is newer, has Relist build the list again. Relist
 * reuses the shared record objects already listed, so a selection survives new bookings. Rows turn
 * a record into text and colour, taking the direction of the money from the sign of its value.
 */
#include "ui/menus/factions/FactionTransactionsScreen.h"

#include "game/economy/cargo/CargoClass.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/util/text/TextFormattingHelper.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/framework/widgets/WidgetExtensions.h"
#include "ui/station/dock/DockWidgets.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(FactionTransactionsItemList);
GATEWAKE_COMPONENT(FactionTransactionsItem);
GATEWAKE_COMPONENT(FactionTransactionsScreen);

namespace {

constexpr const char* NoneText = "-";

// Records are matched by content, since the faction's records and the listed copies are separate
// objects. The balance helps to tell equal payments apart: two gifts of 100 at the same time
// leave, say, 1100 and then 1200.
bool sameRecord(const FactionTransaction& a, const FactionTransaction& b) {
    return a.GameWorldTime == b.GameWorldTime && a.TransactionType == b.TransactionType && a.Value == b.Value &&
           a.CurrentBalance == b.CurrentBalance && a.Location == b.Location && a.OtherFaction == b.OtherFaction &&
           a.RelatedCargoClass == b.RelatedCargoClass && a.RelatedUnitClass == b.RelatedUnitClass;
}

/// Whether the held records stand, in order, from `first` on among the new ones, as far as both go.
bool heldStartAt(std::span<const FactionTransaction> records, std::span<const ListedTransaction> held,
                 std::size_t first) {
    // `first` must not exceed the number of records, or the unsigned subtraction would wrap. The
    // shorter side sets the length, because the oldest held records may have dropped off the end
    // of the new ones.
    const std::size_t overlap = std::min(held.size(), records.size() - first);
    for (std::size_t i = 0; i < overlap; ++i)
        if (!sameRecord(records[first + i], *held[i]))
            return false;
    // An empty overlap is no match, so with nothing held Relist finds no start and treats each
    // record as new.
    return overlap > 0;
}

std::string purchaseOrSale(bool isPurchase) {
    return isPurchase ? "Purchase" : "Sale";
}

} // namespace

// ---- Rows ----

void FactionTransactionsItem::Describe(Fields& fields) {
    ItemListItemU::Describe(fields);
    fields("ValueText", ValueText, Optional);
    fields("BalanceText", BalanceText, Optional);
    fields("DescriptionText", DescriptionText, Optional);
    fields("LocationText", LocationText, Optional);
    fields("FactionText", FactionText, Optional);
}

void FactionTransactionsItem::Refresh() {
    // A row without a record keeps its previous texts.
    if (!Item)
        return;
    const FactionTransaction& transaction = *Item;
    if (ValueText) {
        ValueText->Text = TextFormattingHelper::FormatCredits(transaction.Value, false);
        // The colours belong to the engine; without one the amount is still written, in the
        // label's present colour.
        if (const Ref<EngineWQD> engine = EngineWQD::GetInstance())
            ValueText->color = GetItemColor(transaction.Value, *engine);
    }
    if (BalanceText)
        BalanceText->Text = TextFormattingHelper::FormatCredits(transaction.CurrentBalance, false);
    if (LocationText)
        LocationText->Text =
            transaction.Location ? UnitExtensions::GetFriendlyName(*transaction.Location, false) : NoneText;
    // A negative value is money spent, hence a purchase: -500 for a ship reads as a purchase,
    // while 500 and also 0 read as a sale.
    if (DescriptionText)
        DescriptionText->Text = GetTransactionDescription(transaction, transaction.Value < 0);
    if (FactionText)
        FactionText->Text = transaction.OtherFaction ? transaction.OtherFaction->ShortName : NoneText;
}

Color FactionTransactionsItem::GetItemColor(std::int64_t value, const EngineWQD& engine) {
    if (value < 0)
        return engine.CreditsDownColor;
    return value == 0 ? engine.CreditsNeutralColor : engine.CreditsUpColor;
}

std::string FactionTransactionsItem::GetTransactionDescription(const FactionTransaction& transaction, bool isPurchase) {
    switch (transaction.TransactionType) {
    case FactionTransactionType::Unknown:
        return "Unknown";
    case FactionTransactionType::ShipRepairs:
        return "Repairs";
    case FactionTransactionType::ShipPurchase:
        // Names the ship's class when the record carries one, else falls back to the general
        // wording; trades do the same with the cargo class.
        if (transaction.RelatedUnitClass)
            return transaction.RelatedUnitClass->GetClassAndSeriesName(false) + " " + purchaseOrSale(isPurchase);
        return isPurchase ? "Ship Purchase" : "Ship Sale";
    case FactionTransactionType::EquipmentPurchase:
        return "Equipment " + purchaseOrSale(isPurchase);
    case FactionTransactionType::Trade:
        if (transaction.RelatedCargoClass)
            return transaction.RelatedCargoClass->GetShortNameIfAssigned() + " " + purchaseOrSale(isPurchase);
        return "Trade " + purchaseOrSale(isPurchase);
    case FactionTransactionType::Tax:
        return "Tax";
    case FactionTransactionType::Gift:
        return "Gift";
    case FactionTransactionType::Salvage:
        return "Salvage";
    case FactionTransactionType::Mission:
        return "Mission Reward";
    case FactionTransactionType::MiscPurchase:
        return "Miscellaneous";
    case FactionTransactionType::PassengerFare:
        return "Fares";
    case FactionTransactionType::Bounty:
        return "Bounty";
    case FactionTransactionType::Tribute:
        return "Tribute";
    case FactionTransactionType::Scratchcard:
        return "Scratchcard";
    }
    // Reached only by a value outside the cases above; the switch has no default.
    return std::string();
}

// ---- Screen ----

void FactionTransactionsScreen::Describe(Fields& fields) {
    EngineScreenUI::Describe(fields);
    fields("TransactionsItemList", TransactionsItemList);
    fields("SetWaypointButton", SetWaypointButton, Optional);
}

void FactionTransactionsScreen::SetFaction(gatewake::Faction* value) {
    if (faction.Get() == value)
        return;
    // The old time must go with the old faction: after a load at 900, a new faction last active at
    // 400 would otherwise count as already loaded. Clearing `listed` keeps the old faction's
    // records from being matched against the new ones.
    faction = value;
    lastTransactionTime = 0;
    listed.clear();
}

void FactionTransactionsScreen::awake() {
    EngineScreenUI::awake();
    DockWidgets::BindClick(*this, SetWaypointButton, [this] { SetWaypointButtonClick(); });
}

void FactionTransactionsScreen::refresh() {
    RefreshTransactions();
    RefreshSetWaypointButton();
}

// Polls, as this screen registers no listener for new bookings, a changed selection or a destroyed
// location. The time check in RefreshTransactions spares the rebuild when nothing was booked.
void FactionTransactionsScreen::update() {
    RefreshTransactions();
    RefreshSetWaypointButton();
}

std::span<const FactionTransaction> FactionTransactionsScreen::GetTransactions() const {
    if (!faction)
        return {};
    return faction->GetRecentTransactions();
}

std::vector<ListedTransaction> FactionTransactionsScreen::Relist(std::span<const FactionTransaction> records,
                                                                 std::span<const ListedTransaction> held) {
    // Finds where the held records begin among the new ones. With C, B, A held and E, D, C, B
    // arriving, positions 0 and 1 fail and position 2 matches over two records, so `first` is 2.
    // Without a match it ends at records.size() and nothing is reused.
    std::size_t first = 0;
    while (first < records.size() && !heldStartAt(records, held, first))
        ++first;
    std::vector<ListedTransaction> relisted;
    relisted.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        // In that example positions 2 and 3 take the held pointers for C and B, while E and D get
        // new objects. Reusing the pointer, not just equal content, is what lets the selection
        // follow its record.
        const bool wasHeld = i >= first && i - first < held.size();
        relisted.push_back(wasHeld ? held[i - first] : std::make_shared<const FactionTransaction>(records[i]));
    }
    return relisted;
}

void FactionTransactionsScreen::RefreshTransactions() {
    if (!faction || !TransactionsItemList)
        return;
    const float last = faction->GetLastTransactionTime();
    // Zero stands for nothing loaded yet and forces a load. After that only a later time counts:
    // loaded at 120, another 120 is skipped and 135 loads.
    if (lastTransactionTime != 0 && last <= lastTransactionTime)
        return;
    // Relist reads the old list and returns a separate vector, so assigning the result to `listed`
    // is sound.
    listed = Relist(GetTransactions(), listed);
    TransactionsItemList->SetItems(listed);
    lastTransactionTime = last;
}

ListedTransaction FactionTransactionsScreen::getSelected() const {
    return TransactionsItemList ? TransactionsItemList->GetSelectedItem() : nullptr;
}

void FactionTransactionsScreen::RefreshSetWaypointButton() {
    const ListedTransaction selected = getSelected();
    // The location is checked for being alive as well as present, since a record can outlast the
    // unit it names.
    const bool canSet = selected && selected->Location && selected->Location->IsValidAndNotDestroyed();
    WidgetExtensions::SetInteractable(SetWaypointButton, canSet);
}

void FactionTransactionsScreen::SetWaypointButtonClick() {
    const Ref<EngineWQD> engine = GetEng();
    const Ref<GamePlayer> player = engine ? engine->GetLocalPlayer() : nullptr;
    const ListedTransaction selected = getSelected();
    // Repeats the button's conditions, because the location may have been destroyed since the
    // button was last refreshed.
    if (!player || !selected || !selected->Location || !selected->Location->IsValidAndNotDestroyed())
        return;
    player->SetCustomWaypoint(*selected->Location, true, true);
}

// ---- Opening ----

void ScreenNavigatorExtensions::ShowTransactionsScreen(UIScreenNavigator& uiController, Faction& faction) {
    // SetFaction resets the load state for a different faction, so a screen that showed another
    // statement starts afresh.
    uiController.Open<FactionTransactionsScreen>(
        [target = Ref<Faction>(faction)](FactionTransactionsScreen& screen) { screen.SetFaction(target.Get()); });
}

} // namespace gatewake
