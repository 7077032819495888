#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace gatewake {

class SimpleListSelectionItem;

/// A group of buttons of which one is selected: the items below it register with it, and a click on an item's
/// button selects that item.
class SimpleListSelection : public Component {
public:
    bool SelectFirstByDefault = true;

    /// The selection and the item selected before, which may be none.
    Event<SimpleListSelection&, Ref<SimpleListSelectionItem>> SelectedItemChanged;

    void Describe(Fields& fields) override;

    const std::vector<Ref<SimpleListSelectionItem>>& GetItems() const { return items; }
    Ref<SimpleListSelectionItem> GetSelectedItem() const { return selectedItem; }
    void SetSelectedItem(Ref<SimpleListSelectionItem> value);
    /// The first item on this object or below it, depth first, among active objects.
    void SelectFirstItem();
    void RegisterItem(SimpleListSelectionItem& item);
    /// Whether it was registered; deregistering the selected item selects none.
    bool DeregisterItem(SimpleListSelectionItem& item);

private:
    void Start() override;

    std::vector<Ref<SimpleListSelectionItem>> items;
    Ref<SimpleListSelectionItem> selectedItem;
};

} // namespace gatewake
