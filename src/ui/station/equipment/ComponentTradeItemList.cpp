/*
 * Lists the component classes a trader offers for the bay selected on the trade screen, sorted by
 * price or name. A click on a column header passes a sort mode and direction to the list, which
 * stores them in its comparer and refreshes; the refresh gathers the offers, filters them if the
 * toggle is on, sorts them and sets them as items. Rows reach the trade screen through their
 * parent list to judge compatibility, installation and affordability. Between refreshes a row
 * keeps only its price label up to date.
 */
#include "ui/station/equipment/ComponentTradeItemList.h"

#include "game/economy/trade/ComponentTradeHelper.h"
#include "game/engine/core/EngineResources.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/DockUI.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/universe/components/bays/ComponentBay.h"
#include "game/universe/components/holder/UnitComponentTrader.h"
#include "game/universe/units/Unit.h"
#include "game/util/text/TextFormattingHelper.h"
#include "platform/core/Strings.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Toggle.h"
#include "ui/framework/widgets/ColumnHeaderUI.h"
#include "ui/framework/widgets/GraphicExtensions.h"
#include "ui/station/equipment/ComponentTradeScreen.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(ComponentTradeItemList);
GATEWAKE_COMPONENT(ComponentTradeListItemUI);
GATEWAKE_COMPONENT(ComponentTradeColumnHeaderGroup);
GATEWAKE_COMPONENT(ComponentTradeSortMode);

// ---- Sorting ----

int ComponentTradeItemList::ComponentItemComparer::Compare(const ComponentClass& x, const ComponentClass& y) const {
    const Ref<ComponentTradeScreen> screen = ParentUI ? ParentUI->ComponentTradeUI : nullptr;
    switch (SortMode) {
    case SortPriceMode::BuyPrice: {
        // Prices come from the screen, so without it all classes compare equal and the stable sort
        // leaves them in the trader's order.
        if (!screen)
            return 0;
        const int a = screen->GetBuyPrice(x);
        const int b = screen->GetBuyPrice(y);
        // Compared rather than subtracted, so large prices cannot overflow. The direction flips
        // the sign: prices 300 and 500 give -1, and a direction of -1 turns that into 1, putting
        // the dearer class first.
        return (a < b ? -1 : a > b ? 1 : 0) * SortDirection;
    }
    case SortPriceMode::Name:
        return CompareNames(x.GetFriendlyName(), y.GetFriendlyName()) * SortDirection;
    }
    return 0;
}

// Nothing is sorted here; the mode and direction are stored first because the refresh that follows
// sorts with them.
void ComponentTradeItemList::SortItems(SortPriceMode mode, int direction) {
    ItemComparer.SortMode = mode;
    ItemComparer.SortDirection = direction;
    Refresh();
}

// ---- The list ----

void ComponentTradeItemList::Describe(Fields& fields) {
    ItemListUI::Describe(fields);
    fields("ComponentTradeUI", ComponentTradeUI);
    fields("ShowCompatibleOnlyCheck", ShowCompatibleOnlyCheck, Optional);
    fields("IncompatibleColor", IncompatibleColor);
}

void ComponentTradeItemList::awake() {
    // The comparer finds the trade screen through this reference, so sorting by price has no
    // effect until it is set.
    ItemComparer.ParentUI = *this;
    if (ShowCompatibleOnlyCheck)
        ShowCompatibleOnlyCheck->ValueChanged.Subscribe(*this, [this](bool) {
            // The list is rebuilt before the scroll position is reset, because the toggle can
            // change how many rows there are.
            Refresh();
            ResetScrollPosition();
        });
}

std::vector<Ref<ComponentClass>> ComponentTradeItemList::GetOfferedClasses() const {
    // A missing unit, bay or trader gives an empty list rather than an error, so the refresh
    // simply shows no offers.
    if (!ComponentTradeUI || !ComponentTradeUI->GetUpgradingUnit())
        return {};
    const Ref<ComponentBay> bay = ComponentTradeUI->GetCurrentBay();
    const Ref<UnitComponentTrader> trader = ComponentTradeUI->GetComponentTrader();
    if (!bay || !trader)
        return {};
    std::vector<Ref<ComponentClass>> offered = trader->GetOfferedComponentClasses(*bay, false);
    // With the toggle off or absent, incompatible classes stay in the list and are told apart only
    // by the colour their rows take.
    if (ShowCompatibleOnlyCheck && ShowCompatibleOnlyCheck->IsOn())
        std::erase_if(offered, [this, &bay](const Ref<ComponentClass>& candidate) {
            return !ComponentTradeUI->IsComponentCompatible(*bay, *candidate);
        });
    return offered;
}

void ComponentTradeItemList::OnRefreshing() {
    ItemListUI::OnRefreshing();
    std::vector<Ref<ComponentClass>> offered = GetOfferedClasses();
    // Stable, so classes that compare equal, such as two at the same price, do not swap places
    // from one refresh to the next while the trader's order stays the same.
    std::stable_sort(offered.begin(), offered.end(),
                     [this](const Ref<ComponentClass>& a, const Ref<ComponentClass>& b) {
                         // Strictly less than zero: std::stable_sort needs a comparison that is
                         // false for equal items.
                         return ItemComparer.Compare(*a, *b) < 0;
                     });
    SetItems(offered);
}

