/*
 * Draws factory recipes as equations and the state of running ones. A list row's Refresh hands its
 * recipe to CargoFactoryProfileItemUI, which empties the sum and fills it again with copies of its
 * templates; each cargo or credits term is given its data first and then refreshed. A row for a
 * running recipe also passes the item on for its status and remaining time. The terms hold plain
 * pointers into the recipe, so the recipe has to outlive them.
 */
#include "ui/station/ships/CargoFactoryDisplay.h"

#include "game/economy/EngineEconomySettings.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/economy/factories/CargoFactoryItem.h"
#include "game/economy/factories/CargoFactoryProfile.h"
#include "game/engine/core/EngineResources.h"
#include "game/engine/core/EngineWQD.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "game/util/text/TextFormattingHelper.h"
#include "platform/core/Format.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Lifetime.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace gatewake {

GATEWAKE_COMPONENT(CargoFactoryProfileItemComponentUI);
GATEWAKE_COMPONENT(CargoFactoryProfileItemCreditsUI);
GATEWAKE_COMPONENT(CargoFactoryProfileItemUI);
GATEWAKE_COMPONENT(CargoFactoryItemStatusUI);
GATEWAKE_COMPONENT(CargoFactoryProfileItemListUI);
GATEWAKE_COMPONENT(CargoFactoryProfileItemListItemUI);
GATEWAKE_COMPONENT(CargoFactoryItemListUI);
GATEWAKE_COMPONENT(CargoFactoryItemListItemUI);

namespace {

/// A copy of a term's template under the sum, switched on and keeping its layout.
template <class Term>
Ref<Term> copyUnder(const Ref<Term>& termTemplate, const Ref<GameObject>& parent) {
    const Ref<Term> copy = Instantiate(termTemplate, parent);
    // Lets a template stay switched off in the scene and still give visible terms.
    copy->GetGameObject().SetActive(true);
    return copy;
}

constexpr int SecondsPerMinute = 60;

} // namespace

// ---- Terms ----

void CargoFactoryProfileItemComponentUI::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Text", Text, Optional);
    fields("CargoIcon", CargoIcon, Optional);
}

void CargoFactoryProfileItemComponentUI::Refresh() {
    // A term that has not been given its part yet keeps what it shows.
    if (!part)
        return;
    if (Text)
        Text->Text = TextFormattingHelper::FormatCargoAmount(part->Quantity);
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    // The icon needs the engine's resources but the quantity does not, so without an engine the
    // text is still filled in.
    if (CargoIcon && engine && engine->GetEngineResources())
        CargoIcon->texture = engine->GetEngineResources()->GetCargoSpriteOrDefault(part->cargoClass.Get());
}

void CargoFactoryProfileItemCreditsUI::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Text", Text, Optional);
}

void CargoFactoryProfileItemCreditsUI::Refresh() {
    if (cargoFactoryProfileItem && Text)
        Text->Text = TextFormattingHelper::FormatCredits(CalculateRevenueCredits(), false);
}

int CargoFactoryProfileItemCreditsUI::CalculateRevenueCredits() const {
    if (!cargoFactoryProfileItem)
        return 0;
    // OfEngine is handed this and returns a reference, so it has to live as long as settings is in
    // use.
    std::optional<EngineEconomySettings> fallback;
    const EngineEconomySettings& settings = EngineEconomySettings::OfEngine(EngineWQD::GetInstance().Get(), fallback);
    // Summed in 64 bits and narrowed only at the end: three inputs worth 1,000,000,000 credits
    // each make 3,000,000,000, which is past the largest 32-bit int of 2,147,483,647.
    std::int64_t credits = 0;
    for (const CargoFactoryProfileItemInput& input : cargoFactoryProfileItem->Inputs)
        credits += input.CalculateConsumerRevenue(settings);
    return SaturateToInt(credits);
}

// ---- A recipe ----

void CargoFactoryProfileItemUI::Describe(Fields& fields) {
    Component::Describe(fields);
    // None of these four is optional, since the methods that build the sum use them without a null
    // check.
    fields("ComponentTemplate", ComponentTemplate);
    fields("CreditsTemplate", CreditsTemplate);
    fields("SumRoot", SumRoot);
    fields("SymbolTemplate", SymbolTemplate);
}

// Every child of SumRoot is destroyed, so the templates must not stand below it: the next terms
// are copied from them. The order of the calls is the order of the terms, and a recipe is closed
// either by its credits or by its outputs, never by both.
void CargoFactoryProfileItemUI::Refresh(const CargoFactoryProfileItem& recipe) {
    // At once, so that the new terms never stand beside the old ones.
    for (const Ref<GameObject>& child : SumRoot->GetChildren())
        DestroyImmediate(child);
    AddInputs(recipe);
    AddEqualsSymbol();
    if (recipe.IsConsumer())
        AddConsumerRevenue(recipe);
    else
        AddOutputs(recipe);
}

