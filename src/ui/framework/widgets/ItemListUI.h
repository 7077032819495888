#pragma once

#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"
#include "ui/framework/widgets/ListItem.h"

#include <functional>
#include <span>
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

    /// Starts the deferred reset of the scroll position to the top.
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

    std::vector<T> activeItems;
    Ref<EngineWQD> engine;
    bool isAwake = false;
    bool isStale = false;
    std::vector<Ref<Row>> items;
    /// The nearest scroll view on the list's object or above it.
    Ref<ScrollView> scrollRect;
    std::vector<T> selectedItems;
    /// While the list itself sets the rows' toggles.
    bool suppressToggleValueChanged = false;
};

} // namespace gatewake
