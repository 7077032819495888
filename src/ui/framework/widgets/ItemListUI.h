#pragma once

#include "game/engine/core/EngineWQD.h"
#include "game/util/LogWrapper.h"
#include "game/util/maths/Maths.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Lifetime.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/Widgets.h"
#include "ui/framework/widgets/ListItem.h"
#include "ui/framework/widgets/ScrollRectExtensions.h"
#include "ui/framework/widgets/VarnUIExtensions.h"

#include <algorithm>
#include <functional>
#include <span>
#include <stdexcept>
#include <vector>

namespace gatewake {

class EngineWQD;
class GameObject;
class Graphic;
class Label;
class ScrollView;
class ToggleGroup;
template <ListItem T>
class ItemListItemU;

/// The list widget that nearly every list of the screens derives from: the items it shows in display order, one row
/// per item from a pool of rows made from a template, a selection of one or several items, an optional sort, and a
/// label that shows only while the list is empty. Row i always shows the i-th shown item.
template <ListItem T>
class ItemListUI : public Component {
public:
    using Item = T;
    using Row = ItemListItemU<T>;
    /// Below zero when the first goes first.
    using Comparer = std::function<int(const T&, const T&)>;

    bool AllowSelectMultiple = false;
    /// After `SetItems`, the first item is selected when nothing is.
    bool AutoSelectFirstItem = true;
    /// A disabled list forgets its items, but not its selection.
    bool ClearOnDisable = false;
    /// A marker that derived list screens place by the sorting column header.
    Ref<Graphic> FilterWidget;
    /// From the header's local position.
    Vec3 FilterWidgetOffsetFromHeader{80, 0, 0};
    int InitialPoolSize = 10;
    /// Sorts the items when set.
    Comparer ItemComparer;
    /// The parent of the rows; without it the list shows no items at all.
    Ref<GameObject> ItemContainer;
    /// Must carry a row of this list's item type.
    Ref<GameObject> ItemTemplate;
    Ref<Label> NoItemsLabel;
    bool RefreshOnEnable = false;
    bool ResetScrollPositionOnEnable = false;
    bool SelectionEnabled = true;
    /// Given to every row's toggle when the row is made.
    Ref<ToggleGroup> toggleGroup;

    /// The list and the first selected item before and after; either may be none.
    Event<ItemListUI&, T, T> SelectedItemChanged;
    Event<ItemListUI&> SelectedItemsChanged;
    /// The list and the row whose toggle turned on.
    Event<ItemListUI&, Row&> ToggleValueOn;

    void Describe(Fields& fields) override;

    /// The shown items themselves, not a copy: read them, do not change them.
    const std::vector<T>& GetActiveItems() const { return activeItems; }
    /// None outside a game scene.
    Ref<EngineWQD> GetEngine() const { return engine; }
    /// -1 when nothing is selected or the selected item is not shown.
    int GetSelectedIndex() const;
    /// The first selected item, or none.
    T GetSelectedItem() const;
    /// Selects only that item; one that is not shown clears the selection.
    void SetSelectedItem(T value);
    /// In the order in which the items were selected.
    const std::vector<T>& GetSelectedItems() const { return selectedItems; }
    /// The pool, in creation order.
    const std::vector<Ref<Row>>& GetUIItems() const { return items; }

    /// Runs the creation step now when it has not run, so that a screen can fill the list before its creation.
    void EnsureCreated();

    /// Replaces the shown items: sorted when a comparer is set, and an empty span for none.
    virtual void SetItems(std::span<const T> items);
    void Add(T item);
    /// The first equal item.
    void Remove(const T& item);
    void RemoveAt(int index);
    void ClearActiveItems();
    void Refresh();
    void RefreshActiveItems();

    void SetItemSelected(const T& item, bool selected);
    bool IsItemSelected(const T& item) const;
    /// Raises `SelectedItemsChanged` only, and leaves the toggles as they are.
    void ClearSelection();
    /// The list must not be empty.
    void SelectFirstItem();
    void TrySelectFirstItem();
    /// The shown item `movement` places after it, wrapping at the ends; an item not shown counts as before the first.
    T SwitchItem(const T& curItem, int movement) const;
    /// The first row of the pool, in use or not, that holds the item.
    Ref<Row> GetButton(const T& item) const;
    void ScrollToSelected();
    /// From a row whose toggle changed.
    void NotifyToggleValueChanged(Row& item, bool isOn);