void CargoFactoryProfileItemUI::AddInputs(const CargoFactoryProfileItem& recipe) {
    for (std::size_t i = 0; i < recipe.Inputs.size(); ++i) {
        // The sign goes before each input but the first, so three inputs get two signs and a
        // single one gets none.
        if (i > 0)
            AddPlusSymbol();
        AddFactoryComponent(recipe.Inputs[i]);
    }
}

void CargoFactoryProfileItemUI::AddOutputs(const CargoFactoryProfileItem& recipe) {
    for (std::size_t i = 0; i < recipe.Outputs.size(); ++i) {
        if (i > 0)
            AddPlusSymbol();
        AddFactoryComponent(recipe.Outputs[i]);
    }
}

void CargoFactoryProfileItemUI::AddConsumerRevenue(const CargoFactoryProfileItem& recipe) {
    const Ref<CargoFactoryProfileItemCreditsUI> credits = copyUnder(CreditsTemplate, SumRoot);
    // Has to be set before Refresh, which draws nothing without a recipe. The term keeps the
    // address and not a copy.
    credits->cargoFactoryProfileItem = &recipe;
    credits->Refresh();
}

void CargoFactoryProfileItemUI::AddFactoryComponent(const CargoFactoryProfileItemComponent& part) {
    const Ref<CargoFactoryProfileItemComponentUI> term = copyUnder(ComponentTemplate, SumRoot);
    // This is the address of an entry in the recipe's own list, so that list must not grow or
    // shrink while the term can still be refreshed.
    term->SetCargoFactoryProfileItemComponent(&part);
    term->Refresh();
}

void CargoFactoryProfileItemUI::AddPlusSymbol() {
    addSymbol("+");
}

void CargoFactoryProfileItemUI::AddEqualsSymbol() {
    addSymbol("=");
}

void CargoFactoryProfileItemUI::addSymbol(std::string text) {
    copyUnder(SymbolTemplate, SumRoot)->Text = std::move(text);
}

// ---- The state of a running recipe ----

void CargoFactoryItemStatusUI::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("StatusText", StatusText, Optional);
    fields("TimeRemainingText", TimeRemainingText, Optional);
}

void CargoFactoryItemStatusUI::Refresh(const CargoFactoryItem& item) {
    if (StatusText)
        StatusText->Text = GetStatusText(item);
    // The time is shown only while producing. In the other states its label is hidden and its text
    // left alone, so the text has to be written again whenever production starts.
    const bool producing = item.GetState() == CargoFactoryItemState::Producing;
    VarnObjectHelper::SetShown(TimeRemainingText, producing);
    if (producing && TimeRemainingText)
        TimeRemainingText->Text = GetTimeRemainingText(item);
}

std::string CargoFactoryItemStatusUI::GetStatusText(const CargoFactoryItem& item) {
    switch (item.GetState()) {
    case CargoFactoryItemState::Producing:
        return "Producing";
    case CargoFactoryItemState::ProducedWaitingForFreeSpace:
        return "Insufficient Cargo Space";
    case CargoFactoryItemState::Idle:
        // Idle leaves the switch and shares the return below it, which also gives any value
        // outside the listed states a text.
        break;
    }
    return "Idle";
}

std::string CargoFactoryItemStatusUI::GetTimeRemainingText(const CargoFactoryItem& item) {
    // A negative time counts as 0 and part of a second is dropped, so 0.9 seconds already reads
    // 00:00.
    const std::int64_t seconds =
        static_cast<std::int64_t>(std::floor(std::max(0.0f, item.GetProductionTimeRemaining())));
    // The second remainder takes off whole hours: 3725 seconds are 62 minutes and 5 seconds, shown
    // as 02:05.
    const std::int64_t minutes = seconds / SecondsPerMinute % SecondsPerMinute;
    return Format("Time Remaining {0:00}:{1:00}", minutes, seconds % SecondsPerMinute);
}

// ---- List rows ----

void CargoFactoryProfileItemListItemUI::Describe(Fields& fields) {
    ItemListItemU::Describe(fields);
    fields("ProfileItemUI", ProfileItemUI);
}

void CargoFactoryProfileItemListItemUI::Refresh() {
    ItemListItemU::Refresh();
    // Item is itself a pointer to the recipe, so this passes on the profile's own recipe, whose
    // address the terms then keep.
    if (Item && ProfileItemUI)
        ProfileItemUI->Refresh(*Item);
}

void CargoFactoryItemListItemUI::Describe(Fields& fields) {
    ItemListItemU::Describe(fields);
    fields("ProfileItemUI", ProfileItemUI);
    fields("ItemStatusUI", ItemStatusUI, Optional);
}

void CargoFactoryItemListItemUI::Refresh() {
    ItemListItemU::Refresh();
    if (!Item)
        return;
    // Recipe and status are drawn independently, so an item without a profile still shows its
    // state.
    if (ProfileItemUI && Item->GetProfile())
        ProfileItemUI->Refresh(*Item->GetProfile());
    if (ItemStatusUI)
        ItemStatusUI->Refresh(*Item);
}

} // namespace gatewake
