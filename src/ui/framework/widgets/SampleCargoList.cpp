/*
 * Fills a list with generated lots and ties it to a details pane and sortable column headers.
 * `start` builds the lots, rows write their labels from their own lot, and a change of selection
 * reaches `showDetails`, which hands the lot on to the statistics. Choosing a header installs a
 * new comparer on the list and sets its items again.
 */
#include "ui/framework/widgets/SampleCargoList.h"

#include "game/util/text/TextFormattingHelper.h"
#include "game/util/text/VarnRichTextHelper.h"
#include "platform/content/Resources.h"
#include "platform/core/Format.h"
#include "platform/core/Scalar.h"
#include "platform/core/Strings.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Theme.h"
#include "ui/framework/widgets/ColumnHeaderUI.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace gatewake {

GATEWAKE_COMPONENT(SampleCargoRow);
GATEWAKE_COMPONENT(SampleCargoStats);
GATEWAKE_COMPONENT(SampleCargoList);
GATEWAKE_COMPONENT(SampleCargoHeaders);

namespace {

constexpr std::array<std::string_view, 7> Kinds{"Ore", "Food", "Water", "Alloys", "Medicine", "Fuel", "Machinery"};

/// The same lots every time: each field steps through its range at its own stride.
SampleCargoRef MakeLot(int index) {
    auto lot = std::make_shared<SampleCargo>();
    lot->Name = Format("Lot {0:000}", index + 1);
    // Index 3 gives 15 % 7 = 1, "Food". As 5 and 7 share no factor, any seven lots in a row cover
    // all the kinds.
    lot->Kind = std::string(Kinds[static_cast<std::size_t>(index) * 5 % Kinds.size()]);
    // Runs from 1 to 400, so no lot is empty: index 11 gives 407 % 400 + 1 = 8.
    lot->Quantity = (index * 37) % 400 + 1;
    // Prices go from 4 to 253 in quarters, which a float holds exactly: index 19 gives 1007 % 997
    // = 10, so 4 + 2.5 = 6.5.
    lot->Price = 4 + static_cast<float>((index * 53) % 997) / 4;
    return lot;
}

/// Credits read alike in the list and the details, as the game writes them elsewhere.
std::string FormatPrice(float price) {
    return Format("{0:#,#0.00} Cr", price);
}

/// A value in credits, as the details show it among plain numbers.
std::string InCreditsColour(std::string_view text) {
    return VarnRichTextHelper::Color(text, Resources::FindColor("credits").value_or(Theme::Warning));
}

} // namespace

void SampleCargoRow::Describe(Fields& fields) {
    ItemListItemU::Describe(fields);
    fields("NameLabel", NameLabel);
    fields("KindLabel", KindLabel);
    fields("QuantityLabel", QuantityLabel);
    fields("PriceLabel", PriceLabel);
}

// Reads `Item` without a test, so the row must hold a lot when this is called.
void SampleCargoRow::Refresh() {
    NameLabel->Text = Item->Name;
    KindLabel->Text = Item->Kind;
    QuantityLabel->Text = Format("{0:N0}", Item->Quantity);
    PriceLabel->Text = FormatPrice(Item->Price);
}

void SampleCargoStats::refresh() {
    if (!Item)
        return;
    AddStat("Quantity", static_cast<float>(Item->Quantity));
    AddStat("Price", InCreditsColour(FormatPrice(Item->Price)));
    // Multiplied as doubles and rounded before the cast, which alone would cut the fraction off: 3
    // at 6.25 make 18.75, shown as 19 and not 18.
    const double value = Round(static_cast<double>(Item->Price) * Item->Quantity);
    AddStat("Value", InCreditsColour(TextFormattingHelper::FormatCredits(static_cast<std::int64_t>(value), true)));
}

void SampleCargoList::Describe(Fields& fields) {
    ItemListUI::Describe(fields);
    fields("Count", Count);
    fields("DetailsTitle", DetailsTitle);
    fields("DetailsSubtitle", DetailsSubtitle);
    fields("Stats", Stats);
}

void SampleCargoList::awake() {
    // Subscribed before `start` sets the items, so that a selection made while they are being set
    // also reaches the details.
    SelectedItemChanged.Subscribe(*this, &SampleCargoList::showDetails);
}

void SampleCargoList::start() {
    std::vector<SampleCargoRef> lots;
    lots.reserve(Count);
    for (int i = 0; i < Count; ++i)
        lots.push_back(MakeLot(i));
    SetItems(lots);
}

void SampleCargoList::showDetails(ItemListUI& /*sender*/, const SampleCargoRef& /*oldItem*/,
                                  const SampleCargoRef& newItem) {
    // No new item means that the selection was cleared: both labels are emptied, and the
    // statistics get the empty reference and add nothing.
    DetailsTitle->Text = newItem ? newItem->Name : "";
    DetailsSubtitle->Text = newItem ? newItem->Kind : "";
    Stats->Item = newItem;
    Stats->Refresh();
}

void SampleCargoHeaders::Describe(Fields& fields) {
    ColumnHeaderGroupUI::Describe(fields);
    fields("List", List);
}

void SampleCargoHeaders::applySort() {
    // The names compared below must match the header objects exactly; any other name sorts by the
    // lot's name. Column and direction are copied into the comparer, which therefore does not
    // change when another header is chosen later.
    const std::string column = GetSelectedHeader()->GetObjectName();
    const int direction = SortDirection;
    List->ItemComparer = [column, direction](const SampleCargoRef& a, const SampleCargoRef& b) {
        // Negative when `a` comes first, 0 for a tie, positive otherwise. Quantities 5 and 9 give
        // 0 - 1 = -1, and a direction of -1 turns that into 1. Comparing instead of subtracting
        // also keeps price differences below one credit.
        int order = 0;
        if (column == "Kind")
            order = CompareNames(a->Kind, b->Kind);
        else if (column == "Quantity")
            order = (a->Quantity > b->Quantity) - (a->Quantity < b->Quantity);
        else if (column == "Price")
            order = (a->Price > b->Price) - (a->Price < b->Price);
        else
            order = CompareNames(a->Name, b->Name);
        return order * direction;
    };
    // A copy, so that `SetItems` does not read from the list's own storage while replacing it.
    const std::vector<SampleCargoRef> shown = List->GetActiveItems();
    List->SetItems(shown);
    List->ScrollToSelected();
}

} // namespace gatewake