    /// Starts the deferred reset of the scroll position to the top; a hidden list resets when it is shown again.
    virtual void ResetScrollPosition();

protected:
    /// The item selected before `SetItems` is no longer shown.
    virtual void OnLostActiveItem();
    virtual void awake() {}
    virtual void start() {}
    /// Asked every frame while the list is not stale; true refreshes it.
    virtual bool DetermineIsStale() { return false; }
    virtual void update() {}
    /// For derived lists building their item sets; true keeps the item.
    virtual bool IsItemFiltered(const T& /*item*/) { return true; }
    /// Redraws the rows in use.
    virtual void OnRefreshing();
    /// After every change of the selection, before its events.
    virtual void OnSelectedItemsChanged() {}

    // The steps of the pool, for derived lists.
    Ref<Row> TryGetPooledItem();
    void CreatePool();
    void AddToPool(int count);
    void AddItemToPool(Row& item);
    void DeactivateUnusedPoolItems();
    void ActivateSelectedButtons();
    void RefreshNoItemsLabel();
    /// None, with an error, when the template gives no row.
    Ref<Row> GetAndRefreshItem(const T& item);
    /// None, with an error, when the template has no row of this item type.
    Ref<Row> CreateItem();
    Routine ResetScrollPositionRoutine();

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    /// The scratch list of `SetItems`, shared by every list of the item type; reset between games. `SetItems` must
    /// not be entered again for the same item type while it fills a list.
    static inline std::vector<T> itemCache;
    static inline const StaticReset itemCacheReset{[] { itemCache.clear(); }};

    std::vector<T> activeItems;
    Ref<EngineWQD> engine;
    bool isAwake = false;
    bool isStale = false;
    /// A scroll reset asked for and not yet done: hiding the list ends its routine, and a hidden list can start none.
    bool scrollResetPending = false;
    std::vector<Ref<Row>> items;
    /// The nearest scroll view on the list's object or above it.
    Ref<ScrollView> scrollRect;
    std::vector<T> selectedItems;
    /// While the list itself sets the rows' toggles.
    bool suppressToggleValueChanged = false;
};

} // namespace gatewake

// The rows and the list use each other's members; both classes are complete before either's bodies.
#include "ui/framework/widgets/ItemListItemU.h"