// ---- One offer ----

void ComponentTradeListItemUI::Describe(Fields& fields) {
    ItemListItemU::Describe(fields);
    fields("NameLabel", NameLabel);
    fields("PriceLabel", PriceLabel, Optional);
    fields("InstalledLabel", InstalledLabel, Optional);
    fields("IconImage", IconImage, Optional);
    fields("CompatibilityColorTarget", CompatibilityColorTarget, Optional);
}

void ComponentTradeListItemUI::awake() {
    takeDefaultColor();
}

void ComponentTradeListItemUI::takeDefaultColor() {
    // Called both on waking and on each refresh, whichever comes first, but the colour is read
    // only once. Reading it again after a refresh has tinted the target would make the
    // incompatible colour the default.
    if (setDefaultColor || !CompatibilityColorTarget)
        return;
    defaultColor = GraphicExtensions::GetColor(*CompatibilityColorTarget);
    setDefaultColor = true;
}

Ref<ComponentTradeItemList> ComponentTradeListItemUI::list() const {
    // A row outside a list, or in a list of another type, gets null, and so has no trade screen
    // either.
    return ParentList ? ParentList.As<ComponentTradeItemList>() : nullptr;
}

Ref<ComponentTradeScreen> ComponentTradeListItemUI::screen() const {
    const Ref<ComponentTradeItemList> owner = list();
    return owner ? owner->ComponentTradeUI : nullptr;
}

void ComponentTradeListItemUI::Refresh() {
    ItemListItemU::Refresh();
    if (!Item)
        return;
    // Has to come before the tint is applied further down, while the target still has its original
    // colour.
    takeDefaultColor();
    if (NameLabel)
        NameLabel->Text = Item->GetFriendlyName();
    refreshPriceLabel();
    const Ref<ComponentTradeScreen> trade = screen();
    const Ref<ComponentBay> bay = trade ? trade->GetCurrentBay() : nullptr;
    if (CompatibilityColorTarget) {
        // A bay is only ever obtained through the trade screen, so a non-null bay means that trade
        // can be used. With no bay selected the class counts as incompatible.
        const bool compatible = bay && trade->IsComponentCompatible(*bay, *Item);
        const Ref<ComponentTradeItemList> owner = list();
        // The incompatible colour belongs to the list, so a row without one falls back to the
        // default colour.
        GraphicExtensions::SetColor(*CompatibilityColorTarget,
                                    compatible || !owner ? defaultColor : owner->IncompatibleColor);
    }
    if (InstalledLabel)
        InstalledLabel->GetGameObject().SetActive(bay && bay->GetInstalledComponentClass() == Item);
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<EngineResources> resources = engine ? engine->GetEngineResources() : nullptr;
    if (IconImage && resources)
        IconImage->texture = resources->GetComponentClassOrBaySpriteOrDefault(Item.Get());
}

// Repeated on every update because the price and the player's ability to pay can change without a
// list refresh. The tint, the installed mark and the icon wait for the next refresh.
void ComponentTradeListItemUI::Update() {
    if (Item)
        refreshPriceLabel();
}

// Expects a non-null item, which both callers check beforehand.
void ComponentTradeListItemUI::refreshPriceLabel() {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<ComponentTradeScreen> trade = screen();
    if (!PriceLabel || !engine || !trade)
        return;
    // The full price of the class, at the station the player is docked at; its colour judges the net cost.
    const Ref<DockUI> dock = engine->GetDockUI();
    const Ref<Unit> root = dock ? dock->GetPlayerRootUnit() : nullptr;
    // The seller is the faction of the root unit, not of the unit the player sits in. It is null
    // when there is no dock or root, and is passed on as such.
    const Ref<Faction> seller = root ? root->GetFaction() : nullptr;
    const int price =
        ComponentTradeHelper::GetComponentSaleCost(*engine, *Item, seller.Get(), engine->GetLocalFaction().Get());
    PriceLabel->Text = TextFormattingHelper::FormatCredits(price, true);
    const GameSettings& settings = engine->GetGameSettings();
    PriceLabel->color = trade->IsComponentAffordable(*Item) ? settings.AffordableColor : settings.UnaffordableColor;
}

// ---- Headers ----

void ComponentTradeColumnHeaderGroup::Describe(Fields& fields) {
    ColumnHeaderGroupUI::Describe(fields);
    fields("ItemList", ItemList);
}

void ComponentTradeColumnHeaderGroup::applySort() {
    ColumnHeaderGroupUI::applySort();
    const Ref<ColumnHeaderUI> header = GetSelectedHeader();
    // The sort mode sits on the header's own object as a separate component. A selected header
    // without one, or no selection, leaves the list's present order alone.
    const Ref<ComponentTradeSortMode> mode = header ? header->GetComponent<ComponentTradeSortMode>() : nullptr;
    if (ItemList && mode)
        ItemList->SortItems(mode->SortMode, SortDirection);
}

void ComponentTradeSortMode::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("SortMode", SortMode);
}

} // namespace gatewake
