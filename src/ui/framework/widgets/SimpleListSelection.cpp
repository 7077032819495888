/*
 * Keeps the registered items and at most one selected item. Clicks, the default choice and
 * deregistration all go through `SetSelectedItem`, which moves the activated look from the old
 * button to the new one and then raises the event.
 */
#include "ui/framework/widgets/SimpleListSelection.h"

#include "platform/scene/Fields.h"
#include "platform/widgets/Button.h"
#include "ui/framework/widgets/ButtonExtensions.h"
#include "ui/framework/widgets/SimpleListSelectionItem.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(SimpleListSelection);

void SimpleListSelection::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("SelectFirstByDefault", SelectFirstByDefault);
}

void SimpleListSelection::SetSelectedItem(Ref<SimpleListSelectionItem> value) {
    if (value == selectedItem)
        return;
    const Ref<SimpleListSelectionItem> old = selectedItem;
    // Stored before the buttons and the event, so that code they call already sees the new
    // selection.
    selectedItem = value;
    if (old)
        if (const Ref<Button> button = old->GetButton())
            ButtonExtensions::SetButtonActivated(*button, false);
    if (value) {
        // The item may be selected before its own `Awake` has looked up its button.
        value->FindListAndButton();
        if (const Ref<Button> button = value->GetButton())
            ButtonExtensions::SetButtonActivated(*button, true);
    }
    SelectedItemChanged.Raise(*this, old);
}

void SimpleListSelection::SelectFirstItem() {
    // Searches the object tree and not `items`, so it does not depend on which items have
    // registered.
    SetSelectedItem(GetComponentInChildren<SimpleListSelectionItem>(Inactive::Skip));
}

void SimpleListSelection::RegisterItem(SimpleListSelectionItem& item) {
    // A repeated registration is ignored, so one erase is enough to remove an item.
    if (std::find(items.begin(), items.end(), &item) == items.end())
        items.push_back(item);
}

bool SimpleListSelection::DeregisterItem(SimpleListSelectionItem& item) {
    const auto found = std::find(items.begin(), items.end(), &item);
    if (found == items.end())
        return false;
    items.erase(found);
    // Comes after the erase, so listeners told of the cleared selection no longer find the item in
    // the list.
    if (selectedItem == &item)
        SetSelectedItem(nullptr);
    return true;
}

void SimpleListSelection::Start() {
    if (SelectFirstByDefault)
        SelectFirstItem();
}

} // namespace gatewake