namespace gatewake {

namespace detail {
template <class T>
bool ContainsItem(const std::vector<T>& list, const T& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

template <class T>
int IndexOfItem(const std::vector<T>& list, const T& item) {
    const auto found = std::find(list.begin(), list.end(), item);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}
} // namespace detail

template <ListItem T>
void ItemListUI<T>::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("AllowSelectMultiple", AllowSelectMultiple);
    fields("AutoSelectFirstItem", AutoSelectFirstItem);
    fields("ClearOnDisable", ClearOnDisable);
    fields("FilterWidget", FilterWidget, Optional);
    fields("FilterWidgetOffsetFromHeader", FilterWidgetOffsetFromHeader);
    fields("InitialPoolSize", InitialPoolSize);
    fields("ItemContainer", ItemContainer, Optional);
    fields("ItemTemplate", ItemTemplate);
    fields("NoItemsLabel", NoItemsLabel, Optional);
    fields("RefreshOnEnable", RefreshOnEnable);
    fields("ResetScrollPositionOnEnable", ResetScrollPositionOnEnable);
    fields("SelectionEnabled", SelectionEnabled);
    fields("ToggleGroup", toggleGroup, Optional);
}

template <ListItem T>
int ItemListUI<T>::GetSelectedIndex() const {
    const T selected = GetSelectedItem();
    return selected ? detail::IndexOfItem(activeItems, selected) : -1;
}

template <ListItem T>
T ItemListUI<T>::GetSelectedItem() const {
    return selectedItems.empty() ? T{} : selectedItems.front();
}

template <ListItem T>
void ItemListUI<T>::SetSelectedItem(T value) {
    if (value == GetSelectedItem())
        return;
    if (value && !detail::ContainsItem(activeItems, value)) {
        if (LogWrapper::LogMsgs())
            Log::Error("{0}: Attempting to select item that is not in the list", ToString());
        value = T{};
    }
    const T old = GetSelectedItem();
    selectedItems.clear();
    if (value)
        selectedItems.push_back(value);
    ActivateSelectedButtons();
    OnSelectedItemsChanged();
    SelectedItemsChanged.Raise(*this);
    SelectedItemChanged.Raise(*this, old, GetSelectedItem());
}

template <ListItem T>
void ItemListUI<T>::EnsureCreated() {
    if (isAwake)
        return;
    scrollRect = VarnObjectHelper::FindInParentsOrSelf<ScrollView>(&GetGameObject());
    engine = EngineWQD::GetInstance();
    CreatePool();
    DeactivateUnusedPoolItems();
    awake();
    isAwake = true;
}

template <ListItem T>
void ItemListUI<T>::SetItems(std::span<const T> newItems) {
    (void)&itemCacheReset;
    const T oldSelection = GetSelectedItem();

    itemCache.assign(newItems.begin(), newItems.end());
    if (ItemComparer)
        std::stable_sort(itemCache.begin(), itemCache.end(),
                         [this](const T& a, const T& b) { return ItemComparer(a, b) < 0; });

    const int previousCount = static_cast<int>(activeItems.size());
    activeItems.clear();

    std::vector<T> vanished;
    if (SelectionEnabled)
        vanished = selectedItems;

    if (ItemContainer)
        for (const T& item : itemCache) {
            // A template without a row gives no row for any item: the list then shows none, rather than items that
            // no row stands for.
            if (!GetAndRefreshItem(item))
                break;
            activeItems.push_back(item);
        }

    if (static_cast<int>(activeItems.size()) != previousCount)
        DeactivateUnusedPoolItems();

    if (SelectionEnabled) {
        std::erase_if(vanished, [this](const T& item) { return detail::ContainsItem(activeItems, item); });
        for (const T& item : vanished)
            SetItemSelected(item, false);
        if (!GetSelectedItem() && AutoSelectFirstItem)
            TrySelectFirstItem();
    }

    ActivateSelectedButtons();
    RefreshNoItemsLabel();

    if (oldSelection && !detail::ContainsItem(activeItems, oldSelection))
        OnLostActiveItem();
}

template <ListItem T>
void ItemListUI<T>::Add(T item) {
    std::vector<T> grown = activeItems;
    grown.push_back(std::move(item));
    SetItems(grown);
}

template <ListItem T>
void ItemListUI<T>::Remove(const T& item) {
    std::vector<T> kept = activeItems;
    const auto found = std::find(kept.begin(), kept.end(), item);
    if (found != kept.end())
        kept.erase(found);
    SetItems(kept);
}

template <ListItem T>
void ItemListUI<T>::RemoveAt(int index) {
    std::vector<T> kept = activeItems;
    if (index < 0 || index >= static_cast<int>(kept.size()))
        throw std::out_of_range(Format("{0}: no item at {1} of {2}", ToString(), index, kept.size()));
    kept.erase(kept.begin() + index);
    SetItems(kept);
}

template <ListItem T>
void ItemListUI<T>::ClearActiveItems() {
    SetItems({});
}

template <ListItem T>
void ItemListUI<T>::Refresh() {
    EnsureCreated();
    OnRefreshing();
    RefreshNoItemsLabel();
    ActivateSelectedButtons();
}

template <ListItem T>
void ItemListUI<T>::RefreshActiveItems() {
    for (int i = 0; i < static_cast<int>(activeItems.size()); ++i)
        items.at(i)->Refresh();
}

template <ListItem T>
void ItemListUI<T>::SetItemSelected(const T& item, bool selected) {
    if (selected == IsItemSelected(item))
        return;
    const T old = GetSelectedItem();
    if (selected)
        selectedItems.push_back(item);
    else
        selectedItems.erase(std::find(selectedItems.begin(), selectedItems.end(), item));
    ActivateSelectedButtons();
    OnSelectedItemsChanged();
    if (!(GetSelectedItem() == old))
        SelectedItemChanged.Raise(*this, old, GetSelectedItem());
    SelectedItemsChanged.Raise(*this);
}

template <ListItem T>
bool ItemListUI<T>::IsItemSelected(const T& item) const {
    return detail::ContainsItem(selectedItems, item);
}

template <ListItem T>
void ItemListUI<T>::ClearSelection() {
    if (selectedItems.empty())
        return;
    selectedItems.clear();
    OnSelectedItemsChanged();
    SelectedItemsChanged.Raise(*this);
}

template <ListItem T>
void ItemListUI<T>::SelectFirstItem() {
    SetSelectedItem(activeItems.at(0));
}

template <ListItem T>
void ItemListUI<T>::TrySelectFirstItem() {
    if (!activeItems.empty())
        SelectFirstItem();
}

template <ListItem T>
T ItemListUI<T>::SwitchItem(const T& curItem, int movement) const {
    if (activeItems.empty())
        return T{};
    const int count = static_cast<int>(activeItems.size());
    const int from = detail::IndexOfItem(activeItems, curItem);
    return activeItems[Maths::WrapValue(from + movement, 0, count)];
}

template <ListItem T>
Ref<ItemListItemU<T>> ItemListUI<T>::GetButton(const T& item) const {
    for (const Ref<Row>& row : items)
        if (row && row->Item == item)
            return row;
    return nullptr;
}

template <ListItem T>
void ItemListUI<T>::ScrollToSelected() {
    const T selected = GetSelectedItem();
    if (!scrollRect || !selected)
        return;
    const double position =
        static_cast<double>(detail::IndexOfItem(activeItems, selected)) / static_cast<double>(activeItems.size());
    ScrollRectExtensions::ScrollToPosition(*scrollRect, static_cast<float>(std::clamp(position, 0.0, 1.0)));
}

template <ListItem T>
void ItemListUI<T>::NotifyToggleValueChanged(Row& item, bool isOn) {
    if (suppressToggleValueChanged)
        return;
    if (isOn)
        ToggleValueOn.Raise(*this, item);
    if (!SelectionEnabled) {
        // A list without selection keeps its free toggles off.
        if (item.toggle && !toggleGroup)
            item.toggle->SetOn(false);
        return;
    }
    if (AllowSelectMultiple) {
        SetItemSelected(item.Item, isOn);
        return;
    }
    if ((isOn && selectedItems.size() != 1) || !(GetSelectedItem() == item.Item))
        SetSelectedItem(item.Item);
    else if (isOn)
        return;
    else if (toggleGroup && toggleGroup->AllowSwitchOff)
        SetSelectedItem(T{});
}

template <ListItem T>
void ItemListUI<T>::ResetScrollPosition() {
    if (!scrollRect)
        return;
    scrollResetPending = true;
    if (GetGameObject().IsActiveInHierarchy())
        StartRoutine(ResetScrollPositionRoutine());
}

template <ListItem T>
void ItemListUI<T>::OnLostActiveItem() {
    ResetScrollPosition();
}

template <ListItem T>
void ItemListUI<T>::OnRefreshing() {
    RefreshActiveItems();
}

template <ListItem T>
Ref<ItemListItemU<T>> ItemListUI<T>::TryGetPooledItem() {
    const std::size_t next = activeItems.size();
    if (items.size() > next)
        return items[next];
    const Ref<Row> made = CreateItem();
    if (made)
        AddItemToPool(*made);
    return made;
}

template <ListItem T>
void ItemListUI<T>::CreatePool() {
    AddToPool(InitialPoolSize);
}

template <ListItem T>
void ItemListUI<T>::AddToPool(int count) {
    for (int i = 0; i < count; ++i) {
        const Ref<Row> made = CreateItem();
        // The template is at fault, and every further try would log the same.
        if (!made)
            return;
        AddItemToPool(*made);
    }
}

template <ListItem T>
void ItemListUI<T>::AddItemToPool(Row& item) {
    items.push_back(item);
}

template <ListItem T>
void ItemListUI<T>::DeactivateUnusedPoolItems() {
    for (std::size_t i = activeItems.size(); i < items.size(); ++i)
        if (items[i])
            items[i]->GetGameObject().SetActive(false);
}

template <ListItem T>
void ItemListUI<T>::ActivateSelectedButtons() {
    suppressToggleValueChanged = true;
    const bool allowedSwitchOff = toggleGroup && toggleGroup->AllowSwitchOff;
    try {
        if (toggleGroup)
            toggleGroup->AllowSwitchOff = true;
        // A hidden row keeps the item it last showed, which may be the selected one now shown by another row: in a
        // toggle group its toggle would take the selection's mark from that row, so only rows in use are marked.
        for (std::size_t i = 0; i < items.size(); ++i)
            if (const Ref<Row>& row = items[i]; row && row->toggle)
                row->toggle->SetOn(i < activeItems.size() && IsItemSelected(row->Item));
    } catch (...) {
        if (toggleGroup)
            toggleGroup->AllowSwitchOff = allowedSwitchOff;
        suppressToggleValueChanged = false;
        throw;
    }
    if (toggleGroup)
        toggleGroup->AllowSwitchOff = allowedSwitchOff;
    suppressToggleValueChanged = false;
}

template <ListItem T>
void ItemListUI<T>::RefreshNoItemsLabel() {
    if (NoItemsLabel)
        NoItemsLabel->GetGameObject().SetActive(activeItems.empty());
}

template <ListItem T>
Ref<ItemListItemU<T>> ItemListUI<T>::GetAndRefreshItem(const T& item) {
    const Ref<Row> row = TryGetPooledItem();
    if (!row)
        return nullptr;
    GameObject& object = row->GetGameObject();
    if (!object.IsActiveSelf())
        object.SetActive(true);
    row->Item = item;
    row->OnActiveInList();
    row->Refresh();
    return row;
}

template <ListItem T>
Ref<ItemListItemU<T>> ItemListUI<T>::CreateItem() {
    const Ref<GameObject> made = ItemTemplate ? Instantiate(ItemTemplate) : nullptr;
    const Ref<Row> row = made ? made->GetComponent<Row>() : nullptr;
    if (!row) {
        Log::Error("{0}: the item template {1} of list {2} did not have the expected component type, a row of this "
                   "list's items",
                   ToString(), ItemTemplate ? ItemTemplate->GetName() : std::string("(none)"), GetObjectName());
        if (made)
            Destroy(made);
        return nullptr;
    }
    row->ParentList = *this;
    // The row finds its own toggle only when it wakes, which for an inactive template is later.
    if (const Ref<Toggle> toggle = row->toggle ? row->toggle : made->GetComponent<Toggle>())
        toggle->SetGroup(toggleGroup);
    if (ItemContainer)
        made->SetParent(ItemContainer, Keep::LocalPose);
    made->GetTransform().SetLocalPosition(Vec3());
    made->GetTransform().SetLocalScale(Vec3(1, 1, 1));
    return row;
}

template <ListItem T>
Routine ItemListUI<T>::ResetScrollPositionRoutine() {
    co_await NextFrame();
    co_await NextFrame();
    scrollResetPending = false;
    if (!scrollRect)
        co_return;
    // Lays the view out, so that the reset measures its present content.
    Widgets::Refresh();
    if (scrollRect->VerticalBar)
        VarnUIExtensions::ResetScrollValue(*scrollRect->VerticalBar);
}

template <ListItem T>
void ItemListUI<T>::Awake() {
    EnsureCreated();
}

template <ListItem T>
void ItemListUI<T>::OnEnable() {
    if (RefreshOnEnable)
        Refresh();
    if (ResetScrollPositionOnEnable || scrollResetPending)
        ResetScrollPosition();
}

template <ListItem T>
void ItemListUI<T>::Start() {
    start();
}

template <ListItem T>
void ItemListUI<T>::Update() {
    if (!isStale)
        isStale = DetermineIsStale();
    if (isStale) {
        Refresh();
        isStale = false;
    }
    update();
}

template <ListItem T>
void ItemListUI<T>::OnDisable() {
    if (!ClearOnDisable)
        return;
    activeItems.clear();
    DeactivateUnusedPoolItems();
}

} // namespace gatewake
